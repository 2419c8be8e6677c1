#pragma once
// The billing central's search: for a period inside one month, the fee
// contracts whose billing day falls in it and that have something to bill,
// written as the user's working rows of Rirod_CentralFat (time sheets "T",
// expenses or an expense balance "D", projects billed by their rules "P",
// open fixed-fee receivables "X"). The user's rows not yet invoiced are
// replaced; other users' rows are left alone.
#include "billing/data/centralfatstore.h"
#include "billing/rules/criteriosfatcont.h"
#include "core/routines/datas.h"
#include "platform/db/database.h"
#include "platform/ui/progressocancelavel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::billing {

// The search fields of the central.
struct PedidoPesquisaCentral {
    QString cliente;
    QString contrato;
    QString conta;          // account of the expense balance
    QString unidade;        // the unit lookup's code
    QString dataInicial;    // typed dd/mm/yyyy
    QString dataFinal;
    QString unidadeUsuario; // the logged user's unit, when bound to one
    QString usuario;        // the writer of the rows
};

// The settings the search reads.
struct AmbientePesquisaCentral {
    bool transConta = false;      // expense balance mode
    bool debitesPagos = false;    // Fat_Deb_Pg_cx
    bool multiplasMoedas = false; // a balance per account with conversion
    QDate dataFatMov;             // earliest movement date of kind P; invalid: unused
    CriteriosFatCont criteriosProjetos; // the session and settings part of kind P's worksheet
    core::Feriados feriados;
};
// The settings row, the parameters, the holidays and the session.
AmbientePesquisaCentral LeAmbienteCentral(db::Database& db);

// The billing-day numbers a period covers: the business-day ordinals (B)
// and calendar days (C) from the initial to the final date; both start
// with 31 (29, 30, 31 in February) when the final date ends its month.
struct DiasPeriodoCentral {
    QList<int> uteis;
    QList<int> corridos;
};
DiasPeriodoCentral DiasDoPeriodo(const QDate& inicio, const QDate& fim, const core::Feriados& feriados);
// "3, 4, 5" / "05, 06".
QString TextoDiasUteis(const DiasPeriodoCentral& d);
QString TextoDiasCorridos(const DiasPeriodoCentral& d);

// The effective billing day of a kind: (day number, type) from the own day
// when set, else the general one; nullopt when the contract has neither.
std::optional<QPair<int, int>> DiaEfetivo(const dados::DiaFaturamentoContrato& d);

struct ResultadoPesquisaCentral {
    enum class Situacao { Pronta, PeriodoIncompleto, InicioInvalido, FimInvalido, MesesDiferentes, SemDiaUtil, Cancelada };
    Situacao situacao = Situacao::Pronta;
    QString mensagem;
    int linhasGravadas = 0;
    bool pronta() const { return situacao == Situacao::Pronta; }
};

// The period checks alone (nothing read or written).
ResultadoPesquisaCentral ValidaPeriodoCentral(const QString& dataInicial, const QString& dataFinal);

// btnProcuraClick without the window. A check that fails leaves the table
// untouched; the user's rows are replaced in one transaction, in which a
// row whose insert fails is written to the program's log and left out. The
// progress goes to avanco step by step; cancelled, the search rolls back
// and the table is as it was.
ResultadoPesquisaCentral PesquisaCentralFat(db::Database& db, const PedidoPesquisaCentral& p,
                                            const AmbientePesquisaCentral& a, const ui::Avanco& avanco = {});

// Kind P's candidates whose worksheet (the project billing screen's search
// for the candidate's client and contract, with the options of its set)
// holds at least one row; one entry per candidate (duplicates kept). One
// worksheet over every contract holds the kinds of both option sets and
// the candidates are looked up in its pairs.
std::vector<dados::CandidatoProjeto> ProjetosComPlanilha(db::Database& db,
                                                         const std::vector<dados::CandidatoProjeto>& candidatos,
                                                         const QDate& inicio, const QDate& fim,
                                                         const QString& unidade, const CriteriosFatCont& base);
// The same, one worksheet per candidate.
std::vector<dados::CandidatoProjeto> ProjetosComPlanilhaPorContrato(
    db::Database& db, const std::vector<dados::CandidatoProjeto>& candidatos, const QDate& inicio, const QDate& fim,
    const QString& unidade, const CriteriosFatCont& base);

// The list's calculated texts: "05º dia útil" / "Dia 10"; "Ficha Tempo",
// "Debite", "Processos", "Fixo"; "NÃO", "PARCIAL 03/2024", "SIM".
QString TextoDiaCentral(const dados::LinhaCentralFat& l);
QString TextoTipoCentral(const QString& tipo);
QString TextoFaturadoCentral(const dados::LinhaCentralFat& l);

} // namespace lavrix::billing
