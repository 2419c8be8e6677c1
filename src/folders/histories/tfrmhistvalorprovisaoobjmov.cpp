#include "folders/histories/tfrmhistvalorprovisaoobjmov.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

TFrmHistValorProvisaoObjMov::TFrmHistValorProvisaoObjMov(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("FrmHistValorProvisaoObjMov"));
    setWindowTitle(s("Histórico dos valores de provisão"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(720, 400);

    m_historico.setParent(this);
    m_historico.setDatabase(core::database());
    m_historico.setSql(s("SELECT H.HPO_ID, H.HPO_ID_OM_ID, H.HPO_ID_S_ID, H.HPO_ID_PS_ID, H.DataCadastro, "
                         "S.Nome AS Usuario_ext, H.VlProvisaoOld, H.VlProvisao, P.Codigo AS PossibilidadePerda_ext "
                         "FROM Rirod_Historico_VlProvisao_ObjetosMov H "
                         "LEFT JOIN Rirod_Sistema S ON S.id_usuario = H.HPO_ID_S_ID "
                         "LEFT JOIN Rirod_P_Sucesso P ON P.PS_Id = H.HPO_ID_PS_ID "
                         "WHERE H.HPO_ID_OM_ID = :objeto ORDER BY H.HPO_ID DESC"));
    m_historico.setReadOnly(true);
    m_historico.afterOpen = [](db::RecordSet& rs) {
        for (const char* campo : {"VlProvisaoOld", "VlProvisao"}) rs.fieldByName(s(campo)).setDisplayFormat(s("#,##0.00"));
    };

    auto* layout = new QVBoxLayout(this);
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("cxGridHistorico"));
    layout->addWidget(m_grade, 1);
    auto* botoes = new QHBoxLayout;
    SB_Exportar_Excel = new QPushButton(s("Exportar para Excel"), this);
    SB_Exportar_Excel->setObjectName(s("SB_Exportar_Excel"));
    SB_Exportar_Excel->hide(); // shown by the screen rules
    Btn_Sair = new QPushButton(s("Sair"), this);
    Btn_Sair->setObjectName(s("Btn_Sair"));
    botoes->addWidget(SB_Exportar_Excel);
    botoes->addStretch();
    botoes->addWidget(Btn_Sair);
    layout->addLayout(botoes);

    ui_common::bindGrid(m_grade, &m_historico,
                        {{s("DataCadastro"), s("Data"), 130},
                         {s("Usuario_ext"), s("Usuário"), 180},
                         {s("VlProvisaoOld"), s("Valor Anterior"), 120},
                         {s("VlProvisao"), s("Valor Atual"), 120},
                         {s("PossibilidadePerda_ext"), s("Possibilidade de Perda"), 150}});
    ui_common::ConfiguraGrid(m_grade);

    ui::conecta(Btn_Sair, &QPushButton::clicked, this, [this] { Btn_SairClick(); });
    ui::conecta(SB_Exportar_Excel, &QPushButton::clicked, this, [this] { SB_Exportar_ExcelClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TFrmHistValorProvisaoObjMov::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFrmHistValorProvisaoObjMov::FormShow()
{
    m_historico.close();
    m_historico.setParam(s("objeto"), IdObjetoMov);
    m_historico.open();
    ui_common::RestauraLayoutGrid(this, m_grade);
}

void TFrmHistValorProvisaoObjMov::Btn_SairClick() { close(); }

QString TFrmHistValorProvisaoObjMov::SB_Exportar_ExcelClick() { return ui_common::ExportaCxGrid(m_grade); }

void AbreHistoricoProvisaoObjeto(QWidget* parent, db::RecordSet& objetos)
{
    if (!objetos.isActive() || objetos.isEmpty()) return;
    const QVariant id = objetos.value(s("Id_ObjetoMov"));
    if (id.isNull() || id.toString().isEmpty()) return;
    const QVariant possibilidade = objetos.value(s("Psucesso_O"));
    if (possibilidade.isNull() || possibilidade.toString().trimmed().isEmpty())
        ui::information(s("O histórico de provisão só será gerado se o campo possibilidade de perda estiver preenchido!"));
    auto* dialogo = new TFrmHistValorProvisaoObjMov(parent);
    dialogo->IdObjetoMov = id.toInt();
    dialogo->exec();
}

} // namespace lavrix::folders
