#include "registries/smallcodes/tformcadastrocontratoclienterecisao.h"

#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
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

TFormCadastroContratoClienteRecisao::TFormCadastroContratoClienteRecisao(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("FormCadastroContratoClienteRecisao"));
    Tabela = QStringLiteral("Rirod_contrato_cliente_recisao");
    Chave = {QStringLiteral("Codigo")};
    DefineAcessos(*this, access::CodigosContrato);
    DefineCampos(*qryPadrao, {{"Codigo", db::ColumnType::Text, 50, "Código"}, {"Descricao", db::ColumnType::Text, 200, "Descrição", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição:"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "Codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição:"), "Descricao");
    qryPadrao->setSql(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_contrato_cliente_recisao"));
    setWindowTitle(QStringLiteral("Rescisão"));
    tbsConfiguracoes->hide();
    btnRelatorio->hide();
    FormCreate();
}

TFormCadastroContratoClienteRecisao::~TFormCadastroContratoClienteRecisao() = default;

void TFormCadastroContratoClienteRecisao::btnProcuraClick()
{
    TfrmCadastroPadrao::btnProcuraClick();
    Seleciona(*this, QStringLiteral("Codigo, Descricao"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) FiltraComeco(*this, QStringLiteral("Codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        FiltraComeco(*this, QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFormCadastroContratoClienteRecisao::btnInserirClick()
{
    TfrmCadastroPadrao::btnInserirClick();
    if (!qryPadrao->isEditing()) return;
    pgcPadrao->setCurrentWidget(tbsDados);
    edtCodigo->setFocus();
}

void TFormCadastroContratoClienteRecisao::qryPadraoBeforePost(db::RecordSet& ds)
{
    if (ds.value(QStringLiteral("Codigo")).toString().trimmed().isEmpty()) {
        ui::error(QStringLiteral("O campo Código não pode estar vazio, favor preenchê-lo"));
        throw ui::Abort();
    }
    if (ds.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
        ui::error(QStringLiteral("O campo Descricão não pode estar vazio, favor preenchê-lo"));
        throw ui::Abort();
    }
}

} // namespace lavrix::registries
