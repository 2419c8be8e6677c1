// The page "Cancela/Reimprime Fatura" driven through its controls: the
// type and client the search fills keeping the found invoice's buttons on,
// the reprint with its audit row and cover, and a plain-route
// cancellation hiding the client group.
#include "faturafixture.h"

#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "platform/report/bandedreport.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class TelaCancelaFatura : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The audit rows go through the data module's record sets: opened on this test's database.
        core::datamGer().Fecha();
        registraFaturaFicha();
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN'");
        core::datamGer().RefreshSistema();
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            vistos << titulo;
            textos << r.prepare().lines().join(QLatin1Char('\n'));
        });
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        core::datamGer().Fecha();
        FaturaFixture::TearDown();
    }
    // Invoice "42" of C1: two time sheets carrying the number and a receivable, linked when ligada.
    void emitida(bool ligada)
    {
        const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor) "
                                    "VALUES ('FAT', '42', 'C1', 'R', 'VEN', 2, 200) RETURNING Cpr_ident")
                            .toInt();
        for (int i = 0; i < 2; ++i) {
            const int f = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 1);
            db().exec("UPDATE Rirod_FichaT SET Fatura = '42' WHERE Numero = :f", {{"f", f}});
            if (ligada)
                db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, :f, 'Ativo')",
                          {{"c", cpr}, {"f", f}});
        }
    }
    TForm_Fatura* abre()
    {
        auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
        if (w) find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
        return w;
    }
    QStringList vistos, textos;
};

TEST_P(TelaCancelaFatura, TheTypeAndClientFilledByTheSearchKeepTheButtonsOn)
{
    emitida(true);
    auto* w = abre();
    ASSERT_TRUE(w);
    type(w, "Edit2", "42");
    find<QLineEdit>(w, "Edt_TipoFat")->clear();
    ASSERT_TRUE(click(w, "SpeedButton2"));
    EXPECT_EQ(find<QLineEdit>(w, "Edt_TipoFat")->text(), "FAT");
    EXPECT_EQ(find<QLineEdit>(w, "edtClienteCanc")->text(), "C1");
    EXPECT_EQ(w->fichas().size(), 2u);
    for (const char* b : {"SpeedButton12", "SpeedButton13", "BitBtn3"}) EXPECT_TRUE(isEnabled(w, b)) << b;
    // A client typed by the user closes the list and turns them off until the next search.
    type(w, "edtClienteCanc", "C2");
    EXPECT_EQ(w->fichas().size(), 0u);
    EXPECT_FALSE(isEnabled(w, "BitBtn3"));
    type(w, "edtClienteCanc", "C1");
    ASSERT_TRUE(click(w, "SpeedButton2"));
    for (const char* b : {"SpeedButton12", "SpeedButton13", "BitBtn3"}) EXPECT_TRUE(isEnabled(w, b)) << b;
    // A changed number turns them off again.
    type(w, "Edit2", "43");
    EXPECT_FALSE(isEnabled(w, "BitBtn3"));
}

TEST_P(TelaCancelaFatura, TheReprintWritesItsAuditRowAndTheCoverFollows)
{
    emitida(true);
    db().exec("UPDATE Rirod_ContaPR SET Dt_Vencim = :d", {{"d", QDate(2026, 4, 20).startOfDay()}});
    auto* w = abre();
    ASSERT_TRUE(w);
    type(w, "Edit2", "42");
    ASSERT_TRUE(click(w, "SpeedButton2"));
    ASSERT_TRUE(click(w, "chkCapaFatura"));
    ASSERT_TRUE(click(w, "SpeedButton12"));
    EXPECT_EQ(vistos, (QStringList{"FATURA", "CAPA"})) << prompts.texts().join("|").toStdString();
    // The reprint shows the issued receivable's due date.
    EXPECT_TRUE(textos.value(0).contains("Vencimento: 20/04/2026")) << textos.value(0).toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ReimpFatura2/Fatura' AND par2 = '42'").toInt(), 1);
    ASSERT_TRUE(click(w, "SpeedButton13"));
    EXPECT_EQ(vistos.last(), "RECIBO");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ReimpRec2/Fatura' AND Cliente = 'C1'").toInt(), 1);
}

TEST_P(TelaCancelaFatura, APlainCancellationHidesTheClientGroup)
{
    emitida(false);
    auto* w = abre();
    ASSERT_TRUE(w);
    type(w, "Edit2", "42");
    ASSERT_TRUE(click(w, "SpeedButton2"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR").toInt(), 5);
    EXPECT_TRUE(find<QGroupBox>(w, "grpClienteCanc")->isHidden());
    EXPECT_FALSE(isEnabled(w, "BitBtn3"));
    EXPECT_EQ(w->fichas().size(), 0u);
}

TEST_P(TelaCancelaFatura, TheBillingCentralOpensThePageOnTheNumber)
{
    emitida(false);
    auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(9)")));
    ASSERT_TRUE(w);
    w->abreCancelamento("42");
    EXPECT_EQ(find<QTabWidget>(w, "PageControl1")->currentIndex(), 1);
    EXPECT_EQ(w->fichas().size(), 2u);
    EXPECT_TRUE(isEnabled(w, "BitBtn3"));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaCancelaFatura);

} // namespace
} // namespace lavrix::test
