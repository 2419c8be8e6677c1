#pragma once
// The slip as Rirod_Boleto stores it, its links, the slip settings of a bank
// account, and the code lists of its columns.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::bankslips {

// Situations of a slip (situacao).
enum SituacaoBoleto {
    BoletoAberto = 0,
    BoletoProcessadoAberto = 1,  // listed and filtered only
    BoletoCancelado = 2,
    BoletoQuitado = 3,
    BoletoCanceladoBanco = 4,
};

// Kinds of a slip (tipo_boleto).
enum TipoBoleto {
    BoletoDeCPR = 0,
    BoletoDeNF = 1,
};

// Print layouts (layout_impressao: the code "01", "02", "03" less one).
enum class LayoutImpressao {
    Padrao = 0,
    Entrega = 1,
    Carne = 2,
};

// The slip settings of one bank account (Rirod_Banco), with its business
// unit's CNPJ and name.
struct ContaBoleto {
    QString codigo;
    QString descricao;
    QString numeroBanco;     // b_numerobanco as typed ("001", "237")
    QString agencia;
    QString agenciaDv;       // check digits as stored: "10" stands for "X"
    QString conta;
    QString contaDv;
    QString carteira;
    QString moeda;
    QString aceite;
    QString convenio;
    QString codigoCedente;
    QString especieTitulo;
    QString mensagem;        // the instructions, %NOTA% and %NFSE% in them
    std::optional<int> layout;  // 0 "Banco Real - 240", 1 "Banco Real - 400"
    QString layoutRemessa;   // "C240" or the CNAB 400 default
    QString layoutImpressao; // "01 - Padrão", "02 - Entrega", "03 - Carnê"
    QString dirRemessa;
    QString dirRetorno;
    QString codInstrucao1;
    QString codInstrucao2;
    QString localPagamento;
    QString codigoMora;
    Currency percentualMulta;
    Currency jurosDias;
    QString unidade;
    QString cnpjEmpresa;
    QString cnpjUnidade;
    QString razaoUnidade;
    bool geraBoleto = false;
};

// A new slip row: what the issue stores (the database duties fill the
// account's interest, fine, mode and protest date).
struct NovoBoleto {
    QString contaBancaria;
    QString nossoNumero;      // digits only
    QString nossoNumeroDig;   // as the bank prints it
    QString numeroCodigoBarras;
    QString especieDoc;
    QString carteira;
    QString numDoc;
    QString localPagto;
    bool aceite = false;
    Currency valorBoleto;
    Currency valorJuros;
    Currency valorAbatimento;
    Currency valorDesconto;
    Currency valorLiquido;
    QDateTime dataEmissao;
    QDateTime dataVencimento;
    QString nomeSacado;
    QString cpfCnpjSacado;
    QString emailSacado;
    QString enderecoSacado;
    QString numeroSacado;
    QString complementoSacado;
    QString bairroSacado;
    QString cidadeSacado;
    QString cepSacado;
    QString ufSacado;
    LayoutImpressao layout = LayoutImpressao::Padrao;
    QString usuario;
    int tipoBoleto = BoletoDeCPR;
    QString instrucao;        // lines joined by line breaks
    QString codigoCliente;
    QString codigoPrConta;
    QString unidade;
    QString codInstrucao1;
    QString codInstrucao2;
};

// A slip-issuing account as the dialogs list it.
struct ContaBancaria {
    QString codigo;
    QString descricao;
    QString numeroBanco;
    QString descricaoBanco;   // the description again
    QString agencia;
    QString agenciaDv;
    QString conta;
    QString contaDv;
    QString codigoCedente;
    QString carteira;
    QString cnpjEmpresa;
    QString convenio;
};

struct TipoDocumento {
    QString codigo;
    QString descricao;
};

// A receivable linked to a slip, as the invoice check lists it.
struct CPRComBoleto {
    QString numDoc;
    int codigoBoleto = 0;
};

// The names of the slip codes (index = code).
const QStringList& NomesSituacaoBoleto();
const QStringList& NomesTipoBaixa();
const QStringList& NomesTipoBoleto();
const QStringList& NomesSituacaoNotaF();
const QStringList& NomesStatusCPR();
const QStringList& NomesLayoutImpressao();
const QStringList& NomesOperacaoRemessa();
// The origin of the mails the slip manager sends (Rirod_EnvioEmail.modulo).
QString OrigemGerenciadorBoleto();

} // namespace lavrix::bankslips
