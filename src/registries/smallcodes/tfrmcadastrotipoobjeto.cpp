#include "registries/smallcodes/tfrmcadastrotipoobjeto.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "registries/rules/ajusteregistros.h"
#include "ui_common/acesso.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

namespace access = core::access;

TfrmCadastroTipoObjeto::TfrmCadastroTipoObjeto(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmCadastroTipoObjeto"));
    Titulo = AjusteDosRegistros(core::datamGer().instalacao()).objetosTributarios ? QStringLiteral("Cadastro de Tipos de Tributo")
                                                                       : QStringLiteral("Cadastro de Tipos de Objeto");
    Tabela = QStringLiteral("rirod_tipo_objeto");
    Chave = {QStringLiteral("codigo")};
    DefineAcessos(*this, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"codigo", db::ColumnType::Text, 15, "Código", true},
                              {"Nome", db::ColumnType::Text, 40, "Nome", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "codigo");
    edtCodigo->setReadOnly(true);
    numerador = std::make_unique<Numerador>(*this, tbsDados, QStringLiteral("codigo"));
    Formulario(tbsDados)->addRow(QString(), numerador->suporte());
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome:"), "Nome");
    // The deletion's audit row goes in the deletion's transaction.
    qryPadrao->beforeDelete = [](db::RecordSet& ds) {
        db::Database db = ds.database();
        const QString codigo = ds.value(QStringLiteral("codigo")).toString();
        Audita(db, QStringLiteral("rirod_tipo_objeto"), QStringLiteral("Apagar"), codigo, codigo);
    };
    // The window opens with no rows.
    qryPadrao->setSql(QStringLiteral("SELECT codigo, Nome FROM rirod_tipo_objeto WHERE 1 = 0"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TfrmCadastroTipoObjeto::~TfrmCadastroTipoObjeto() = default;

void TfrmCadastroTipoObjeto::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("codigo, Nome"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) FiltraPadrao(*this, QStringLiteral("codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqNome->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("Nome"), edtPesqNome->text().trimmed());
    abrePesquisa();
}

void TfrmCadastroTipoObjeto::btnInserirClick()
{
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnInserirClick();
}

void TfrmCadastroTipoObjeto::btnEditarClick()
{
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnEditarClick();
}

void TfrmCadastroTipoObjeto::btnGravarClick()
{
    const bool inserindo = qryPadrao->state() == db::DataSetState::Insert;
    const QString antigo = qryPadrao->fieldByName(QStringLiteral("codigo")).oldValue().toString();
    GravaComAuditoria(*this, [this] { numerador->grava(); }, [this, inserindo, antigo](db::Database& db) {
        const QString codigo = qryPadrao->value(QStringLiteral("codigo")).toString();
        Audita(db, QStringLiteral("rirod_tipo_objeto"), inserindo ? QStringLiteral("Inserir") : QStringLiteral("Editar"),
               codigo, inserindo ? codigo : antigo);
    });
}

void TfrmCadastroTipoObjeto::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

void TfrmCadastroTipoObjeto::btnApagarClick()
{
    if (!qryPadrao->isActive()) {
        ui::warning(QStringLiteral("Atenção! Não é possível excluir um Tipo de Objeto, registro não selecionado."));
        return;
    }
    TfrmCadastroPadraoCx::btnApagarClick();
}

void TfrmCadastroTipoObjeto::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    if (numerador) numerador->habilita();
}

} // namespace lavrix::registries
