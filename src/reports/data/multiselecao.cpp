/*
 * Turns a request naming a table, a key column and a shown column into one SELECT and reads it
 * whole into a list. The three names go into the SQL text itself, so they are checked before the
 * database is touched; the condition's values travel as parameters. The selection sets which rows
 * are marked and, when there is none, whether the condition is replaced.
 */
#include "reports/data/multiselecao.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

namespace lavrix::reports {

namespace {

bool nomeSimplesMultiSel(const QString& nome)
{
    // At most one qualifier is accepted: "esquema.Tabela" passes, while "a.b.c", "Tabela A" and an
    // empty text fail.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return re.match(nome).hasMatch();
}

QString expressaoDescricaoMultiSel(const db::Dialect& dl, const PedidoMultiSelecao& p)
{
    const QString exibido = dl.toText(QStringLiteral("A.") + p.exibido);
    // With the code shown, key 12 and text "Ana" give "12 - Ana"; without it, a null description
    // becomes an empty text.
    if (!p.mostraCodigo) return QStringLiteral("COALESCE(%1, '')").arg(exibido);
    // A missing description leaves the whole line empty, as the code alone says nothing.
    return QStringLiteral("COALESCE(COALESCE(%1, '') || ' - ' || %2, '')").arg(dl.toText(QStringLiteral("A.") + p.chave), exibido);
}

} // namespace

QList<LinhaMultiSelecao> CarregaMultiSelecao(db::Database& d, const PedidoMultiSelecao& pedido,
                                             const QStringList& selecionados)
{
    if (!nomeSimplesMultiSel(pedido.tabela) || !nomeSimplesMultiSel(pedido.chave) || !nomeSimplesMultiSel(pedido.exibido))
        throw std::invalid_argument("multi-selection over a table or column that is not a plain name");

    // The first entry alone decides: {"", "7"} counts as no selection and marks nothing.
    const bool temSelecao = !selecionados.isEmpty() && !selecionados.first().isEmpty();
    QSet<QString> marcados;
    if (temSelecao)
        for (const QString& c : selecionados)
            if (!c.isEmpty()) marcados.insert(c);

    db::SqlCondition condicao = pedido.condicao;
    if (!temSelecao) {
        if (pedido.tabela == QLatin1String("rirod_advogado"))
            condicao = db::SqlCondition(QStringLiteral("A.Status = 'Ativo'"));
        else if (pedido.tabela == QLatin1String("Rirod_CodMov") && pedido.excluiSomentePastas)
            condicao = db::SqlCondition(QStringLiteral("A.SomentePastas = 0"));
    }

    // Chave settles the order of rows whose descriptions are equal.
    const QString sql = QStringLiteral("SELECT %1 AS Chave, %2 AS Descr FROM %3 A WHERE 1 = 1%4 ORDER BY Descr, Chave")
                            .arg(d.dialect().toText(QStringLiteral("A.") + pedido.chave),
                                 expressaoDescricaoMultiSel(d.dialect(), pedido), pedido.tabela, condicao.andClause());
    db::Query q = d.select(sql, condicao.params());
    QList<LinhaMultiSelecao> linhas;
    while (q.next()) {
        LinhaMultiSelecao l;
        l.chave = q.value(0).toString();
        l.descricao = q.value(1).toString();
        l.marcado = marcados.contains(l.chave);
        linhas << l;
    }
    return linhas;
}

} // namespace lavrix::reports
