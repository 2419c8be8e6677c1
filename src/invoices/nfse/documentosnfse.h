#pragma once
// What the NFS-e engine sends and reads back: the lot of RPS with its
// provider (the issuing firm), the requests a provider builds, and the
// answer objects the sending, consulting and cancelling code reads.
#include "platform/money/currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::invoices {

struct PrestadorNFSe {
    QString cnpj;               // digits
    QString inscricaoMunicipal;
    // ISSDigital's access password and secret phrase (the unit's sealed
    // credentials, opened by the caller); the published ABRASF 2.01 schema
    // has no place for them, so no document carries them.
    QString senha, fraseSecreta;
    // IssDSF: the issuer's name and municipality (IBGE) in the lot, the
    // municipality also in every consultation and cancellation.
    QString razaoSocial;
    QString codigoMunicipio;
};

struct TomadorNFSe {
    QString cpfCnpj;            // digits: 11 a CPF, 14 a CNPJ
    QString inscricaoMunicipal;
    QString razaoSocial;
    QString endereco, numero, complemento, bairro;
    QString codigoMunicipio, uf, cep;
    QString codigoPais;         // ISSDigital: "1058" for a taker in Brazil
    QString telefone, email;
};

// One item of the service (IssDSF lists them in the RPS).
struct ItemServicoNFSe {
    QString descricao;
    double quantidade = 1;
    Currency valorUnitario, valorTotal;
    bool tributavel = true;
};

// The codes are the invoice's as stored; each provider writes them in its
// own form (IssDSF and Prodam as letters, Prodam's types as "RPS", "RPS-M",
// "RPS-C"; the rate as a fraction or a percentage).
struct RpsNFSe {
    QString numero;
    QString serie;
    QString tipo = QStringLiteral("1");
    QDateTime dataEmissao;
    QDate competencia;         // the invoice's competence; invalid: the emission's date
    QDate dataEmissaoRps;      // IssDSF: the RPS date (invalid: the emission's)
    int naturezaOperacao = 1;  // Prodam: position 1..9 of T F A B M N X V P; IssDSF: 1..5 (A B C D J)
    // 0: not sent, except for IssDSF, whose stored code 0..8 becomes C E F K N T G H M.
    int regimeEspecialTributacao = 0;
    int exigibilidadeIss = 0;  // ISSDigital; 0: not sent
    bool optanteSimplesNacional = false;
    bool incentivadorCultural = false;
    int status = 1;            // Prodam: position 1..3 of N C E
    Currency valorServicos, valorDeducoes, valorPis, valorCofins, valorInss, valorIr, valorCsll, valorIss;
    // Sent when not zero.
    Currency valorIssRetido, outrasRetencoes, baseCalculo, valorLiquido, descontoIncondicionado, descontoCondicionado;
    bool issRetido = false;
    double aliquota = 0;       // fraction (0.05 for 5 %); 0: not sent
    QString itemListaServico;
    QString codigoCnae;
    QString codigoTributacaoMunicipio;
    QString discriminacao;
    QString codigoMunicipio;   // where the service was rendered (IBGE)
    QString codigoPais;        // ISSDigital: the service's country ("1058")
    QList<ItemServicoNFSe> itens; // IssDSF
    TomadorNFSe tomador;
    // Set by the send queue's builder; the providers write those their layout has.
    QString orgaoGeradorMunicipio, orgaoGeradorUf;
    bool producao = true;
    bool retencaoPeloTomador = false;  // who withholds the ISS: the taker, else the provider
    Currency valorCargaTributaria;
    double percentualCargaTributaria = -1;  // -1: not set
    QString outrasInformacoes;  // IssDSF: the description text
    QString numeroProcesso;
    int municipioIncidencia = 0;
    int codigoUfTomador = 0;    // IBGE code of the taker's state
};

struct LoteNFSe {
    QString numeroLote;
    PrestadorNFSe prestador;
    QList<RpsNFSe> rps;
};

// One request ready for the exchange: the provider's document (signed as
// the configuration asks), the SOAP envelope around it, its action.
struct PedidoNFSe {
    QString operacao;          // "RecepcionarLoteRps", "ConsultarLoteRps", ...
    QByteArray documento;
    QByteArray envelope;
    QByteArray soapAction;
};

// The consultations and the cancellation as the engine asks them.
struct PedidoConsultaLoteNFSe {
    PrestadorNFSe prestador;
    QString protocolo;
    QString numeroLote;        // IssDSF and Prodam consult by the lot number
};

struct ConsultaRpsNFSe {
    PrestadorNFSe prestador;
    QString numero, serie;
    QString tipo = QStringLiteral("1");
    QString numeroNfse;        // Prodam consults by the NFS-e number
};

struct CancelamentoNFSe {
    PrestadorNFSe prestador;
    QString numeroNfse;
    int municipio = 0;         // IBGE
    QString codigoCancelamento;
    // IssDSF: the reason (at most 80 characters), the verification code,
    // the lot and the RPS of the note.
    QString motivo;
    QString codigoVerificacao;
    QString numeroLote;
    QString numeroRps, serieRps;
};

struct MensagemNFSe {
    QString codigo;
    QString mensagem;
    QString correcao;
    QString numeroRps;         // the RPS a lot message is about
    bool alerta = false;
    // Prodam and IssDSF: the NFS-e a lot answer issued for that RPS.
    QString numeroNfse;
    QString codigoVerificacao;
};

struct NFSeRetornada {
    QString numeroRps, serieRps;
    QString numeroNfse;
    QString codigoVerificacao;
    QDateTime dataEmissao;
    QDateTime competencia;
    Currency valorServicos, valorIss, valorLiquido;
    // The retentions and the rate as returned (the rate as the provider sends it).
    Currency valorPis, valorCofins, valorIr, valorCsll, valorInss, valorIssRetido;
    double aliquota = 0;
    QString situacao;          // "cancelada" when the city hall returned its cancellation
    QByteArray xml;            // the CompNfse as returned
};

struct RespostaNFSe {
    QString protocolo;
    QString numeroLote;
    QDateTime dataRecebimento;
    QString situacaoLote;      // 1 not received, 2 not processed, 3 processed with errors, 4 processed
    QString sucesso;           // a text for the user when the operation succeeded
    // The provider's own success flag, "true" or "false" (Prodam, IssDSF);
    // empty where the layout has none.
    QString indicadorSucesso;
    QDateTime dataHoraCancelamento;
    QList<MensagemNFSe> mensagens;
    QList<NFSeRetornada> nfse;
    QByteArray bruta;          // the whole answer as received
    QByteArray documento;      // the provider's answer document taken out of the envelope
    // No message other than alerts.
    bool semErros() const
    {
        for (const MensagemNFSe& m : mensagens)
            if (!m.alerta) return false;
        return true;
    }
};

} // namespace lavrix::invoices
