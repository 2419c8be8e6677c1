#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"

#include "folders_quick/labour/cadastrotrabalhista.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::folders_quick {

TFrm_Cadastro_Trabalhista_Categoria::TFrm_Cadastro_Trabalhista_Categoria(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Trabalhista_Categoria"));
    qryPadrao->setSql(QStringLiteral("SELECT * FROM Rirod_Trabalhista_Categoria WHERE 1 = 0"));
    const CamposCadastroTrabalhista c =
        MontaCadastroTrabalhista(*this, QStringLiteral("Rirod_Trabalhista_Categoria"), QStringLiteral("Categoria Trabalhista"));
    edtPesqCodigo = c.pesqCodigo;
    edtPesqDescricao = c.pesqDescricao;
    edtCodigo = c.codigo;
    edtDescricao = c.descricao;
    c.pesquisa->addRow(btnProcura);
    FormCreate();
}

void TFrm_Cadastro_Trabalhista_Categoria::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    if (!edtPesqCodigo->text().trimmed().isEmpty()) filtraIgual(QStringLiteral("codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_Trabalhista_Categoria::btnInserirClick()
{
    TfrmCadastroPadraoCx::btnInserirClick();
    PropoeCodigoTrabalhista(*this, edtDescricao);
}

void TFrm_Cadastro_Trabalhista_Categoria::btnGravarClick()
{
    TfrmCadastroPadraoCx::btnGravarClick();
    // The rule editor's list shows what was just saved.
    if (modo == 2) {
        qryPadrao->close();
        qryPadrao->open();
    }
}

} // namespace lavrix::folders_quick
