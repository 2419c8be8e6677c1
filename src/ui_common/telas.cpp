/*
 * Sizes drop-down lists, moves the focus and places windows. The combo helpers measure items
 * differently, by character count or by font metrics, but both end in larguraDaLista, which widens
 * the popup view and leaves the box alone. The window helpers work from the screen's available
 * geometry.
 */
#include "ui_common/telas.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/fieldlink.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace lavrix::ui_common {

namespace {
void larguraDaLista(QComboBox* combo, int largura) { combo->view()->setMinimumWidth(largura); }
} // namespace

void AjustaLarguraLookup(QComboBox* lookup) { AjustaLarguraLookup(lookup, core::datamGer().LeParametroLogico(QStringLiteral("AutoDropDownWidth"))); }

void AjustaLarguraLookup(QComboBox* lookup, bool autoDropDownWidth)
{
    if (!lookup || !autoDropDownWidth || lookup->count() == 0) return;
    qsizetype maior = 0;
    for (int i = 0; i < lookup->count(); ++i) maior = std::max(maior, lookup->itemText(i).size());
    // A longest item of 30 characters asks for 210 pixels; in a box 250 wide the list gets 250.
    larguraDaLista(lookup, std::max(int(maior) * 7, lookup->width()));
}

void AjustaLarguraCombo(QComboBox* combo)
{
    if (!combo) return;
    const QFontMetrics medida(combo->view()->font());
    int maior = 0;
    for (int i = 0; i < combo->count(); ++i) maior = std::max(maior, medida.horizontalAdvance(combo->itemText(i)) + 8);
    if (maior <= combo->width()) return;
    // The scroll bar takes its room from the list, so without this the widest item would be cut.
    if (combo->count() > combo->maxVisibleItems()) maior += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    larguraDaLista(combo, maior);
}

void FocaCampo(QWidget* controle)
{
    // A control on a hidden page counts as not visible, so the focus stays where it was.
    if (!controle || !db::FieldLink::of(controle) || !controle->isVisible() || !controle->isEnabled()) return;
    if (qobject_cast<QComboBox*>(controle) || controle->focusPolicy() != Qt::NoFocus) controle->setFocus(Qt::OtherFocusReason);
}

void centralizaNaTela(QWidget* janela)
{
    const QWidget* pai = janela->parentWidget();
    if (const QScreen* tela = pai ? pai->screen() : QGuiApplication::primaryScreen())
        janela->move(tela->availableGeometry().center() - janela->rect().center());
}

void ocupaAreaAbaixoDoMenu(QWidget* janela)
{
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    QRect area = tela->availableGeometry();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* principal = qobject_cast<QMainWindow*>(w);
        if (!principal || !principal->isVisible() || principal == janela || !principal->menuWidget()) continue;
        const QWidget* menu = principal->menuWidget();
        // The menu's bottom edge is mapped to global coordinates because the work area is in them
        // too.
        const int base = menu->mapToGlobal(QPoint(0, menu->height())).y();
        // Only the height matters here: a menu edge above or below the work area leaves the area
        // whole.
        if (area.contains(QPoint(area.center().x(), base))) area.setTop(base);
        break;
    }
    // The frame drawn around the window comes out of the area too.
    const QRect quadro = janela->frameGeometry();
    const QRect interior = janela->geometry();
    // setGeometry excludes the frame, so the area shrinks by it: an 8 pixel left border and a 30
    // pixel title bar move the left edge by 8 and the top by 30.
    janela->setGeometry(area.adjusted(interior.left() - quadro.left(), interior.top() - quadro.top(),
                                      interior.right() - quadro.right(), interior.bottom() - quadro.bottom()));
}

} // namespace lavrix::ui_common
