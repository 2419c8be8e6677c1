// Child windows of the work area: inside its visible part, no larger than
// it unless the screen cannot shrink (then the area scrolls), and gone with
// their screen.
#include "ui_common/janelafilha.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// The queued closes and deferred deletions run.
void processaFechamentos()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct CasoJanela {
    const char* nome;
    QSize tamanho;   // the screen as made
    QSize minimo;    // the least the screen can be
    QPoint posicao;  // where the frame was put before placing
};

TEST(JanelaFilha, OpensInsideTheVisibleAreaAndScrollsOnlyWhenItCannotShrink)
{
    QMdiArea area;
    ui_common::PreparaAreaFilhas(&area);
    area.resize(1366, 768);
    area.show();
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    const QSize visivel = area.viewport()->size();
    for (const CasoJanela& c : {CasoJanela{"pequena", {400, 300}, {0, 0}, {-300, 20}},
                          CasoJanela{"larga", {1600, 900}, {0, 0}, {-200, -50}},
                          CasoJanela{"alem do canto", {600, 400}, {0, 0}, {1200, 700}},
                          CasoJanela{"nao encolhe", {1600, 500}, {1500, 200}, {-100, 0}}}) {
        SCOPED_TRACE(c.nome);
        auto* tela = new QWidget;
        tela->setMinimumSize(c.minimo);
        tela->resize(c.tamanho);
        QMdiSubWindow* sub = ui_common::MostraJanelaFilha(&area, tela);
        sub->move(c.posicao);
        ui_common::EnquadraJanelaFilha(sub);
        const QRect g = sub->geometry();
        EXPECT_GE(g.x(), 0);
        EXPECT_GE(g.y(), 0);
        if (c.minimo.width() <= visivel.width()) {
            EXPECT_LE(g.right(), visivel.width() - 1);
            EXPECT_LE(g.bottom(), visivel.height() - 1);
        } else {
            // Kept whole, reached through the area's scroll bars.
            EXPECT_GE(tela->width(), c.minimo.width());
        }
        sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A screen whose least size comes from its layout (a row of labels), made
// smaller than that as a child screen may be.
QWidget* telaDeRotulos(QLabel*& ultimo)
{
    auto* tela = new QWidget;
    auto* h = new QHBoxLayout(tela);
    for (int i = 0; i < 6; ++i) h->addWidget(ultimo = new QLabel(QStringLiteral("Data Compensação %1").arg(i), tela));
    tela->resize(200, 60);
    return tela;
}

bool inteiro(const QLabel* l) { return l->width() >= l->sizeHint().width(); }

TEST(JanelaFilha, NeverBelowItsLayoutsMinimumAtOpeningOrWhenItGrowsLater)
{
    QMdiArea area;
    ui_common::PreparaAreaFilhas(&area);
    area.resize(1366, 768);
    area.show();
    for (const bool maximizada : {false, true}) {
        SCOPED_TRACE(maximizada ? "maximized" : "normal");
        QLabel* rotulo = nullptr;
        QWidget* tela = telaDeRotulos(rotulo);
        QMdiSubWindow* sub = ui_common::MostraJanelaFilha(&area, tela);
        if (maximizada) sub->showMaximized();
        QApplication::processEvents();
        EXPECT_GE(tela->width(), tela->minimumSizeHint().width());
        EXPECT_TRUE(inteiro(rotulo)) << rotulo->width() << " < " << rotulo->sizeHint().width();
        // A row shown after opening: the frame follows the larger minimum.
        auto* linha = new QWidget(tela);
        auto* h = new QHBoxLayout(linha);
        QLabel* novo = nullptr;
        for (int i = 0; i < 10; ++i) h->addWidget(novo = new QLabel(QStringLiteral("Conciliação bancária %1").arg(i), linha));
        static_cast<QHBoxLayout*>(tela->layout())->addWidget(linha);
        processaFechamentos(); // the screen's layout, then its frame's
        EXPECT_GE(tela->width(), tela->minimumSizeHint().width());
        EXPECT_GE(tela->height(), tela->minimumSizeHint().height());
        EXPECT_TRUE(inteiro(novo)) << novo->width() << " < " << novo->sizeHint().width();
        sub->close();
        processaFechamentos();
    }
}

TEST(JanelaFilha, TheFrameGoesWithItsScreen)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* tela = new QWidget;
    QPointer<QMdiSubWindow> sub = ui_common::MostraJanelaFilha(&area, tela);
    // The screen's own "Fechar".
    tela->close();
    processaFechamentos();
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // Closing the frame frees both, without a second close.
    auto* outra = new QWidget;
    QPointer<QWidget> guardada(outra);
    QPointer<QMdiSubWindow> moldura = ui_common::MostraJanelaFilha(&area, outra);
    moldura->close();
    processaFechamentos();
    EXPECT_TRUE(moldura.isNull());
    EXPECT_TRUE(guardada.isNull());
}

} // namespace
