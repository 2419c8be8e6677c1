#include "registries/smallcodes/tfrm_cadastro_substatuscpr.h"

#include "core/access/accesscodes.h"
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

TFrm_Cadastro_SubStatusCPR::TFrm_Cadastro_SubStatusCPR(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_SubStatusCPR"));
    setWindowTitle(QStringLiteral("Cadastro de SubStatus CPR"));
    Tabela = QStringLiteral("Rirod_CPR_SubStatus");
    Chave = {QStringLiteral("id")};
    DefineAcessos(*this, access::CodigosFinanceiros);
    DefineCampos(*qryPadrao, {{"id", db::ColumnType::Integer, 0, "ID", false, true},
                              {"descricao", db::ColumnType::Text, 150, "Descrição", true}});
    edtPesqId = Edita(*this, tbsPesquisa, "edtPesqId", QStringLiteral("ID"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("ID"), "id");
    edtId->setReadOnly(true);
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "descricao");
    // The list opens with every row.
    qryPadrao->setSql(QStringLiteral("SELECT id, descricao FROM Rirod_CPR_SubStatus"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TFrm_Cadastro_SubStatusCPR::~TFrm_Cadastro_SubStatusCPR() = default;

void TFrm_Cadastro_SubStatusCPR::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("id, descricao"));
    // A code that is not a number looks for 0.
    if (!edtPesqId->text().trimmed().isEmpty()) {
        qint64 id = 0;
        NumeroDigitado(edtPesqId->text(), id);
        filtraIgual(QStringLiteral("id"), id);
    }
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_SubStatusCPR::btnGravarClick()
{
    TfrmCadastroPadraoCx::btnGravarClick();
    btnProcuraClick();
}

void TFrm_Cadastro_SubStatusCPR::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

} // namespace lavrix::registries
