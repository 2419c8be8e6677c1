// The wait window's layouts: the size, band and centre text of each display
// type, one window across calls, and the routines that do nothing without it.
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class JanelaEspera : public ::testing::Test {
protected:
    void SetUp() override { ui::setCloseDelay(0); }
    void TearDown() override
    {
        ui::FechaMensagem();
        QCoreApplication::processEvents();
        ui::setCloseDelay(1000);
    }
};

TEST_F(JanelaEspera, EachDisplayTypeHasItsLayout)
{
    struct Caso {
        int tipo, largura, altura;
        bool faixa;
        QString titulo, processo, centro;
        bool negrito;
    };
    const QString texto = QStringLiteral("Enviando lote 3");
    const QList<Caso> casos = {
        {0, 565, 120, true, {}, QStringLiteral("COMUNICANDO COM O SERVIDOR DA PREFEITURA..."), texto, false},
        {2, 500, 120, false, {}, texto, texto, true},
        {3, 500, 80, true, QStringLiteral("** SISTEMA Lavrix **"), texto, QStringLiteral("\n  ") + texto, false},
        {4, 500, 110, true, QStringLiteral(" -> FATURAMENTO"), texto, QStringLiteral("\n  ") + texto, true},
        {1, 400, 95, false, {}, texto, texto, true},
        {99, 400, 95, false, {}, texto, texto, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ui::MostraMensagem(texto, c.tipo);
        ui::TFrm_NFSe_Mensagem* w = ui::janelaMensagem();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(c.largura, c.altura));
        EXPECT_EQ(!w->p_topo->isHidden(), c.faixa);
        EXPECT_EQ(w->lblTitulo->text(), c.titulo);
        EXPECT_EQ(w->Lbl_processo->text(), c.processo);
        EXPECT_EQ(w->Lbl_Mens_Centro->text(), c.centro);
        EXPECT_EQ(w->Lbl_Mens_Centro->font().bold(), c.negrito);
        EXPECT_EQ(w->Lbl_Mens_Fixo->text(), QStringLiteral("Aguarde, processando os dados...."));
        EXPECT_TRUE(w->Lbl_Mens_Fixo->isHidden());
    }
}

TEST_F(JanelaEspera, OneWindowAndNothingWithoutIt)
{
    // No window: the progress shows nothing and the closing does not wait.
    ui::ProgressoMensagem(1, QStringLiteral("x"));
    EXPECT_EQ(ui::janelaMensagem(), nullptr);
    ui::setCloseDelay(5000);
    QElapsedTimer t;
    t.start();
    ui::FechaMensagem(QStringLiteral("x"));
    EXPECT_LT(t.elapsed(), 1000);
    ui::setCloseDelay(0);
    // Types 0 then 3: one window with the layout of type 3.
    ui::MostraMensagem(QStringLiteral("a"), 0);
    ui::TFrm_NFSe_Mensagem* w = ui::janelaMensagem();
    ui::MostraMensagem(QStringLiteral("b"), 3);
    EXPECT_EQ(ui::janelaMensagem(), w);
    EXPECT_EQ(w->layout(), 3);
    EXPECT_EQ(w->size(), QSize(500, 80));
    // The gauge's progress takes the compact layout.
    ui::ProgressoMensagem(2, QStringLiteral("Item 2"));
    EXPECT_EQ(w->size(), QSize(400, 95));
    EXPECT_FALSE(w->Gauge->isHidden());
}

} // namespace
