#include "registries/smallcodes/tfrm_cadastro_tipo_contrato.h"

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

TFrm_Cadastro_Tipo_Contrato::TFrm_Cadastro_Tipo_Contrato(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Tipo_Contrato"));
    setWindowTitle(QStringLiteral("Cadastro de Tipo Contrato"));
    Tabela = QStringLiteral("Rirod_Contratos_Tipo");
    DefineAcessos(*this, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"id", db::ColumnType::Integer, 0, "ID", false, true, false},
                              {"codigo", db::ColumnType::Text, 50, "Código", true},
                              {"descricao", db::ColumnType::Text, 100, "Descrição", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código"), "codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "descricao");
    qryPadrao->setSql(QStringLiteral("SELECT id, codigo, descricao FROM Rirod_Contratos_Tipo"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TFrm_Cadastro_Tipo_Contrato::~TFrm_Cadastro_Tipo_Contrato() = default;

void TFrm_Cadastro_Tipo_Contrato::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("id, codigo, descricao"));
    // The code column holds text; the typed number is compared as written.
    if (!edtPesqCodigo->text().trimmed().isEmpty()) {
        qint64 n = 0;
        NumeroDigitado(edtPesqCodigo->text(), n);
        filtraIgual(QStringLiteral("codigo"), QString::number(n));
    }
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_Tipo_Contrato::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    if (!qryPadrao->isEditing()) return;
    qryPadrao->setValue(QStringLiteral("codigo"), core::ProximoID(QStringLiteral("id"), Tabela));
    edtDescricao->setFocus();
}

} // namespace lavrix::registries
