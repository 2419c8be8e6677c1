#pragma once
// How a screen becomes a child window of the main window's work area (the
// MDI area), one rule for every opener:
//  - the frame goes with its screen: a screen that closes itself (its "OK"
//    or "Fechar") or is freed takes its frame along, so no empty frame is
//    left and whatever waits for the screen's end (a menu item kept
//    disabled while it is open) learns of it;
//  - it opens inside the visible part of the area and no larger than it; a
//    screen that cannot shrink that far is reached by the area's scroll bars;
//  - it is never smaller than its layout's minimum, at opening (whatever size
//    the screen asked for) nor when its layout grows later, maximized or not,
//    so no label is cut and no button squeezed.
#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace lavrix::ui_common {

// Adds the screen to the area, freed on closing with its frame (without the
// minimise button where the installation says so, DesabilitaMinimizar),
// shows it (made active) and places it (EnquadraJanelaFilha). Returns the
// frame.
QMdiSubWindow* MostraJanelaFilha(QMdiArea* area, QWidget* tela, Qt::WindowFlags flags = {});

// Marks a screen that opens filling the visible work area (its frame taking
// the whole area without being maximized, so the next child window opens in
// its own size over it), as MostraJanelaFilha places it; shown as a
// top-level window, it fills the display below the main menu.
void OcupaAreaDeTrabalho(QWidget* tela);
bool OcupaAreaDeTrabalhoMarcada(const QWidget* tela);

// Moves and shrinks a shown, not maximized frame into the visible part of its
// area: its left and top edges never outside, its size at most the area's
// (never below the screen's own minimum).
void EnquadraJanelaFilha(QMdiSubWindow* sub);

// The area's scroll bars appear when a frame reaches beyond it.
void PreparaAreaFilhas(QMdiArea* area);

// Moves the screen's layout, with the controls it holds, into a scroll area
// that fills the screen: a screen whose layout cannot shrink to what the
// display offers is then reached by scrolling, its buttons included. Does
// nothing to a screen without a layout or already scrolling; returns whether
// it moved it.
bool RolaConteudo(QWidget* tela);

// A top-level window (a dialog, a screen opened on its own): no larger than
// the available part of its display below the main window's menu bar,
// scrolling its contents when its layout cannot shrink so far, and centred
// over the window that opened it, inside that part.
void EnquadraJanela(QWidget* janela);

// Every top-level window of the program is placed so (EnquadraJanela) as it
// is shown, whoever opens it.
void InstalaEnquadramentoJanelas();

} // namespace lavrix::ui_common
