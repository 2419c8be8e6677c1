#include "registries/smallcodes/tfrmcadastroempreendimento.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "ui_common/acesso.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

namespace access = core::access;

TfrmCadastroEmpreendimento::TfrmCadastroEmpreendimento(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmCadastroEmpreendimento"));
    const QString inst = core::datamGer().instalacao();
    Titulo = inst == QLatin1String("QuillonSP") || inst == QLatin1String("QuillonBH")
                 ? QStringLiteral("Cadastro de Classificações")
                 : QStringLiteral("Cadastro de Empreendimentos");
    Tabela = QStringLiteral("rirod_empreendimento");
    Chave = {QStringLiteral("codigo_empreendimento")};
    DefineAcessos(*this, access::CodigosCadastro, access::CodigosCadastro, access::CodigosPequenosApagar, access::CodigosEditar, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"codigo_empreendimento", db::ColumnType::Integer, 0, "Código", true},
                              {"nome_empreendimento", db::ColumnType::Text, 100, "Nome", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "codigo_empreendimento");
    edtCodigo->setReadOnly(true);
    numerador = std::make_unique<Numerador>(*this, tbsDados, QStringLiteral("codigo_empreendimento"));
    Formulario(tbsDados)->addRow(QString(), numerador->suporte());
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome:"), "nome_empreendimento");
    qryPadrao->setSql(QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TfrmCadastroEmpreendimento::~TfrmCadastroEmpreendimento() = default;

void TfrmCadastroEmpreendimento::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("codigo_empreendimento, nome_empreendimento"));
    if (!edtPesqCodigo->text().trimmed().isEmpty())
        FiltraPadrao(*this, QStringLiteral("codigo_empreendimento"), edtPesqCodigo->text().trimmed());
    if (!edtPesqNome->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("nome_empreendimento"), edtPesqNome->text().trimmed());
    abrePesquisa();
}

void TfrmCadastroEmpreendimento::btnGravarClick() { numerador->grava(); }

void TfrmCadastroEmpreendimento::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) numerador->grava();
    TfrmCadastroPadraoCx::btnOkClick();
}

void TfrmCadastroEmpreendimento::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    if (numerador) numerador->habilita();
}

} // namespace lavrix::registries
