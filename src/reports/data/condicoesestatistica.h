#pragma once
// The statements of the statistics condition tabs: a tab's lines as one
// bound, parenthesised expression over its view's alias (MV, Ob, Di, Li, NC,
// AG, TR, PD, PA; the folder tab over VW_Rirod_Pastas_Comp_Estatisticas),
// the test of a tab's lines on its view (ValidaCondicoes) and each tab's
// condition on the result statement (MontaSQLViewMov .. MontaSQLViewPareceres
// in one function), the tab's expression inside its wrapper, so a first "OU"
// or a stray parenthesis never reaches past it.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "reports/rules/filtrocondicoes.h"

#include <QString>

namespace lavrix::reports {

// "(1 = 1" + the lines + ")": SQL's own precedence among the typed "E"/"OU",
// every value bound. keep: which lines count (all when empty). Lines left out
// take their group along when it empties, and a group's next line becomes
// its first. Throws std::invalid_argument for lines that fail
// EstruturaCondicoesValida's shape.
db::SqlCondition ExpressaoCondicoes(const ListaCondicoes& lista, const QString& alias,
                                    const std::function<bool(const LinhaCondicao&)>& conta = {});

// ValidaCondicoes: the lines' shape against the catalogue and then
// "SELECT COUNT(0) FROM <view> <alias> WHERE <expression>" run; false on any
// failure, nothing shown.
bool ValidaCondicoes(db::Database& db, AbaEstatistica aba, const ListaCondicoes& lista, const CatalogoFiltros& catalogo);

// The options of a tab that change its wrapper.
struct OpcoesAbaEstatistica {
    bool aplicar = false;        // the apply box checked
    bool mostraLinhas = false;   // the show-as-rows group visible (a folder listing)
    // Movements.
    enum class Autorizacao { Todas, Autorizadas, NaoAutorizadas };
    Autorizacao autorizacao = Autorizacao::Todas;  // "Mostrar Movimentações"
    bool inverter = false;               // "Inverter Filtro"
    bool pastasSemMovimentacoes = false; // the tab's "Pastas sem movimentações"
    bool pastasSemMovContagem = false;   // the bottom box, while counting by movements
};

struct CondicaoAbaEstatistica {
    bool ok = true;
    // "Ocorreu um erro ao executar o filtro direto de " + tab + ". " + line
    // break + "Favor validar o filtro": the search stops.
    QString erro;
    // Empty when the tab has no line (or, for the products, does not apply).
    db::SqlCondition condicao;
};

// The tab's condition for the result statement (the folder tab's lines are
// the result statement's own business). Its lines are tested first.
CondicaoAbaEstatistica MontaSQLViewAba(db::Database& db, AbaEstatistica aba, const ListaCondicoes& lista,
                                       const CatalogoFiltros& catalogo, const OpcoesAbaEstatistica& opcoes);

// A products line the products' wrapper takes apart: a not negated "é Vazio"
// on the caption "Produto", with its connector.
bool ProdutoVazio(const LinhaCondicao& linha);

} // namespace lavrix::reports
