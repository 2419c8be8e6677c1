#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"

#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
#include "platform/dataset/fieldlink.h"
#include "ui_common/regrastela.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::folders_quick {

namespace {

QLineEdit* edita(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

TFrm_Cadastro_Trabalhista_Categoria::TFrm_Cadastro_Trabalhista_Categoria(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Trabalhista_Categoria"));
    Tabela = QStringLiteral("Rirod_Trabalhista_Categoria");
    Titulo = QStringLiteral("Categoria Trabalhista");
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk =
        QString::fromLatin1(core::access::CadastroTrabalhista);

    qryPadrao->setSql(QStringLiteral("SELECT * FROM Rirod_Trabalhista_Categoria WHERE 1 = 0"));
    qryPadrao->addField(QStringLiteral("id"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Id")).setAutoIncrement();
    qryPadrao->addField(QStringLiteral("codigo"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código")).setRequired();
    qryPadrao->addField(QStringLiteral("descricao"), db::ColumnType::Text, 200)
        .setDisplayLabel(QStringLiteral("Descrição"))
        .setRequired();

    auto* pesquisa = new QFormLayout(tbsPesquisa);
    edtPesqCodigo = edita(tbsPesquisa, "edtPesqCodigo");
    edtPesqDescricao = edita(tbsPesquisa, "edtPesqDescricao");
    pesquisa->addRow(QStringLiteral("Código"), edtPesqCodigo);
    pesquisa->addRow(QStringLiteral("Descrição"), edtPesqDescricao);
    pesquisa->addRow(btnProcura);

    auto* dados = new QFormLayout(tbsDados);
    edtCodigo = edita(tbsDados, "edtCodigo");
    edtCodigo->setMaxLength(50);
    edtDescricao = edita(tbsDados, "edtDescricao");
    edtDescricao->setMaxLength(200);
    db::bindEdit(edtCodigo, qryPadrao, QStringLiteral("codigo"));
    db::bindEdit(edtDescricao, qryPadrao, QStringLiteral("descricao"));
    ui_common::pintaControle(edtCodigo, ui_common::corObrigatoria());
    ui_common::pintaControle(edtDescricao, ui_common::corObrigatoria());
    dados->addRow(QStringLiteral("Código"), edtCodigo);
    dados->addRow(QStringLiteral("Descrição"), edtDescricao);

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
    if (!qryPadrao->isEditing()) return;
    qryPadrao->setValue(QStringLiteral("codigo"), core::ProximoID(QStringLiteral("id"), Tabela));
    edtDescricao->setFocus();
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
