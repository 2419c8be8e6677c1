#include "folders/histories/tfrmhistfasepasta.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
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

TfrmHistFasePasta::TfrmHistFasePasta(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmHistFasePasta"));
    setWindowTitle(s("Histórico das Fases da Pasta"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(760, 400);

    m_historico.setParent(this);
    m_historico.setDatabase(core::database());
    m_historico.setSql(s("SELECT A.id_auditoria, A.Data, A.Usuario, A.Operacao, A.Registro_Antigo, "
                         "FA.Descricao AS FaseAnterior, A.Registro_Atual, FN.Descricao AS FaseAtual "
                         "FROM Rirod_Auditoria A "
                         "LEFT JOIN Rirod_FaseP FA ON FA.Codigo = A.Registro_Antigo "
                         "LEFT JOIN Rirod_FaseP FN ON FN.Codigo = A.Registro_Atual "
                         "WHERE A.Tabela = 'Rirod_Pastas' AND A.Ident_Registro = :pasta "
                         "ORDER BY A.Data, A.id_auditoria"));
    m_historico.setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("cxGridHistFase"));
    layout->addWidget(m_grade, 1);
    auto* botoes = new QHBoxLayout;
    SB_Exportar_Excel = new QPushButton(s("Exportar para Excel"), this);
    SB_Exportar_Excel->setObjectName(s("SB_Exportar_Excel"));
    Btn_Sair = new QPushButton(s("Sair"), this);
    Btn_Sair->setObjectName(s("Btn_Sair"));
    botoes->addWidget(SB_Exportar_Excel);
    botoes->addStretch();
    botoes->addWidget(Btn_Sair);
    layout->addLayout(botoes);

    ui_common::bindGrid(m_grade, &m_historico,
                        {{s("Data"), s("Data"), 130},
                         {s("Usuario"), s("Usuário"), 110},
                         {s("FaseAnterior"), s("Fase Anterior"), 220},
                         {s("FaseAtual"), s("Fase Atual"), 220}});
    ui_common::ConfiguraGrid(m_grade);

    ui::conecta(Btn_Sair, &QPushButton::clicked, this, [this] { Btn_SairClick(); });
    ui::conecta(SB_Exportar_Excel, &QPushButton::clicked, this, [this] { SB_Exportar_ExcelClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TfrmHistFasePasta::inicia(const QString& pasta)
{
    m_historico.close();
    m_historico.setParam(s("pasta"), pasta);
    m_historico.open();
    ui_common::RestauraLayoutGrid(this, m_grade);
}

void TfrmHistFasePasta::Btn_SairClick() { close(); }

QString TfrmHistFasePasta::SB_Exportar_ExcelClick() { return ui_common::ExportaCxGrid(m_grade); }

} // namespace lavrix::folders
