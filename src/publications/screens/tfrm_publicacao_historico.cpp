#include "publications/screens/tfrm_publicacao_historico.h"

#include "core/session.h"
#include "publications/data/consultasimportacao.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QVBoxLayout>

namespace lavrix::publications {

namespace {
using ::lavrix::text::s;
} // namespace

TFrm_Publicacao_Historico::TFrm_Publicacao_Historico(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Publicacao_Historico"));
    setWindowTitle(s("Histórico Publicação"));
    resize(560, 360);
    auto* l = new QVBoxLayout(this);
    qryHistorico = new db::RecordSet(this);
    qryHistorico->setObjectName(s("qryHistorico"));
    cxGridDBHistPublicadores = new ui_common::Grid(this);
    cxGridDBHistPublicadores->setObjectName(s("cxGridDBHistPublicadores"));
    l->addWidget(cxGridDBHistPublicadores);
    ui_common::AplicaRegrasTela(this);
}

void TFrm_Publicacao_Historico::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_Publicacao_Historico::FormShow()
{
    qryHistorico->close();
    qryHistorico->setDatabase(core::database());
    qryHistorico->setSql(SqlHistoricoPublicacao());
    qryHistorico->clearParams();
    qryHistorico->setParam(s("id"), m_id);
    qryHistorico->setReadOnly(true);
    qryHistorico->open();
    if (cxGridDBHistPublicadores->sourceModel()) return;
    ui_common::ConfiguraGrid(cxGridDBHistPublicadores);
    cxGridDBHistPublicadores->setSourceModel(new db::RecordSetModel(qryHistorico, cxGridDBHistPublicadores));
    cxGridDBHistPublicadores->setMultiSelect(true);
    const QList<QPair<QString, QString>> titulos = {{s("data"), s("Data")}, {s("usuario"), s("Usuário")}, {s("acao"), s("Ação")}};
    for (const auto& [campo, titulo] : titulos) {
        const int c = cxGridDBHistPublicadores->columnByField(campo);
        if (c >= 0) cxGridDBHistPublicadores->updateColumn(c, [&](ui_common::GridColumn& col) { col.caption = titulo; });
    }
    for (const QString& oculto : {s("id"), s("id_publicacao")}) {
        const int c = cxGridDBHistPublicadores->columnByField(oculto);
        if (c >= 0) cxGridDBHistPublicadores->setColumnVisible(c, false);
    }
    const int id = cxGridDBHistPublicadores->columnByField(s("data"));
    if (id >= 0)
        cxGridDBHistPublicadores->updateColumn(id, [](ui_common::GridColumn& col) {
            col.width = 140;
            col.footerCount = s("Contador");
        });
    cxGridDBHistPublicadores->setFooterVisible(true);
    ui_common::RestauraLayoutGrid(this, cxGridDBHistPublicadores);
}

} // namespace lavrix::publications
