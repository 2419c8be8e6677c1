/*
 * Builds the filter form for contract billing and reads it into a CriteriosFatCont. Much of the
 * code keeps dependent options consistent: the guaranteed-minimum mode, one entry per process and
 * the tick-all box switch other boxes on, off or locked. Handlers mostly listen to clicked, which
 * fires for the user but not for setChecked, so changes made by code do not set off further
 * handlers. The signals tell the owner about choices that affect it after the form has been
 * updated.
 */
#include "billing/screens/panels/painelfiltrosfatcont.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Hands back the pointer with its own type, so creating, naming and storing a widget fit in one
// statement.
template <class W>
W* filtroNomeado(W* w, const char* nome)
{
    w->setObjectName(s(nome));
    return w;
}

QCheckBox* filtroCaixa(const char* nome, const QString& legenda)
{
    return filtroNomeado(new QCheckBox(legenda), nome);
}

// An edit with its picker button beside it.
QWidget* filtroComSeletor(QLineEdit* edit, QToolButton*& botao, const char* nomeBotao)
{
    // The wrapper widget lets edit and button share one field cell of the form layout. Its margins
    // are zero so that it lines up with rows holding a bare edit.
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    // The button is returned through the reference parameter so that the constructor can connect
    // it afterwards.
    botao = filtroNomeado(new QToolButton, nomeBotao);
    botao->setText(s("..."));
    h->addWidget(edit);
    h->addWidget(botao);
    return linha;
}

// The mask accepts digits and keeps the slashes, so an empty field reads as "//" and not as an
// empty string.
QLineEdit* filtroData(const char* nome)
{
    auto* e = filtroNomeado(new QLineEdit, nome);
    e->setInputMask(s("99/99/9999;_"));
    return e;
}

} // namespace

// Widgets are created first, then the starting state of the dependent options is set, and the
// signals are connected last. Setting defaults therefore triggers no handler.
PainelFiltrosFatCont::PainelFiltrosFatCont(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(s("PainelFiltros"));
    auto* v = new QVBoxLayout(this);

    auto* periodo = new QFormLayout;
    MaskEdit1 = filtroData("MaskEdit1");
    MaskEdit2 = filtroData("MaskEdit2");
    edtMesAno = filtroNomeado(new QLineEdit, "edtMesAno");
    edtMesAno->setInputMask(s("99/9999;_"));
    lblInicio = filtroNomeado(new QLabel(s("Início")), "lblInicio");
    lblFim = filtroNomeado(new QLabel(s("Fim")), "lblFim");
    periodo->addRow(lblInicio, MaskEdit1);
    periodo->addRow(lblFim, MaskEdit2);
    // The label is kept in a member because it has to be hidden and shown together with its edit.
    rotuloMesAno = filtroNomeado(new QLabel(s("Mês/Ano")), "lblMesAno");
    periodo->addRow(rotuloMesAno, edtMesAno);
    // The month row belongs to the guaranteed-minimum mode; fatMinimoClick swaps it with the
    // period rows.
    rotuloMesAno->hide();
    edtMesAno->hide();
    v->addLayout(periodo);

    FatAtivos = filtroCaixa("FatAtivos", s("Proj/Processos Ativos"));
    FatNovos = filtroCaixa("FatNovos", s("Proj/Processos Novos"));
    FatEncerrados = filtroCaixa("FatEncerrados", s("Proj/Processos Encerrados"));
    FatCond = filtroCaixa("FatCond", s("Proj/Processos conforme condições"));
    FatLitis = filtroCaixa("FatLitis", s("Proj/Processos LitisConsórcio"));
    cbFatMinimo = filtroCaixa("cbFatMinimo", s("Faturamento Mínimo Garantido"));
    cbx_MarcarTodos = filtroCaixa("cbx_MarcarTodos", s("Marcar todos"));
    for (QCheckBox* c : {FatAtivos, FatNovos, FatEncerrados, FatCond, FatLitis, cbFatMinimo, cbx_MarcarTodos})
        v->addWidget(c);

    auto* filtros = new QFormLayout;
    // The picker buttons are needed just for the connections below, so they stay local and are not
    // members.
    QToolButton* btnCliente = nullptr;
    QToolButton* btnConta = nullptr;
    QToolButton* btnPasta = nullptr;
    QToolButton* btnSetor = nullptr;
    QToolButton* btnContrato = nullptr;
    Edit1 = filtroNomeado(new QLineEdit, "Edit1");
    Edit2 = filtroNomeado(new QLineEdit, "Edit2");
    Edit3 = filtroNomeado(new QLineEdit, "Edit3");
    Edit4 = filtroNomeado(new QLineEdit, "Edit4");
    EdtContrato = filtroNomeado(new QLineEdit, "EdtContrato");
    cbx_TipoPesquisaCliente = filtroNomeado(new QComboBox, "cbx_TipoPesquisaCliente");
    // criterios recognises the exact match by index 1, so the order of these two entries matters.
    cbx_TipoPesquisaCliente->addItems({s("Inicia com"), s("Igual")});
    filtros->addRow(s("Cliente"), filtroComSeletor(Edit1, btnCliente, "btnCliente"));
    filtros->addRow(QString(), cbx_TipoPesquisaCliente);
    filtros->addRow(s("Conta Cliente"), filtroComSeletor(Edit2, btnConta, "btnConta"));
    auto* Label1 = filtroNomeado(new QLabel(s("Pasta")), "Label1");
    filtros->addRow(Label1, filtroComSeletor(Edit3, btnPasta, "btnPasta"));
    filtros->addRow(s("Setor de Custo"), filtroComSeletor(Edit4, btnSetor, "btnSetor"));
    DblUnidade = filtroNomeado(new QComboBox, "DblUnidade");
    auto* linhaUnidade = new QWidget;
    auto* hu = new QHBoxLayout(linhaUnidade);
    hu->setContentsMargins(0, 0, 0, 0);
    btnLimpaUnidade = filtroNomeado(new QToolButton, "btnLimpaUnidade");
    btnLimpaUnidade->setText(s("X"));
    hu->addWidget(DblUnidade, 1);
    hu->addWidget(btnLimpaUnidade);
    filtros->addRow(s("Unidade"), linhaUnidade);
    filtros->addRow(s("Número do contrato"), filtroComSeletor(EdtContrato, btnContrato, "btnContrato"));
    v->addLayout(filtros);

    RadioStatus = filtroNomeado(new QGroupBox(s("Usar Status :")), "RadioStatus");
    auto* hs = new QHBoxLayout(RadioStatus);
    rbStatusPasta = filtroNomeado(new QRadioButton(s("Pasta")), "rbStatusPasta");
    rbStatusProcesso = filtroNomeado(new QRadioButton(s("Processo")), "rbStatusProcesso");
    rbStatusPasta->setChecked(true);
    hs->addWidget(rbStatusPasta);
    hs->addWidget(rbStatusProcesso);
    v->addWidget(RadioStatus);
    auto* caixaCli = new QGroupBox(s("Status Cliente:"));
    auto* hc = new QHBoxLayout(caixaCli);
    chkStatusCli = filtroCaixa("chkStatusCli", s("Ativo"));
    chkStatusCli->setChecked(true);
    hc->addWidget(chkStatusCli);
    v->addWidget(caixaCli);

    chbContaIdentificadora = filtroCaixa("chbContaIdentificadora", s("Agrupar por conta identificadora"));
    ck1processo = filtroCaixa("ck1processo", s("Gerar um lançamento por processo"));
    chkDetalharProcessos = filtroCaixa("chkDetalharProcessos", s("Detalhar processos"));
    btnAjudaDetalhar = filtroNomeado(new QToolButton, "btnAjudaDetalhar");
    btnAjudaDetalhar->setText(s("?"));
    CKPAstas = filtroCaixa("CKPAstas", s("Substituir Processo por pastas"));
    chbDescritivo = filtroCaixa("chbDescritivo", s("Exibir informações dos processos"));
    chbNumeroProprio = filtroCaixa("chbNumeroProprio", s("Exibir número próprio"));
    v->addWidget(chbContaIdentificadora);
    v->addWidget(ck1processo);
    auto* linhaDetalhe = new QHBoxLayout;
    linhaDetalhe->addWidget(chkDetalharProcessos);
    linhaDetalhe->addWidget(btnAjudaDetalhar);
    linhaDetalhe->addStretch();
    v->addLayout(linhaDetalhe);
    for (QCheckBox* c : {CKPAstas, chbDescritivo, chbNumeroProprio}) v->addWidget(c);
    v->addStretch();

    // Matches the state porProcessoClick produces while the one-per-process box is unticked: no
    // detail option and no help button.
    chkDetalharProcessos->setEnabled(false);
    btnAjudaDetalhar->hide();
    // Enabled through FatCond, which starts unticked.
    CKPAstas->setEnabled(false);

    ui::conecta(btnCliente, &QToolButton::clicked, this,
                [this] { Edit1->setText(ui_common::escolheCodigo(s("Iniciacli"), Edit1->text())); });
    // The account and folder pickers also receive the client typed in Edit1.
    ui::conecta(btnConta, &QToolButton::clicked, this,
                [this] { Edit2->setText(ui_common::escolheCodigo(s("IniciaCon"), Edit2->text(), Edit1->text())); });
    ui::conecta(btnPasta, &QToolButton::clicked, this,
                [this] { Edit3->setText(ui_common::escolheCodigo(s("IniciaPasta"), Edit3->text(), Edit1->text())); });
    ui::conecta(btnSetor, &QToolButton::clicked, this,
                [this] { Edit4->setText(ui_common::escolheCodigo(s("IniciaSet"), Edit4->text())); });
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        // Without a choice the optional is empty and the contract number stays as it was.
        if (const auto c = ui_common::escolheContrato(Edit1->text(), EdtContrato->text(), false)) EdtContrato->setText(*c);
    });
    // Index 0 is the blank entry that carregaUnidades puts first.
    ui::conecta(btnLimpaUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    ui::conecta(ck1processo, &QCheckBox::clicked, this, [this] { porProcessoClick(); });
    // Shares the handler of ck1processo, which reads that box and not this one. A click here
    // therefore also unticks the detail option and emits porProcessoClicado.
    ui::conecta(CKPAstas, &QCheckBox::clicked, this, [this] { porProcessoClick(); });
    // Uses toggled, not clicked, because FatCond is also changed by code in marcarTodosClick,
    // fatMinimoClick and preencheCentral, and this box has to follow those changes too.
    ui::conecta(FatCond, &QCheckBox::toggled, this, [this](bool on) { CKPAstas->setEnabled(on); });
    ui::conecta(chbContaIdentificadora, &QCheckBox::clicked, this, [this] { emit contaIdentificadoraClicada(); });
    ui::conecta(cbx_MarcarTodos, &QCheckBox::clicked, this, [this](bool on) { marcarTodosClick(on); });
    ui::conecta(btnAjudaDetalhar, &QToolButton::clicked, this, [this] { ajudaDetalharClick(); });
    // The form is rearranged before the signal goes out, so a receiver that calls criterios sees
    // the finished state.
    ui::conecta(cbFatMinimo, &QCheckBox::clicked, this, [this] {
        fatMinimoClick();
        emit fatMinimoClicado();
    });
}

// The guaranteed-minimum mode: the month instead of the period, the active
// and closed groups fixed, every other group and display option off and
// locked, active clients only, the process status.
void PainelFiltrosFatCont::fatMinimoClick()
{
    // The box has already changed when clicked arrives, so this is the new mode. The handler runs
    // both on entering and on leaving it, and most lines use the flag to cover both directions.
    const bool minimo = cbFatMinimo->isChecked();
    // setChecked does not emit clicked, so marcarTodosClick does not run and the caption has to be
    // reset by hand.
    cbx_MarcarTodos->setChecked(false);
    cbx_MarcarTodos->setText(s("Marcar todos"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblInicio, MaskEdit1, lblFim, MaskEdit2}) w->setVisible(!minimo);
    rotuloMesAno->setVisible(minimo);
    edtMesAno->setVisible(minimo);
    // On leaving the mode both groups are unticked; selections made before entering it are not
    // restored.
    FatAtivos->setChecked(minimo);
    FatEncerrados->setChecked(minimo);
    // Cleared in both directions, so these options come back unlocked but empty after the mode
    // ends.
    for (QCheckBox* c : {FatNovos, FatCond, FatLitis, chbContaIdentificadora, chbNumeroProprio, chbDescritivo, ck1processo, CKPAstas})
        c->setChecked(false);
    for (QCheckBox* c : {FatAtivos, FatEncerrados, FatNovos, FatCond, FatLitis, chbContaIdentificadora, chbNumeroProprio,
                         chbDescritivo, ck1processo, cbx_MarcarTodos})
        c->setEnabled(!minimo);
    // "Substituir Processo por pastas" follows its group, "Detalhar processos" its box.
    CKPAstas->setEnabled(false);
    chkDetalharProcessos->setChecked(false);
    chkDetalharProcessos->setEnabled(false);
    btnAjudaDetalhar->hide();
    // Ticked again on every switch but left enabled, unlike the locked options above.
    chkStatusCli->setChecked(true);
    chkStatusCli->setEnabled(true);
    (minimo ? rbStatusProcesso : rbStatusPasta)->setChecked(true);
    // The two radio buttons exclude each other, so setting one clears the other. The group is
    // locked in the mode, with the process status chosen.
    RadioStatus->setEnabled(!minimo);
    (minimo ? edtMesAno : MaskEdit1)->setFocus();
}

// One entry per process excludes the grouping and process information options: they are unticked
// and locked while it is on. Turning it off unlocks them without ticking them again. The detail
// option works the other way round and is available just while it is on.
void PainelFiltrosFatCont::porProcessoClick()
{
    const bool um = ck1processo->isChecked();
    for (QCheckBox* c : {chbDescritivo, chbNumeroProprio, chbContaIdentificadora}) {
        if (um) c->setChecked(false);
        c->setEnabled(!um);
    }
    // Unticked on each run, so a lock never leaves a hidden choice that criterios would still
    // report.
    chkDetalharProcessos->setChecked(false);
    chkDetalharProcessos->setEnabled(um);
    btnAjudaDetalhar->setVisible(um);
    emit porProcessoClicado();
}

// Sets the five process groups and the account grouping to the same state. The guaranteed-minimum
// box is left out because it is a mode of its own.
void PainelFiltrosFatCont::marcarTodosClick(bool marcado)
{
    for (QCheckBox* c : {FatAtivos, FatNovos, FatEncerrados, FatCond, FatLitis, chbContaIdentificadora})
        c->setChecked(marcado);
    // The caption names what the next click will do.
    cbx_MarcarTodos->setText(marcado ? s("Desmarcar todos") : s("Marcar todos"));
    // setChecked on the grouping box emits no clicked, so its signal is sent from here to keep the
    // owner informed.
    emit contaIdentificadoraClicada();
}

void PainelFiltrosFatCont::ajudaDetalharClick()
{
    ui::information(s("Para o funcionamento desta opção, o contrato deverá estar devidamente configurado em: \n"
                      "Faturamento >> Faturamento por Projetos.\n"
                      "Na opção \"Imprimir na Nota Fiscal\", habilite os campos \"Sim\" referentes a projetos."));
}

// The first entry is blank with an empty code and stands for no unit filter. A unit without a
// description shows its code: ("02", "") appears as "02". Clearing first makes it possible to load
// the list again without duplicates.
void PainelFiltrosFatCont::carregaUnidades(const QList<QPair<QString, QString>>& unidades)
{
    DblUnidade->clear();
    DblUnidade->addItem(QString(), QString());
    for (const auto& u : unidades) DblUnidade->addItem(u.second.isEmpty() ? u.first : u.second, u.first);
}

void PainelFiltrosFatCont::selecionaUnidade(const QString& codigo)
{
    const int i = DblUnidade->findData(codigo);
    // findData returns -1 for a code that is not in the list, and the blank entry is used then.
    // The units have to be loaded before this call.
    DblUnidade->setCurrentIndex(i < 0 ? 0 : i);
}

// Reads the form without validating it. Month and period are both copied whatever the mode,
// including fields that are hidden, so the reader has to check fatMinimo to know which one
// applies. Dates stay masked text, where an empty period field is "//" and an empty month is "/".
// The boxes chbDescritivo and chbNumeroProprio are not part of the result.
CriteriosFatCont PainelFiltrosFatCont::criterios() const
{
    CriteriosFatCont c;
    c.fatAtivos = FatAtivos->isChecked();
    c.fatNovos = FatNovos->isChecked();
    c.fatEncerrados = FatEncerrados->isChecked();
    c.fatCond = FatCond->isChecked();
    c.fatLitis = FatLitis->isChecked();
    c.fatMinimo = cbFatMinimo->isChecked();
    c.mesAno = edtMesAno->text();
    c.cliente = Edit1->text().trimmed();
    // Index 1 is "Igual"; index 0 asks for names starting with the text.
    c.clienteIgual = cbx_TipoPesquisaCliente->currentIndex() == 1;
    c.conta = Edit2->text().trimmed();
    c.pasta = Edit3->text().trimmed();
    c.setor = Edit4->text().trimmed();
    // The item data holds the unit code, empty for the blank entry, and not the description shown.
    c.unidade = DblUnidade->currentData().toString();
    c.contrato = EdtContrato->text().trimmed();
    c.statusProcesso = rbStatusProcesso->isChecked();
    c.somenteClientesAtivos = chkStatusCli->isChecked();
    c.contaIdentificadora = chbContaIdentificadora->isChecked();
    c.umPorProcesso = ck1processo->isChecked();
    c.detalharProcessos = chkDetalharProcessos->isChecked();
    c.substituirPorPastas = CKPAstas->isChecked();
    c.inicio = MaskEdit1->text();
    c.fim = MaskEdit2->text();
    return c;
}

// Fills client, contract and period from values given by the caller and ticks four of the five
// process groups; FatLitis keeps its state. The texts for the period have to fit the date mask.
void PainelFiltrosFatCont::preencheCentral(const QString& cliente, const QString& contrato, const QString& inicio,
                                           const QString& fim)
{
    Edit1->setText(cliente);
    EdtContrato->setText(contrato);
    MaskEdit1->setText(inicio);
    MaskEdit2->setText(fim);
    // Ticking FatCond emits toggled if it was off, which enables CKPAstas as a click by the user
    // would.
    for (QCheckBox* c : {FatAtivos, FatEncerrados, FatNovos, FatCond}) c->setChecked(true);
}

} // namespace lavrix::billing
