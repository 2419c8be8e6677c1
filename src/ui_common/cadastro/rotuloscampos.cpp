/*
 * Captions are set through the afterOpen handler, and at once if the set is already open.
 */
#include "ui_common/cadastro/rotuloscampos.h"

namespace lavrix::ui_common {

void RotulosAoAbrir(db::RecordSet* rs, const QList<QPair<QString, QString>>& rotulos)
{
    // The list is captured by value because the handler outlives this call.
    const auto aplica = [rotulos](db::RecordSet& ds) {
        for (const auto& p : rotulos)
            if (db::Field* f = ds.findField(p.first)) f->setDisplayLabel(p.second);
    };
    rs->afterOpen = aplica;
    if (rs->isActive()) aplica(*rs);
}

} // namespace lavrix::ui_common
