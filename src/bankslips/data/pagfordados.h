#pragma once
// The statements of the supplier-payment files: the bank's occurrence
// codes and option lists, the accounts enabled for payment files, the
// payables offered and sent, the remittance log and the sent marks. Every
// writer runs on the caller's connection, inside its transaction.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

struct OcorrenciaPagFor;

// An account enabled for payment files, with its paying unit.
struct ContaPagamento {
    QString codigo, descricao;
    QString numeroBanco, agencia, agenciaDv, conta, contaDv;  // digits only
    QString unidade;
    QString codigoComunicacao, textoReservado, instrucoesCheque, idDepositoJudicial, sugestaoPasta,
        idTransferencia, codigoAreaEmpresa, usoEmpresa, contaComplementar;
    QString cnpjEmpresa;  // digits only
    QString convenio;
    QString razaoUnidade, enderecoUnidade, bairroUnidade, cidadeUnidade, ufUnidade;  // cleaned
    QString numeroEnderecoUnidade, cepUnidade;  // digits only
    QString complementoUnidade;                 // cleaned
    bool segmentoB = false;
    bool multiPag = false;
    QString instrucaoMovimento;
    // A Bradesco account without the multi-payment option writes PagFor.
    bool pagFor() const { return numeroBanco == QLatin1String("237") && !multiPag; }
};

struct ModalidadePagFor {
    int numero = 0;
    QString descricao;
};
struct OpcaoPagFor {
    QString numero;     // numero_lancamento or numero_tipo
    QString descricao;  // shown
};

// A payable of the selection list.
struct CPRCandidata {
    int cprIdent = 0;
    QString numdoc;
    QDate vencimento;
    QString fornecedor;
    Currency valor;
    QString codigoBarras;
};

// A payable as the file is written from it.
struct CPRRemessa {
    QString codCliente, razao, endereco, numero, complemento, cep;
    QString banco, agencia, agenciaDv, conta, contaDv, tipoConta;
    int cprIdent = 0;
    QString numdoc;
    QDate vencimento, programada, digitacao;
    Currency valor;
    QString numNf, codigoBarras;
    int status = 0;
    QVariant statusEnvio;  // as read (NULL or 0)
};

struct RemessaCriada {
    int codigo = 0;
    int numeroDia = 0;
};

QList<OcorrenciaPagFor> LeOcorrenciasPagFor(db::Database& db, const QString& banco);
// The accounts of the currency with ger_CNABPagFor 1, by description.
QList<ContaPagamento> LeContasPagamento(db::Database& db, const QString& moeda);
QList<ModalidadePagFor> LeModalidadesPagFor(db::Database& db, const QString& banco);
QList<OpcaoPagFor> LeLancamentosPagFor(db::Database& db, const QString& banco);
QList<OpcaoPagFor> LeTiposDocPagFor(db::Database& db, const QString& banco);

// The payables among the keys of that currency not yet sent, by due date,
// programmed date and supplier.
QList<CPRCandidata> LeCPRsCandidatas(db::Database& db, const QList<int>& chaves, const QString& moeda);
// The same keys' payables still not sent, with their suppliers, for the file.
QList<CPRRemessa> LeCPRsParaRemessa(db::Database& db, const QList<int>& chaves);

// The paying unit's CNPJ (digits) and name.
std::pair<QString, QString> LeUnidadePagadora(db::Database& db, const QString& unidade);

// The number the next file of the bank on that day would take.
int PreveNumeroDia(db::Database& db, const QString& banco, const QDate& dia);
// One insert gives the row's key and its number of the day (one more than
// the day's highest of the bank), unique per bank and day.
RemessaCriada NovaRemessa(db::Database& db, const QString& banco, const QString& usuario, const QDateTime& momento);
void GravaRemessaCPR(db::Database& db, int remessa, int cprIdent);

} // namespace lavrix::bankslips
