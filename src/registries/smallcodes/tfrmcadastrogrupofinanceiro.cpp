#include "registries/smallcodes/tfrmcadastrogrupofinanceiro.h"

#include "core/access/accesscodes.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "ui_common/acesso.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

namespace access = core::access;

TfrmCadastroGrupoFinanceiro::TfrmCadastroGrupoFinanceiro(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmCadastroGrupoFinanceiro"));
    Titulo = QStringLiteral("Cadastro de Grupos Financeiros");
    Tabela = QStringLiteral("rirod_grupofinanceiro");
    Chave = {QStringLiteral("codigo_grupofinanceiro")};
    DefineAcessos(*this, access::CodigosCadastro, access::CodigosCadastro, access::CodigosPequenosApagar, access::CodigosEditar, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"codigo_grupofinanceiro", db::ColumnType::Integer, 0, "Código", true},
                              {"nome_grupofinanceiro", db::ColumnType::Text, 100, "Nome", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "codigo_grupofinanceiro");
    edtCodigo->setReadOnly(true);
    numerador = std::make_unique<Numerador>(*this, tbsDados, QStringLiteral("codigo_grupofinanceiro"));
    Formulario(tbsDados)->addRow(QString(), numerador->suporte());
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome:"), "nome_grupofinanceiro");
    // The rename service moves the group's own row too: the post then finds
    // it under the new code.
    qryPadrao->setUpdateSql(QStringLiteral(
        "UPDATE rirod_grupofinanceiro SET codigo_grupofinanceiro = :codigo_grupofinanceiro, "
        "nome_grupofinanceiro = :nome_grupofinanceiro WHERE codigo_grupofinanceiro = :codigo_grupofinanceiro "
        "OR codigo_grupofinanceiro = :old_codigo_grupofinanceiro"));
    // The window opens with an empty list.
    qryPadrao->setSql(QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro WHERE 1 = 0"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TfrmCadastroGrupoFinanceiro::~TfrmCadastroGrupoFinanceiro() = default;

void TfrmCadastroGrupoFinanceiro::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("codigo_grupofinanceiro, nome_grupofinanceiro"));
    // The code is matched as typed: 1 finds neither 10 nor 21.
    if (!edtPesqCodigo->text().trimmed().isEmpty())
        FiltraPadrao(*this, QStringLiteral("codigo_grupofinanceiro"), edtPesqCodigo->text().trimmed());
    if (!edtPesqNome->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("nome_grupofinanceiro"), edtPesqNome->text().trimmed());
    abrePesquisa();
}

void TfrmCadastroGrupoFinanceiro::btnInserirClick()
{
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnInserirClick();
}

void TfrmCadastroGrupoFinanceiro::btnEditarClick()
{
    TfrmCadastroPadraoCx::btnEditarClick();
    edtCodigo->setReadOnly(false);
}

void TfrmCadastroGrupoFinanceiro::btnGravarClick()
{
    // A code change and the group's row are saved together or not at all.
    db::Database db = core::database();
    db::Transaction t(db);
    numerador->grava();
    t.commit();
    btnProcuraClick();
}

void TfrmCadastroGrupoFinanceiro::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) {
        db::Database db = core::database();
        db::Transaction t(db);
        numerador->grava();
        t.commit();
    }
    TfrmCadastroPadraoCx::btnOkClick();
}

void TfrmCadastroGrupoFinanceiro::qryPadraoBeforePost(db::RecordSet& ds)
{
    TfrmCadastroPadraoCx::qryPadraoBeforePost(ds);
    if (ds.state() != db::DataSetState::Edit) return;
    const db::Field& codigo = ds.fieldByName(QStringLiteral("codigo_grupofinanceiro"));
    const QString antigo = codigo.oldValue().toString();
    const QString novo = codigo.asString();
    if (antigo == novo) return;
    if (!core::TrocaCodigo(QStringLiteral("SP_Rirod_Troca_Codigo_GrupoFinanceiro"), antigo, novo, false))
        throw ui::Abort();
}

void TfrmCadastroGrupoFinanceiro::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    if (numerador) numerador->habilita();
    if (edtCodigo && !qryPadrao->isEditing()) edtCodigo->setReadOnly(true);
}

} // namespace lavrix::registries
