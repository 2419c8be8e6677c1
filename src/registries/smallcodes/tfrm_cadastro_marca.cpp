#include "registries/smallcodes/tfrm_cadastro_marca.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"

#include <QLineEdit>

namespace lavrix::registries {

TFrm_Cadastro_Marca::TFrm_Cadastro_Marca(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Marca"));
    setWindowTitle(QStringLiteral("Cadastro de Marca"));
    Tabela = QStringLiteral("Rirod_Produto_Marca");
    Chave = {QStringLiteral("id_marca")};
    DefineAcessos(*this, core::access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"id_marca", db::ColumnType::Integer, 0, "ID", false, true}, {"descricao", db::ColumnType::Text, 100, "Descrição", true}});
    edtPesqId = Edita(*this, tbsPesquisa, "edtPesqId", QStringLiteral("ID"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("ID"), "id_marca");
    edtId->setReadOnly(true);
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "descricao");
    qryPadrao->setSql(QStringLiteral("SELECT id_marca, descricao FROM Rirod_Produto_Marca"));
    FormCreate();
}

TFrm_Cadastro_Marca::~TFrm_Cadastro_Marca() = default;

void TFrm_Cadastro_Marca::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("id_marca, descricao"));
    // An ID that is not a number looks for 0.
    if (!edtPesqId->text().trimmed().isEmpty()) {
        qint64 id = 0;
        NumeroDigitado(edtPesqId->text(), id);
        filtraIgual(QStringLiteral("id_marca"), id);
    }
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_Marca::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("id_marca"));
    TfrmCadastroPadraoCx::btnGravarClick();
    qryPadrao->refresh();
}

} // namespace lavrix::registries
