/*
 * Runs the registry window for expense types: a list tab with search, and a data tab bound to the
 * record set qry. The constructor declares the fields, sets the defaults and checks of a record,
 * builds the bound widgets and then runs the first search. A save goes through grava, whose post
 * reaches the beforePost checks. The code acts as the key, so it is locked during an edit and
 * changed through trocaCodigo, which calls a stored procedure and then searches again. After a
 * save or a deletion, AtualizaCadastro is called for the table.
 */
#include "registries/screens/tform_tipodebite.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/codigo_regras.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace {
// Shared by both paths that change a code: the beforePost check of an edited record and the Trocar
// Código button.
const QString kProcedimento = QStringLiteral("SP_Rirod_Troca_Codigo_TipoDebite");
}

// The order matters here: the fields must exist before widgets are bound to them, and the widgets
// before the first search and state update use them.
TForm_TipoDebite::TForm_TipoDebite(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_TipoDebite"), QStringLiteral("Rirod_TipoDebite"), {QStringLiteral("Codigo")},
                         parent)
{
    setWindowTitle(QStringLiteral("Tipos de Debites"));
    pgcPrincipal->setTabText(1, QStringLiteral("Tipo de Debite"));
    btnProcurar->setText(QStringLiteral("&Pesquisar"));
    btnCancela->setText(QStringLiteral("&Cancelar"));
    chkFrenteVerso->setText(QStringLiteral("Frente/verso?"));

    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 15).setDisplayLabel(QStringLiteral("Código"));
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 60).setDisplayLabel(QStringLiteral("Descrição"));
    qry->addField(QStringLiteral("Valor"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    qry->addField(QStringLiteral("Status"), db::ColumnType::Text, 7);
    // These fields are loaded for the data tab and, in the case of DescricaoIng, the printed list.
    // They are marked invisible because they are not meant as list columns.
    for (const char* f : {"DescricaoIng", "tipo_movimento", "classificacao_financeira", "produto", "especie",
                          "DescricaoDetalhada"})
        qry->addField(QLatin1String(f), db::ColumnType::Text).setVisible(false);
    qry->addField(QStringLiteral("InserirDescPadraoPasta"), db::ColumnType::Integer).setVisible(false);
    qry->addField(QStringLiteral("AlertaInclusaoGED"), db::ColumnType::Integer).setVisible(false);
    // A new record starts with a status that beforePost accepts, so a user who leaves the combo
    // untouched can still save.
    qry->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("Status"), QStringLiteral("Ativo"));
        r.setValue(QStringLiteral("Valor"), 0);
        r.setValue(QStringLiteral("InserirDescPadraoPasta"), 0);
    };
    // Last gate before a record is written. Throwing ui::Abort stops the post and leaves the user
    // on the form. The cheap field checks come first, so the code-change procedure further down is
    // not called for a record that would be refused anyway.
    qry->beforePost = [this](db::RecordSet& r) {
        const QString codigo = r.value(QStringLiteral("Codigo")).toString();
        // Trimming serves the test alone: a code of three blanks is refused, while a valid code is
        // stored exactly as typed.
        if (codigo.trimmed().isEmpty()) {
            ui::warning(QStringLiteral("Informe o código para o tipo de debite."));
            edtCodigo->setFocus();
            throw ui::Abort();
        }
        if (r.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
            ui::information(QStringLiteral("Informe a descrição!"));
            edtDescricao->setFocus();
            throw ui::Abort();
        }
        if (!core::PodeAlterarDadosAdm()) throw ui::Abort();
        // The comparison is exact, including case, so "ativo" is refused. The accepted words must
        // stay the same as the items of cbStatusRegistro and the texts tested in condicaoStatus.
        const QString status = r.value(QStringLiteral("Status")).toString();
        if (status != QLatin1String("Ativo") && status != QLatin1String("Inativo")) {
            ui::warning(QStringLiteral("Selecione Ativo ou Inativo para o status."));
            throw ui::Abort();
        }
        // Concerns existing records only; an insert has no earlier code to replace. If
        // codigoInicial is "A1" and the record now holds "A2", the procedure is asked to move A1
        // to A2, and a refusal cancels the post. With an unchanged code the call is skipped.
        if (r.state() == db::DataSetState::Edit && codigo != codigoInicial &&
            !core::TrocaCodigo(kProcedimento, codigoInicial, codigo, false))
            throw ui::Abort();
    };

    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0);
    // Matches the size of 15 declared for the Codigo field above.
    edtCodigo->setMaxLength(15);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1, 0, 3);
    edtDescricaoIng = campoTexto(QStringLiteral("edtDescricaoIng"), QStringLiteral("Descrição em Inglês"),
                                 QStringLiteral("DescricaoIng"), 2, 0, 3);
    edtValor = campoTexto(QStringLiteral("edtValor"), QStringLiteral("Valor"), QStringLiteral("Valor"), 3);
    dados->addWidget(new QLabel(QStringLiteral("Status"), tsDados), 3, 2);
    cbStatusRegistro = new QComboBox(tsDados);
    cbStatusRegistro->setObjectName(QStringLiteral("cbStatusRegistro"));
    // Each item carries its text a second time as item data, so the shown word and the data are
    // the same string.
    cbStatusRegistro->addItem(QStringLiteral("Ativo"), QStringLiteral("Ativo"));
    cbStatusRegistro->addItem(QStringLiteral("Inativo"), QStringLiteral("Inativo"));
    db::bindComboBox(cbStatusRegistro, qry, QStringLiteral("Status"));
    dados->addWidget(cbStatusRegistro, 3, 3);
    edtDescricaoDetalhada = campoTexto(QStringLiteral("edtDescricaoDetalhada"),
                                       QStringLiteral("Descrição para serviço Uber/99"),
                                       QStringLiteral("DescricaoDetalhada"), 4, 0, 3);
    chkInserirDescPadraoPasta = new QCheckBox(QStringLiteral("Inserir descrição padrão de pastas"), tsDados);
    chkInserirDescPadraoPasta->setObjectName(QStringLiteral("chkInserirDescPadraoPasta"));
    // The last two arguments are the checked and unchecked values, so the integer column holds 1
    // or 0.
    db::bindCheckBox(chkInserirDescPadraoPasta, qry, QStringLiteral("InserirDescPadraoPasta"), 1, 0);
    dados->addWidget(chkInserirDescPadraoPasta, 5, 1);
    chkAlertaInclusaoGED = new QCheckBox(QStringLiteral("Alerta para inclusão de GED"), tsDados);
    chkAlertaInclusaoGED->setObjectName(QStringLiteral("chkAlertaInclusaoGED"));
    db::bindCheckBox(chkAlertaInclusaoGED, qry, QStringLiteral("AlertaInclusaoGED"), 1, 0);
    dados->addWidget(chkAlertaInclusaoGED, 5, 2, 1, 2);
    gbOutrasInformacoes = new QGroupBox(QStringLiteral(" Outras informações "), tsDados);
    gbOutrasInformacoes->setObjectName(QStringLiteral("gbOutrasInformacoes"));
    auto* lo = new QGridLayout(gbOutrasInformacoes);
    int linha = 0;
    // One label and edit per pair, stacked in rows 0 to 3 as linha advances. The first text is the
    // field name and also forms the object name, for example edt_produto. The second is the
    // caption.
    for (const auto& [campo, rotulo] : {std::pair{"tipo_movimento", "Tipo Movimento"},
                                        std::pair{"classificacao_financeira", "Classificação Financeira"},
                                        std::pair{"produto", "Produto"}, std::pair{"especie", "Espécie"}}) {
        auto* e = new QLineEdit(gbOutrasInformacoes);
        e->setObjectName(QStringLiteral("edt_") + QLatin1String(campo));
        e->setMaxLength(150);
        db::bindEdit(e, qry, QLatin1String(campo));
        // Captions hold accented letters and are decoded as UTF-8; reading them as Latin-1, like
        // the plain field names, would garble "Espécie".
        lo->addWidget(new QLabel(QString::fromUtf8(rotulo), gbOutrasInformacoes), linha, 0);
        lo->addWidget(e, linha++, 1);
    }
    dados->addWidget(gbOutrasInformacoes, 6, 0, 1, 4);
    // The test for a valid database comes first and short-circuits, so the parameter is not read
    // without a connection. The edits stay bound to their fields even while the group is hidden.
    gbOutrasInformacoes->setVisible(core::database().isValid() &&
                                    core::datamGer().LeParametroLogico(QStringLiteral("DebiteCabIntegracao")));
    dados->setRowStretch(7, 1);
    dados->setColumnStretch(3, 1);

    btnTrocarCodigo = criaBotao(this, QStringLiteral("btnTrocarCodigo"), QStringLiteral("Trocar Código"));
    // Index 4 counts from zero, so the button becomes the fifth entry of the row. Adding or
    // removing entries before it shifts its place.
    m_botoes->insertWidget(4, btnTrocarCodigo);

    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 300, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Valor"), ValueType::Currency, QStringLiteral("Valor"), 90,
                                      QStringLiteral("D"), 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Status"), ValueType::Text, QStringLiteral("Status"), 70, {}, 0);
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));

    ui::conecta(btnTrocarCodigo, &QPushButton::clicked, this, [this] { trocaCodigo(); });
    // On creation, every expense type by description.
    rbListarDescricao->setChecked(true);
    // While this constructor runs, the call resolves to the override in this class, which passes
    // on to the base search because nothing is being edited yet.
    pesquisa();
    // Checked after the search has run, so the opening list is not fetched with this option.
    rbListarCodigo->setChecked(true);
    // A virtual call made from the base constructor cannot reach this override, so the state is
    // applied here, once btnTrocarCodigo exists.
    estadoMudou();
    // Comes last, when the widgets exist and carry their object names.
    ui_common::AplicaRegrasTela(this);
}

// Turns the status combo of the search into a condition. "Inativo" gives Status equal to
// "Inativo"; any other text gives an empty condition.
db::SqlCondition TForm_TipoDebite::condicaoStatus() const
{
    const QString s = cbStatus->currentText();
    if (s == QLatin1String("Ativo") || s == QLatin1String("Inativo")) return db::SqlCondition::equals(QStringLiteral("Status"), s);
    return {};
}

void TForm_TipoDebite::pesquisa()
{
    // A search during an insert or edit is ignored, so the record being typed is not replaced by a
    // new result.
    if (qry->isEditing()) return;
    CodeRegistryScreen::pesquisa();
}

void TForm_TipoDebite::estadoMudou()
{
    CodeRegistryScreen::estadoMudou();
    // An existing code can't be typed over, only changed with the button; during an insert the
    // field stays open.
    edtCodigo->setReadOnly(qry->state() == db::DataSetState::Edit);
    btnTrocarCodigo->setEnabled(qry->state() == db::DataSetState::Browse && !qry->isEmpty());
}

// Returns true when there is nothing to save, so a caller can read false as a failed or refused
// save.
bool TForm_TipoDebite::grava()
{
    if (!qry->isEditing()) return true;
    // Read before the save, so that the same record can be found again afterwards whichever row is
    // then current.
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    if (!core::SalvaDataSet(*qry, QStringLiteral("Rirod_TipoDebite"))) return false;
    core::AtualizaCadastro(QStringLiteral("Rirod_TipoDebite"));
    localiza(codigo);
    return true;
}

// Confirmation, permission and the check for expenses using the code must all pass, in that order.
// The registry update follows only if the row was really deleted.
void TForm_TipoDebite::apaga()
{
    if (!qry->isActive() || qry->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (!core::PodeAlterarDadosAdm()) return;
    if (TipoDebiteEmDebites(core::database(), qry->value(QStringLiteral("Codigo")).toString())) {
        ui::information(QStringLiteral("Este código está relacionado a um ou mais Debites e não pode ser apagado."));
        return;
    }
    if (core::ApagaDataSet(*qry)) core::AtualizaCadastro(QStringLiteral("Rirod_TipoDebite"));
}

// Changes the code of the current record outside the edit form. It refuses to start during an
// edit, because pesquisa would then skip the reload at the end.
void TForm_TipoDebite::trocaCodigo()
{
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    const std::optional<QString> digitado = ui::prompts().input(QStringLiteral("Troca de código"), QStringLiteral("Novo Código"), {});
    // A missing value means the dialog was cancelled; an empty text is handled separately below,
    // and both end without a message.
    if (!digitado) return;
    const QString novo = *digitado;
    if (novo.isEmpty()) return;
    db::Database db = core::database();
    // An empty answer means the new code is accepted; otherwise the text is the reason shown to
    // the user.
    const QString recusa = RecusaNovoCodigoTipoDebite(db, novo);
    if (!recusa.isEmpty()) {
        ui::warning(recusa);
        return;
    }
    const QString atual = qry->value(QStringLiteral("Codigo")).toString();
    // The preset answer is No, so confirming by habit does not change the code.
    if (!ui::confirm(QStringLiteral("Deseja realmente trocar o código de  %1 para %2").arg(atual, novo),
                     QStringLiteral("** TROCA DE CÓDIGO **"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    try {
        if (!core::TrocaCodigo(db, kProcedimento, atual, novo, true)) return;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao trocar código.\n") + ui::exceptionText(e));
        return;
    }
    // If the list was searched by code "10" and the record becomes "20", the old filter would hide
    // it. An empty search box is left empty so the full list stays.
    if (!edtPesqCodigo->text().isEmpty()) edtPesqCodigo->setText(novo);
    ui::information(QStringLiteral("Código alterado com sucesso!"));
    pesquisa();
    localiza(novo);
}

void TForm_TipoDebite::imprime()
{
    listagem(QStringLiteral("Listagem de Tipos de Debites"), QStringLiteral("Tipo de Debite"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 30},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 30, 80},
              {QStringLiteral("Descrição (Inglês)"), QStringLiteral("DescricaoIng"), 112, 80}},
             true);
}

} // namespace lavrix::registries
