// The currency-and-date dialog headless, on both engines: the currencies of
// the registry (indexes left out), the date field by caller, "Prosseguir"
// with a currency, with it cleared and with an incomplete date, and closing
// the window as a cancel, through the chooser the payables subsystem installs.
#include "payables/screens/tform_selecionamoeda.h"
#include "support/screentest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace lavrix::test {
namespace {

using namespace lavrix::payables;

class SelecionaMoeda : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("DELETE FROM Rirod_Moeda");
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$'), "
                  "(3, 'Euro', 'EUR'), (4, 'Sem símbolo', NULL)");
        // An index is no currency: not offered.
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice) VALUES (5, 'IGPM', 'IGP', 1)");
    }
    // One run of the installed chooser with the steps done on the open dialog.
    std::optional<core::MoedaEData> escolhe(const QString& origem, const std::function<void(TForm_SelecionaMoeda*)>& passos)
    {
        bool aberto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TForm_SelecionaMoeda*>(QApplication::activeModalWidget());
            if (!d) return;
            aberto = true;
            passos(d);
            if (d->isVisible()) d->close();
        });
        SelecaoMoedaDialogo chooser;
        std::optional<core::MoedaEData> r = chooser.escolheMoedaEData(nullptr, origem);
        EXPECT_TRUE(aberto);
        return r;
    }
};

TEST_P(SelecionaMoeda, OffersTheRegisteredCurrenciesAndTheDateWhereTheCallerConvertsAtOne)
{
    const struct {
        const char* origem;
        bool data;
    } casos[] = {{"lista_baixas", false}, {"Saldo_Ban", false}, {"debite", true}, {"debite_rel", true}, {"RelWord", true}, {"", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origem);
        escolhe(QString::fromLatin1(c.origem), [&](TForm_SelecionaMoeda* d) {
            EXPECT_EQ(d->windowTitle(), "Lavrix");
            auto* moeda = find<QComboBox>(d, "DblMoeda");
            QStringList itens;
            for (int i = 0; i < moeda->count(); ++i) itens << moeda->itemText(i);
            EXPECT_EQ(itens, (QStringList{"", "R$", "US$", "EUR"}));
            EXPECT_EQ(moeda->currentText(), "");
            EXPECT_EQ(find<QWidget>(d, "medCotacao")->isVisible(), c.data);
            EXPECT_EQ(find<QWidget>(d, "LblCotacao")->isVisible(), c.data);
            EXPECT_EQ(find<QLineEdit>(d, "medCotacao")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        });
    }
}

TEST_P(SelecionaMoeda, ProsseguirAnswersTheChoiceAndClosingAnswersNothing)
{
    // A currency and a typed date.
    std::optional<core::MoedaEData> r = escolhe("debite", [&](TForm_SelecionaMoeda* d) {
        auto* moeda = find<QComboBox>(d, "DblMoeda");
        moeda->setCurrentIndex(moeda->findText("US$"));
        type(d, "medCotacao", "15032026");
        ASSERT_TRUE(click(d, "BtnOk"));
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->moeda, "US$");
    EXPECT_EQ(r->data, QDate(2026, 3, 15));

    // The clear button leaves no currency; an incomplete date is no date.
    r = escolhe("RelWord", [&](TForm_SelecionaMoeda* d) {
        auto* moeda = find<QComboBox>(d, "DblMoeda");
        moeda->setCurrentIndex(moeda->findText("EUR"));
        ASSERT_TRUE(click(d, "splUnidade"));
        EXPECT_EQ(moeda->currentText(), "");
        type(d, "medCotacao", "1503");
        ASSERT_TRUE(click(d, "BtnOk"));
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->moeda, "");
    EXPECT_FALSE(r->data.isValid());

    // The payments listing: no date asked, today answered.
    r = escolhe("lista_baixas", [&](TForm_SelecionaMoeda* d) {
        auto* moeda = find<QComboBox>(d, "DblMoeda");
        moeda->setCurrentIndex(moeda->findText("EUR"));
        ASSERT_TRUE(click(d, "BtnOk"));
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->moeda, "EUR");
    EXPECT_EQ(r->data, QDate::currentDate());

    // The title-bar close after a choice: the caller prints nothing.
    r = escolhe("debite", [&](TForm_SelecionaMoeda* d) {
        auto* moeda = find<QComboBox>(d, "DblMoeda");
        moeda->setCurrentIndex(moeda->findText("R$"));
    });
    EXPECT_FALSE(r);
}

LAVRIX_INSTANTIATE_DB_TEST(SelecionaMoeda);

} // namespace
} // namespace lavrix::test
