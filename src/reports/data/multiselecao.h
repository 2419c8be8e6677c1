#pragma once
// The rows of the check-list dialog TfrmMultiSelecao: one registry's codes
// with the text shown for each (Descr) and whether the caller's current
// selection holds it, ordered by that text. Codes of the selection that no
// longer exist simply are not among the rows.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::reports {

struct PedidoMultiSelecao {
    // A table or view name (alias A in the condition), the key column whose
    // values are returned and the column shown.
    QString tabela;
    QString chave;
    QString exibido;
    db::SqlCondition condicao;
    // Each line shows the key, " - " and the shown column.
    bool mostraCodigo = false;
    // The movement codes without a selection leave out those for folders only.
    bool excluiSomentePastas = false;
};

struct LinhaMultiSelecao {
    QString chave;
    QString descricao;
    bool marcado = false;
};

// The rows offered for the request with the current selection (empty
// entries ignored; an empty first entry means no selection). Without a
// selection "rirod_advogado" (spelled so) offers the active lawyers only and
// "Rirod_CodMov" with excluiSomentePastas the codes not for folders only,
// each in place of the caller's condition. Throws std::invalid_argument for
// a table or column that is not a plain name, db errors as they come.
QList<LinhaMultiSelecao> CarregaMultiSelecao(db::Database& d, const PedidoMultiSelecao& pedido,
                                             const QStringList& selecionados);

} // namespace lavrix::reports
