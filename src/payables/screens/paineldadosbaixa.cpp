/*
 * Edits one payment in a form that is bound to no data set. mostra copies a Baixa into the widgets
 * and keeps it in m_baixa, and le builds a new Baixa from that copy plus the widgets. The owner
 * drives m_estado through defineEstado; the panel itself only asks for an edit by emitting
 * edicaoPedida, either from alterado when the user types or from garanteEdicao before a picker or
 * counter fills a field. The exit handlers check codes against the registers, and work only while
 * editing or inserting.
 */
#include "payables/screens/paineldadosbaixa.h"

#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "payables/rules/ajustebaixas.h"
#include "payables/rules/vinculosbaixa.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/decoracao.h"
#include "ui_common/listarestrita.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::payables {

namespace {

QString sd(const char* t) { return QString::fromUtf8(t); }

const QString kFormatoDataBaixa = QStringLiteral("dd/MM/yyyy");

// An invalid date shows as an empty field, and dataBaixaDeTexto turns that back into an invalid
// QDateTime, so a missing date survives the round trip.
QString dataBaixaTexto(const QDateTime& d) { return d.isValid() ? d.date().toString(kFormatoDataBaixa) : QString(); }

QDateTime dataBaixaDeTexto(const QString& t)
{
    // The result is the start of the day; a time of day held by the stored value is not kept
    // through the form.
    const QDate d = QDate::fromString(t.trimmed(), kFormatoDataBaixa);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

} // namespace

PainelDadosBaixa::PainelDadosBaixa(QWidget* parent) : QWidget(parent)
{
    setObjectName(sd("pnlDadosBaixa"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    DBEdit1 = caixa(g, "DBEdit1", sd("Tipo Doc."), 0, 0);
    DBEdit2 = caixa(g, "DBEdit2", sd("Nº Documento"), 1, 0);
    Button4 = new QPushButton(sd("Numerar Geral"), this);
    Button4->setObjectName(sd("Button4"));
    Button5 = new QPushButton(sd("Numerar Fatura"), this);
    Button5->setObjectName(sd("Button5"));
    for (QPushButton* b : {Button4, Button5}) b->setAutoDefault(false);
    g->addWidget(Button4, 1, 2);
    g->addWidget(Button5, 1, 3);
    g->addWidget(new QLabel(sd("Tipo"), this), 2, 0);
    DBTipo = new QComboBox(this);
    DBTipo->setObjectName(sd("DBTipo"));
    DBTipo->addItem(sd("Receber"), sd("R"));
    DBTipo->addItem(sd("Pagar"), sd("P"));
    // Adding the first item to an empty combo box selects it, so the selection is cleared to avoid
    // showing "Receber" before a payment is loaded.
    DBTipo->setCurrentIndex(-1);
    g->addWidget(DBTipo, 2, 1);
    DBEdit8 = caixa(g, "DBEdit8", sd("Tipo de Lançamento"), 3, 0);
    auto* tiposLan = botao(g, "SpeedButton2", sd("Escolher tipo de lançamento"), 3, 2);
    lblCliente = new QLabel(sd("Cliente"), this);
    lblCliente->setObjectName(sd("lblCliente"));
    g->addWidget(lblCliente, 4, 0);
    editcliente = new QLineEdit(this);
    editcliente->setObjectName(sd("editcliente"));
    lblCliente->setBuddy(editcliente);
    g->addWidget(editcliente, 4, 1);
    auto* clientes = botao(g, "procbuton", sd("Escolher cliente ou fornecedor"), 4, 2);
    DBText1 = new QLabel(this);
    DBText1->setObjectName(sd("DBText1"));
    g->addWidget(DBText1, 4, 3);
    DBEdit7 = caixa(g, "DBEdit7", sd("Centro"), 5, 0);
    auto* setores = botao(g, "SpeedButton1", sd("Escolher setor de custo"), 5, 2);
    DBEdit20 = caixa(g, "DBEdit20", sd("Banco ou Conta"), 6, 0);
    auto* contas = botao(g, "SpeedButton3", sd("Escolher banco ou conta"), 6, 2);
    DBEdit5 = caixa(g, "DBEdit5", sd("Valor"), 7, 0, 545);
    DBEdit13 = caixa(g, "DBEdit13", sd("Juros"), 8, 0, 545);
    g->addWidget(new QLabel(sd("Obs"), this), 9, 0);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(sd("DBMemo1"));
    DBMemo1->setMaximumHeight(70);
    g->addWidget(DBMemo1, 9, 1, 1, 7);

    DBEdit3 = caixa(g, "DBEdit3", sd("Pagamento"), 0, 4, 547);
    DBEdit4 = caixa(g, "DBEdit4", sd("Competência"), 1, 4, 547);
    DBEdit6 = caixa(g, "DBEdit6", sd("Compensação"), 2, 4, 547);
    DBEdit9 = caixa(g, "DBEdit9", sd("Tipo Doc. Origem"), 3, 4);
    DBEdit10 = caixa(g, "DBEdit10", sd("Nº Doc. Origem"), 4, 4);
    DBEdit11 = caixa(g, "DBEdit11", sd("Nota Fiscal"), 5, 4);
    DBEdit12 = caixa(g, "DBEdit12", sd("Represent"), 6, 4);
    // caixa returns just the edit, so its label is found again through the buddy link. Both go
    // into m_representante so that ocultaRepresentante hides them together.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == DBEdit12) m_representante << l;
    m_representante << DBEdit12;
    DBEdit14 = caixa(g, "DBEdit14", sd("Conta"), 7, 4);
    DBEdit15 = caixa(g, "DBEdit15", sd("Contrato"), 8, 4);
    auto* rotuloUnidade = new QLabel(sd("Unidade"), this);
    g->addWidget(rotuloUnidade, 10, 0);
    dbUnidade = new ui_common::ListaRestrita(this);
    dbUnidade->setObjectName(sd("dbUnidade"));
    ui_common::restringeUnidadesAtivas(dbUnidade);
    g->addWidget(dbUnidade, 10, 1);
    spUnidade = botao(g, "spUnidade", sd("Limpar a unidade da baixa"), 10, 2);
    spUnidade->setText(sd("X"));
    DBEdit16 = caixa(g, "DBEdit16", sd("Usuário"), 10, 4);
    DBEdit16->setReadOnly(true);
    m_rotuloRateio = new QLabel(sd("Rateio"), this);
    m_rotuloRateio->setObjectName(sd("lblRateio"));
    g->addWidget(m_rotuloRateio, 11, 0);
    SpeedButton13 = new QPushButton(sd("R"), this);
    SpeedButton13->setObjectName(sd("SpeedButton13"));
    SpeedButton13->setToolTip(sd("Rateio da baixa"));
    SpeedButton13->setAutoDefault(false);
    SpeedButton13->setMaximumWidth(30);
    DBText6 = new QLabel(this);
    DBText6->setObjectName(sd("DBText6"));
    auto* linhaRateio = new QHBoxLayout;
    linhaRateio->addWidget(SpeedButton13);
    linhaRateio->addWidget(DBText6);
    linhaRateio->addStretch(1);
    g->addLayout(linhaRateio, 11, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    g->setRowStretch(12, 1);

    // textEdited reports the user's typing and not setText, so neither mostra nor the pickers
    // trigger alterado through these edits. DBEdit16 is read-only and needs no handler.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != DBEdit16) ui::conecta(e, &QLineEdit::textEdited, this, [this] { alterado(); });
    // Unlike textEdited, textChanged also fires for setPlainText, so m_preenchendo has to be on
    // while mostra fills the memo.
    ui::conecta(DBMemo1, &QPlainTextEdit::textChanged, this, [this] { alterado(); });
    ui::conecta(DBTipo, &QComboBox::activated, this, [this] {
        alterado();
        atualizaRotuloCliente();
    });
    ui::conecta(dbUnidade, &QComboBox::activated, this, [this] { alterado(); });
    // These four fields hold codes and are checked when the user leaves them, not at each key.
    ui_common::conectaSaida(editcliente, this, [this] { saidaCliente(); });
    ui_common::conectaSaida(DBEdit7, this, [this] { saidaSetor(); });
    ui_common::conectaSaida(DBEdit8, this, [this] { saidaTipoLan(); });
    ui_common::conectaSaida(DBEdit20, this, [this] { saidaPortador(); });

    ui::conecta(tiposLan, &QToolButton::clicked, this, [this] {
        // The picker's setText does not signal an edit, so the edit has to be granted first;
        // otherwise the field would change while the payment is merely being browsed.
        if (!garanteEdicao()) return;
        DBEdit8->setText(ui_common::Form_entrFin().IniciaLan(DBEdit8->text()));
        // The exit check is called by hand because it also sets DBTipo from the chosen entry type.
        saidaTipoLan();
    });
    ui::conecta(contas, &QToolButton::clicked, this, [this] {
        if (!garanteEdicao()) return;
        DBEdit20->setText(ui_common::Form_entrFin().IniciaBanAtivo(DBEdit20->text()));
    });
    ui::conecta(clientes, &QToolButton::clicked, this, [this] {
        if (!garanteEdicao()) return;
        // A transfer's party is its destination account.
        if (DBEdit8->text().trimmed() == QLatin1String("TRANSF"))
            editcliente->setText(ui_common::Form_entrFin().IniciaBan(editcliente->text()));
        else
            editcliente->setText(ui_common::escolheCodigo(
                DBTipo->currentData().toString() == QLatin1String("R") ? sd("Iniciacli") : sd("Iniciafor"), editcliente->text()));
        atualizaRotuloCliente();
    });
    ui::conecta(setores, &QToolButton::clicked, this, [this] {
        // The state is read before garanteEdicao, which may change it. Coming from Navegando,
        // editando is false even when the edit is then granted, so that click opens the full list;
        // a click made while already editing can get the active-only one.
        const bool editando = m_estado == EstadoBaixas::Editando || m_estado == EstadoBaixas::Inserindo;
        if (!garanteEdicao()) return;
        // While editing, either the installation's setting or a SetorCustoInativo of "1" is enough
        // to limit the choice to active cost centres.
        const bool soAtivos =
            editando && (TemAjusteBaixas(core::datamGer().instalacao(), DiferencaBaixas::SetoresAtivosEdicao) ||
                         core::datamGer().sistemaTexto(sd("SetorCustoInativo")) == QLatin1String("1"));
        ui_common::TForm_entrFin& fin = ui_common::Form_entrFin();
        DBEdit7->setText(soAtivos ? fin.IniciaSetAtivos(DBEdit7->text()) : fin.IniciaSet(DBEdit7->text()));
    });
    ui::conecta(spUnidade, &QToolButton::clicked, this, [this] {
        // The test looks at the unit of the loaded payment, not at the combo box. The panel
        // changes nothing here; the receiver of the signal does the clearing.
        if (m_baixa && !m_baixa->unidade.isEmpty()) emit limpaUnidadePedida();
    });
    ui::conecta(Button4, &QPushButton::clicked, this, [this] { numera(sd("CPR")); });
    ui::conecta(Button5, &QPushButton::clicked, this, [this] { numera(sd("FAT")); });
    ui::conecta(SpeedButton13, &QPushButton::clicked, this, [this] { emit rateioPedido(); });
    // The panel starts disabled and stays so until the owner calls defineEstado with another
    // state.
    defineEstado(EstadoBaixas::Inativo);
}

// Places a label at the given column and its edit one column to the right, so the caller must keep
// both cells free. The buddy link made here is what camposObrigatoriosPreenchidos and the
// constructor's search rely on. A tag of 0 sets no property, and 547 also applies the date mask.
QLineEdit* PainelDadosBaixa::caixa(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna, int tag)
{
    auto* l = new QLabel(rotulo, this);
    l->setObjectName(sd("lbl") + sd(nome));
    g->addWidget(l, linha, coluna);
    auto* e = new QLineEdit(this);
    e->setObjectName(sd(nome));
    if (tag) e->setProperty("tag", tag);
    if (tag == 547) e->setInputMask(QStringLiteral("99/99/9999;_"));
    l->setBuddy(e);
    g->addWidget(e, linha, coluna + 1);
    return e;
}

QToolButton* PainelDadosBaixa::botao(QGridLayout* g, const char* nome, const QString& dica, int linha, int coluna)
{
    auto* b = new QToolButton(this);
    b->setObjectName(sd(nome));
    b->setText(sd("..."));
    b->setToolTip(dica);
    g->addWidget(b, linha, coluna);
    return b;
}

// Fills the unit list with the code as item data, under a blank first item that stands for no
// unit. A unit without a description shows its code. Refilling discards the current selection, so
// a payment already on display needs mostra again afterwards. Without todasUnidades neither the
// list nor the clear button can be used.
void PainelDadosBaixa::preencheUnidades(db::Database& db, bool todasUnidades)
{
    dbUnidade->clear();
    dbUnidade->addItem(QString(), QString());
    for (const ItemListaBaixas& u : UnidadesBaixas(db)) dbUnidade->addItem(u.descricao.isEmpty() ? u.codigo : u.descricao, u.codigo);
    dbUnidade->setEnabled(todasUnidades);
    spUnidade->setEnabled(todasUnidades);
}

void PainelDadosBaixa::defineEstado(EstadoBaixas estado)
{
    m_estado = estado;
    setEnabled(estado != EstadoBaixas::Inativo);
}

void PainelDadosBaixa::mostra(const std::optional<Baixa>& b)
{
    // Keeps alterado quiet while the widgets are filled; it must be reset at the end, or later
    // typing would no longer ask for an edit.
    m_preenchendo = true;
    m_baixa = b;
    const Baixa v = b.value_or(Baixa{});
    DBEdit1->setText(v.tipodoc);
    DBEdit2->setText(v.numdoc);
    // An unknown or empty type gives -1 from findData, which leaves the combo box with no
    // selection.
    DBTipo->setCurrentIndex(DBTipo->findData(v.tipo));
    DBEdit8->setText(v.tipolan);
    editcliente->setText(v.cliente);
    DBEdit7->setText(v.centro);
    DBEdit20->setText(v.portador);
    DBEdit3->setText(dataBaixaTexto(v.dtBaixa));
    DBEdit4->setText(dataBaixaTexto(v.dtCompet));
    DBEdit6->setText(dataBaixaTexto(v.dtConcil));
    // A missing value stays blank, unlike a zero, which is formatted with two decimals. Interest
    // has no such missing state, so it is blank only when there is no payment at all.
    DBEdit5->setText(v.valor ? v.valor->toBr(2) : QString());
    DBEdit13->setText(b ? v.juros.toBr(2) : QString());
    DBEdit9->setText(v.tipodocOr);
    DBEdit10->setText(v.numDocOr);
    DBEdit11->setText(v.numNf);
    DBEdit12->setText(v.repr);
    DBEdit14->setText(v.prConta);
    DBEdit15->setText(v.contrato);
    int u = dbUnidade->findData(v.unidade);
    // A unit absent from the list is appended under its own code. Without this the combo box would
    // have no selection and le would return an empty unit for a payment that has one.
    if (u < 0 && !v.unidade.isEmpty()) {
        dbUnidade->addItem(v.unidade, v.unidade);
        u = dbUnidade->count() - 1;
    }
    dbUnidade->setCurrentIndex(u);
    DBEdit16->setText(v.histUsuario);
    DBMemo1->setPlainText(v.obs);
    DBText6->setText(v.identRate == 1 ? sd("Sim") : QString());
    atualizaRotuloCliente();
    m_preenchendo = false;
}

Baixa PainelDadosBaixa::le() const
{
    // Starting from the loaded payment carries over what the form does not read back, such as
    // identRate, which is shown as "Sim" but never taken from the label.
    Baixa b = m_baixa.value_or(Baixa{});
    b.tipodoc = DBEdit1->text().trimmed();
    b.numdoc = DBEdit2->text().trimmed();
    b.tipo = DBTipo->currentData().toString();
    b.tipolan = DBEdit8->text().trimmed();
    b.cliente = editcliente->text().trimmed();
    b.centro = DBEdit7->text().trimmed();
    b.portador = DBEdit20->text().trimmed();
    b.dtBaixa = dataBaixaDeTexto(DBEdit3->text());
    b.dtCompet = dataBaixaDeTexto(DBEdit4->text());
    b.dtConcil = dataBaixaDeTexto(DBEdit6->text());
    const QString valor = DBEdit5->text().trimmed();
    // Blank text and text that parseBr rejects both end as no value, so the caller sees them
    // alike. For interest, on the next line, both become a default Currency.
    b.valor = valor.isEmpty() ? std::nullopt : Currency::parseBr(valor);
    b.juros = Currency::parseBr(DBEdit13->text().trimmed()).value_or(Currency());
    b.tipodocOr = DBEdit9->text().trimmed();
    b.numDocOr = DBEdit10->text().trimmed();
    b.numNf = DBEdit11->text().trimmed();
    b.repr = DBEdit12->text().trimmed();
    b.prConta = DBEdit14->text().trimmed();
    b.contrato = DBEdit15->text().trimmed();
    // The item data is the unit's code; the visible text may be its description. With nothing
    // selected this is an empty string.
    b.unidade = dbUnidade->currentData().toString();
    b.histUsuario = DBEdit16->text();
    b.obs = DBMemo1->toPlainText();
    return b;
}

void PainelDadosBaixa::foca(CampoBaixa campo)
{
    // Nenhum leaves the pointer null, and the focus then stays where it is.
    QWidget* w = nullptr;
    switch (campo) {
    case CampoBaixa::TipoDoc: w = DBEdit1; break;
    case CampoBaixa::NumDoc: w = DBEdit2; break;
    case CampoBaixa::DtBaixa: w = DBEdit3; break;
    case CampoBaixa::DtCompet: w = DBEdit4; break;
    case CampoBaixa::TipoLan: w = DBEdit8; break;
    case CampoBaixa::Centro: w = DBEdit7; break;
    case CampoBaixa::Cliente: w = editcliente; break;
    case CampoBaixa::Portador: w = DBEdit20; break;
    case CampoBaixa::Unidade: w = dbUnidade; break;
    case CampoBaixa::Nenhum: break;
    }
    if (w) w->setFocus();
}

void PainelDadosBaixa::ocultaRepresentante(bool oculta)
{
    for (QWidget* w : m_representante) w->setVisible(!oculta);
}

void PainelDadosBaixa::ocultaRateio(bool oculta)
{
    SpeedButton13->setVisible(!oculta);
    DBText6->setVisible(!oculta);
    m_rotuloRateio->setVisible(!oculta);
}

bool PainelDadosBaixa::camposObrigatoriosPreenchidos() const
{
    // Only widgets that are some label's buddy are collected, so the type, notes and unit fields,
    // whose labels have no buddy, are not checked here. The label text is read at call time, so
    // the party field goes by whatever name atualizaRotuloCliente last gave it.
    QList<ui_common::ControleObrigatorio> controles;
    for (QWidget* w : findChildren<QWidget*>())
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == w) controles << ui_common::ControleObrigatorio{w, l->text()};
    return ui_common::VerificaCamposObrigatorios(controles, sd("Baixas"));
}

bool PainelDadosBaixa::garanteEdicao()
{
    // The answer depends on the receiver calling defineEstado before the emit returns; the state
    // is read again on the next line. If it is still Navegando, the edit counts as refused.
    // Inativo emits nothing and gives false.
    if (m_estado == EstadoBaixas::Navegando) emit edicaoPedida();
    return m_estado == EstadoBaixas::Editando || m_estado == EstadoBaixas::Inserindo;
}

void PainelDadosBaixa::alterado()
{
    // Once the state is Editando or Inserindo, further keys return here, so the request goes out
    // just for the first change.
    if (m_preenchendo || m_estado != EstadoBaixas::Navegando) return;
    // What the user typed stays when the edit starts; a refused edit shows
    // the payment as stored again.
    emit edicaoPedida();
    if (m_estado == EstadoBaixas::Navegando) mostra(m_baixa);
}

void PainelDadosBaixa::atualizaRotuloCliente()
{
    // The caption depends on the entry type and on receive or pay, and the name also on the code,
    // so this has to run after a change to any of the three made from code.
    const QString tipolan = DBEdit8->text().trimmed();
    lblCliente->setText(RotuloParteBaixa(tipolan, DBTipo->currentData().toString()));
    DBText1->setText(NomeParteBaixa(core::database(), tipolan, editcliente->text().trimmed()));
}

void PainelDadosBaixa::saidaCliente()
{
    const QString codigo = editcliente->text().trimmed();
    // An empty code is let through here, so the user can leave the field without choosing a party.
    if ((m_estado != EstadoBaixas::Editando && m_estado != EstadoBaixas::Inserindo) || codigo.isEmpty()) return;
    // A transfer's destination account needs no client or supplier check.
    if (DBEdit8->text().trimmed() == QLatin1String("TRANSF")) {
        atualizaRotuloCliente();
        return;
    }
    // "R" is checked as a client; any other type, including none selected, is checked as a
    // supplier.
    ui_common::TForm_entrcad& cad = ui_common::Form_entrcad();
    if (DBTipo->currentData().toString() == QLatin1String("R")) {
        if (cad.askcad(codigo).isEmpty()) editcliente->setFocus();
        atualizaRotuloCliente();
        return;
    }
    // On an unknown supplier the method returns before the refresh, so DBText1 keeps the earlier
    // name while the focus goes back to the code.
    if (cad.askFor(codigo).isEmpty()) {
        editcliente->setFocus();
        return;
    }
    const std::optional<QString> status = StatusFornecedor(core::database(), codigo);
    // A supplier with no status found passes; just these two statuses are refused. The typed code
    // stays in the field for the user to correct.
    if (status && (*status == QLatin1String("Bloqueado") || *status == QLatin1String("Fechado"))) {
        ui::error(sd(MensagemFornecedorFechado));
        editcliente->setFocus();
        return;
    }
    atualizaRotuloCliente();
}

void PainelDadosBaixa::saidaSetor()
{
    const QString codigo = DBEdit7->text().trimmed();
    if ((m_estado != EstadoBaixas::Editando && m_estado != EstadoBaixas::Inserindo) || codigo.isEmpty()) return;
    if (ui_common::Form_entrFin().askSet(codigo, false).isEmpty()) DBEdit7->setFocus();
}

void PainelDadosBaixa::saidaTipoLan()
{
    const QString codigo = DBEdit8->text().trimmed();
    if ((m_estado != EstadoBaixas::Editando && m_estado != EstadoBaixas::Inserindo) || codigo.isEmpty()) return;
    if (ui_common::Form_entrFin().AskLan(codigo, false).isEmpty()) {
        DBEdit8->setFocus();
        return;
    }
    // The entry type decides whether the payment is received or paid. If the lookup gives "P",
    // findData returns 1 and DBTipo moves to "Pagar"; a value that matches no item leaves the
    // selection unchanged.
    const std::optional<QString> tipo = TipoDoTipoLancamento(core::database(), codigo);
    if (!tipo) {
        core::ErroContateAdministrador(sd("TBaixa"), sd("12"), sd("erro ao localizar o tipo de lancamento"));
        return;
    }
    const int i = DBTipo->findData(*tipo);
    if (i >= 0) DBTipo->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the handler on DBTipo does not run and the party
    // caption is refreshed here.
    atualizaRotuloCliente();
}

void PainelDadosBaixa::saidaPortador()
{
    const QString codigo = DBEdit20->text().trimmed();
    if ((m_estado != EstadoBaixas::Editando && m_estado != EstadoBaixas::Inserindo) || codigo.isEmpty()) return;
    if (ui_common::Form_entrFin().askBan(codigo, false).isEmpty()) DBEdit20->setFocus();
}

void PainelDadosBaixa::numera(const QString& contador)
{
    // The edit is secured before the counter is asked, so a refused edit takes no number from it.
    if (!garanteEdicao()) return;
    DBEdit2->clear();
    DBEdit2->setText(QString::number(core::ProximoNumero(core::database(), contador)));
}

} // namespace lavrix::payables
