#include "registries/smallcodes/tfrmpalavrachave.h"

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

TfrmPalavraChave::TfrmPalavraChave(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmPalavraChave"));
    Tabela = QStringLiteral("Rirod_PalavraChave");
    Chave = {QStringLiteral("Codigo")};
    DefineAcessos(*this, access::CodigosContrato);
    DefineCampos(*qryPadrao, {{"Codigo", db::ColumnType::Integer, 0, "Código", false, true}, {"Descricao", db::ColumnType::Text, 200, "Descrição", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição:"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "Codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição:"), "Descricao");
    qryPadrao->setSql(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_PalavraChave"));
    setWindowTitle(QStringLiteral("Palavras Chaves"));
    edtCodigo->setReadOnly(true);
    tbsConfiguracoes->hide();
    btnRelatorio->hide();
    FormCreate();
}

TfrmPalavraChave::~TfrmPalavraChave() = default;

void TfrmPalavraChave::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("Codigo, Descricao"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) FiltraComeco(*this, QStringLiteral("Codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        FiltraComeco(*this, QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TfrmPalavraChave::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    if (qryPadrao->isEditing()) edtDescricao->setFocus();
}

void TfrmPalavraChave::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("Codigo"));
    TfrmCadastroPadraoCx::btnGravarClick();
}

} // namespace lavrix::registries
