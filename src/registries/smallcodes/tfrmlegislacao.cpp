#include "registries/smallcodes/tfrmlegislacao.h"

#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace access = core::access;

TfrmLegislacao::TfrmLegislacao(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmLegislacao"));
    Tabela = QStringLiteral("Rirod_Legislacao");
    Chave = {QStringLiteral("Codigo")};
    DefineAcessos(*this, access::CodigosContrato);
    DefineCampos(*qryPadrao, {{"Codigo", db::ColumnType::Integer, 0, "Código", false, true}, {"Descricao", db::ColumnType::Text, 200, "Descrição", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição:"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "Codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição:"), "Descricao");
    qryPadrao->setSql(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Legislacao"));
    setWindowTitle(QStringLiteral("Legislação"));
    edtCodigo->setReadOnly(true);
    tbsConfiguracoes->hide();
    btnRelatorio->hide();
    FormCreate();
}

TfrmLegislacao::~TfrmLegislacao() = default;

void TfrmLegislacao::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("Codigo, Descricao"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) FiltraComeco(*this, QStringLiteral("Codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        FiltraComeco(*this, QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TfrmLegislacao::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    if (qryPadrao->isEditing()) edtDescricao->setFocus();
}

void TfrmLegislacao::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("Codigo"));
    TfrmCadastroPadraoCx::btnGravarClick();
}

} // namespace lavrix::registries
