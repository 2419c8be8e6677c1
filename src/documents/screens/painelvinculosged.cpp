/*
 * Lists link rows in a read-only grid and opens the folder behind a double-clicked one. The owner
 * of the panel supplies the folder code, the current document and the visibility condition through
 * three callbacks, which CarregaVinculos asks afresh on each load. The panel reloads by itself
 * only when the radio choice changes, so the owner must call CarregaVinculos when the document or
 * folder changes.
 */
#include "documents/screens/painelvinculosged.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "documents/data/exclusaoged.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/cellpainter.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableWidget>

namespace lavrix::documents {

PainelVinculosGed::PainelVinculosGed(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlVinculos"));
    auto* v = new QVBoxLayout(this);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), this);
    tipo->setObjectName(QStringLiteral("rgTipoVinculo"));
    auto* h = new QHBoxLayout(tipo);
    rbSelecionado = new QRadioButton(QStringLiteral("GED selecionado"), tipo);
    rbSelecionado->setObjectName(QStringLiteral("rbVinculoSelecionado"));
    rbTodos = new QRadioButton(QStringLiteral("Todos"), tipo);
    rbTodos->setObjectName(QStringLiteral("rbVinculoTodos"));
    rbSelecionado->setChecked(true);
    h->addWidget(rbSelecionado);
    h->addWidget(rbTodos);
    h->addStretch();
    v->addWidget(tipo);
    grdVinculos = new QTableWidget(0, 4, this);
    grdVinculos->setObjectName(QStringLiteral("grdVinculos"));
    grdVinculos->setHorizontalHeaderLabels({QStringLiteral("Pasta (vinculada)"), QStringLiteral("Data inserção"),
                                            QStringLiteral("Usuário inserção"), QStringLiteral("Nome arquivo (GED)")});
    grdVinculos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVinculos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVinculos->horizontalHeader()->setStretchLastSection(true);
    grdVinculos->verticalHeader()->hide();
    v->addWidget(grdVinculos, 1);
    // The two radio buttons exclude each other, so one of them toggles on every switch in either
    // direction. Connecting both would load the list twice.
    ui::conecta(rbTodos, &QRadioButton::toggled, this, [this] { CarregaVinculos(); });
    ui::conecta(grdVinculos, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { AbrePastaVinculada(r); });
}

void PainelVinculosGed::CarregaVinculos()
{
    // An unset callback counts as no folder, no document or an empty condition, so the panel can
    // be used before it is fully wired.
    const bool todos = rbTodos->isChecked();
    const QString pasta = codigoPasta ? codigoPasta() : QString();
    const int id = documentoAtual ? documentoAtual() : 0;
    QList<LinhaVinculoGed> linhas;
    if ((todos && !pasta.isEmpty()) || (!todos && id > 0))
        linhas = VinculosGed(core::database(), todos, pasta, id, visivel ? visivel() : db::SqlCondition());
    grdVinculos->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const LinhaVinculoGed& l = linhas[r];
        // Same order as the header labels set in the constructor. Column 0 must stay the folder
        // code, because AbrePastaVinculada reads it from there.
        const QStringList textos = {l.codigo, l.inserido.toString(QStringLiteral("dd/MM/yyyy hh:mm")), l.usuario, l.descricao};
        const auto cores = ui_common::PintaCelulaGrid(db::DataSetState::Browse, r, false, false);
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (cores) {
                item->setBackground(cores->brush);
                item->setForeground(cores->font);
            }
            // The grid takes ownership of the item and deletes the one it replaces, so rows kept
            // from an earlier load do not leak.
            grdVinculos->setItem(r, c, item);
        }
        grdVinculos->item(r, 0)->setData(Qt::UserRole, l.tabela);
    }
}

void PainelVinculosGed::AbrePastaVinculada(int linha)
{
    // A row without an item or with an empty code has no folder to open, so the double click does
    // nothing.
    const QTableWidgetItem* item = grdVinculos->item(linha, 0);
    if (!item || item->text().isEmpty()) return;
    const QString codigo = item->text();
    core::FormPastas& pastas = core::requireService<core::FormPastas>();
    // The open folder screen already showing that folder is only brought
    // forward.
    if (QWidget* aberta = pastas.telaAberta(); aberta && pastas.pastaAtual() == codigo) {
        // Inside an MDI area the subwindow wrapping the screen has to be activated, not the screen
        // itself. A screen standing as its own window is shown, raised and activated instead.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(aberta->parentWidget()); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        else {
            aberta->show();
            aberta->raise();
            aberta->activateWindow();
        }
        // Leaving here avoids a new search of the folder that is already on display.
        return;
    }
    // Otherwise the folder screen (the open one, or a new one while none is
    // open) searches that folder; the open one is kept rather than closed and
    // made anew, so what it holds unsaved is not lost.
    pastas.abreext(codigo);
}

} // namespace lavrix::documents
