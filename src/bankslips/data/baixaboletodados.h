#pragma once
// The statements of a slip's settlement: its receivables as read, its
// manual interest and value, the settled, paid and reopened slip, the
// passed-on interest payable already there and the notes added to the
// payments afterwards. Every writer runs on the caller's connection, inside
// its transaction.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// A receivable of a slip with the columns the settlement copies; `lidos`
// holds every column as read, for the update's condition.
struct CPRBoleto {
    int ident = 0;
    QString tipo, cliente, codigoComp, tipolan, tipodoc, numdoc, centro, obs, numNf, unidade, moeda, prConta,
        contrato;
    QVariant origemCpr, identRate, dtAceite, dtVencim;
    int status = 0;
    Currency valor, valorPg;
    Currency irrf, cofins, csll, pis, iss, inss;
    db::Params lidos;
};

// The receivables (Tipo "R") the slip carries, by key; locked for the
// settlement on PostgreSQL.
QList<CPRBoleto> LeCPRsReceberDoBoleto(db::Database& db, int boleto);

struct ValoresBoleto {
    Currency valorBoleto;
    Currency jurosManual;
    int situacao = 0;
    QString conta; // codigo_conta_bancaria
};
std::optional<ValoresBoleto> LeValoresBoleto(db::Database& db, int boleto);

// The slip paid: situation 3 with the settlement's amounts and dates
// (dataLerRetorno invalid: left as it is).
struct QuitacaoBoleto {
    Currency juros, desconto, liquido;
    QDate dataQuitacao;
    int tipoBaixa = 0;
    QDateTime dataLerRetorno;
};
void GravaQuitacaoBoleto(db::Database& db, int boleto, const QuitacaoBoleto& q);

// The payables of a receivable's passed-on interest: its document, client
// and sector with that entry type.
struct JurosRepasseExistente {
    int ident = 0;
    QString tipodoc, numdoc, cliente, tipolan;
    Currency valor;
    bool temBaixas = false;
};
QList<JurosRepasseExistente> LeJurosRepasseDoCPR(db::Database& db, const CPRBoleto& r, const QString& tipolan);

// The receivables of an open slip (situation 0) as the payments left them.
struct CPRQuitacao {
    int status = 0;
    Currency valor, valorPg;
    QDateTime dtBaixa;
};
QList<CPRQuitacao> LeCPRsDoBoletoAberto(db::Database& db, int boleto);
// Situation 3 by the payments (kind 2): the net value from the slip's own
// value and manual interest; no return reading date.
void QuitaBoletoPelasCPRs(db::Database& db, int boleto, Currency juros, Currency desconto, const QDate& data);
// Back to open: the net value is the slip's value and manual interest again.
void ReabreBoletoQuitado(db::Database& db, int boleto);

// The settings row's interest entry type of receivables (LanJuros).
QString LeLancamentoJuros(db::Database& db);

// Appends the text to the note of every payment of the receivable; false
// when it has none.
bool AcrescentaObsBaixasCPR(db::Database& db, int cprIdent, const QString& texto);

// The slip as the manual settlement shows it, with its account's bank number.
struct BoletoBaixaManual {
    QString nomeSacado, nossoNumero, conta, numeroBanco;
    QDateTime vencimento;
    Currency valorBoleto, jurosManual;
    int situacao = 0;
};
std::optional<BoletoBaixaManual> LeBoletoBaixaManual(db::Database& db, int boleto);

// Every record the slip carries, by due date and number.
struct CPRBaixaManual {
    int ident = 0;
    QString numdoc;
    Currency valor, valorPg;
    int status = 0;
};
QList<CPRBaixaManual> LeCPRsBaixaManual(db::Database& db, int boleto);

} // namespace lavrix::bankslips
