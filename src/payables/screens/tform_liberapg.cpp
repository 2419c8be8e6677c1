/*
 * Builds the "Baixa De Conta" dialog, loads one record into it and answers its field events; the
 * checks and the writing behind "&Sim" are verifica and grava. The constructor creates and wires
 * the controls and reads the configuration, prepara copies the record and its defaults into them,
 * and inicia does both that and the modal run. The handlers work on what prepara left in m_cpr,
 * m_modo and m_taxa, so it has to succeed before the dialog is used. Values travel through the
 * fields' text: what is shown, already rounded, is what gets read back and settled.
 */
#include "payables/screens/tform_liberapg.h"

#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/screens/tform_cheque.h"
#include "payables/screens/tform_cpr.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

namespace {

QString sl(const char* t) { return QString::fromUtf8(t); }

// Used both to fill the date fields and to parse them, so it has to agree with the 99/99/9999
// input mask set in campo.
const QString kFormatoDataLiberapg = QStringLiteral("dd/MM/yyyy");

QString textoDataLiberapg(const QDateTime& d) { return d.isValid() ? d.date().toString(kFormatoDataLiberapg) : QString(); }

QToolButton* botaoLiberapg(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(sl(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

} // namespace

TForm_Liberapg::TForm_Liberapg(QWidget* parent) : QDialog(parent)
{
    setObjectName(sl("Form_Liberapg"));
    setWindowTitle(sl("Baixa De Conta"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // Returns the label so that the caller can keep it when it must be hidden or rewritten later,
    // as with lblBanco and m_rotuloJuros.
    auto rotulo = [&](const QString& texto, QWidget* buddy, int linha, int coluna) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(buddy);
        g->addWidget(l, linha, coluna);
        return l;
    };
    DbEdit1 = campo("DbEdit1");
    DbEdit1->setMaxLength(6);
    rotulo(sl("Tipo Doc."), DbEdit1, 0, 0);
    g->addWidget(DbEdit1, 0, 1);
    DBEdit2 = campo("DBEdit2");
    DBEdit2->setMaxLength(15);
    rotulo(sl("Número"), DBEdit2, 0, 2);
    g->addWidget(DBEdit2, 0, 3);
    Button4 = new QPushButton(sl("<- Numerar"), this);
    Button4->setObjectName(sl("Button4"));
    // Push buttons in a QDialog are auto-default; without this, Enter in a field could press the
    // button and replace the document number.
    Button4->setAutoDefault(false);
    g->addWidget(Button4, 0, 4);
    DBEdit3 = campo("DBEdit3", 547);
    rotulo(sl("Data"), DBEdit3, 1, 0);
    g->addWidget(DBEdit3, 1, 1);
    DBEdit9 = campo("DBEdit9", 547);
    rotulo(sl("Conciliação (opcional)"), DBEdit9, 1, 2);
    g->addWidget(DBEdit9, 1, 3);
    SpeedButton17 = botaoLiberapg(this, "SpeedButton17", sl("X"), sl("Limpar a data de conciliação"));
    g->addWidget(SpeedButton17, 1, 4);
    DBValorPg = campo("DBValorPg", 545);
    rotulo(sl("Valor a Pagar"), DBValorPg, 2, 0);
    g->addWidget(DBValorPg, 2, 1);
    DBEdit4 = campo("DBEdit4");
    lblBanco = rotulo(sl("Banco"), DBEdit4, 3, 0);
    lblBanco->setObjectName(sl("lblBanco"));
    g->addWidget(DBEdit4, 3, 1);
    SpeedButton1 = botaoLiberapg(this, "SpeedButton1", sl("..."), sl("Procura no Arquivo"));
    g->addWidget(SpeedButton1, 3, 2);
    DBText1 = new QLabel(this);
    DBText1->setObjectName(sl("DBText1"));
    g->addWidget(DBText1, 3, 3, 1, 2);
    DBEdit6 = campo("DBEdit6");
    DBEdit6->setReadOnly(true);
    DBEdit6->setFocusPolicy(Qt::NoFocus);
    rotulo(sl("Valor Original"), DBEdit6, 4, 0);
    g->addWidget(DBEdit6, 4, 1);
    DBEdit8 = campo("DBEdit8");
    DBEdit8->setReadOnly(true);
    DBEdit8->setFocusPolicy(Qt::NoFocus);
    DBEdit8->setMaximumWidth(60);
    g->addWidget(DBEdit8, 4, 2);

    pnlJuros = new QWidget(this);
    pnlJuros->setObjectName(sl("pnlJuros"));
    auto* j = new QHBoxLayout(pnlJuros);
    j->setContentsMargins(0, 0, 0, 0);
    DBEdit7 = campo("DBEdit7", 545);
    DBEdit7->setParent(pnlJuros);
    // This label sits in the outer grid and not inside pnlJuros, so hiding the panel does not hide
    // it; prepara has to switch both.
    m_rotuloJuros = rotulo(sl("Juros"), DBEdit7, 5, 0);
    j->addWidget(DBEdit7);
    geraj = new QCheckBox(sl("Gerar Juros"), pnlJuros);
    geraj->setObjectName(sl("geraj"));
    j->addWidget(geraj);
    j->addStretch(1);
    g->addWidget(pnlJuros, 5, 1, 1, 4);

    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(sl("DBMemo1"));
    DBMemo1->setMaximumHeight(80);
    // Tab would otherwise insert a tab character in the memo and hold the keyboard user there.
    DBMemo1->setTabChangesFocus(true);
    rotulo(sl("Observações"), DBMemo1, 6, 0);
    g->addWidget(DBMemo1, 6, 1, 1, 4);

    pnlTransferencia = new QWidget(this);
    pnlTransferencia->setObjectName(sl("pnlTransferencia"));
    auto* t = new QGridLayout(pnlTransferencia);
    t->setContentsMargins(0, 0, 0, 0);
    cbTransConta = new QCheckBox(sl("Utiliza transferência entre contas"), pnlTransferencia);
    cbTransConta->setObjectName(sl("cbTransConta"));
    t->addWidget(cbTransConta, 0, 0, 1, 3, Qt::AlignLeft);
    edtOrigem = new QLineEdit(pnlTransferencia);
    edtOrigem->setObjectName(sl("edtOrigem"));
    edtDestino = new QLineEdit(pnlTransferencia);
    edtDestino->setObjectName(sl("edtDestino"));
    btnOrigem = botaoLiberapg(pnlTransferencia, "btnOrigem", sl("..."), sl("Escolher o banco de origem"));
    btnDestino = botaoLiberapg(pnlTransferencia, "btnDestino", sl("..."), sl("Escolher o banco de destino"));
    auto* lo = new QLabel(sl("Banco Origem"), pnlTransferencia);
    lo->setBuddy(edtOrigem);
    auto* ld = new QLabel(sl("Banco Destino"), pnlTransferencia);
    ld->setBuddy(edtDestino);
    t->addWidget(lo, 1, 0);
    t->addWidget(edtOrigem, 1, 1);
    t->addWidget(btnOrigem, 1, 2);
    t->addWidget(ld, 2, 0);
    t->addWidget(edtDestino, 2, 1);
    t->addWidget(btnDestino, 2, 2);
    v->addWidget(pnlTransferencia);

    // The panel receives a function instead of a date, so it gets the settlement date as typed at
    // the moment it asks. A blank DBEdit3 yields a null date.
    pnlCambio = new PainelCambioLiberapg(this, [this] { return dataDe(DBEdit3).date(); });
    v->addWidget(pnlCambio);

    auto* botoes = new QHBoxLayout;
    btcheque = new QPushButton(sl("&Imprime Cheque"), this);
    btcheque->setObjectName(sl("btcheque"));
    BitBtn1 = new QPushButton(sl("&Sim"), this);
    BitBtn1->setObjectName(sl("BitBtn1"));
    BitBtn2 = new QPushButton(sl("&Não"), this);
    BitBtn2->setObjectName(sl("BitBtn2"));
    // Keeps Enter in a field from confirming, cancelling or printing by accident.
    for (QPushButton* b : {btcheque, BitBtn1, BitBtn2}) b->setAutoDefault(false);
    botoes->addWidget(btcheque);
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);

    ui_common::conectaSaida(DbEdit1, this, [this] { DbEdit1Exit(); });
    ui_common::conectaSaida(DBEdit4, this, [this] { DBEdit4Exit(); });
    ui_common::conectaSaida(DBValorPg, this, [this] { DBValorPgExit(); }, ui_common::FormatoNaSaida::AntesDoTratador);
    ui::conecta(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // Only the mask's separators remain after the clear; dataDe reads them as an invalid date,
    // which verifica takes as no conciliation.
    ui::conecta(SpeedButton17, &QToolButton::clicked, this, [this] { DBEdit9->clear(); });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::conecta(btnOrigem, &QToolButton::clicked, this, [this] { btnOrigemClick(); });
    ui::conecta(btnDestino, &QToolButton::clicked, this, [this] { btnDestinoClick(); });
    ui::conecta(cbTransConta, &QCheckBox::clicked, this, [this] { cbTransContaClick(); });
    ui::conecta(btcheque, &QPushButton::clicked, this, [this] { btchequeClick(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    ui::conecta(pnlCambio->btnCalculaBaixa, &QPushButton::clicked, this, [this] { btnCalculaBaixaClick(); });

    // FormCreate.
    db::Database db = core::database();
    // Read once per dialog: a change to these settings shows up only in a dialog created
    // afterwards.
    m_config = LeConfiguracaoLiberapg(db);
    core::TDatam_Ger& dm = core::datamGer();
    m_multiplasMoedas = dm.LeParametroLogico(sl("MultiplasMoedas"));
    m_verificaDuplicidade = dm.LeParametroLogico(sl("VerificarDuplicidadeCPR"));
    pnlCambio->setVisible(m_multiplasMoedas);
    CompletaTiposDocLiberapg(DbEdit1);
    ui_common::ConfiguraComponentes(this);
    ui_common::AplicaRegrasTela(this);
}

// Copies the codes at the time of the call. When the lookup is absent or closed the completer is
// just empty, and the field still accepts free text. The completer is owned by the field.
void CompletaTiposDocLiberapg(QLineEdit* e)
{
    QStringList tipos;
    if (db::RecordSet* tdoc = core::datamGer().lookup(sl("TDoc")); tdoc && tdoc->isActive())
        for (int i = 0; i < tdoc->recordCount(); ++i) tipos << tdoc->valueAt(i, sl("Codigo")).toString();
    auto* completa = new QCompleter(tipos, e);
    completa->setCaseSensitivity(Qt::CaseInsensitive);
    e->setCompleter(completa);
}

// Creates the field as a child of the dialog. Tag 547 also sets the date mask; with it text() of a
// blank field returns "//", so emptiness must be tested through dataDe and not with isEmpty. Tag 0
// sets no property.
QLineEdit* TForm_Liberapg::campo(const char* nome, int tag)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(sl(nome));
    if (tag) e->setProperty("tag", tag);
    if (tag == 547) e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

// Clears the previous outcome first, so a failed preparation and a cancelled dialog both return
// the default one; grava alone fills it in. No recarrega is passed, which leaves reloading the
// record to the opener.
DesfechoBaixaCPR TForm_Liberapg::inicia(int modo, const BaixaEmCursoCPR& baixa)
{
    EntradaLiberapg e;
    e.cprIdent = baixa.cprIdent;
    e.lidos = baixa.lidos;
    e.opcaoDataBase = true;
    e.dataBaseMarcada = baixa.dataBase.has_value();
    if (baixa.dataBase) e.dataBase = *baixa.dataBase;
    m_desfecho = {};
    if (!prepara(modo, e)) return m_desfecho;
    exec();
    return m_desfecho;
}

// Also returns false when the exchange quote is refused. By then some fields are already filled,
// so after false the dialog must not be shown.
bool TForm_Liberapg::prepara(int modo, const EntradaLiberapg& entrada)
{
    m_entrada = entrada;
    m_modo = modo;
    db::Database db = core::database();
    std::optional<CPRLiberapg> r = LeCPRLiberapg(db, entrada.cprIdent);
    if (!r) return false;
    m_cpr = *r;
    // Values read when the record went into edit take precedence over a fresh read: grava hands
    // them to the save, and a save turned down is reported as a change by another user.
    m_lidos = entrada.lidos.isEmpty() ? LeCPR(db, entrada.cprIdent) : entrada.lidos;
    // Transfers only for records of the expense-invoice entry type.
    const bool transfere = m_config.transConta && !m_config.lanIpi.isEmpty() && m_cpr.tipolan == m_config.lanIpi;
    // The test for an empty lanIpi keeps a record without a tipolan from matching an unset
    // configuration. Hiding the panel also makes transferencia() answer false, whatever the state
    // of its check box.
    pnlTransferencia->setVisible(transfere);
    // 1. No account of its own for a transfer record.
    const bool contaPropria = m_cpr.tipolan != QLatin1String("TRANSF");
    // A "TRANSF" record keeps its account visible but it can be neither typed nor picked.
    DBEdit4->setEnabled(contaPropria);
    SpeedButton1->setEnabled(contaPropria);
    // 2. The new payment with the screen's defaults.
    const QString perfil = core::datamGer().instalacao();
    DBMemo1->setPlainText(m_cpr.obs);
    if (!m_cpr.pagar() && !TemAjusteLiberapg(perfil, DiferencaLiberapg::SemConciliacaoPadrao))
        DBEdit9->setText(textoDataLiberapg(m_cpr.dtProgr));
    // 3. The exchange rate of a foreign record paid in reais; a refused
    // quote cancels the settlement.
    m_taxa = 1;
    // With MultiplasMoedas on, this is skipped and m_taxa stays 1, as the currency panel does the
    // conversion. It also stays 1 when ref.consulta is false.
    if (!m_multiplasMoedas && MoedasDiferentes(m_cpr.moeda, sl("R$"))) {
        const ReferenciaCambioUnico ref =
            ReferenciaCambioMoedaUnica(entrada.dataBaseMarcada, entrada.dataBase, core::systemClock().now().date());
        if (ref.consulta) {
            const std::optional<double> taxa = TaxaDaCotacao(core::GetValorMoeda(m_cpr.moeda, true, ref.data));
            if (!taxa) {
                // The message about the alternative is given only when the calling screen offers
                // the base-date option; otherwise the refusal ends here without this warning.
                if (entrada.opcaoDataBase) ui::warning(sl(MensagemBaixaAlternativa));
                return false;
            }
            // With a valorAtu of 100 and a rate of 5.25, DBValorPg opens at 525,00 while DBEdit6
            // still shows 100,00 in the record's own currency.
            m_taxa = *taxa;
        }
    }
    // 4. Defaults.
    mostraValor(DBValorPg, Currency::fromDouble(m_cpr.valorAtu.toDouble() * m_taxa));
    DBEdit4->setText(TemAjusteLiberapg(perfil, DiferencaLiberapg::ContaVazia) ? QString() : m_cpr.portador);
    DBEdit3->setText(textoDataLiberapg(m_cpr.dtProgr));
    DBText1->setText(DescricaoDaConta(db, DBEdit4->text()));
    geraj->setChecked(m_config.geraJuros);
    mostraValor(DBEdit6, m_cpr.valorAtu);
    DBEdit8->setText(m_cpr.moeda);
    mostraValor(DBEdit7, Currency());
    // 5. The interest panel in mode 1.
    pnlJuros->setVisible(modo == 1);
    m_rotuloJuros->setVisible(modo == 1);
    btcheque->setEnabled(m_cpr.pagar());
    ui_common::DesabilitaMinimizar(this);
    return true;
}

// Qt sends this event again when a hidden or minimised window comes back. The flag limits the
// focus change and the start of the currency panel to the first time, so neither disturbs what the
// user has typed.
void TForm_Liberapg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    DbEdit1->setFocus();
    if (m_multiplasMoedas) pnlCambio->inicia();
}

void TForm_Liberapg::closeEvent(QCloseEvent* e)
{
    // Nothing is written before the confirm: closing leaves the record and
    // its payments as they were.
    QDialog::closeEvent(e);
}

void TForm_Liberapg::mostraValor(QLineEdit* e, Currency v) { e->setText(v.rounded(2).toBr(2)); }

// Tries the Brazilian notation first, then the plain one. Text that neither accepts counts as 0,
// which verifica refuses when the record has an original value.
Currency TForm_Liberapg::valorDigitado() const
{
    const QString t = DBValorPg->text().trimmed();
    return Currency::parseBr(t).value_or(Currency::parse(t).value_or(Currency()));
}

// Text that cannot be read counts as 0, and verifica then does not ask about paying interest.
Currency TForm_Liberapg::jurosDigitados() const
{
    const QString t = DBEdit7->text().trimmed();
    return Currency::parseBr(t).value_or(Currency::parse(t).value_or(Currency()));
}

// Gives midnight of the typed day, or an invalid QDateTime for a blank or impossible date such as
// 31/02/2024. verifica refuses an invalid settlement date but accepts an invalid conciliation date
// as absent.
QDateTime TForm_Liberapg::dataDe(const QLineEdit* e) const
{
    const QDate d = QDate::fromString(e->text().trimmed(), kFormatoDataLiberapg);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

// isVisible is also false while the dialog itself is not on screen, so this answer is meaningful
// only once it is shown; prepara cannot rely on it.
bool TForm_Liberapg::transferencia() const { return pnlTransferencia->isVisible() && cbTransConta->isChecked(); }

// Recalculates the interest field, in mode 1 only. With MultiplasMoedas, outside a transfer and
// for records not of type lanIpi, each run overwrites the field, using rate 1. In the other cases
// only leaving the value does so, using m_taxa, so interest typed by hand survives leaving the
// document type or the account.
void TForm_Liberapg::RegraJuros(bool aoSairValor)
{
    if (m_modo != 1) return;
    const bool porConta = m_multiplasMoedas && !transferencia() && m_cpr.tipolan != m_config.lanIpi;
    if (porConta) {
        mostraValor(DBEdit7, JurosLiberapg(geraj->isChecked(), valorDigitado(), m_cpr.valorAtu, 1));
    } else if (aoSairValor) {
        mostraValor(DBEdit7, JurosLiberapg(geraj->isChecked(), valorDigitado(), m_cpr.valorAtu, m_taxa));
    }
}

void TForm_Liberapg::DbEdit1Exit()
{
    // Cheque numbering: the number taken at once, whatever follows.
    if (m_cpr.pagar() && !m_chequeNumerado &&
        DbEdit1->text().trimmed().compare(QLatin1String("CH"), Qt::CaseInsensitive) == 0) {
        // Replaces whatever DBEdit2 holds. The flag is never cleared in this dialog, so leaving
        // the field again with "CH" does not use up a second cheque number.
        db::Database db = core::database();
        DBEdit2->setText(QString::number(ProximoChequeLiberapg(db)));
        m_chequeNumerado = true;
    }
    RegraJuros(false);
}

void TForm_Liberapg::Button4Click() { DBEdit2->setText(QString::number(core::ProximoNumero(core::database(), sl("CPR")))); }

void TForm_Liberapg::SpeedButton1Click()
{
    // Setting the text from code does not count as leaving the field, so the exit handler is
    // called by hand to refresh the description, the interest and the currency label.
    DBEdit4->setText(ui_common::Form_entrFin().IniciaBanAtivo(DBEdit4->text()));
    DBEdit4Exit();
}

// The description is cleared first so that a refused code is not left beside the previous
// account's name. An empty code passes here, letting the user move on; verifica requires the
// account later.
void TForm_Liberapg::DBEdit4Exit()
{
    const QString codigo = DBEdit4->text().trimmed();
    DBText1->clear();
    if (!codigo.isEmpty()) {
        if (ui_common::Form_entrFin().askBan(codigo, false).isEmpty()) {
            // Back to the field, and out before the interest and the label are worked out for an
            // account that was not accepted.
            DBEdit4->setFocus();
            return;
        }
        DBText1->setText(DescricaoDaConta(core::database(), codigo));
    }
    if (m_multiplasMoedas && !transferencia()) {
        RegraJuros(false);
        lblBanco->setText(sl("Banco ............................ ") + MoedaDaConta(core::database(), codigo));
    }
}

void TForm_Liberapg::DBValorPgExit() { RegraJuros(true); }

void TForm_Liberapg::btnOrigemClick() { edtOrigem->setText(ui_common::Form_entrFin().IniciaBan(edtOrigem->text())); }

void TForm_Liberapg::btnDestinoClick() { edtDestino->setText(ui_common::Form_entrFin().IniciaBanAtivo(edtDestino->text())); }

// Swaps the single account for the origin and destination pair. The account is emptied as well as
// hidden because verifica copies DBEdit4 into the payment even for a transfer; after unticking,
// the user has to choose it again.
void TForm_Liberapg::cbTransContaClick()
{
    const bool marcado = cbTransConta->isChecked();
    // The list type is spelled out because the pointers are of different widget classes and could
    // not be deduced to one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblBanco, DBEdit4, SpeedButton1, DBText1}) w->setVisible(!marcado);
    if (marcado) {
        DBEdit4->clear();
        DBText1->clear();
    }
}

// Repeats the test behind the button's enabled state, as the handler is public and can be called
// directly. The cheque is filled from what is typed now, not from a saved payment.
void TForm_Liberapg::btchequeClick()
{
    if (!m_cpr.pagar()) return;
    QWidget* w = ui_common::createScreen(sl("TForm_cheque"), this);
    auto* cheque = qobject_cast<TForm_cheque*>(w);
    if (!cheque) {
        // Covers both a screen of another class and a null result, for which delete does nothing.
        delete w;
        return;
    }
    db::Database db = core::database();
    // The value with two decimals and a point, as the cheque dialog shows it.
    cheque->preenche(RazaoFornecedorLiberapg(db, m_cpr.cliente), valorDigitado().rounded(2), dataDe(DBEdit3).date(),
                     m_cpr.autoriz);
    cheque->exec();
    // The parent would free it only when this dialog is destroyed, so without the delete each
    // print would leave one more cheque dialog behind.
    delete cheque;
}

void TForm_Liberapg::BitBtn2Click() { reject(); }

QString TForm_Liberapg::moedaDaContaEscolhida() const
{
    return MoedaPagamentoLiberapg(MoedaDaConta(core::database(), DBEdit4->text().trimmed()), m_cpr, true);
}

void TForm_Liberapg::btnCalculaBaixaClick()
{
    // Only informs: the message is worked out from the fields and the panel as they stand, and no
    // field is changed.
    db::Database db = core::database();
    ui::information(MensagemValorBaixaCambio(db, valorDigitado(), jurosDigitados(), m_cpr.moeda, moedaDaContaEscolhida(),
                                             pnlCambio->cambio()));
}

void TForm_Liberapg::BitBtn1Click()
{
    DigitadoLiberapg d;
    bool pagaJuros = false;
    // On a refusal d may be only partly filled and is dropped; the next click starts from an empty
    // one. A true answer also leaves the settlement kind in m_tipoBaixa, which grava reads.
    if (!verifica(d, pagaJuros)) return;
    grava(d, pagaJuros);
}

namespace {

// For TelaLiberapg the dialog alone; "inicia(<modo>)" prepares it on the
// current record of the payables/receivables screen.
QWidget* criaTelaLiberapg(QWidget* pai, const ui_common::ScreenRequest& r)
{
    auto* w = new TForm_Liberapg(pai);
    // Without an entry the dialog is returned unprepared, and the caller must go through inicia
    // before it can be used.
    if (r.entry.trimmed().isEmpty()) return w;
    TForm_cpr* tela = qobject_cast<TForm_cpr*>(pai);
    if (!tela) tela = TForm_cpr::aberta();
    if (!tela || !tela->cpr().isActive() || tela->cpr().isEmpty()) {
        // Nothing to settle without a current record. The dialog is deleted here because a null
        // result gives the caller nothing to free, and the parent would hold it.
        delete w;
        return nullptr;
    }
    EntradaLiberapg e;
    e.cprIdent = tela->cpr().value(sl("Cpr_ident")).toInt();
    // The callback may run after the payables screen has been closed; the QPointer is then null
    // and the reload is skipped.
    QPointer<TForm_cpr> guarda(tela);
    e.recarrega = [guarda](int ident) {
        if (guarda) guarda->ProcuraNovamente(ident);
    };
    bool ok = false;
    const int modo = r.argument().toInt(&ok);
    // An argument that is not a number falls back to mode 1, while "inicia(2)" prepares mode 2
    // with the interest panel hidden.
    if (!w->prepara(ok ? modo : 1, e)) {
        delete w;
        return nullptr;
    }
    return w;
}

} // namespace

// Has to run before the screen is requested by this name.
void registraTelaLiberapg() { ui_common::registerScreen(sl("TForm_Liberapg"), criaTelaLiberapg); }

} // namespace lavrix::payables
