/*
 * Prepares a base registry form for a labour table and later fills in the code of a new record.
 * MontaCadastroTrabalhista has to run first, since it sets the Tabela that PropoeCodigoTrabalhista
 * reads and adds the codigo field that it writes.
 */
#include "folders_quick/labour/cadastrotrabalhista.h"

#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
#include "platform/dataset/fieldlink.h"
#include "ui_common/regrastela.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::folders_quick {

namespace {

QLineEdit* editaCadastrotrabalhista(QWidget* pai, const char* nome, int tamanho = 0)
{
    // The tab passed as parent owns the edit, so the pointers handed back in
    // CamposCadastroTrabalhista must not be deleted or used after the form is gone.
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Zero keeps Qt's own limit, as the search edits do.
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

} // namespace

CamposCadastroTrabalhista MontaCadastroTrabalhista(ui_common::TfrmCadastroPadrao& tela, const QString& tabela,
                                                   const QString& titulo)
{
    tela.Tabela = tabela;
    tela.Titulo = titulo;
    tela.AcessoGravar = tela.AcessoInserir = tela.AcessoApagar = tela.AcessoEditar = tela.AcessoOk =
        QString::fromLatin1(core::access::CadastroTrabalhista);
    db::RecordSet* rs = tela.qryPadrao;
    rs->addField(QStringLiteral("id"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Id")).setAutoIncrement();
    rs->addField(QStringLiteral("codigo"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código")).setRequired();
    rs->addField(QStringLiteral("descricao"), db::ColumnType::Text, 200).setDisplayLabel(QStringLiteral("Descrição")).setRequired();

    CamposCadastroTrabalhista c;
    c.pesquisa = new QFormLayout(tela.tbsPesquisa);
    c.pesqCodigo = editaCadastrotrabalhista(tela.tbsPesquisa, "edtPesqCodigo");
    c.pesqDescricao = editaCadastrotrabalhista(tela.tbsPesquisa, "edtPesqDescricao");
    c.pesquisa->addRow(QStringLiteral("Código"), c.pesqCodigo);
    c.pesquisa->addRow(QStringLiteral("Descrição"), c.pesqDescricao);

    c.dados = new QFormLayout(tela.tbsDados);
    // The limits 50 and 200 repeat the sizes of the codigo and descricao fields above; change both
    // together, or an edit accepts text longer than its field.
    c.codigo = editaCadastrotrabalhista(tela.tbsDados, "edtCodigo", 50);
    c.descricao = editaCadastrotrabalhista(tela.tbsDados, "edtDescricao", 200);
    db::bindEdit(c.codigo, rs, QStringLiteral("codigo"));
    db::bindEdit(c.descricao, rs, QStringLiteral("descricao"));
    ui_common::pintaControle(c.codigo, ui_common::corObrigatoria());
    ui_common::pintaControle(c.descricao, ui_common::corObrigatoria());
    c.dados->addRow(QStringLiteral("Código"), c.codigo);
    c.dados->addRow(QStringLiteral("Descrição"), c.descricao);
    return c;
}

void PropoeCodigoTrabalhista(ui_common::TfrmCadastroPadrao& tela, QLineEdit* descricao)
{
    // Without a record in edit or insert state there is nothing to receive the code, so neither
    // the value nor the focus changes.
    if (!tela.qryPadrao->isEditing()) return;
    tela.qryPadrao->setValue(QStringLiteral("codigo"), core::ProximoID(QStringLiteral("id"), tela.Tabela));
    descricao->setFocus();
}

} // namespace lavrix::folders_quick
