// "Vínculo de Objetos" through its controls, opened by name as the folder's
// objects open it: the folder's value objects offered, linking and
// unlinking the focused row, corrected values through the object value
// library, the percentage with decimals, and "&OK" writing the sum of the
// shares; on both engines.
#include "pastatest.h"

#include "core/services/correcaomonetaria.h"
#include "folders/objects/tfrmvinculaobj.h"
#include "folders/registerfolders.h"
#include "ui_common/screenregistry.h"

#include <QLabel>
#include <QTableWidget>

using namespace lavrix;
using lavrix::test::PastaTest;

namespace {

// A plain char pointer, since it is both bound to statements and passed to arg() when the dialog
// is opened.
const char* const kPastaVincula = "00042-000001";

// Every indexed amount doubles.
struct CorrecaoDobra : core::CorrecaoMonetaria {
    // Dates and index name are ignored: 500 becomes 1.000. The factor is simple enough to
    // recognise the corrected amounts in the grids.
    Currency CorrigeValorMoeda(const QDate&, const QDate&, const QString&, Currency valor) override { return valor + valor; }
};

class VinculaObjTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Installed before a dialog opens, so the corrected column comes from this rule and not
        // from real index values.
        core::installService<core::CorrecaoMonetaria>(std::make_shared<CorrecaoDobra>());
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('A', 'Horas extras', 1), "
                  "('B', 'Férias', 1), ('P', 'Honorários', 1)");
        // The last argument tells a value object (0) from a percentage object (1). The value
        // objects of this folder are the ones offered for linking.
        horas = objeto(kPastaVincula, "A", 1000, 0);
        ferias = objeto(kPastaVincula, "B", 500, 0);
        // Férias alone gets an index and a reference date. It is therefore shown as 500,00
        // corrected to 1.000,00, while Horas extras keeps 1.000,00 in both columns.
        db().exec("UPDATE Rirod_ObjetosMov SET moeda_correcao = 'IPCA', Dt_RefValor = :d WHERE Id_ObjetoMov = :id",
                  {{"d", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}, {"id", ferias}});
        destino = objeto(kPastaVincula, "P", 0, 1);
        // The rate has its own column, apart from the 0 or 1 that marks a percentage object. It
        // matches the 12.5 passed to the dialog.
        db().exec("UPDATE Rirod_ObjetosMov SET Percentual = 12.5 WHERE Id_ObjetoMov = :id", {{"id", destino}});
        // This object and the next must not show up in the lists: one is not a value object, the
        // other lies in a different folder.
        objeto(kPastaVincula, "A", 300, 1);    // another percentage object
        objeto("00077-000001", "B", 9); // another folder's
    }
    void TearDown() override
    {
        core::installService<core::CorrecaoMonetaria>(nullptr);
        // abre() registers the screens in each test, so the name is taken out again here.
        ui_common::unregisterScreen("TfrmVinculaObj");
        PastaTest::TearDown();
    }
    qlonglong objeto(const char* pasta, const char* codigo, double valor, int percentual = 0)
    {
        // The generated id is returned because the tests and the dialog address the object by
        // number.
        return scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, ValorPercent) VALUES (:p, :o, :v, :pc) "
                      "RETURNING Id_ObjetoMov",
                      {{"p", pasta}, {"o", codigo}, {"v", valor}, {"pc", percentual}})
            .toLongLong();
    }
    // The rows of a list, their cells joined by "|".
    static QStringList linhas(QWidget* tela, const char* nome)
    {
        auto* g = tela->findChild<QTableWidget*>(nome);
        QStringList r;
        // The pointer is part of the loop condition, so a grid that is not found gives an empty
        // list.
        for (int i = 0; g && i < g->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < g->columnCount(); ++j) c << g->item(i, j)->text();
            r << c.join('|');
        }
        return r;
    }
    folders::TfrmVinculaObj* abre()
    {
        folders::registerFolders();
        // The three values go in as target object, folder and rate. arg() writes the double with a
        // point, "12.5", whatever the locale, while the dialog shows it as 12,5%.
        QWidget* w = ui_common::createScreen("TfrmVinculaObj", nullptr,
                                             QStringLiteral("inicia(%1;%2;%3)").arg(destino).arg(kPastaVincula).arg(12.5));
        auto* t = qobject_cast<folders::TfrmVinculaObj*>(w);
        // A null result from here stops the test at its ASSERT_NE.
        return t ? show(t) : nullptr;
    }
    qlonglong horas = 0, ferias = 0, destino = 0;
};

TEST_P(VinculaObjTest, LinkingTheFocusedObjectsAndWritingTheirShares)
{
    folders::TfrmVinculaObj* t = abre();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Vínculo de Objetos");
    EXPECT_EQ(find<QLabel>(t, "lblObjeto")->text(), "Objeto: Honorários");
    EXPECT_EQ(find<QLabel>(t, "lblPercentual")->text(), "Percentual: 12,5%");
    // The cells are description, value and corrected value. Férias comes first although it was
    // inserted second, so the list is sorted by description.
    EXPECT_EQ(linhas(t, "grdObjetos"), (QStringList{"Férias|500,00|1.000,00", "Horas extras|1.000,00|1.000,00"}));
    EXPECT_TRUE(linhas(t, "grdVinculados").isEmpty());

    // Row 1 is Horas extras. Linking the second row shows that the focused object is taken and not
    // simply the first.
    find<QTableWidget>(t, "grdObjetos")->setCurrentCell(1, 0);
    ASSERT_TRUE(click(t, "btnInclui"));
    EXPECT_EQ(linhas(t, "grdObjetos"), QStringList{"Férias|500,00|1.000,00"});
    // The last two cells are the shares: 12,5% of 1.000,00 is 125,00, for the original and for the
    // corrected value alike.
    EXPECT_EQ(linhas(t, "grdVinculados"), QStringList{"Horas extras|1.000,00|1.000,00|125,00|125,00"});
    ASSERT_TRUE(click(t, "btnInclui"));
    // Here the shares differ: 12,5% of 500,00 is 62,50 and 12,5% of the corrected 1.000,00 is
    // 125,00. The new link is added at the end, out of alphabetical order.
    EXPECT_EQ(linhas(t, "grdVinculados"), (QStringList{"Horas extras|1.000,00|1.000,00|125,00|125,00",
                                                       "Férias|500,00|1.000,00|62,50|125,00"}));
    // Nothing left to link: the button does nothing.
    EXPECT_TRUE(linhas(t, "grdObjetos").isEmpty());
    ASSERT_TRUE(click(t, "btnInclui"));
    // The links are in the table before "BtOk" is clicked, and the third click has added none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_VinculoObj"), 2);

    // Row 0 is Horas extras, the first one linked. After unlinking, it returns to the list of
    // objects on offer.
    find<QTableWidget>(t, "grdVinculados")->setCurrentCell(0, 0);
    ASSERT_TRUE(click(t, "btnExclui"));
    EXPECT_EQ(linhas(t, "grdVinculados"), QStringList{"Férias|500,00|1.000,00|62,50|125,00"});
    EXPECT_EQ(linhas(t, "grdObjetos"), QStringList{"Horas extras|1.000,00|1.000,00"});

    ASSERT_TRUE(click(t, "BtOk"));
    EXPECT_EQ(t->result(), QDialog::Accepted);
    // Férias alone is still linked. Its 62,50 is written and not the 125,00, so the sum uses the
    // shares of the original values.
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT ValorObj FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :d", {{"d", destino}})),
              Currency::fromDouble(62.5));
}

TEST_P(VinculaObjTest, UnlinkingEveryObjectWritesZero)
{
    // A starting value of 99 makes sure that the zero below is written by the dialog and was not
    // there before.
    db().exec("UPDATE Rirod_ObjetosMov SET ValorObj = 99 WHERE Id_ObjetoMov = :d", {{"d", destino}});
    folders::TfrmVinculaObj* t = abre();
    ASSERT_NE(t, nullptr);
    // No row is focused by the test, so the dialog itself must have one focused after opening.
    ASSERT_TRUE(click(t, "btnInclui"));
    ASSERT_TRUE(click(t, "btnExclui"));
    ASSERT_TRUE(click(t, "btnExclui")); // an empty list: nothing
    ASSERT_TRUE(click(t, "BtOk"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_VinculoObj"), 0);
    // The sum of no shares is 0, and it is written over the 99 instead of leaving the old amount.
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT ValorObj FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :d", {{"d", destino}})),
              Currency());
}

LAVRIX_INSTANTIATE_DB_TEST(VinculaObjTest);

} // namespace
