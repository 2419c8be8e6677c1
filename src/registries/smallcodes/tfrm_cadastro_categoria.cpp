#include "registries/smallcodes/tfrm_cadastro_categoria.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"

#include <QLineEdit>

namespace lavrix::registries {

TFrm_Cadastro_Categoria::TFrm_Cadastro_Categoria(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Categoria"));
    setWindowTitle(QStringLiteral("Cadastro de Categoria"));
    Tabela = QStringLiteral("Rirod_Produto_Categoria");
    Chave = {QStringLiteral("id_categoria")};
    DefineAcessos(*this, core::access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"id_categoria", db::ColumnType::Integer, 0, "ID", false, true}, {"descricao", db::ColumnType::Text, 100, "Descrição", false}, {"sigla", db::ColumnType::Text, 20, "Sigla"}});
    edtPesqId = Edita(*this, tbsPesquisa, "edtPesqId", QStringLiteral("ID"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    edtPesqSigla = Edita(*this, tbsPesquisa, "edtPesqSigla", QStringLiteral("Sigla"));
    FechaPesquisa(*this);
    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("ID"), "id_categoria");
    edtId->setReadOnly(true);
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "descricao");
    edtSigla = Edita(*this, tbsDados, "edtSigla", QStringLiteral("Sigla"), "sigla");
    qryPadrao->setSql(QStringLiteral("SELECT id_categoria, descricao, sigla FROM Rirod_Produto_Categoria"));
    FormCreate();
}

TFrm_Cadastro_Categoria::~TFrm_Cadastro_Categoria() = default;

void TFrm_Cadastro_Categoria::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("id_categoria, descricao, sigla"));
    // An ID that is not a number looks for 0.
    if (!edtPesqId->text().trimmed().isEmpty()) {
        qint64 id = 0;
        NumeroDigitado(edtPesqId->text(), id);
        filtraIgual(QStringLiteral("id_categoria"), id);
    }
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("descricao"), edtPesqDescricao->text().trimmed());
    if (!edtPesqSigla->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("sigla"), edtPesqSigla->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_Categoria::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("id_categoria"));
    TfrmCadastroPadraoCx::btnGravarClick();
    qryPadrao->refresh();
}

} // namespace lavrix::registries
