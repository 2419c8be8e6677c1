#pragma once
// The guaranteed minimum of the contract billing worksheet: for one billing
// month, one line per active folder taking part (the month's value of its
// rule) and, for closed folders that still take part, what the rule still
// guarantees. Computed on Currency over the data of
// billing/data/faturamentominimodados.h and inserted with bound values.
#include "billing/data/faturamentominimodados.h"
#include "billing/record/linhaplanilha.h"
#include "billing/rules/criteriosfatcont.h"
#include "billing/rules/tiposfaturamento.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::billing {

// The folder passes the five filters of the rule.
bool PastaAtendeFiltrosFatMinimo(db::Database db, int idPasta, int idFatMinimo);

// "MM/YYYY" as the number yyyy * 100 + mm, so months compare as numbers;
// nothing when the text holds no month 1-12 and four-digit year.
std::optional<int> NumeroMesAno(const QString& mesAno);

// The checks of "Mês/Ano" before a search: the message, or nothing.
std::optional<QString> ValidaMesAnoFatMinimo(const QString& mesAno);

// The panel's filters of the candidates: client ("Igual" an equality,
// "Inicia com" a prefix as typed), account (an equality on the contract and
// the folder), folder (LIKE as typed), sector (prefix), business unit
// (prefix, or a folder without one), the user's bound client.
db::SqlCondition FiltroPainelFatMinimo(const CriteriosFatCont& c);
// Its parts over P (every filter but the account's contract side) and
// over C (the contract's account); together they are FiltroPainelFatMinimo.
db::SqlCondition FiltroPainelPastasFatMinimo(const CriteriosFatCont& c);
db::SqlCondition FiltroPainelContratosFatMinimo(const CriteriosFatCont& c);

// What a folder has billed under a rule, seen from the billing month.
struct SituacaoFatMinimo {
    bool encerrada = false;
    int meses = 0;           // n: months billed plus the months billed on entry
    Currency faturado;       // T: amounts before discount plus the amount billed on entry
    bool faturadoNoMes = false;
    bool faturouSaldo = false;
};

struct ValorFatMinimo {
    Currency valor;   // after the rule's discount
    Currency valorOr; // before it
    bool fatSaldo = false;
};

// V(k): the value of the rule's row whose band holds month k.
std::optional<Currency> ValorMesFatMinimo(const dados::RegraFatMinimo& r, int k);
// The value of the month after n billed ones (n 0: the row starting at 1).
std::optional<Currency> ProximoValorFatMinimo(const dados::RegraFatMinimo& r, int meses);
// What the folder owes this month under the rule (nothing: no line).
std::optional<ValorFatMinimo> CalculaFatMinimo(const dados::RegraFatMinimo& r, const SituacaoFatMinimo& s);

// The worksheet lines of the month c.mesAno: active folders before closed
// ones, one line per governing contract of the folder.
QList<LinhaPlanilha> LinhasFaturamentoMinimo(db::Database db, const CriteriosFatCont& c);
// The same lines from the whole join in the engine (dados::CandidatosFatMinimo
// and dados::ContratosPastasFatMinimo): slower, the form the folders' join
// in memory is held against.
QList<LinhaPlanilha> LinhasFaturamentoMinimoPelaJuncao(db::Database db, const CriteriosFatCont& c);

// Adds the month's lines to the worksheet of the context (its guaranteed-
// minimum columns present; see insereLinhasMinimo, whose rows' lines go to
// grupos when given); answers them.
QList<LinhaPlanilha> MontaFaturamentoMinimo(ContextoTipos& ctx, QList<QList<int>>* grupos = nullptr);

} // namespace lavrix::billing
