#include "registries/smallcodes/tfrm_cad_objetos_motivo.h"

#include "core/access/accesscodes.h"
#include "platform/dataset/fieldlink.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace access = core::access;

TFrm_Cad_Objetos_Motivo::TFrm_Cad_Objetos_Motivo(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cad_Objetos_Motivo"));
    setWindowTitle(QStringLiteral("Cadastro de Motivos"));
    Tabela = QStringLiteral("Rirod_Objetos_Motivo");
    Chave = {QStringLiteral("OM_Id")};
    DefineAcessos(*this, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"OM_Id", db::ColumnType::Integer, 0, "ID", false, true, false},
                              {"Codigo", db::ColumnType::Text, 50, "Código", true},
                              {"Descricao", db::ColumnType::Text, 70, "Descrição", true},
                              {"OTM_Id", db::ColumnType::Integer, 0, "Tipo"},
                              {"Inativo", db::ColumnType::Boolean, 0, "Inativo", true}});
    qryPadrao->onNewRecord = [](db::RecordSet& ds) { ds.setValue(QStringLiteral("Inativo"), false); };
    qryTipos = new db::RecordSet(this);
    qryTipos->setObjectName(QStringLiteral("qryTipos"));
    qryTipos->setDatabase(core::database());
    qryTipos->setSql(QStringLiteral("SELECT OTM_Id, Descricao FROM Rirod_Objetos_Tipo_Motivo ORDER BY Descricao"));
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código"), "Codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "Descricao");
    cbxTipo = new QComboBox(tbsDados);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    db::bindLookupCombo(cbxTipo, qryPadrao, QStringLiteral("OTM_Id"), qryTipos, QStringLiteral("OTM_Id"),
                        QStringLiteral("Descricao"));
    Formulario(tbsDados)->addRow(QStringLiteral("Tipo"), cbxTipo);
    chkInativo = Marca(*this, tbsDados, "chkInativo", QStringLiteral("Inativo"), "Inativo");
    qryPadrao->setSql(QStringLiteral("SELECT OM_Id, Codigo, Descricao, OTM_Id, Inativo FROM Rirod_Objetos_Motivo"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TFrm_Cad_Objetos_Motivo::~TFrm_Cad_Objetos_Motivo() = default;

void TFrm_Cad_Objetos_Motivo::showEvent(QShowEvent* e)
{
    TfrmCadastroPadraoCx::showEvent(e);
    if (!qryPadrao->isActive()) qryPadrao->open();
    if (!qryTipos->isActive()) qryTipos->open();
}

void TFrm_Cad_Objetos_Motivo::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("OM_Id, Codigo, Descricao, OTM_Id, Inativo"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) filtraIgual(QStringLiteral("Codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cad_Objetos_Motivo::btnInserirClick()
{
    if (!qryTipos->isActive()) qryTipos->open();
    TfrmCadastroPadraoCx::btnInserirClick();
    if (!qryPadrao->isEditing()) return;
    qryPadrao->setValue(QStringLiteral("Codigo"), core::ProximoID(QStringLiteral("OM_Id"), Tabela));
    edtDescricao->setFocus();
}

void TFrm_Cad_Objetos_Motivo::btnGravarClick()
{
    if (qryPadrao->isEditing() && qryPadrao->fieldByName(QStringLiteral("OTM_Id")).isNull()) {
        ui::information(QStringLiteral("Atenção!\nSelecione um tipo para prosseguir"));
        if (cbxTipo->isEnabled() && cbxTipo->isVisible()) cbxTipo->setFocus();
        throw ui::Abort();
    }
    TfrmCadastroPadraoCx::btnGravarClick();
}

void TFrm_Cad_Objetos_Motivo::btnOkClick()
{
    // OK saves as "&Gravar" does, with the same type check.
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

} // namespace lavrix::registries
