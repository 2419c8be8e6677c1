/*
 * The dialog edits the rows of Rirod_Moeda through one record set, Tmoeda, to which the line
 * edits, four of the combo boxes and the list are bound. Its changes come back as signals:
 * estado() then sets the buttons and the lock on the code, and regrasPainel() adapts the panel to
 * the kind of the current row. The Gravar and OK buttons and the listing all save through grava(),
 * and the beforePost hook can refuse a post. A confirmed change of symbol is remembered in
 * m_simboloTrocado, for which closeEvent() reloads the shared lookup list.
 */
#include "registries/screens/tform_moeda.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/valoresmoeda.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

const QString kTabela = QStringLiteral("Rirod_Moeda");

// Each item carries its list position as data, and that number is what the row stores: in kJuros
// "Simples" is 1 and "Composto" is 2. Reordering the texts would change the meaning of rows
// already saved, so a new text belongs at the end.
QComboBox* comboMoeda(QWidget* parent, const QString& nome, const QStringList& itens)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    for (int i = 0; i < itens.size(); ++i) c->addItem(itens[i], i);
    return c;
}

// Adding a widget to the layout makes the group box its parent, so hiding the group hides its
// contents too, as regrasPainel() does with rgCalculoCorrecao.
QGroupBox* grupo(QWidget* parent, const QString& nome, const QString& titulo, const QList<QWidget*>& filhos)
{
    auto* g = new QGroupBox(titulo, parent);
    g->setObjectName(nome);
    auto* lo = new QHBoxLayout(g);
    for (QWidget* w : filhos) lo->addWidget(w);
    return g;
}

// Turns the stored number back into its text for the list. QStringList::value() returns an empty
// string for an index out of range, so 2 with kJuros gives "Composto" while 7 gives an empty cell,
// as null does.
QString textoOpcao(const QStringList& itens, const QVariant& v)
{
    if (v.isNull()) return {};
    return itens.value(v.toInt());
}

// The positions have to agree with the TipoMoeda constants that regrasPainel() compares with the
// stored Moeda_Indice.
const QStringList kTipos{QStringLiteral("Moeda"), QStringLiteral("Indice"), QStringLiteral("Fator")};
const QStringList kJuros{QStringLiteral("Não Há"), QStringLiteral("Simples"), QStringLiteral("Composto")};
const QStringList kPeriodos{QStringLiteral("Diário"), QStringLiteral("Mensal"), QStringLiteral("Anual"),
                            QStringLiteral("Pró-rata ")};

} // namespace

// The record set and its hooks are made first, then the widgets bound to it, then the signal
// connections. open() waits until the end because estado() and regrasPainel(), which its signals
// may call, use nearly every widget pointer.
TForm_Moeda::TForm_Moeda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Moeda"));
    setWindowTitle(QStringLiteral("Tipos de Moedas"));
    resize(720, 520);

    Tmoeda = new db::RecordSet(this);
    Tmoeda->setObjectName(QStringLiteral("Tmoeda"));
    Tmoeda->setDatabase(core::database());
    Tmoeda->setSql(QStringLiteral("SELECT * FROM Rirod_Moeda ORDER BY Codigo"));
    Tmoeda->setUpdateTable(kTabela, {QStringLiteral("Codigo")});
    Tmoeda->addField(QStringLiteral("Codigo"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Código")).setRequired();
    Tmoeda->addField(QStringLiteral("Simbolo"), db::ColumnType::Text, 5).setDisplayLabel(QStringLiteral("Símbolo")).setRequired();
    Tmoeda->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 25).setDisplayLabel(QStringLiteral("Descrição"));
    Tmoeda->addField(QStringLiteral("Descricao_Plural"), db::ColumnType::Text, 25)
        .setDisplayLabel(QStringLiteral("Descrição plural"));
    Tmoeda->addField(QStringLiteral("Moeda_Indice"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Tipo")).setRequired();
    Tmoeda->fieldByName(QStringLiteral("Moeda_Indice")).onGetText = [](const db::Field&, const QVariant& v) {
        return textoOpcao(kTipos, v);
    };
    Tmoeda->addField(QStringLiteral("Correcao"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Juros"));
    Tmoeda->fieldByName(QStringLiteral("Correcao")).onGetText = [](const db::Field&, const QVariant& v) {
        return textoOpcao(kJuros, v);
    };
    Tmoeda->addField(QStringLiteral("Juros"), db::ColumnType::Numeric)
        .setDisplayLabel(QStringLiteral("Taxa"))
        .setDecimals(3)
        .setDisplayFormat(QStringLiteral("#######0.000"));
    Tmoeda->addField(QStringLiteral("Periodo_correcao"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Período"));
    Tmoeda->fieldByName(QStringLiteral("Periodo_correcao")).onGetText = [](const db::Field&, const QVariant& v) {
        return textoOpcao(kPeriodos, v);
    };
    Tmoeda->addField(QStringLiteral("tipo_correcao_taxa"), db::ColumnType::Integer).setVisible(false);
    Tmoeda->addField(QStringLiteral("calc_automatico"), db::ColumnType::Integer).setVisible(false);
    Tmoeda->addField(QStringLiteral("Atualizacao"), db::ColumnType::Integer).setVisible(false);
    Tmoeda->onNewRecord = [](db::RecordSet& r) { r.setValue(QStringLiteral("calc_automatico"), 0); };
    // Two checks stand before a post: the required fields, then the warning about a changed
    // symbol. Either one stops it by throwing ui::Abort.
    Tmoeda->beforePost = [this](db::RecordSet& r) {
        if (!ui_common::VerificaCamposObrigatorios(this, &r, QStringLiteral("a moeda"))) throw ui::Abort();
        // An inserted row has no earlier symbol and so no values registered under it; the warning
        // concerns stored rows.
        if (r.state() != db::DataSetState::Edit) return;
        const QString antigo = r.fieldByName(QStringLiteral("Simbolo")).oldValue().toString();
        const QString novo = r.value(QStringLiteral("Simbolo")).toString();
        if (antigo == novo) return;
        const QString aviso = QStringLiteral("Atenção!\rO símbolo ") + antigo + QStringLiteral(" está sendo alterado para ") +
                              novo + QStringLiteral(".") + QStringLiteral("\r") +
                              QStringLiteral("Com este procedimento, todos os valores cadastrados para este símbolo "
                                             "deverão ser informados novamente, e") +
                              QStringLiteral("\r") +
                              QStringLiteral("os registros ligados a ele também serão perdidos.") + QStringLiteral("\r") +
                              QStringLiteral("Deseja continuar mesmo assim?");
        // A refusal throws before m_simboloTrocado is set, so declining the change causes no
        // reload of the lookup list in closeEvent().
        if (!ui::confirm(aviso, {}, ui::PromptKind::Warning, ui::Answer::No)) throw ui::Abort();
        m_simboloTrocado = true;
    };

    auto* raiz = new QVBoxLayout(this);
    auto* painel = new QGridLayout;
    // Places the label in grid row linha and its edit in the row below. The four calls with linha
    // 0 therefore fill rows 0 and 1, and the group boxes start at row 2. A maximo of 0 or less
    // would leave the length unlimited.
    auto edit = [&](const QString& nome, const QString& rotulo, const QString& campo, int linha, int col, int maximo) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        if (maximo > 0) e->setMaxLength(maximo);
        db::bindEdit(e, Tmoeda, campo);
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(e);
        painel->addWidget(l, linha, col);
        painel->addWidget(e, linha + 1, col);
        return e;
    };
    // Nine digits keep the code within a 32-bit integer: 999999999 is below the limit of
    // 2147483647.
    edtCodigo = edit(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 9);
    edtSimbolo = edit(QStringLiteral("edtSimbolo"), QStringLiteral("Símbolo"), QStringLiteral("Simbolo"), 0, 1, 5);
    edtDescricao = edit(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 2, 25);
    edtDescricaoPlural = edit(QStringLiteral("edtDescricaoPlural"), QStringLiteral("Descrição plural"),
                              QStringLiteral("Descricao_Plural"), 0, 3, 25);

    cbTipo = comboMoeda(this, QStringLiteral("cbTipo"), kTipos);
    db::bindComboBox(cbTipo, Tmoeda, QStringLiteral("Moeda_Indice"));
    rgTipo = grupo(this, QStringLiteral("rgTipo"), QStringLiteral(" Tipo "), {cbTipo});
    // Unlike the other combo boxes, this one is not bound to its field: regrasPainel() changes its
    // items with the kind and selects the value, and the activated handler below writes the choice
    // to Correcao.
    cbJuros = comboMoeda(this, QStringLiteral("cbJuros"), kJuros);
    edtJuros = new QLineEdit(this);
    edtJuros->setObjectName(QStringLiteral("edtJuros"));
    db::bindEdit(edtJuros, Tmoeda, QStringLiteral("Juros"));
    gbJuros = grupo(this, QStringLiteral("gbJuros"), QStringLiteral(" Juros "), {cbJuros, edtJuros});
    // Both period boxes write the same field, Periodo_correcao, and regrasPainel() shows one of
    // them at a time. The first takes entries 0 to 2 of kPeriodos, without "Pró-rata ", which is
    // offered for a factor. The shared start of the two lists keeps the numbers equal in both.
    cbPeriodo = comboMoeda(this, QStringLiteral("cbPeriodo"), kPeriodos.mid(0, 3));
    db::bindComboBox(cbPeriodo, Tmoeda, QStringLiteral("Periodo_correcao"));
    cbPeriodoFator = comboMoeda(this, QStringLiteral("cbPeriodoFator"), kPeriodos);
    db::bindComboBox(cbPeriodoFator, Tmoeda, QStringLiteral("Periodo_correcao"));
    rgPeriodo = grupo(this, QStringLiteral("rgPeriodo"), QStringLiteral(" Período "), {cbPeriodo, cbPeriodoFator});
    // The order here is not that of kJuros: in tipo_correcao_taxa 0 is "Composto" and 1 is
    // "Simples", whereas in Correcao 1 is "Simples" and 2 is "Composto". The two numbers must not
    // be exchanged.
    cbCalculoCorrecao = comboMoeda(this, QStringLiteral("cbCalculoCorrecao"), {QStringLiteral("Composto"), QStringLiteral("Simples")});
    db::bindComboBox(cbCalculoCorrecao, Tmoeda, QStringLiteral("tipo_correcao_taxa"));
    rgCalculoCorrecao = grupo(this, QStringLiteral("rgCalculoCorrecao"), QStringLiteral(" Cálculo Correção "), {cbCalculoCorrecao});
    painel->addWidget(rgTipo, 2, 0);
    painel->addWidget(gbJuros, 2, 1, 1, 2);
    painel->addWidget(rgPeriodo, 2, 3);
    painel->addWidget(rgCalculoCorrecao, 3, 0);
    painel->setColumnStretch(2, 1);
    painel->setColumnStretch(3, 1);
    raiz->addLayout(painel);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    db::bindView(DBGrid1, Tmoeda,
                 {QStringLiteral("Codigo"), QStringLiteral("Simbolo"), QStringLiteral("Descricao"),
                  QStringLiteral("Descricao_Plural"), QStringLiteral("Moeda_Indice"), QStringLiteral("Correcao"),
                  QStringLiteral("Juros"), QStringLiteral("Periodo_correcao")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    raiz->addWidget(DBGrid1, 1);

    auto* botoes = new QHBoxLayout;
    BTinsere = criaBotao(this, QStringLiteral("BTinsere"), QStringLiteral("&Inserir"));
    BTgrava = criaBotao(this, QStringLiteral("BTgrava"), QStringLiteral("&Gravar"));
    BTcancel = criaBotao(this, QStringLiteral("BTcancel"), QStringLiteral("&Cancela"));
    Btapaga = criaBotao(this, QStringLiteral("Btapaga"), QStringLiteral("&Apagar"));
    BtImprime = criaBotao(this, QStringLiteral("BtImprime"), QStringLiteral("Imprime"));
    BtImprime->setToolTip(QStringLiteral("Imprime relatório"));
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    BtOk = criaBotao(this, QStringLiteral("BtOk"), QStringLiteral("&OK"));
    for (QWidget* w : {static_cast<QWidget*>(BTinsere), static_cast<QWidget*>(BTgrava), static_cast<QWidget*>(BTcancel),
                       static_cast<QWidget*>(Btapaga), static_cast<QWidget*>(BtImprime), static_cast<QWidget*>(chkFrenteVerso)})
        botoes->addWidget(w);
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    raiz->addLayout(botoes);

    ui::conecta(BTinsere, &QPushButton::clicked, this, [this] {
        Tmoeda->append();
        edtCodigo->setFocus();
    });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] {
        if (Tmoeda->isEditing()) Tmoeda->cancel();
    });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { apaga(); });
    ui::conecta(BtImprime, &QPushButton::clicked, this, [this] { imprime(); });
    // A save that fails or is refused leaves the dialog open with the row still at hand.
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] {
        if (grava()) accept();
    });
    // The interest choice is offered by kind; choosing puts the row into edit.
    ui::conecta(cbJuros, &QComboBox::activated, this, [this](int i) {
        if (!Tmoeda->isActive() || Tmoeda->isEmpty()) return;
        // activated is emitted for a choice by the user and not for setCurrentIndex(), so the
        // selection made by regrasPainel() while moving through the list does not put rows into
        // edit.
        if (!Tmoeda->isEditing()) Tmoeda->edit();
        Tmoeda->setValue(QStringLiteral("Correcao"), cbJuros->itemData(i));
        regrasPainel();
    });
    connect(Tmoeda, &db::RecordSet::stateChanged, this, [this] { estado(); });
    connect(Tmoeda, &db::RecordSet::currentChanged, this, [this] { regrasPainel(); });
    connect(Tmoeda, &db::RecordSet::rowsReset, this, [this] { regrasPainel(); });
    // A null field is treated as a change that may concern the whole row, so the panel is worked
    // out again. Of the named fields, the kind and the interest choice are the two the panel's
    // rules depend on.
    connect(Tmoeda, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name() == QLatin1String("Moeda_Indice") || f->name() == QLatin1String("Correcao")) regrasPainel();
    });
    QList<QWidget*> campos;
    // The line edits are collected here because findChildren() sees just those that exist already;
    // an edit created after this point would be missing from the Enter order.
    for (QLineEdit* e : findChildren<QLineEdit*>()) campos << e;
    EnterMoveFoco(this, campos);

    Tmoeda->open();
    estado();
    regrasPainel();
    ui_common::AplicaRegrasTela(this);
}

TForm_Moeda::~TForm_Moeda()
{
    // The body of the destructor runs before Qt deletes the child objects, so the widgets that
    // estado() touches through the state signal still exist during the cancel.
    if (Tmoeda->isEditing()) Tmoeda->cancel();
}

void TForm_Moeda::inicia() { exec(); }

// Derives the buttons from the state of Tmoeda alone, so it can be called at any time. Browse
// allows insert and delete, a pending edit allows save and cancel, and the list is locked during
// an edit so that the row cannot be changed underneath it.
void TForm_Moeda::estado()
{
    const db::DataSetState st = Tmoeda->state();
    const bool navega = st == db::DataSetState::Browse;
    const bool editando = Tmoeda->isEditing();
    BtOk->setEnabled(true);
    Btapaga->setEnabled(navega);
    DBGrid1->setEnabled(navega || !editando);
    BTgrava->setEnabled(editando);
    BTcancel->setEnabled(editando);
    BTinsere->setEnabled(navega);
    // The code is typed on insert only.
    Tmoeda->fieldByName(QStringLiteral("Codigo")).setReadOnly(st != db::DataSetState::Insert);
    // The edit is locked together with the field. The code is the update key and also the value by
    // which grava() finds the row again, so it stays fixed once the row is stored.
    edtCodigo->setReadOnly(st != db::DataSetState::Insert);
}

// Works the panel out afresh from the current row and writes nothing to the record set, so it can
// follow each signal without starting an edit.
void TForm_Moeda::regrasPainel()
{
    // A first row being inserted into an empty table counts as a row as well, hence the second
    // test on isEditing().
    const bool temLinha = Tmoeda->isActive() && (!Tmoeda->isEmpty() || Tmoeda->isEditing());
    const QVariant tipoValor = temLinha ? Tmoeda->value(QStringLiteral("Moeda_Indice")) : QVariant();
    // -1 stands for no row or no kind chosen yet. It equals no kind, so the panel then behaves as
    // for a currency: two interest options, the short period list and the correction group if the
    // parameter allows it.
    const int tipo = tipoValor.isNull() ? -1 : tipoValor.toInt();
    rgCalculoCorrecao->setVisible((tipo == TipoMoedaMoeda || tipo == TipoMoedaIndice || tipo < 0) &&
                                  core::database().isValid() &&
                                  core::datamGer().LeParametroLogico(QStringLiteral("CorrigeValorReceitaFederal")));
    // "Composto" only for an index.
    const int opcoes = tipo == TipoMoedaIndice ? 3 : 2;
    while (cbJuros->count() > opcoes) cbJuros->removeItem(cbJuros->count() - 1);
    while (cbJuros->count() < opcoes) cbJuros->addItem(kJuros[cbJuros->count()], cbJuros->count());
    const QVariant correcao = temLinha ? Tmoeda->value(QStringLiteral("Correcao")) : QVariant();
    // The stored value is looked up by item data, and one that is not offered selects nothing.
    // With Correcao at 2, an index shows "Composto"; if the kind becomes "Moeda", just 0 and 1
    // remain, findData(2) gives -1 and the box turns blank, while the field keeps its 2.
    cbJuros->setCurrentIndex(correcao.isNull() ? -1 : cbJuros->findData(correcao.toInt()));
    cbJuros->setEnabled(temLinha);
    // The rate needs a choice other than "Não Há": index 0 and the blank index -1 both disable it.
    edtJuros->setEnabled(temLinha && cbJuros->currentIndex() > 0);
    const bool fator = tipo == TipoMoedaFator;
    cbPeriodo->setVisible(!fator);
    cbPeriodoFator->setVisible(fator);
    // A factor carries no interest: the list hides its interest columns.
    if (auto* m = qobject_cast<db::RecordSetModel*>(DBGrid1->model())) {
        // The columns are found by field name, so the order given to bindView() can change without
        // touching this.
        DBGrid1->setColumnHidden(m->columnOf(QStringLiteral("Correcao")), fator);
        DBGrid1->setColumnHidden(m->columnOf(QStringLiteral("Juros")), fator);
    }
}

// With nothing pending it returns true, so OK closes and the listing goes on without a write.
bool TForm_Moeda::grava()
{
    if (!Tmoeda->isEditing()) return true;
    // The code is read before the save and used afterwards to put the cursor back on the same row.
    const QVariant codigo = Tmoeda->value(QStringLiteral("Codigo"));
    if (!core::SalvaDataSet(*Tmoeda, kTabela)) return false;
    Tmoeda->locate(QStringLiteral("Codigo"), codigo);
    return true;
}

// Requires a row at rest, the access right and a confirmation, in that order. Deleting the
// quotations is a second question, put once the currency itself is gone; answering no keeps those
// rows.
void TForm_Moeda::apaga()
{
    if (!Tmoeda->isActive() || Tmoeda->isEmpty() || Tmoeda->isEditing()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::MoedaApagar))) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    // Code and symbol are copied while the row still exists, because the second question and the
    // DELETE need them afterwards.
    const int codigo = Tmoeda->value(QStringLiteral("Codigo")).toInt();
    const QString simbolo = Tmoeda->value(QStringLiteral("Simbolo")).toString();
    if (!core::ApagaDataSet(*Tmoeda)) return;
    if (!ui::confirm(QStringLiteral("Deseja apagar todos os valores de cotações já cadastrados para ") + simbolo +
                     QStringLiteral("?")))
        return;
    core::database().exec(QStringLiteral("DELETE FROM Rirod_ValorMoeda WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
}

void TForm_Moeda::imprime()
{
    // A pending edit is saved first so that the listing, which reads from the database, contains
    // it. If the save fails nothing is printed.
    if (!grava()) return;
    if (db::RecordSet* lista = core::datamGer().lookup(QStringLiteral("Tmoeda"))) {
        lista->close();
        lista->open();
    }
    // The listing has its own record set, so going through the rows does not move the cursor of
    // the screen.
    db::RecordSet todas;
    todas.setDatabase(core::database());
    todas.setSql(QStringLiteral("SELECT Codigo, Descricao, Atualizacao, Simbolo FROM Rirod_Moeda ORDER BY Codigo"));
    todas.open();
    ImprimeListagem(&todas, chkFrenteVerso->isChecked(), QStringLiteral("Listagem de Moedas"),
                    QStringLiteral("Relatório Tipos de Moeda"),
                    {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 70, false, {}},
                     {QStringLiteral("Atualização"), QStringLiteral("Atualizacao"), 72, 30, true, {}},
                     {QStringLiteral("Símbolo"), QStringLiteral("Simbolo"), 110, 25, false, {}},
                     {QStringLiteral("Código"), QStringLiteral("Codigo"), 140, 25, true, {}}},
                    true);
}

void TForm_Moeda::closeEvent(QCloseEvent* e)
{
    // Closing the window discards a pending edit without asking; saving takes Gravar or OK.
    if (Tmoeda->isEditing()) Tmoeda->cancel();
    // A changed symbol: the data module's currency list is read again.
    if (m_simboloTrocado) {
        if (db::RecordSet* lista = core::datamGer().lookup(QStringLiteral("Tmoeda"))) {
            lista->close();
            lista->open();
        }
    }
    QDialog::closeEvent(e);
}

} // namespace lavrix::registries
