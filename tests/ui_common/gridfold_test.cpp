// The grid's filter row folds case and accents as the database's fold()
// does, so a grid and a query over the same rows find the same ones.
#include "platform/db/query.h"
#include "support/dbtest.h"
#include "ui_common/grids/grid.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class GridFoldTest : public test::DbTest {};

} // namespace

TEST_P(GridFoldTest, FilterRowFindsWhatTheDatabaseFinds)
{
    const QStringList names{QStringLiteral("AÇÃO Judicial"), QStringLiteral("acao trabalhista"),
                            QStringLiteral("São Paulo"),     QStringLiteral("SAO PAULO"),
                            QStringLiteral("Müller & Cia"),  QStringLiteral("𐐀dams"),
                            QStringLiteral("Outro")};
    db().exec(QStringLiteral("CREATE TABLE T_Nomes (id INTEGER PRIMARY KEY, nome VARCHAR(50) NOT NULL)"));
    QStandardItemModel model(int(names.size()), 1);
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("nome"), Qt::UserRole);
    for (int i = 0; i < names.size(); ++i) {
        db().exec(QStringLiteral("INSERT INTO T_Nomes (id, nome) VALUES (:id, :nome)"), {{"id", i}, {"nome", names[i]}});
        model.setData(model.index(i, 0), names[i], Qt::EditRole);
    }
    ui_common::Grid grid;
    grid.setSourceModel(&model);

    struct Case {
        const char* typed;
        int found;
    };
    const Case cases[] = {{"acao", 2}, {"ÇÃ", 2}, {"são", 2}, {"MULLER", 1}, {"mü", 1}, {"𐐨d", 1}, {"x", 0}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        QStringList inDatabase;
        db::Query q = db().query(QStringLiteral("SELECT nome FROM T_Nomes WHERE fold(nome) LIKE '%' || fold(:f) || '%' "
                                                "ORDER BY id"),
                                 {{"f", typed}});
        q.exec();
        while (q.next()) inDatabase << q.text(QStringLiteral("nome"));

        grid.setFilter(0, typed);
        QStringList inGrid;
        for (const QModelIndex& r : grid.gridModel()->recordIndexes()) inGrid << grid.gridModel()->value(r, 0).toString();
        EXPECT_EQ(inGrid, inDatabase) << c.typed;
        EXPECT_EQ(inGrid.size(), c.found) << c.typed;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(GridFoldTest);
