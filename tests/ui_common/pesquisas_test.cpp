// Saved searches: the filter controls of a screen come back as the user
// left them.
#include "core/session.h"
#include "support/dbtest.h"
#include "ui_common/search/pesquisas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

// A search screen: a filter panel with its controls, and an edit outside it.
struct SearchScreen {
    // The struct owns this form by value and the other widgets descend from it, so the raw
    // pointers below are valid while the struct lives and need no delete.
    QWidget form;
    QWidget* panel;
    QLineEdit* cliente;
    QLineEdit* data;
    QComboBox* status;
    QComboBox* unidade;
    QGroupBox* ordem;
    QCheckBox* baixados;
    QListWidget* tipos;
    QLineEdit* fora;
    QLineEdit* longo;

    SearchScreen()
    {
        form.setObjectName("Form_Agenda");
        panel = new QWidget(&form);
        panel->setObjectName("PanelFiltro");
        // The client edit sits one level deeper than the other filters, so saving and loading must
        // walk the whole subtree of the panel and not just its direct children.
        auto* inner = new QWidget(panel);
        inner->setObjectName("Panel2");
        cliente = new QLineEdit(inner);
        cliente->setObjectName("EdtCliente");
        data = new QLineEdit(panel);
        data->setObjectName("MskData");
        // With a mask, Qt returns the separators even when no digit was typed: an empty date reads
        // "//" and not an empty string, so an isEmpty test on the text cannot detect it.
        data->setInputMask("99/99/9999");
        data->setProperty("tag", 547);
        status = new QComboBox(panel);
        status->setObjectName("CbStatus");
        status->addItems({"Todos", "Ativos", "Inativos"});
        unidade = new QComboBox(panel);
        unidade->setObjectName("DblUnidade");
        unidade->setProperty("lookup", true);
        // Each entry carries its key as user data. The round trip is checked on that key, so
        // choosing index 1 must bring back "002" wherever the entry stands in the list.
        unidade->addItem("Matriz", "001");
        unidade->addItem("Filial", "002");
        ordem = new QGroupBox(panel);
        ordem->setObjectName("RgOrdem");
        for (int i = 0; i < 3; ++i) new QRadioButton(QString::number(i), ordem);
        baixados = new QCheckBox(panel);
        baixados->setObjectName("ChkBaixados");
        tipos = new QListWidget(panel);
        tipos->setObjectName("ClbTipos");
        // Twelve items give indexes of two digits. Marking 1 and 10 stores "1,10", which a load
        // that merely searched for a digit in the text would misread.
        for (int i = 0; i < 12; ++i) {
            auto* item = new QListWidgetItem(QString::number(i), tipos);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        fora = new QLineEdit(&form);
        fora->setObjectName("EdtFora");
        longo = new QLineEdit(panel);
        // This name has 51 characters. The control is inside the panel and gets a text, yet the
        // first test expects no row for it.
        longo->setObjectName(QString(51, 'X'));
    }
};

class PesquisasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The core gets the connection once the base fixture has set it up, and TearDown takes it
        // away before the base fixture closes down. Keep the two in mirrored order.
        core::setDatabase(db());
        core::session().userCode = "ANA";
    }
    void TearDown() override
    {
        core::setDatabase({});
        core::session().clear();
        DbTest::TearDown();
    }
};

TEST_P(PesquisasTest, FilterControlsComeBackAsLeft)
{
    {
        // The block destroys the first screen before the second is built, so the values seen later
        // can only have come from the table.
        SearchScreen s;
        s.cliente->setText("00123");
        s.data->setText("31/12/2024");
        s.status->setCurrentIndex(0);
        s.unidade->setCurrentIndex(1);
        qobject_cast<QRadioButton*>(s.ordem->children().at(2))->setChecked(true);
        s.baixados->setChecked(true);
        s.tipos->item(1)->setCheckState(Qt::Checked);
        s.tipos->item(10)->setCheckState(Qt::Checked);
        s.fora->setText("fora do painel");
        s.longo->setText("nome longo");
        // The panel is named in lower case here while its object name is "PanelFiltro": the lookup
        // has to ignore case.
        ASSERT_TRUE(GravaFiltrosPesquisa(&s.form, "panelfiltro"));
    }
    EXPECT_EQ(db().scalar("SELECT valor FROM Rirod_Pesquisa_Usuario WHERE campo = 'ClbTipos'").toString(), "1,10");
    // Index 0 is a real choice and is stored as "0". Only emptied or incomplete values go without
    // a row.
    EXPECT_EQ(db().scalar("SELECT valor FROM Rirod_Pesquisa_Usuario WHERE campo = 'CbStatus'").toString(), "0");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pesquisa_Usuario WHERE campo IN ('EdtFora', :longo)",
                          {{"longo", QString(51, 'X')}}).toInt(), 0);

    SearchScreen again;
    // Starting at index 2 makes the later check for 0 meaningful, since a fresh combo box with
    // items already stands at 0.
    again.status->setCurrentIndex(2);
    CarregaFiltrosPesquisa(&again.form);
    EXPECT_EQ(again.cliente->text(), "00123");
    EXPECT_EQ(again.data->text(), "31/12/2024");
    EXPECT_EQ(again.status->currentIndex(), 0);
    EXPECT_EQ(again.unidade->currentData().toString(), "002");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(again.ordem->children().at(2))->isChecked());
    EXPECT_TRUE(again.baixados->isChecked());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(again.tipos->item(i)->checkState() == Qt::Checked, i == 1 || i == 10) << i;

    // Another user sees nothing of it.
    core::session().userCode = "BETO";
    SearchScreen other;
    CarregaFiltrosPesquisa(&other.form);
    EXPECT_TRUE(other.cliente->text().isEmpty());
}

// The same screen is saved twice. The first save creates rows for the client, the date and the
// list; the second finds those controls empty or incomplete and must remove the old rows,
// otherwise the next load would bring back values the user had cleared.
TEST_P(PesquisasTest, EmptiedOrIncompleteValuesAreNotKept)
{
    {
        SearchScreen s;
        s.cliente->setText("ABC");
        s.data->setText("31/12/2024");
        s.tipos->item(3)->setCheckState(Qt::Checked);
        ASSERT_TRUE(GravaFiltrosPesquisa(&s.form, "PanelFiltro"));
        s.cliente->clear();
        // The mask leaves the last two places of the year blank, so the text is "31/12/20". That
        // counts as incomplete, and the complete date stored before must go as well.
        s.data->setText("31/12/20");
        s.tipos->item(3)->setCheckState(Qt::Unchecked);
        ASSERT_TRUE(GravaFiltrosPesquisa(&s.form, "PanelFiltro"));
    }
    SearchScreen again;
    CarregaFiltrosPesquisa(&again.form);
    EXPECT_TRUE(again.cliente->text().isEmpty());
    EXPECT_EQ(again.data->text(), "//");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pesquisa_Usuario WHERE campo IN ('EdtCliente', 'MskData', 'ClbTipos')").toInt(), 0);

    // A stored control the form no longer has is skipped; deleting answers
    // whether something was there.
    db().exec("INSERT INTO Rirod_Pesquisa_Usuario (usuario, formulario, campo, valor) VALUES ('ANA', 'Form_Agenda', 'Sumiu', 'x')");
    CarregaFiltrosPesquisa(&again.form);
    // The row inserted above guarantees that the first deletion finds something, even though the
    // form has no such control. The second finds nothing left and answers false.
    EXPECT_TRUE(ApagaFiltrosPesquisa(&again.form));
    EXPECT_FALSE(ApagaFiltrosPesquisa(&again.form));
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisasTest);

} // namespace
