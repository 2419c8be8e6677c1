// Child windows of the work area: inside its visible part, no larger than
// it unless the screen cannot shrink (then the area scrolls), and gone with
// their screen.
#include "ui_common/janelafilha.h"

#include "ui_common/layoutfluxo.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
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

// A screen of many rows with its "Gravar" below them: taller than 768.
QWidget* telaAlta(QWidget* pai, QPushButton*& gravar)
{
    auto* tela = new QDialog(pai);
    auto* v = new QVBoxLayout(tela);
    for (int i = 0; i < 40; ++i) v->addWidget(new QLineEdit(tela));
    v->addWidget(gravar = new QPushButton(QStringLiteral("Gravar"), tela));
    return tela;
}

// The control lies inside the visible part of the scroll area it is in.
bool alcancavel(QWidget* controle)
{
    auto* rolagem = controle->window()->findChild<QScrollArea*>(QStringLiteral("areaRolagem"));
    if (!rolagem) return false;
    rolagem->ensureWidgetVisible(controle);
    QApplication::processEvents();
    const QRect r(controle->mapTo(rolagem->viewport(), QPoint(0, 0)), controle->size());
    return rolagem->viewport()->rect().contains(r);
}

TEST(JanelaFilha, AScreenTallerThanTheAreaScrollsInsideItsFrameWithItsButtonsInReach)
{
    QMdiArea area;
    ui_common::PreparaAreaFilhas(&area);
    area.resize(1366, 700);
    area.show();
    QPushButton* gravar = nullptr;
    QWidget* tela = telaAlta(nullptr, gravar);
    tela->setWindowFlags(Qt::Widget);
    QMdiSubWindow* sub = ui_common::MostraJanelaFilha(&area, tela);
    // Shown at once, not only once the event loop has run.
    EXPECT_TRUE(gravar->isVisible());
    processaFechamentos();
    EXPECT_LE(sub->geometry().bottom(), area.viewport()->height() - 1);
    EXPECT_TRUE(alcancavel(gravar));
    sub->close();
    processaFechamentos();
}

TEST(JanelaFilha, ADialogFitsTheDisplayBelowTheMenuBarCentredOverItsOpener)
{
    ui_common::InstalaEnquadramentoJanelas();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow principal;
    principal.menuBar()->addMenu(QStringLiteral("Arquivos"));
    principal.setGeometry(tela);
    principal.show();
    QApplication::processEvents();
    const int abaixoDoMenu = principal.menuBar()->mapToGlobal(QPoint(0, principal.menuBar()->height())).y();

    QPushButton* gravar = nullptr;
    QWidget* alta = telaAlta(&principal, gravar);
    alta->show();
    QApplication::processEvents();
    EXPECT_TRUE(tela.contains(alta->frameGeometry()));
    EXPECT_GE(alta->frameGeometry().top(), abaixoDoMenu);
    EXPECT_TRUE(alcancavel(gravar));
    delete alta;

    // One that fits keeps its size, over the middle of its opener.
    QDialog pequena(&principal);
    pequena.resize(400, 300);
    pequena.show();
    QApplication::processEvents();
    EXPECT_EQ(pequena.size(), QSize(400, 300));
    EXPECT_LE((pequena.frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 4);
    EXPECT_FALSE(pequena.findChild<QScrollArea*>(QStringLiteral("areaRolagem")));
}

TEST(LayoutFluxo, ContinuesOnTheNextRowWhereTheWidthRunsOut)
{
    QWidget barra;
    auto* fluxo = new ui_common::LayoutFluxo(&barra);
    QList<QPushButton*> botoes;
    for (int i = 0; i < 12; ++i) fluxo->addWidget(botoes.emplace_back(new QPushButton(QStringLiteral("Nova Ficha Tempo %1").arg(i))));
    // Put before the last: its place in the row.
    auto* exportar = new QPushButton(QStringLiteral("Exportar para Excel"));
    fluxo->insertWidget(11, exportar);
    EXPECT_EQ(fluxo->indexOf(exportar), 11);
    barra.resize(500, fluxo->heightForWidth(500));
    barra.show();
    QApplication::processEvents();
    EXPECT_GT(fluxo->heightForWidth(500), fluxo->heightForWidth(4000));
    botoes.insert(11, exportar);
    for (int i = 0; i < botoes.size(); ++i) {
        EXPECT_TRUE(barra.rect().contains(botoes[i]->geometry())) << i;
        for (int j = 0; j < i; ++j) EXPECT_FALSE(botoes[i]->geometry().intersects(botoes[j]->geometry())) << i << " " << j;
    }
}

} // namespace
