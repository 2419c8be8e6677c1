// The business-unit picker headless: "Prosseguir" without a unit, the
// choice remembered for the next run, the title-bar close as a cancel, the
// inactive units left out of what the open list offers, and EscolheUnidade through
// the installed picker.
#include "faturafixture.h"

#include "billing/screens/tfrmselecionaunidade.h"
#include "core/serviceregistry.h"
#include "ui_common/listarestrita.h"

#include <QApplication>
#include <QTimer>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class SelecionaUnidade : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U3', 'Antiga', 1), ('G.', 'Grupo', 0)");
        core::installService<core::SelecaoUnidade>(std::make_shared<SelecaoUnidadeDialogo>());
    }
    void TearDown() override
    {
        core::installService<core::SelecaoUnidade>(nullptr);
        liberaSelecionaUnidade();
        FaturaFixture::TearDown();
    }
    // Runs EscolheUnidade with the steps done on the open dialog.
    QString escolhe(const std::function<void(TFrmSelecionaUnidade*)>& passos)
    {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TFrmSelecionaUnidade*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            passos(d);
            if (d->isVisible()) d->close();
        });
        return core::EscolheUnidade();
    }
};

TEST_P(SelecionaUnidade, ProsseguirNeedsAUnitAndTheNextRunStartsWithIt)
{
    const QString primeira = escolhe([&](TFrmSelecionaUnidade* d) {
        EXPECT_EQ(d->windowTitle(), "Seleciona Unidade");
        EXPECT_EQ(d->unidade(), "");
        ASSERT_TRUE(click(d, "BtnOk"));
        EXPECT_EQ(prompts.lastText(), "Favor Prencher a unidade!");
        EXPECT_TRUE(d->isVisible());
        d->DblUnidade->setCurrentIndex(d->DblUnidade->findData("U2"));
        ASSERT_TRUE(click(d, "BtnOk"));
    });
    EXPECT_EQ(primeira, "U2");

    // The second run pre-selects it; the title-bar close is a cancel.
    const QString fechada = escolhe([&](TFrmSelecionaUnidade* d) { EXPECT_EQ(d->unidade(), "U2"); });
    EXPECT_EQ(fechada, "");

    // Freed, the next run starts empty.
    liberaSelecionaUnidade();
    escolhe([&](TFrmSelecionaUnidade* d) { EXPECT_EQ(d->unidade(), ""); });
}

TEST_P(SelecionaUnidade, OnlyActiveLeafUnitsAreOfferedWhileOpen)
{
    escolhe([&](TFrmSelecionaUnidade* d) {
        ui_common::ListaRestrita* lista = d->DblUnidade;
        QStringList todas;
        for (int i = 0; i < lista->count(); ++i) todas << lista->itemText(i);
        // Leaf units by description; the group "G." is no choice.
        EXPECT_EQ(todas, (QStringList{"", "Antiga", "Filial", "Matriz"}));
        EXPECT_EQ(lista->textosOferecidos(), (QStringList{"", "Filial", "Matriz"}));
    });
}

LAVRIX_INSTANTIATE_DB_TEST(SelecionaUnidade);

} // namespace
} // namespace lavrix::test
