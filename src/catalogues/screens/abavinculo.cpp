/*
 * Builds a link tab from a definition: two buttons above a multi-select grid, with the clicks
 * wired to the caller's actions.
 */
#include "catalogues/screens/abavinculo.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/gridlayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::catalogues {

AbaVinculo montaAbaVinculo(QWidget* dono, const DefinicaoAbaVinculo& d)
{
    // Created without a parent, so the caller must place the tab in a container that takes
    // ownership of it.
    auto* aba = new QWidget;
    aba->setObjectName(QString::fromLatin1(d.nomeAba));
    auto* v = new QVBoxLayout(aba);
    auto* h = new QHBoxLayout;
    QPushButton* bv = ui_common::botao(aba, d.nomeVincular, d.textoVincular);
    QPushButton* ba = ui_common::botao(aba, d.nomeApagar, d.textoApagar);
    // In a dialog an auto-default button can be pressed by Enter; this keeps Enter from linking or
    // deleting rows.
    bv->setAutoDefault(false);
    ba->setAutoDefault(false);
    h->addWidget(bv);
    h->addWidget(ba);
    h->addStretch();
    v->addLayout(h);
    auto* g = new ui_common::Grid(aba);
    g->setObjectName(QString::fromLatin1(d.nomeGrade));
    ui_common::bindGrid(g, d.links, d.colunas);
    g->setMultiSelect(true);
    v->addWidget(g, 1);
    ui::conecta(bv, &QPushButton::clicked, dono, d.vincular);
    ui::conecta(ba, &QPushButton::clicked, dono,
                [g, vinculo = d.vinculo, relista = d.relista] {
                    // The table and the relist action are captured by value, because d is a
                    // reference that may be gone by the time of a click.
                    ui_common::ExcluiRegistrosGrid(
                        g, ChaveVinculo(vinculo),
                        [vinculo](const QVariantList& chaves) { ApagaVinculos(core::database(), vinculo, chaves); }, relista);
                });
    return {aba, h, g};
}

} // namespace lavrix::catalogues
