#include "registries/smallcodes/cadastrocodigodescricao.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace access = core::access;

namespace {

// The search and data edits shared by both shapes.
template <class Tela>
void MontaTela(Tela& t, const DefinicaoCodigoDescricao& d, const Campo& codigo)
{
    t.setObjectName(QString::fromLatin1(d.objeto));
    t.Tabela = QString::fromLatin1(d.tabela);
    t.Chave = {QStringLiteral("Codigo")};
    DefineAcessos(t, access::CodigosContrato);
    DefineCampos(*t.qryPadrao,
                 {codigo, {"Descricao", db::ColumnType::Text, d.tamanhoDescricao, "Descrição", d.descricaoObrigatoria}});
    t.edtPesqCodigo = Edita(t, t.tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    t.edtPesqDescricao = Edita(t, t.tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição:"));
    FechaPesquisa(t);
    t.edtCodigo = Edita(t, t.tbsDados, "edtCodigo", QStringLiteral("Código:"), "Codigo");
    t.edtDescricao = Edita(t, t.tbsDados, "edtDescricao", QStringLiteral("Descrição:"), "Descricao");
    t.qryPadrao->setSql(QStringLiteral("SELECT Codigo, Descricao FROM %1").arg(t.Tabela));
    t.setWindowTitle(QString::fromUtf8(d.titulo));
    t.tbsConfiguracoes->hide();
    t.btnRelatorio->hide();
}

// Code and description, each matched from its start.
template <class Tela>
void Procura(Tela& t)
{
    Seleciona(t, QStringLiteral("Codigo, Descricao"));
    if (!t.edtPesqCodigo->text().trimmed().isEmpty())
        FiltraComeco(t, QStringLiteral("Codigo"), t.edtPesqCodigo->text().trimmed());
    if (!t.edtPesqDescricao->text().trimmed().isEmpty())
        FiltraComeco(t, QStringLiteral("Descricao"), t.edtPesqDescricao->text().trimmed());
    t.abrePesquisa();
}

} // namespace

CadastroCodigoDescricao::CadastroCodigoDescricao(const DefinicaoCodigoDescricao& d, QWidget* parent)
    : TfrmCadastroPadrao(parent)
{
    MontaTela(*this, d, {"Codigo", db::ColumnType::Text, 50, "Código"});
    FormCreate();
}

CadastroCodigoDescricao::~CadastroCodigoDescricao() = default;

void CadastroCodigoDescricao::btnProcuraClick()
{
    TfrmCadastroPadrao::btnProcuraClick();
    Procura(*this);
}

void CadastroCodigoDescricao::btnInserirClick()
{
    TfrmCadastroPadrao::btnInserirClick();
    if (!qryPadrao->isEditing()) return;
    pgcPadrao->setCurrentWidget(tbsDados);
    edtCodigo->setFocus();
}

void CadastroCodigoDescricao::qryPadraoBeforePost(db::RecordSet& ds)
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

CadastroCodigoNumerado::CadastroCodigoNumerado(const DefinicaoCodigoDescricao& d, QWidget* parent)
    : TfrmCadastroPadraoCx(parent)
{
    MontaTela(*this, d, {"Codigo", db::ColumnType::Integer, 0, "Código", false, true});
    edtCodigo->setReadOnly(true);
    FormCreate();
}

CadastroCodigoNumerado::~CadastroCodigoNumerado() = default;

void CadastroCodigoNumerado::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Procura(*this);
}

void CadastroCodigoNumerado::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    if (qryPadrao->isEditing()) edtDescricao->setFocus();
}

void CadastroCodigoNumerado::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("Codigo"));
    TfrmCadastroPadraoCx::btnGravarClick();
}

} // namespace lavrix::registries
