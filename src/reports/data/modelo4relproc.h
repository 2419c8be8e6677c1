#pragma once
// The fourth model of the case-folder report for three installations, each
// with queries of its own over the screen's filters (every value bound):
//  - Zeph: the selected folders with their objects and latest movements
//    ("Relatório de Movimentação Processual", AbreZeph);
//  - Orvane: the processes of the Tarvon tables kept in the same database,
//    with their distributions, objects and movements (MontaWhereTarvon);
//  - Velden: one row per folder, signing lawyer and object with the current
//    lawsuit and the latest movements (MontaRelatorioModelo4).
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "reports/data/selecaorelproc.h"
#include "reports/rules/valoresrelproc.h"

#include <QHash>
#include <QList>
#include <optional>
#include <utility>

namespace lavrix::reports {

// The detail rows of a master row, by its key.
using DetalhesPorChaveRelProc = QHash<QString, QList<LinhaRelProc>>;

// ---- Zeph -------------------------------------------------------------

struct RelatorioZephRelProc {
    // The main rows (qryRelZeph) in Ordem1..Ordem4, with the folder's
    // derived fields (calc_processo, calc_localizacao, calc_comarca,
    // calc_datadist, calc_apenso, the role captions).
    QList<PastaRelProc> pastas;
    DetalhesPorChaveRelProc objetos;    // qryRelObjeto, by Codigo_Comp
    DetalhesPorChaveRelProc movimentos; // qryRelMov, newest first, at most the limit
};
// The movements per folder: "Qtd. de movimentações" when above 0, else 100000.
int LimiteMovimentosZeph(int qtd);
// Selects the folders into the run's working table (within the user's
// folder rights) and reads the three queries; the working table is dropped
// at the end unless the kind is "Arquivo de Word".
RelatorioZephRelProc AbreZeph(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c,
                              folders::FonteIndices* indices = nullptr);

// ---- Orvane (Tarvon tables) -------------------------------------------

// The text shown by the look-ups Orvane's listing compares by description.
struct TextosTarvonRelProc {
    QString responsavel, tipoProcesso, fase, demanda, possibPerda, comarca, vara, movimento;
};
// Throws std::invalid_argument when a bound is no whole number (before any
// query runs); nullopt when a bound is 0.
std::optional<std::pair<qlonglong, qlonglong>> FaixaInteiraTarvon(const FaixaValorRelProc& faixa);
// "Status Processo": ND 1, Ativo 0, Suspenso 2, Encerrado 3; "Todos" none.
std::optional<int> SituacaoProcessoTarvon(const QString& status);
// "Status": the position of the choice (0 "Ativa" .. 6 "Documentos").
std::optional<int> SituacaoPastaTarvon(const QString& status);

// The main query (qryReport) with its conditions, ordered by NomeCli and
// CodSeqProc.
struct ConsultaRelProc {
    QString sql;
    db::Params params;
};
ConsultaRelProc MontaWhereTarvon(const FiltroRelProc& f, const ContextoRelProc& c, const TextosTarvonRelProc& textos);

struct RelatorioOrvaneRelProc {
    QList<LinhaRelProc> processos;         // qryReport
    DetalhesPorChaveRelProc distribuicoes; // qryDistribuicao, by ChaveTarvonRelProc
    DetalhesPorChaveRelProc objetos;       // SDQuery2
    DetalhesPorChaveRelProc movimentos;    // qryMovimentacoes
};
// The four key columns of a process as one key.
QString ChaveTarvonRelProc(const LinhaRelProc& l);
RelatorioOrvaneRelProc LeOrvaneRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c,
                                       const TextosTarvonRelProc& textos);

// ---- Velden -----------------------------------------------------------

// The ordering (steps 1 and 2): an unknown item orders by the first.
QString OrdemVeldenRelProc(const FiltroRelProc& f);
// The movements per folder: "Qtd. de movimentações" when 1 or more, else 1.
int LimiteMovimentosVelden(int qtd);

struct RelatorioVeldenRelProc {
    // SQryModelo4 with its calculated fields: Dt_RefValor, ValorObj,
    // Moeda_Correcao, PSucesso_O, Cliente_Calc, ValorCalculado.
    QList<LinhaRelProc> linhas;
    DetalhesPorChaveRelProc movimentos;   // SQryModelo4Mov, by CODIGO_COMP
    DetalhesPorChaveRelProc relacionados; // qProcRelac, by the principal
    QString nomeClienteDigitado;          // the name of the client typed in the filter
};
// ValorCalculado: the object's value corrected by its index from its
// reference date to the index's DataCorrecao.
RelatorioVeldenRelProc MontaRelatorioModelo4(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c,
                                             folders::FonteIndices* indices = nullptr);

} // namespace lavrix::reports
