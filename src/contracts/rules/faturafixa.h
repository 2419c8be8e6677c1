#pragma once
// "Gerar Fat. Fixo" and "Apagar Parcelas": the receivables of a contract's
// fixed fees. Each instalment of each fixed-fee row becomes a receivable with
// its due, competence and scheduled dates, its document number, retentions,
// accounting accounts and commissions, and optionally an apportionment by a
// template; the removal takes back instalments still awaiting release. The
// stored value follows the receivables' convention: Valor_Or is the gross
// instalment and Valor = Valor_Or less the discount and the retentions.
#include "contracts/data/contrato.h"
#include "contracts/data/fixocontrato.h"
#include "contracts/data/parcelasfixas.h"
#include "core/routines/datas.h"

#include <QDateTime>
#include <optional>
#include <QStringList>

namespace lavrix::contracts {

// The save checks of a fixed-fee row, in order: the message of the first
// refusal; an empty message refuses silently (a group code); nullopt passes.
std::optional<QString> recusaFixo(const FixoContrato& f);

// The status caption of a listed receivable ("Atraso" for an open one due
// before today).
QString legendaStatusConta(int status, const QDate& vencimento, const QDate& hoje);
// The access code of "Gerar Fat. Fixo" under the installation.
const char* acessoFaturaFixa(const QString& instalacao);

// Whether "Gerar Fat. Fixo" takes only the rows in force: under Yelvar, or
// while the "Regra Atual" box shows.
bool fixosSoRegraAtual(const QString& instalacao, bool caixaRegraAtualVisivel);

// The date `n` steps of `quant` days, months or years after `inicio`; a
// month or year step keeps the day, clipped to the end of a shorter month
// (29 February in a common year is the 28th).
QDate somaPassos(const QDate& inicio, int tipo, int quant, int n);
// Due and competence dates of instalment i (0 the first).
QDate vencimentoParcela(const FixoContrato& f, int i);
QDate competenciaParcela(const FixoContrato& f, int i);
// The scheduled date: the next working day from the due date; with
// `semanaDravik` first shifted by weekday (Sunday +2, Monday to Thursday +1,
// Friday and Saturday +3).
QDate programadaParcela(const QDate& vencimento, bool semanaDravik, const core::Feriados& feriados);
// "3/25(1/12)-0": month and two-digit year of the due date, the instalment
// of the count, and unless `semSufixo` the row counter.
QString numeroParcela(const QDate& vencimento, int i, int parcelas, bool semSufixo, int linha);
// A template's lines applied to a value: each percentage of it at two
// decimals, the rounding difference on the last line.
QList<Currency> valoresRateio(const Currency& valor, const QList<Currency>& percentuais);

struct OpcoesFaturaFixa {
    QString instalacao;
    bool numeraObservacao = true;   // "Incluir a numeração da parcela na observação"
    bool geraComRateio = false;     // Gerar_Fat_Com_Rateio
    QString usuario;
    QDateTime agora;
    core::Feriados feriados;
    QString observacoesContrato;    // printed under the Zeph profile
};
// The running program's settings, holidays, user and clock.
OpcoesFaturaFixa opcoesFaturaFixaDoSistema(db::Database& db, bool numeraObservacao);

struct ResultadoFaturaFixa {
    QList<int> geradas;     // Cpr_ident of each receivable written
    QStringList recusas;    // one message per instalment not written
};
// Generates the receivables of the rows, each instalment with its audit row
// and commissions in one transaction; an instalment whose document already
// exists for the contract is reported and skipped. Then the contract's
// retentions are recalculated and the remembered receivables, with their
// commission payables, apportioned by their templates. A commission failure
// cancels the rest (ui::Abort after its message).
ResultadoFaturaFixa FaturaFixa(db::Database& db, const Contrato& contrato, const QList<FixoContrato>& linhas,
                               const OpcoesFaturaFixa& opcoes);

// Apportions a receivable by a template (rows and Ident_Rate in one
// transaction).
void RateiaPorModelo(db::Database& db, int cprIdent, int identRate);

// The contract's status-0 sales receivables in reais get their retentions
// again from Valor_Or with their discount: Valor = Valor_Or × (1 − Desconto
// / 100) − the retentions, so a second run changes nothing.
void RecalculaRetencoes(db::Database& db, const QString& contrato, const QString& cliente, int limite = 4);

// Deletes the selected instalments still in status 0, each with its
// commissions, time-sheet release and audit row in one transaction;
// answers how many were deleted. `liberaOk`: RateiaFatFixaFTOKCob (the
// released sheets go back to status 0, else 2).
int ApagarParcelas(db::Database& db, const QString& contrato, const QList<ContaContrato>& selecionadas,
                   bool liberaOk, const QString& usuario);

} // namespace lavrix::contracts
