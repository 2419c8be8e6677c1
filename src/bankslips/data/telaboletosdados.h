#pragma once
// The statements of the slip-issuing screen: the payer of a client or of a
// tuition record, the issuing unit by CNPJ, the receivables a slip collects
// and the nosso número written into them (its account list is the slip
// record's reader, LeContasBoleto).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// The payer as the screen's payer query holds it.
struct PagadorBoleto {
    QString nome;
    QString codigo;  // the client code, or the tuition payer's document
    QString endereco;
    QString numero;
    QString complemento;
    QString bairro;
    QString cep;
    QString cidade;
    QString uf;
};

// A receivable the slip may collect.
struct CPRTelaBoleto {
    int ident = 0;
    QString numdoc;
    QString cliente;
    int status = 0;
    std::optional<int> boleto;  // codigo_boleto, null when none
    QDate vencimento;
    Currency valor;             // its current value
};

// The newest tuition record of the document with a name and a street.
std::optional<PagadorBoleto> LePagadorMensalidade(db::Database& db, const QString& prConta);
// The client; with razaoSocial its Razao unless empty.
std::optional<PagadorBoleto> LePagadorCliente(db::Database& db, const QString& cliente, bool razaoSocial);
// The unit whose CNPJ digits and name match; "0" when none.
QString LocalizaUnidade(db::Database& db, const QString& cnpj, const QString& razao);
// The receivables, in the order given; unknown ones left out.
QList<CPRTelaBoleto> LeCPRsTelaBoleto(db::Database& db, const QList<int>& idents);

// The nosso número into every collection agreement of the bank.
void GravaNossoNumeroConvenios(db::Database& db, const QString& numeroBanco, const QString& nossoNumero);
// ... and into receivables: by ident, by the invoice's FAT receivable, or by
// folder and document (with the client unless empty).
void GravaNossoNumeroCPRs(db::Database& db, const QList<int>& idents, const QString& nossoNumero);
void GravaNossoNumeroCPRsDaNota(db::Database& db, const QString& numeroNota, const QString& nossoNumero);
void GravaNossoNumeroCPRsDaPasta(db::Database& db, const QString& pasta, const QString& numdoc, const QString& cliente,
                                 const QString& nossoNumero);
// The receivables "R" of a folder's document (with the client unless empty).
QList<int> CPRsDaPastaDocumento(db::Database& db, const QString& pasta, const QString& numdoc, const QString& cliente);

} // namespace lavrix::bankslips
