/*
 * Shows a record's commission origin and the commissions themselves in two read-only grids. The
 * constructor prepares both record sets and binds each to a grid; abre then builds one statement
 * per list and runs both through abreConsulta, and fecha closes them. The grids stay bound across
 * openings, so each statement has to deliver the columns that montaLista names.
 */
#include "payables/screens/painelcomissoescpr.h"

#include "core/session.h"
#include "payables/rules/exibicaocpr.h"
#include "platform/text/texthelpers.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace painelcomissoescpr {

void abreConsulta(db::RecordSet& rs, const ConsultaComissoesCPR& c)
{
    // The set is closed first because abre may be called again for another record while the
    // previous rows are still open.
    if (rs.isActive()) rs.close();
    rs.setDatabase(core::database());
    // An empty statement lists nothing: the same columns, no row.
    rs.setSql(c.sql.isEmpty() ? s("SELECT c.Cpr_ident, c.Tipodoc, c.Numdoc, c.Cliente, c.Cliente AS Nome, c.Dt_Vencim, "
                                  "c.Valor, c.Status, c.Origem_cpr, c.Valor AS ValorAtualCalculado FROM Rirod_ContaPR c "
                                  "WHERE 1 = 0")
                              : c.sql);
    // Parameters of the previous statement are dropped before the new ones go in, since the two
    // statements need not share names.
    rs.clearParams();
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.open();
}

} // namespace painelcomissoescpr

PainelComissoesCPR::PainelComissoesCPR(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlComissoesCPR"));
    // Both sets get the calculated Status_Ext before montaLista binds a grid column to it. A null
    // Status reads as 0 through toInt, and NomeStatusCPR names that value.
    for (db::RecordSet* rs : {&qReceber, &qComissoes}) {
        rs->setReadOnly(true);
        rs->addCalculatedField(s("Status_Ext"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
            return NomeStatusCPR(r.value(s("Status")).toInt());
        });
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    grdReceber = montaLista("pnlReceber", s("Conta a Receber - Origem das Comissões"), "grdReceber", qReceber);
    grdComissoes = montaLista("pnlComissoes", s("Contas a Pagar - Comissões"), "grdComissoes", qComissoes);
    // parentWidget() is the group box made in montaLista, so the title and the grid go in
    // together. The stretches 1 and 2 give the commissions twice the share of the height.
    v->addWidget(grdReceber->parentWidget(), 1);
    v->addWidget(grdComissoes->parentWidget(), 2);
}

PainelComissoesCPR::~PainelComissoesCPR() = default;

ui_common::Grid* PainelComissoesCPR::montaLista(const char* nomeGrupo, const QString& titulo, const char* nomeGrade,
                                                db::RecordSet& rs)
{
    auto* grupo = new QGroupBox(titulo, this);
    grupo->setObjectName(s(nomeGrupo));
    auto* l = new QVBoxLayout(grupo);
    auto* g = new ui_common::Grid(grupo);
    g->setObjectName(s(nomeGrade));
    l->addWidget(g);
    ui_common::bindGrid(g, &rs,
                        {{s("Tipodoc"), s("Tipo Documento"), 90},
                         {s("Numdoc"), s("Nº Documento"), 90},
                         {s("Nome"), s("Nome do Cliente/Fornecedor"), 220},
                         {s("Dt_Vencim"), s("Data Vencimento"), 95},
                         {s("Valor"), s("Valor Liberado"), 95},
                         {s("ValorAtualCalculado"), s("Valor Atual"), 95},
                         {s("Status_Ext"), s("Status"), 150}});
    for (const char* campo : {"Valor", "ValorAtualCalculado"}) {
        const int c = g->columnByField(s(campo));
        // columnByField answers a negative index for a field that has no column; updateColumn must
        // not get it.
        if (c < 0) continue;
        g->updateColumn(c, [](ui_common::GridColumn& col) {
            col.footerSum = true;
            col.mask = s("#,##0.00");
            col.alignment = s("D");
        });
    }
    g->setFooterVisible(true);
    return g;
}

void PainelComissoesCPR::abre(const std::optional<RegistroComissaoCPR>& registro, const QString& lanComissao)
{
    painelcomissoescpr::abreConsulta(qReceber, MontaSQLReceberComissao(registro, lanComissao));
    painelcomissoescpr::abreConsulta(qComissoes, MontaSQLComissoes(registro));
    // Set only after both lists have been opened. It is also true when there is no record, because
    // the lists are then open but empty.
    m_aberta = true;
}

void PainelComissoesCPR::fecha()
{
    // The isActive checks let fecha run before the first abre or twice in a row.
    if (qReceber.isActive()) qReceber.close();
    if (qComissoes.isActive()) qComissoes.close();
    m_aberta = false;
}

} // namespace lavrix::payables
