/*
 * Builds a read-only grid of receivables over a record set the panel owns, and fills it for one
 * folder on request. The constructor binds the grid to the record set while it is still closed, so
 * the columns, money masks and button painter exist before any data arrives. abre then points the
 * same record set at a database and a folder code, and a click on the document button leaves the
 * panel as the documentoPedido signal.
 */
#include "billing/screens/panels/painelprocessospasta.h"

#include "billing/data/fatminimopastasdados.h"
#include "platform/text/texthelpers.h"
#include "registries/screens/abadetalhecliente.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

PainelProcessosPasta::PainelProcessosPasta(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PainelProcessosPasta"));
    m_receitas.setReadOnly(true);
    auto* v = new QVBoxLayout(this);
    grdProcessos = new ui_common::Grid(this);
    grdProcessos->setObjectName(s("grdProcessos"));
    ui_common::bindGrid(grdProcessos, &m_receitas,
                        {{s("TipoDoc"), s("Tipo Doc."), 70},
                         {s("NumDoc"), s("Nº Doc."), 90},
                         {s("NomeCliente"), s("Cliente"), 200},
                         {s("DescSetor"), s("Setor"), 140},
                         {s("Valor"), s("Valor"), 90},
                         {s("Dt_Aceite"), s("Competência"), 85},
                         {s("Dt_Vencim"), s("Vencimento"), 85},
                         {s("Dt_Progr"), s("Programação"), 85},
                         {s("Valor_Pg"), s("Valor Pago"), 90},
                         {s("DescTipoLan"), s("Tipo de Lançamento"), 160},
                         {s("StatusCPR"), s("Status"), 130}});
    ui_common::ConfiguraGrid(grdProcessos);
    for (const char* campo : {"Valor", "Valor_Pg"}) {
        const int c = grdProcessos->columnByField(s(campo));
        // The mask can only be set on a column that exists, and the lookup answers below zero when
        // no column carries the field.
        if (c >= 0) grdProcessos->updateColumn(c, [](ui_common::GridColumn& col) { col.mask = s("#,##0.00"); });
    }
    // The shared painter, with the document's "..." button.
    auto* pintor = new registries::PintorLinhasCliente(grdProcessos, {});
    pintor->setBotao(s("NumDoc"), [this] { emit documentoPedido(); });
    grdProcessos->view()->setItemDelegate(pintor);
    v->addWidget(grdProcessos);
}

bool PainelProcessosPasta::abre(db::Database db, const QString& codigoPasta)
{
    // Closed before the links are counted, so a folder without links returns false with the record
    // set closed instead of still open on the previous folder.
    m_receitas.close();
    if (dados::VinculosProcessosPasta(db, codigoPasta) == 0) return false;
    m_receitas.setDatabase(db);
    m_receitas.setSql(dados::SqlReceitasProcessosPasta());
    m_receitas.setParam(s("codigo"), codigoPasta);
    m_receitas.open();
    return true;
}

} // namespace lavrix::billing
