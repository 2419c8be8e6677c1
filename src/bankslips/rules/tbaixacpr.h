#pragma once
// Settling or releasing a payable from a payment return. Before settling,
// the payable is checked against the bank's data and the outcome reported
// as the system's occurrence codes (the "SYS" rows of the occurrence
// table): "SYS03" a receivable, "SYS05" not released for payment, "SYS06"
// already with payment rows (settled all the same), "SYS07" already paid in
// part, "SYS08" another value paid, "SYS16" another currency. A payable that
// may not be settled is released for a new remittance instead.
//
// The settlement is one transaction: the audit rows, the "CPR" document
// number, the payable's update with the PagFor mark 2 (checked against the
// values read, with its history line) and its payment row through the
// payables' one writer. A failure rolls it all back and reaches the caller.
#include "core/clock.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

// What the checks read of a payable (an id without a row: empty and zero).
struct CPRParaBaixa {
    QString tipo;
    int status = 0;
    int numBaixas = 0;
    Currency valor, valorPg;
    QString moeda;
};

struct ValidacaoBaixa {
    QString codigos;       // joined with ","; empty when none
    bool podeBaixar = true;
};

ValidacaoBaixa ValidarBaixa(const CPRParaBaixa& cpr, Currency valorPago);

// The history lines ("\r\n" + text + moment + user).
QString LinhaBaixaIntegracao(const QDateTime& momento, const QString& usuario);
QString LinhaLiberacaoInconsistencia(const QDateTime& momento, const QString& usuario);
QString LinhaAgendamentoConfirmado(const QDateTime& momento, const QString& usuario);

class TBaixaCPR {
public:
    explicit TBaixaCPR(db::Database& db, const core::Clock& relogio = core::systemClock());

    // Validates, then settles (true) or releases (false). codigos gets the
    // validation's codes.
    bool BaixarCPR(int cprIdent, const QString& contaBancaria, QString& codigos, const QDate& dataPagamento,
                   Currency valorPago);
    // 0: released again, with its history line, only while Status is 2;
    // 2: settled, no line. False when nothing was written.
    bool AtualizarStatusEnvio(int cprIdent, int estado);

private:
    db::Database& m_db;
    const core::Clock& m_relogio;
};

} // namespace lavrix::bankslips
