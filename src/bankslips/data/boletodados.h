#pragma once
// The statements of the slip record: the account's slip settings and
// counter, the slip row, its links, the database duties' reads and writes,
// the cancellation and the look-ups of the slip area. Every writer runs on
// the caller's connection, inside its transaction.
#include "bankslips/record/boleto.h"
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// The account's row, provided its bank number is set.
std::optional<ContaBoleto> LeContaBoleto(db::Database& db, const QString& codigo);
// Every account, ordered by description; only managed ones when asked (the
// slip screen's list).
QList<ContaBoleto> LeContasBoleto(db::Database& db, bool somenteGerenciadas);
// Takes the account's counter and stores it one higher in one statement (an
// empty counter answers 1 and stores 2); none when the account has no row.
std::optional<qint64> TomaNossoNumero(db::Database& db, const QString& conta);
// The first three characters of the account's species, trimmed.
QString LeEspecieDocConta(db::Database& db, const QString& conta);
// The account's two remittance instruction codes (empty without a row).
std::pair<QString, QString> LeInstrucoesConta(db::Database& db, const QString& conta);

// Inserts the slip and returns its id (from the insert).
int InsereBoleto(db::Database& db, const NovoBoleto& b);
int AtualizaNossoNumero(db::Database& db, int boleto, const QString& nossoNumero);

// What the account states for the interest, fine and protest of its slips.
struct RegrasContaBoleto {
    double jurosDia = 0;
    double percMulta = 0;
    QString codigoMora;
    bool protestar = false;
    std::optional<int> diasProtestar;
    std::optional<int> tipoDias;  // 0 calendar days, 1 working days
    QDateTime vencimento;         // the slip's due date
};
std::optional<RegrasContaBoleto> LeRegrasContaDoBoleto(db::Database& db, int boleto);
void GravaRegrasContaNoBoleto(db::Database& db, int boleto, const RegrasContaBoleto& r, const QDateTime& protesto);
// The firm's holidays (day and month) as read now.
QList<std::pair<int, int>> LeFeriados(db::Database& db);

// The slip's due date, and the receivables whose programmed (due) date
// differs from it get it with the line appended.
QDateTime LeVencimentoBoleto(db::Database& db, int boleto);
void GravaVencimentoBoleto(db::Database& db, int boleto, const QDateTime& vencimento);
int ProgramaCPRsDoBoleto(db::Database& db, int boleto, const QDateTime& vencimento, const QString& linha);
int VenceCPRsDoBoleto(db::Database& db, int boleto, const QDateTime& vencimento, const QString& linha);

// Links.
void InsereVinculoCPR(db::Database& db, int boleto, int cpr);
void MarcaCPRComBoleto(db::Database& db, int boleto, int cpr);
void InsereVinculoNF(db::Database& db, int boleto, const QString& numeroNota);
void MarcaBoletoDeNF(db::Database& db, int boleto);
void CopiaNossoNumeroParaNF(db::Database& db, int boleto, const QString& numeroNota);
void MarcaCPRsDaNF(db::Database& db, int boleto, const QString& numeroNota);

// Questions.
bool CPRTemBoleto(db::Database& db, int cpr);
QList<CPRComBoleto> CPRsDaNFComBoleto(db::Database& db, const QString& numeroNota);
bool ExisteContaGeraBoleto(db::Database& db);
QString LeEmailNFSeCliente(db::Database& db, const QString& cliente);
// The first slip not cancelled in the system the invoice is linked to.
std::optional<int> BoletoDaNF(db::Database& db, const QString& numeroNota);
std::optional<int> LeSituacaoBoleto(db::Database& db, int boleto);

// Cancellation: the invoices' nosso número, the receivables' slip, then
// the slip itself.
void LiberaNFsDoBoleto(db::Database& db, int boleto);
void LiberaCPRsDoBoleto(db::Database& db, int boleto);
int MarcaBoletoCancelado(db::Database& db, int boleto, int situacao, const QString& usuario);

// Look-ups of the slip area (empty when none).
QString LeNomeCliente(db::Database& db, const QString& cliente);
QString LeDescricaoProjetoConta(db::Database& db, const QString& codigo);
QString LeDescricaoBanco(db::Database& db, const QString& conta);
// The unit's company name of the account (empty when none).
QString LeRazaoUnidadeDaConta(db::Database& db, const QString& conta);
QString LeUnidadeDaConta(db::Database& db, const QString& conta);
QList<ContaBancaria> LeContasGeraBoleto(db::Database& db);
QList<TipoDocumento> LeTiposDocumento(db::Database& db);

} // namespace lavrix::bankslips
