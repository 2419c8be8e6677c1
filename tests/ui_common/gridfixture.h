#pragma once
// A small record set for the grid tests: a table model whose header names
// the fields (Qt::UserRole) and shows captions.
#include "platform/money/currency.h"
#include "ui_common/grids/grid.h"

#include <QDate>
#include <QStandardItemModel>
#include <memory>

namespace lavrix::test {

inline std::unique_ptr<QStandardItemModel> payablesModel(int rows = 5)
{
    auto m = std::make_unique<QStandardItemModel>(rows, 5);
    const QStringList fields{"Codigo", "Cliente", "Dt_Vencim", "Valor", "Ativo"};
    const QStringList captions{"Código", "Cliente", "Vencimento", "Valor", "Ativo"};
    for (int c = 0; c < fields.size(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, captions[c], Qt::DisplayRole);
        m->setHeaderData(c, Qt::Horizontal, fields[c], Qt::UserRole);
    }
    for (int r = 0; r < rows; ++r) {
        m->setData(m->index(r, 0), QStringLiteral("%1").arg(r + 1, 5, 10, QLatin1Char('0')), Qt::EditRole);
        m->setData(m->index(r, 1), QStringLiteral("Cliente %1").arg(QChar('A' + (r % 3))), Qt::EditRole);
        m->setData(m->index(r, 2), QDate(2024, 3, 1).addDays(r), Qt::EditRole);
        m->setData(m->index(r, 3), QVariant::fromValue(Currency::fromRaw(100001 * (r + 1))), Qt::EditRole);
        m->setData(m->index(r, 4), r % 2 == 0, Qt::EditRole);
    }
    return m;
}

} // namespace lavrix::test
