// The grouped invoice from the invoicing screen: the rows are the listed
// time sheets, with the screen's options, laid out by the grouped layout.
#include "faturafixture.h"

#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/faturaagrupadatela.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "core/serviceregistry.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// Adds the screen's registration to the billing fixture, so the test can create the form by name
// through the registry.
class TelaFaturaAgrupada : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        registraFaturaFicha();
    }
    void TearDown() override
    {
        core::installService<AcoesFaturaFicha>(nullptr);
        FaturaFixture::TearDown();
    }
};

TEST_P(TelaFaturaAgrupada, TheListedTimeSheetsBecomeTheGroupedInvoice)
{
    const int semPasta = ficha("C1");
    // The sheet without a folder takes the default ValorT of 100 and this one has 250, so the
    // invoice should total 350,00.
    const int comPasta = ficha("C1", "P1", {}, 1, QDate(2026, 3, 12), 0, 250);
    ficha("C1", {}, {}, 1, QDate(2026, 5, 1)); // outside the period
    auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
    ASSERT_TRUE(w);
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    // The click comes after the client and dates are typed and before the options are read,
    // because the options carry the numbers of the listed sheets.
    ASSERT_TRUE(click(w, "SpeedButton3"));
    w->opcoes->cbExibeOutraParte->setChecked(true);

    const OpcoesGrupoFatura o = OpcoesGrupoDaTela(*w);
    // Sorted so that the order of the list does not matter; the expected numbers ascend in order
    // of insertion.
    QList<int> fichas = o.fichas;
    std::sort(fichas.begin(), fichas.end());
    EXPECT_EQ(fichas, (QList<int>{semPasta, comPasta}));
    EXPECT_TRUE(o.exibeOutraParte);

    const std::vector<LinhaGrupoFatura> linhas = PopulaGrupo(db(), o, [](const QString&, const QString&, const QString&) {
        return QString();
    });
    const QStringList texto = imprimeFaturaAgrupada(linhas, OpcoesFaturaAgrupadaDaTela(*w, "F-1", false, "C1")).lines();
    // Each text may sit anywhere in any line, so neither order nor layout is checked. The total
    // also proves the filter: with the May sheet's 100 it would be 450,00.
    for (const char* esperado : {"Fatura de Honorários Advocatícios F-1", "Cliente: Cliente Um SA",
                                 "Período: de 01/03/2026 até 31/03/2026", "Pasta: Não informada", "Pasta: P1", "Valor total: 350,00"})
        EXPECT_TRUE(std::any_of(texto.begin(), texto.end(), [&](const QString& l) { return l.contains(QString::fromUtf8(esperado)); }))
            << esperado << "\n" << texto.join('\n').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(TelaFaturaAgrupada);

} // namespace
} // namespace lavrix::test
