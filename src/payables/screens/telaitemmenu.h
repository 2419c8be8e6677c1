#pragma once
// Shared by the record's link lists: the grid painter with "..." buttons on
// some columns, and the opening of a menu item's single screen for one
// record (the open one is brought up after the message; a new one is
// created, asked and shown as the item's window).
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QStringList>

namespace lavrix::payables {

class PintorBotoesGrade : public ui_common::GridCellPainter {
public:
    PintorBotoesGrade(ui_common::Grid* grade, const QStringList& campos, ui_common::CellButtons::Action acao)
        : GridCellPainter(grade), m_botoes(grade, campos, std::move(acao))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override
    {
        GridCellPainter::paint(p, opcao, i);
        m_botoes.paint(p, opcao, i);
    }
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& opcao, const QModelIndex& i) override
    {
        return m_botoes.editorEvent(e, opcao, i) || GridCellPainter::editorEvent(e, m, opcao, i);
    }

private:
    ui_common::CellButtons m_botoes;
};

template <class I, class Pedido>
void abreTelaDoItem(const char* item, const char* tela, const char* mensagem, Pedido pedido)
{
    const auto t = [](const char* c) { return QString::fromUtf8(c); };
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    if (menu && !menu->itemHabilitado(t(item))) {
        ui::information(t(mensagem));
        menu->mostraTelaAberta(t(tela));
        return;
    }
    I* alvo = nullptr;
    QWidget* w = ui_common::createScreenWith(t(tela), nullptr, alvo);
    if (!w) return;
    pedido(*alvo);
    if (menu) {
        menu->mostraTela(t(item), t(tela), w);
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

} // namespace lavrix::payables
