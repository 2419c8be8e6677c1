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
};

struct TomadorNFSe {
    QString cpfCnpj;            // digits: 11 a CPF, 14 a CNPJ
    QString inscricaoMunicipal;
    QString razaoSocial;
    QString endereco, numero, complemento, bairro;
    QString codigoMunicipio, uf, cep;
    QString telefone, email;
};

struct RpsNFSe {
    QString numero;
    QString serie;
    QString tipo = QStringLiteral("1");
    QDateTime dataEmissao;
    int naturezaOperacao = 1;
    int regimeEspecialTributacao = 0; // 0: not sent
    bool optanteSimplesNacional = false;
    bool incentivadorCultural = false;
    int status = 1;
    Currency valorServicos, valorDeducoes, valorPis, valorCofins, valorInss, valorIr, valorCsll, valorIss;
    bool issRetido = false;
    double aliquota = 0;       // fraction (0.05 for 5 %); 0: not sent
    QString itemListaServico;
    QString codigoCnae;
    QString codigoTributacaoMunicipio;
    QString discriminacao;
    QString codigoMunicipio;   // where the service was rendered (IBGE)
    TomadorNFSe tomador;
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

struct MensagemNFSe {
    QString codigo;
    QString mensagem;
    QString correcao;
    QString numeroRps;         // the RPS a lot message is about
    bool alerta = false;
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
    QDateTime dataHoraCancelamento;
    QList<MensagemNFSe> mensagens;
    QList<NFSeRetornada> nfse;
    QByteArray bruta;          // the whole answer as received
    // No message other than alerts.
    bool semErros() const
    {
        for (const MensagemNFSe& m : mensagens)
            if (!m.alerta) return false;
        return true;
    }
};

} // namespace lavrix::invoices
