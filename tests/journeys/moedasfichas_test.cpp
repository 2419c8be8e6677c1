// A firm with several currencies prints its time-sheet listing through the
// program as apps/lavrix assembles it: the listing asks for the currency in
// the installed currency-and-date dialog and prints the values converted into
// the chosen one; closing the dialog prints nothing.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "timesheets/screens/tform_ficha.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>

namespace lavrix::test {
namespace {

class SeveralCurrencies : public Journey {};

TEST_P(SeveralCurrencies, TheTimeSheetListingAsksTheCurrencyAndPrintsConverted)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("DELETE FROM Rirod_Moeda");
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$')");
    const QDate hoje = QDate::currentDate();
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)", {{"d", hoje.startOfDay()}});
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, TipoF, Valor, ValorT, moeda) VALUES "
              "('ANA', 'C1', :d, 0, 0, 300, 450, 'R$')",
              {{"d", hoje.startOfDay()}});
    QStringList impressos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impressos << r.prepare().lines().join('\n'); });

    runCommand(QStringLiteral("FichasTempo1"));
    auto* w = screen<timesheets::TForm_ficha>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(click(w, QStringLiteral("btnProcura")));

    // Closed without "Prosseguir": nothing printed.
    modals.on(QStringLiteral("TForm_SelecionaMoeda"), [](QWidget* d) { d->close(); });
    ASSERT_TRUE(click(w, QStringLiteral("btnImprimeR")));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_SelecionaMoeda")), 1);
    EXPECT_TRUE(impressos.isEmpty());

    // The dollar chosen: the listing prints, converted at the entry's rate.
    QStringList moedas;
    modals.on(QStringLiteral("TForm_SelecionaMoeda"), [&](QWidget* d) {
        auto* moeda = d->findChild<QComboBox*>(QStringLiteral("DblMoeda"));
        for (int i = 0; i < moeda->count(); ++i) moedas << moeda->itemText(i);
        moeda->setCurrentIndex(moeda->findText(QStringLiteral("US$")));
        click(d, QStringLiteral("BtnOk"));
    });
    prompts.answer(ui::Answer::Yes);  // Deseja imprimir com valor(es)?
    ASSERT_TRUE(click(w, QStringLiteral("btnImprimeR")));
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_SelecionaMoeda")), 2);
    EXPECT_EQ(moedas, (QStringList{QString(), QStringLiteral("R$"), QStringLiteral("US$")}));
    ASSERT_EQ(impressos.size(), 1) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(impressos.front().contains(QStringLiteral("US$"))) << impressos.front().toStdString();
    EXPECT_TRUE(impressos.front().contains(QStringLiteral("90,00"))) << impressos.front().toStdString();
    EXPECT_FALSE(impressos.front().contains(QStringLiteral("450,00"))) << impressos.front().toStdString();
    EXPECT_FALSE(prompts.texts().contains(notAvailable())) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(SeveralCurrencies);

} // namespace
} // namespace lavrix::test
