/*
 * Collects the filters and options of the bank account report and passes them to TRel_Ban1 for
 * preview or printing. The constructor builds the widgets in monta and then lets FormCreate apply
 * the configuration for the installation and the session's unit; callers may preset a mode and
 * values before the dialog is shown. Both report buttons go through ValidaFiltros, which takes a
 * snapshot of the controls with filtroAtual and stores it in m_filtro once it is accepted. The
 * bank field also drives the cash report option, so changing its text has side effects.
 */
#include "finance_reports/screens/trel_ban.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/data/extratobancario.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/reports/trel_ban1.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class W>
W* nomeadoBan(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLineEdit* dataBan(const char* nome)
{
    auto* e = nomeadoBan(new QLineEdit, nome);
    // With this mask an untouched field reads as the bare separators "//" and not as empty text,
    // so a test with isEmpty() does not detect a missing date.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setProperty("tag", ui_common::TagData);
    e->setMaximumWidth(100);
    return e;
}

QToolButton* lupaBan(const char* nome, const char* dica)
{
    auto* b = nomeadoBan(new QToolButton, nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(dica));
    return b;
}

QCheckBox* marcaBan(const char* nome, const char* texto)
{
    // Kept to its text, so that a click beside it is not taken for one on it.
    auto* c = nomeadoBan(new QCheckBox(QString::fromUtf8(texto)), nome);
    c->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return c;
}

// Enter moves to the next control and is swallowed.
class EnterProximoBan : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Covers the main key and the keypad one. Returning true stops the event, so Enter
            // neither reaches the line edit nor triggers a dialog button.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus();
                return true;
            }
        }
        return false;
    }
};

// An invalid date gives empty text, so a caller that passes no date leaves the field blank.
QString textoDataBan(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

TRel_ban::TRel_ban(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Rel_ban"));
    setWindowTitle(QStringLiteral("Relatório de Contas Bancárias"));
    setModal(true);
    // The widgets must exist before FormCreate, which uses their pointers straight away.
    monta();
    FormCreate();
}

void TRel_ban::monta()
{
    auto* v = new QVBoxLayout(this);
    v->addWidget(montaFiltros());
    v->addWidget(montaOpcoes());
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = nomeadoBan(new QPushButton(QString::fromUtf8(texto)), nome);
        // A push button in a dialog is auto-default unless told otherwise, and Enter could then
        // press one of them while the user is still filling in the filters.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    QPushButton* preview = botao("BitBtn4", "&Preview");
    QPushButton* imprime = botao("BitBtn1", "&Imprime");
    QPushButton* configura = botao("BitBtn3", "&Configura");
    QPushButton* cancela = botao("BitBtn2", "&Cancela");
    v->addLayout(botoes);
    ui::conecta(preview, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::conecta(imprime, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(configura, &QPushButton::clicked, this, [this] { configuraImpressora(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
    auto* enter = new EnterProximoBan(this);
    // Runs after both panels are in the layout, since only then are their fields descendants of
    // this dialog and found by findChildren. A line edit added after this point would not move on
    // with Enter.
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(enter);
}

QWidget* TRel_ban::montaFiltros()
{
    auto* painel = nomeadoBan(new QWidget, "pnlFiltros");
    auto* g = new QGridLayout(painel);
    auto* data = nomeadoBan(new QGroupBox(QStringLiteral("Data :")), "RadioGroup1");
    auto* hd = new QHBoxLayout(data);
    rbPagamento = nomeadoBan(new QRadioButton(QStringLiteral("Pagamento")), "rbPagamento");
    rbConciliacao = nomeadoBan(new QRadioButton(QStringLiteral("Conciliação")), "rbConciliacao");
    // One of the two has to be on from the start; filtroAtual reads just the other one and takes
    // its being off as a search by payment date.
    rbPagamento->setChecked(true);
    hd->addWidget(rbPagamento);
    hd->addWidget(rbConciliacao);
    auto* periodo = nomeadoBan(new QGroupBox(QStringLiteral(" Período :")), "GroupBox1");
    auto* hp = new QHBoxLayout(periodo);
    DataI = dataBan("DataI");
    DataF = dataBan("DataF");
    hp->addWidget(new QLabel(QStringLiteral("De :")));
    hp->addWidget(DataI);
    hp->addWidget(new QLabel(QStringLiteral("até")));
    hp->addWidget(DataF);
    g->addWidget(data, 0, 0, 1, 2);
    g->addWidget(periodo, 0, 2, 1, 2);

    int linha = 1;
    // Places label, field and button on the current grid row and moves linha on. It starts at 1,
    // below the date and period boxes, and after the four calls it is 5, the row the unit combo
    // uses. The optional lbl hands the label back for fields that may be hidden.
    const auto campo = [&](const char* rotulo, QLineEdit* e, QToolButton* b, QLabel** lbl = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(rotulo));
        if (lbl) *lbl = l;
        g->addWidget(l, linha, 0);
        g->addWidget(e, linha, 1, 1, 2);
        if (b) g->addWidget(b, linha, 3);
        ++linha;
    };
    Editcli = nomeadoBan(new QLineEdit, "Editcli");
    QToolButton* procbuton = lupaBan("procbuton", "Procura no Arquivo");
    campo("Cliente (CPF/CGC)", Editcli, procbuton);
    EditBan = nomeadoBan(new QLineEdit, "EditBan");
    EditBan->setStyleSheet(QStringLiteral("QLineEdit { background-color: #c0ffc0; }"));
    QToolButton* SpeedButton2 = lupaBan("SpeedButton2", "Procura no Arquivo");
    campo("Banco", EditBan, SpeedButton2);
    edtTipoDespesa = nomeadoBan(new QLineEdit, "edtTipoDespesa");
    btnTipoDespesa = lupaBan("btnTipoDespesa", "Procura no Arquivo");
    // The label is kept because FormCreate shows or hides it together with the field and its
    // button.
    campo("Tipo de Lançamento", edtTipoDespesa, btnTipoDespesa, &lblTipoDespesa);
    edtContrato = nomeadoBan(new QLineEdit, "edtContrato");
    QToolButton* btnContrato = lupaBan("btnContrato", "Procura no Arquivo");
    campo("Contrato", edtContrato, btnContrato);
    DblUnidade = nomeadoBan(new QComboBox, "DblUnidade");
    // The blank entry at index 0 stands for no unit. The clear button returns to it, and
    // filtroAtual reads its empty data as no unit filter.
    DblUnidade->addItem(QString(), QString());
    // The combo shows the second value of each pair and keeps the first as data, which is what the
    // filter and findData use. Without a connection only the blank entry is there.
    if (core::database().isValid())
        for (const auto& u : LeUnidades(core::database())) DblUnidade->addItem(u.second, u.first);
    SplUnidade = lupaBan("SplUnidade", "Limpa a unidade");
    SplUnidade->setText(QStringLiteral("X"));
    g->addWidget(new QLabel(QStringLiteral("Unidade")), linha, 0);
    g->addWidget(DblUnidade, linha, 1, 1, 2);
    g->addWidget(SplUnidade, linha, 3);

    ui::conecta(procbuton, &QToolButton::clicked, this, [this] { escolhe(QStringLiteral("Iniciacli"), Editcli); });
    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this] { escolhe(QStringLiteral("IniciaBan"), EditBan); });
    ui::conecta(btnTipoDespesa, &QToolButton::clicked, this, [this] { escolhe(QStringLiteral("IniciaLan"), edtTipoDespesa); });
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] { btnContratoClick(); });
    ui::conecta(SplUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    // EditBanChange uses cbCaixa, which is created later in montaOpcoes, so neither this text nor
    // the contract's may be set until monta has finished.
    ui::conecta(EditBan, &QLineEdit::textChanged, this, [this] { EditBanChange(); });
    // A change of contract repeats the check on the bank account, which also puts the cash option
    // back to that account's default and discards what the user had set there.
    ui::conecta(edtContrato, &QLineEdit::textChanged, this, [this] { EditBanChange(); });
    return painel;
}

QWidget* TRel_ban::montaOpcoes()
{
    auto* painel = nomeadoBan(new QGroupBox, "pnlOpcoes");
    auto* g = new QGridLayout(painel);
    Consbox = marcaBan("Consbox", "Consolidado");
    ConCliente = marcaBan("ConCliente", "Con. Cliente tb.");
    ConCliente->setToolTip(QStringLiteral("Emissão consolidada no caso de clientes diferentes"));
    // Starts disabled because it refines Consbox, which starts unticked; ConsboxClick enables it.
    ConCliente->setEnabled(false);
    cbSubtotais = marcaBan("cbSubtotais", "Informar subtotais");
    cbExcel = marcaBan("cbExcel", "Exportar o relatório para Excel");
    chbAgrupaCli = marcaBan("chbAgrupaCli", "Agrupar por Cliente/Tipo Lanc.");
    chbListaCli = marcaBan("chbListaCli", "Listagem por Cliente");
    cbCaixa = marcaBan("cbCaixa", "Relatório para caixa");
    // Stays hidden until EditBanChange finds that the account typed is a cash account.
    cbCaixa->setVisible(false);
    chkBoxFrenteVerso = marcaBan("chkBoxFrenteVerso", "Imprime Frente/Verso?");
    chkBoxFrenteVerso->setToolTip(QStringLiteral("Se a impressora disponibilizar esta opção, permite que o relatório seja impresso "
                                                 "utilizando a frente e o verso da folha"));
    cbUnidadeSdAnt = marcaBan("cbUnidadeSdAnt", "Considera filtro de unidade para cálculo do saldo anterior");
    cbArredonda = marcaBan("cbArredonda", "Utiliza arredondamento de valores");
    cbArredonda->setChecked(true);
    g->addWidget(Consbox, 0, 0);
    g->addWidget(ConCliente, 0, 1);
    g->addWidget(cbSubtotais, 1, 0);
    g->addWidget(cbExcel, 1, 1);
    g->addWidget(chbAgrupaCli, 2, 0);
    g->addWidget(chbListaCli, 2, 1);
    g->addWidget(cbCaixa, 3, 0);
    g->addWidget(chkBoxFrenteVerso, 3, 1);
    g->addWidget(cbUnidadeSdAnt, 4, 0, 1, 2);
    g->addWidget(cbArredonda, 5, 0, 1, 2);
    // toggled also fires when code changes the box, so the dependent controls stay in step without
    // a user click.
    ui::conecta(Consbox, &QCheckBox::toggled, this, [this] { ConsboxClick(); });
    ui::conecta(chbAgrupaCli, &QCheckBox::toggled, this, [this] { chbAgrupaCliClick(); });
    return painel;
}

// Applies the rules of the installation and the session to controls that already exist: which
// fields are shown, whether the unit may be changed, and the initial state of two options. It
// overrides the tick montaOpcoes gave cbArredonda.
void TRel_ban::FormCreate()
{
    const core::Session& s = core::session();
    m_config = configuracaoTelaBan(core::datamGer().instalacao(), s.allUnits, s.unit);
    edtTipoDespesa->clear();
    lblTipoDespesa->setVisible(m_config.mostraTipoDespesa);
    edtTipoDespesa->setVisible(m_config.mostraTipoDespesa);
    btnTipoDespesa->setVisible(m_config.mostraTipoDespesa);
    // When the unit is fixed the clear button is disabled too; otherwise it would be a way round
    // the locked combo.
    DblUnidade->setEnabled(m_config.unidadeLivre);
    SplUnidade->setEnabled(m_config.unidadeLivre);
    if (!m_config.unidadeInicial.isEmpty()) {
        const int i = DblUnidade->findData(m_config.unidadeInicial);
        // findData gives -1 for a code that is not in the list. The combo then stays on the blank
        // entry instead of losing its selection.
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    cbUnidadeSdAnt->setChecked(m_config.unidadeSdAnt);
    cbArredonda->setChecked(m_config.arredonda);
}

void TRel_ban::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it appears, so the flag limits the component setup to
    // the first one.
    if (m_configurado) return;
    m_configurado = true;
    ui_common::ConfiguraComponentes(this);
}

void TRel_ban::inicia(int modo) { m_modo = modo; }

// Presets the dialog for mode 1 from values the caller already has. Setting the account fires
// EditBanChange, so the cash option is decided at once, and a contract that is given repeats the
// check.
void TRel_ban::iniciaExtratoCentral(const QString& conta, const QDate& de, const QDate& ate, const QString& cliente,
                                    const QString& unidade, const QString& contrato)
{
    m_modo = 1;
    EditBan->setText(conta);
    DataI->setText(textoDataBan(de));
    DataF->setText(textoDataBan(ate));
    Editcli->setText(cliente);
    // A blank unit, or one the combo does not list, keeps the selection FormCreate made.
    if (!unidade.trimmed().isEmpty()) {
        const int i = DblUnidade->findData(unidade.trimmed());
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    if (!contrato.trimmed().isEmpty()) edtContrato->setText(contrato.trimmed());
}

// Consolidating and grouping by client exclude each other: ticking one disables the other here and
// in chbAgrupaCliClick. ConCliente is only disabled and keeps its tick, which is why filtroAtual
// checks both boxes.
void TRel_ban::ConsboxClick()
{
    ConCliente->setEnabled(Consbox->isChecked());
    chbAgrupaCli->setEnabled(!Consbox->isChecked());
}

void TRel_ban::chbAgrupaCliClick() { Consbox->setEnabled(!chbAgrupaCli->isChecked()); }

void TRel_ban::EditBanChange()
{
    // Hidden and unticked first, so that the early returns below leave the option off and no tick
    // survives from the previous account.
    cbCaixa->setVisible(false);
    cbCaixa->setChecked(false);
    if (!m_config.caixaPossivel || !core::database().isValid()) return;
    const std::optional<bool> caixa = LeContaCaixa(core::database(), EditBan->text());
    // No value means the text does not settle the question, as with a code still being typed, and
    // the option stays hidden.
    if (!caixa) return;
    // For a cash account the option appears already ticked, and the user may untick it. For
    // another account it stays hidden and off.
    cbCaixa->setVisible(*caixa);
    cbCaixa->setChecked(*caixa);
}

// Copies the state of the controls into a plain structure, so the report does not depend on the
// widgets. It neither checks nor stores anything; ValidaFiltros does both.
FiltroExtrato TRel_ban::filtroAtual() const
{
    FiltroExtrato f;
    f.modo = m_modo;
    f.conciliacao = rbConciliacao->isChecked();
    f.DataI = DataI->text();
    f.DataF = DataF->text();
    f.Editcli = Editcli->text().trimmed();
    f.EditBan = EditBan->text().trimmed();
    // A field hidden by the configuration counts as empty, so text set in it by code cannot filter
    // the report unseen.
    f.edtTipoDespesa = m_config.mostraTipoDespesa ? edtTipoDespesa->text().trimmed() : QString();
    f.edtContrato = edtContrato->text().trimmed();
    f.DblUnidade = DblUnidade->currentData().toString().trimmed();
    // The unit's description is filled only along with its code, so a report cannot name a unit it
    // was not filtered by.
    if (!f.DblUnidade.isEmpty()) f.textoUnidade = DblUnidade->currentText().trimmed();
    f.Consbox = Consbox->isChecked();
    // A tick left on the disabled box is ignored: with Consbox off the result is false even if
    // ConCliente is still ticked.
    f.ConCliente = f.Consbox && ConCliente->isChecked();
    f.cbSubtotais = cbSubtotais->isChecked();
    f.cbExcel = cbExcel->isChecked();
    f.chbAgrupaCli = chbAgrupaCli->isChecked();
    f.chbListaCli = chbListaCli->isChecked();
    f.relatorioCaixa = cbCaixa->isChecked();
    f.chkBoxFrenteVerso = chkBoxFrenteVerso->isChecked();
    f.cbUnidadeSdAnt = cbUnidadeSdAnt->isChecked();
    f.cbArredonda = cbArredonda->isChecked();
    f.impressora = m_impressora;
    f.instalacao = core::datamGer().instalacao();
    f.usuario = core::session().userCode;
    return f;
}

// Works on a local copy and replaces m_filtro on success alone, so after a refusal the last
// accepted filter is still there. The permitted accounts are read anew on each call, so a change
// in the user's accounts takes effect at the next click.
bool TRel_ban::ValidaFiltros()
{
    FiltroExtrato f = filtroAtual();
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& s = core::session();
    const ContasPermitidas contas =
        LeContasPermitidas(core::database(), dm.LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), s.unit, s.allUnits);
    const QString erro = ValidaFiltrosExtrato(f, contas);
    // An empty message means the filters are accepted. Whatever the error is, the focus goes to
    // the bank field.
    if (!erro.isEmpty()) {
        ui::error(erro);
        EditBan->setFocus();
        return false;
    }
    m_filtro = f;
    return true;
}

void TRel_ban::BitBtn4Click()
{
    // m_filtro may still hold an earlier run's filters, so the preview must not start after a
    // refusal.
    if (!ValidaFiltros()) return;
    TRel_Ban1::preview(this, m_filtro);
}

void TRel_ban::BitBtn1Click()
{
    if (!ValidaFiltros()) return;
    TRel_Ban1::imprime(this, m_filtro);
}

// The chosen printer is kept in this dialog and reaches the report through filtroAtual, so it
// applies from the next preview or print on. Cancelling keeps the previous choice, which is also
// preselected when the dialog is opened again.
void TRel_ban::configuraImpressora()
{
    QPrinter printer;
    if (!m_impressora.isEmpty()) printer.setPrinterName(m_impressora);
    QPrintDialog d(&printer, this);
    if (d.exec() == QDialog::Accepted) m_impressora = printer.printerName();
}

// Opens the selector named by operacao with the field's present text as the current choice and
// writes the answer back. For the bank field setText fires textChanged, so the cash option follows
// the picked account.
void TRel_ban::escolhe(const QString& operacao, QLineEdit* campo, const QString& argumento)
{
    ui_common::PedidoSeletor p;
    p.operacao = operacao;
    p.atual = campo->text();
    p.argumento = argumento;
    if (operacao == QLatin1String("IniciaBan")) {
        // A restricted user is offered the unit's accounts only.
        const core::Session& s = core::session();
        // Three conditions must hold: the restriction is switched on, the user is not cleared for
        // all units, and the session has a unit. Otherwise p.texto stays as it is and the selector
        // gets no unit.
        if (core::datamGer().LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")) && !s.allUnits && !s.unit.isEmpty())
            p.texto = s.unit;
    }
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // No answer means the selection was abandoned, and the field keeps its text.
    if (!r) return;
    campo->setText(*r);
    campo->setFocus();
}

void TRel_ban::btnContratoClick()
{
    // The parameter decides whether the selector is started with the operation for active
    // contracts or the general one.
    const bool ativos = core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato"));
    ui_common::PedidoSeletor p;
    p.operacao = ativos ? QStringLiteral("IniciaContratoAtivo") : QStringLiteral("IniciaContrato");
    p.atual = edtContrato->text();
    // The client typed in this dialog goes along as the argument, so it should be filled in before
    // the contract is looked up.
    p.argumento = Editcli->text().trimmed();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    if (!r) return;
    edtContrato->setText(*r);
}

} // namespace lavrix::finance_reports
