/*
 * Builds the search tab for bank slips and turns what is typed or chosen there into a
 * FiltroBoletos. Five methods each build one group box, store its widgets in members and wire
 * their signals; the constructor then resets the fields, which needs all groups in place. Three
 * registries filled while building drive the shared behaviour: m_periodos for the date pairs,
 * m_valores for the amounts and a ListaCodigos for each of the three code lists. Lookup buttons
 * and edited codes refresh the name labels beside them, and filtro reads both codes and labels
 * without changing anything. No search runs here.
 */
#include "bankslips/screens/painelpesquisaboletos.h"

#include "bankslips/record/boleto.h"
#include "bankslips/rules/regrasgerenciador.h"
#include "core/session.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/caixaselecao.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

using ::lavrix::text::s;

namespace {

// In Qt's mask syntax each 9 requires a digit and the part after the semicolon is the blank
// character. An untouched field still returns its slashes, so an empty date can't be detected with
// isEmpty.
const char* const kMascaraDataBoleto = "99/99/9999;_";
const char* const kZeroBoleto = "0,00";

// A date typed complete (eight digits at least) and valid; else invalid.
QDate dataDoCampoBoleto(const QLineEdit* e)
{
    // Counts digits because the separators are present even in a blank field: "05/03/202" has
    // seven and is rejected here, while "31/02/2024" has eight and is rejected by fromString.
    if (db::soNumeros(e->text()).size() < 8) return {};
    return QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy"));
}

// Text that does not parse becomes a default Currency instead of an error, so filtro has no way to
// report a mistyped amount.
Currency valorDoCampoBoleto(const QLineEdit* e)
{
    return Currency::parseBr(e->text().trimmed()).value_or(Currency());
}

// The minimum width keeps room for the name while the label is empty. Names given here should
// begin with "lblNome", the prefix limpaTudo looks for.
QLabel* nomeBoleto(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(s(nome));
    l->setMinimumWidth(160);
    return l;
}

QRadioButton* opcaoBoleto(QWidget* pai, const char* nome, const char* texto)
{
    auto* r = new QRadioButton(s(texto), pai);
    r->setObjectName(s(nome));
    return r;
}

QPushButton* botaoListaBoleto(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    // In a dialog, Qt lets Enter press an auto-default button; turning it off keeps Enter in a
    // filter field from opening a selection or clearing a list.
    b->setAutoDefault(false);
    return b;
}

} // namespace

PainelPesquisaBoletos::PainelPesquisaBoletos(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsPesquisa"));
    auto* grade = new QGridLayout(this);
    grade->addWidget(montaPessoas(), 0, 0);
    grade->addWidget(montaDatas(), 1, 0, 2, 1);
    grade->addWidget(montaDocumentos(), 0, 1);
    grade->addWidget(montaSituacoes(), 1, 1);
    grade->addWidget(montaValores(), 0, 2, 3, 1);
    // Row 3 and column 3 hold no widget; they take up the spare space so the groups stay packed at
    // the top left.
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(3, 1);
    // Must follow the five build calls, since it dereferences their fields and the combo pointers
    // stored in the code lists.
    limpaFiltro();
}

QGroupBox* PainelPesquisaBoletos::montaPessoas()
{
    auto* g = new QGroupBox(s(" Pessoas \\ Banco "), this);
    g->setObjectName(s("gbPessoas"));
    edtCliente = ui_common::campoFiltro(g, "edtCliente");
    btnCliente = ui_common::botaoFiltro(g, "btnCliente", s("..."), s("Selecione o Cliente"));
    lblNomeCliente = nomeBoleto(g, "lblNomeCliente");
    edtContaIdent = ui_common::campoFiltro(g, "edtContaIdent");
    btnContaIdent = ui_common::botaoFiltro(g, "btnContaIdent", s("..."), s("Selecione a Conta Identificadora"));
    lblNomeContaIdent = nomeBoleto(g, "lblNomeContaIdent");
    edtBanco = ui_common::campoFiltro(g, "edtBanco");
    btnBanco = ui_common::botaoFiltro(g, "btnBanco", s("..."), s("Selecione o Banco"));
    lblNomeBanco = nomeBoleto(g, "lblNomeBanco");
    cbGrupo = ui_common::listaFiltro(g, "cbGrupo", 200);
    btnLimparGrupo = ui_common::botaoFiltro(g, "btnLimparGrupo", s("X"), s("Limpar Grupo"));
    for (QLineEdit* e : {edtCliente, edtContaIdent, edtBanco}) e->setMaximumWidth(110);
    auto* l = new QGridLayout(g);
    int r = 0;
    // Only the first row spells out std::tuple; the others are converted to its type, so every row
    // needs the same kinds of widget in the same order.
    for (auto [rotulo, campo, botao, nome] :
         {std::tuple{"Cliente : ", edtCliente, btnCliente, lblNomeCliente}, {"Conta Ident :", edtContaIdent, btnContaIdent, lblNomeContaIdent},
          {"Banco : ", edtBanco, btnBanco, lblNomeBanco}}) {
        l->addWidget(new QLabel(s(rotulo), g), r, 0);
        l->addWidget(ui_common::linhaFiltro(g, {campo, botao, nome}), r++, 1);
    }
    l->addWidget(new QLabel(s("Grupo :"), g), r, 0);
    l->addWidget(ui_common::linhaFiltro(g, {cbGrupo, btnLimparGrupo}), r, 1);

    // The name is refreshed explicitly because setText from code does not emit editingFinished,
    // the signal that refreshes it after typing.
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text()));
        mostraNomeCliente();
    });
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { mostraNomeCliente(); });
    ui::conecta(btnContaIdent, &QToolButton::clicked, this, [this] { escolheContaIdent(); });
    ui::conecta(edtContaIdent, &QLineEdit::editingFinished, this, [this] { mostraNomeContaIdent(); });
    ui::conecta(btnBanco, &QToolButton::clicked, this, [this] {
        edtBanco->setText(ui_common::escolheCodigo(s("IniciaBanco"), edtBanco->text()));
        mostraNomeBanco();
    });
    ui::conecta(edtBanco, &QLineEdit::editingFinished, this, [this] { mostraNomeBanco(); });
    ui::conecta(btnLimparGrupo, &QToolButton::clicked, this, [this] { cbGrupo->setCurrentIndex(-1); });
    return g;
}

QGroupBox* PainelPesquisaBoletos::montaDatas()
{
    auto* g = new QGroupBox(s(" Datas "), this);
    g->setObjectName(s("gbDatas"));
    auto* l = new QGridLayout(g);
    int r = 0;
    // Builds one row with both ends of a period. The members come in as references to pointers so
    // they are assigned here, and r advances only with the last widget of the row.
    const auto periodo = [&](const char* rotulo, const char* de, const char* ate, QLineEdit*& campoDe, QLineEdit*& campoAte) {
        campoDe = ui_common::campoFiltro(g, de, s(kMascaraDataBoleto));
        campoAte = ui_common::campoFiltro(g, ate, s(kMascaraDataBoleto));
        // Only the end field is watched, as eventFilter copies from start to end and never the
        // other way.
        campoAte->installEventFilter(this);
        m_periodos.append(qMakePair(campoDe, campoAte));
        l->addWidget(new QLabel(s(rotulo), g), r, 0);
        l->addWidget(campoDe, r, 1);
        l->addWidget(new QLabel(s("até"), g), r, 2);
        l->addWidget(campoAte, r++, 3);
    };
    periodo("Data Vencimento : ", "edtVencimentoDe", "edtVencimentoAte", edtVencimentoDe, edtVencimentoAte);
    periodo("Data Emissão : ", "edtEmissaoDe", "edtEmissaoAte", edtEmissaoDe, edtEmissaoAte);
    periodo("Data Baixa : ", "edtBaixaDe", "edtBaixaAte", edtBaixaDe, edtBaixaAte);
    periodo("Data Leitura : ", "edtLeituraDe", "edtLeituraAte", edtLeituraDe, edtLeituraAte);
    periodo("Data Cancelamento : ", "edtCancelamentoDe", "edtCancelamentoAte", edtCancelamentoDe, edtCancelamentoAte);
    periodo("Data Remessa :", "edtRemessaDe", "edtRemessaAte", edtRemessaDe, edtRemessaAte);
    l->setRowStretch(r, 1);
    return g;
}

QGroupBox* PainelPesquisaBoletos::montaDocumentos()
{
    auto* g = new QGroupBox(s(" Documentos "), this);
    g->setObjectName(s("gbDocumentos"));
    edtNumDoc = ui_common::campoFiltro(g, "edtNumDoc");
    edtNossoNumero = ui_common::campoFiltro(g, "edtNossoNumero");
    edtIdBoleto = ui_common::campoFiltro(g, "edtIdBoleto");
    // The pattern also accepts an empty text, so the field can be left blank. A validator
    // restrains typing but not setText, which is why normalizaIdBoleto and filtro strip the text
    // as well.
    edtIdBoleto->setValidator(new QRegularExpressionValidator(QRegularExpression(s("[0-9]*")), edtIdBoleto));
    edtNossoNumeroDig = ui_common::campoFiltro(g, "edtNossoNumeroDig");
    edtNumRemessa = ui_common::campoFiltro(g, "edtNumRemessa");
    edtNumRemessa->setValidator(new QRegularExpressionValidator(QRegularExpression(s("[0-9]*")), edtNumRemessa));
    edtNomeRemessa = ui_common::campoFiltro(g, "edtNomeRemessa");
    auto* l = new QGridLayout(g);
    l->addWidget(new QLabel(s("Nº Documento : "), g), 0, 0);
    l->addWidget(edtNumDoc, 0, 1);
    l->addWidget(new QLabel(s("Nosso Número : "), g), 0, 2);
    l->addWidget(edtNossoNumero, 0, 3);
    l->addWidget(new QLabel(s("ID Boleto :"), g), 1, 0);
    l->addWidget(edtIdBoleto, 1, 1);
    l->addWidget(new QLabel(s("Nosso Número Dig : "), g), 1, 2);
    l->addWidget(edtNossoNumeroDig, 1, 3);
    l->addWidget(new QLabel(s("Nº Remessa :"), g), 2, 0);
    l->addWidget(edtNumRemessa, 2, 1);
    l->addWidget(new QLabel(s("Nome Remessa : "), g), 2, 2);
    l->addWidget(edtNomeRemessa, 2, 3);
    ui::conecta(edtIdBoleto, &QLineEdit::editingFinished, this, [this] { normalizaIdBoleto(); });
    return g;
}

QGroupBox* PainelPesquisaBoletos::montaSituacoes()
{
    auto* g = new QGroupBox(s(" Situação e Tipos "), this);
    g->setObjectName(s("gbSituacao"));
    cbSituacao = ui_common::listaFiltro(g, "cbSituacao");
    // The position in this list is the code put in the filter: picking "Cancelado" stores "2".
    // Reordering or inserting entries changes what a search asks for.
    cbSituacao->addItems({s("Em Aberto"), s("Processado em Aberto"), s("Cancelado"), s("Quitado"), s("Cancelado pelo banco")});
    cbTipoBoleto = ui_common::listaFiltro(g, "cbTipoBoleto");
    // The codes of these types, and of the write-off types below, are also positions, so they
    // depend on the order the two functions return.
    cbTipoBoleto->addItems(NomesTipoBoleto());
    cbTipoBaixa = ui_common::listaFiltro(g, "cbTipoBaixa");
    cbTipoBaixa->addItems(NomesTipoBaixa());
    btnSituacaoPersonalizada = botaoListaBoleto(g, "btnSituacaoPersonalizada", "Seleção Personalizada");
    btnLimparSituacao = botaoListaBoleto(g, "btnLimparSituacao", "Limpar");
    btnTipoPersonalizada = botaoListaBoleto(g, "btnTipoPersonalizada", "Seleção Personalizada");
    btnLimparTipo = botaoListaBoleto(g, "btnLimparTipo", "Limpar");
    btnBaixaPersonalizada = botaoListaBoleto(g, "btnBaixaPersonalizada", "Seleção Personalizada");
    btnLimparBaixa = botaoListaBoleto(g, "btnLimparBaixa", "Limpar");
    rbRemessaTodos = opcaoBoleto(g, "rbRemessaTodos", "Todos");
    rbSemRemessa = opcaoBoleto(g, "rbSemRemessa", "Sem remessa");
    rbComRemessa = opcaoBoleto(g, "rbComRemessa", "Com remessa");
    rbRemessaTodos->setChecked(true);
    // The explicit group makes the three options exclusive whichever widget ends up as their
    // parent in the row.
    auto* grupoRemessa = new QButtonGroup(g);
    for (QRadioButton* r : {rbRemessaTodos, rbSemRemessa, rbComRemessa}) grupoRemessa->addButton(r);
    // The combos must be stored before ligaLista runs, because it connects to the pointer held in
    // each structure.
    m_situacoes.lista = cbSituacao;
    m_tipos.lista = cbTipoBoleto;
    m_baixas.lista = cbTipoBaixa;
    auto* l = new QGridLayout(g);
    int r = 0;
    for (auto [rotulo, lista, personalizada, limpar] :
         {std::tuple{"Situação : ", cbSituacao, btnSituacaoPersonalizada, btnLimparSituacao},
          {"Tipo Boleto : ", cbTipoBoleto, btnTipoPersonalizada, btnLimparTipo},
          {"Tipo Baixa : ", cbTipoBaixa, btnBaixaPersonalizada, btnLimparBaixa}}) {
        l->addWidget(new QLabel(s(rotulo), g), r, 0);
        l->addWidget(ui_common::linhaFiltro(g, {lista, personalizada, limpar}), r++, 1);
    }
    l->addWidget(ui_common::linhaFiltro(g, {rbRemessaTodos, rbSemRemessa, rbComRemessa}), r, 1);
    ligaLista(m_situacoes, btnSituacaoPersonalizada, btnLimparSituacao);
    ligaLista(m_tipos, btnTipoPersonalizada, btnLimparTipo);
    ligaLista(m_baixas, btnBaixaPersonalizada, btnLimparBaixa);
    return g;
}

QGroupBox* PainelPesquisaBoletos::montaValores()
{
    auto* g = new QGroupBox(s(" Valores "), this);
    g->setObjectName(s("gbValores"));
    auto* l = new QGridLayout(g);
    int r = 0;
    // Creates an amount field and records it in m_valores, which is what makes both clearing
    // methods reset it to "0,00" instead of leaving it empty.
    const auto valor = [&](const char* rotulo, const char* nome) {
        QLineEdit* e = ui_common::campoFiltro(g, nome);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        m_valores << e;
        l->addWidget(new QLabel(s(rotulo), g), r, 0);
        l->addWidget(e, r++, 1);
        return e;
    };
    edtValor = valor("Valor:", "edtValor");
    edtJuros = valor("Vl.Juros : ", "edtJuros");
    edtMulta = valor("Vl.Multa : ", "edtMulta");
    edtAbatimento = valor("Vl.Abatimento: ", "edtAbatimento");
    edtDesconto = valor("Vl.Desconto : ", "edtDesconto");
    edtLiquido = valor("Vl. Líquido : ", "edtLiquido");
    // A box of its own gives these radio buttons their own parent, so Qt treats them as one
    // exclusive set, apart from the remittance options.
    auto* email = new QGroupBox(g);
    email->setObjectName(s("rgEmail"));
    rbNaoEnviados = opcaoBoleto(email, "rbNaoEnviados", "Boletos não enviados por e-mail");
    rbEnviados = opcaoBoleto(email, "rbEnviados", "Boletos enviados por e-mail");
    rbEmailTodos = opcaoBoleto(email, "rbEmailTodos", "Todos");
    rbEmailTodos->setChecked(true);
    auto* v = new QVBoxLayout(email);
    for (QRadioButton* b : {rbNaoEnviados, rbEnviados, rbEmailTodos}) v->addWidget(b);
    l->addWidget(email, r++, 0, 1, 2);
    chkEmAtraso = new QCheckBox(s("Boletos em atraso"), g);
    chkEmAtraso->setObjectName(s("chkEmAtraso"));
    l->addWidget(chkEmAtraso, r++, 0, 1, 2);
    l->setRowStretch(r, 1);
    return g;
}

// Wires one combo so its codes come either from a single pick or from a custom selection of
// several. The lambdas keep a pointer to the structure after this call returns, so it must be a
// member of the panel and not a local.
void PainelPesquisaBoletos::ligaLista(ListaCodigos& l, QPushButton* personalizada, QPushButton* limpar)
{
    ListaCodigos* lista = &l;
    // The activated signal comes only from a user's choice. The setCurrentIndex(-1) calls made in
    // code therefore don't overwrite the codes with "-1".
    ui::conecta(l.lista, &QComboBox::activated, this, [lista](int i) { lista->codigos = QString::number(i); });
    ui::conecta(personalizada, &QPushButton::clicked, this, [this, lista] {
        // A disabled combo marks that the codes came from a custom selection. Only then are they
        // passed on as the earlier selection; after a single pick an empty text goes instead.
        ui_common::defineSelecaoCaixaConfirmada(lista->lista->isEnabled() ? QString() : lista->codigos);
        const QString escolhidos = ui_common::CaixaSelecao(lista->lista, this);
        // An empty answer changes nothing: the earlier codes and the state of the combo both
        // remain.
        if (escolhidos.isEmpty()) return;
        lista->codigos = escolhidos;
        // With several codes no single entry can represent them, so the combo is blanked and
        // locked until limpaLista unlocks it.
        lista->lista->setCurrentIndex(-1);
        lista->lista->setEnabled(false);
    });
    ui::conecta(limpar, &QPushButton::clicked, this, [this, lista] { limpaLista(*lista); });
}

// Codes, index and enabled state are reset together, because ligaLista reads the enabled state to
// tell where the codes came from.
void PainelPesquisaBoletos::limpaLista(ListaCodigos& l)
{
    l.codigos.clear();
    l.lista->setCurrentIndex(-1);
    l.lista->setEnabled(true);
}

// A blank code empties the label without a lookup. The test trims the text, but the lookup
// receives it as typed. The two methods below follow the same pattern.
void PainelPesquisaBoletos::mostraNomeCliente()
{
    lblNomeCliente->setText(edtCliente->text().trimmed().isEmpty() ? QString()
                                                                   : RetornaNomeCliente(core::database(), edtCliente->text()));
}

void PainelPesquisaBoletos::mostraNomeContaIdent()
{
    lblNomeContaIdent->setText(edtContaIdent->text().trimmed().isEmpty()
                                   ? QString()
                                   : RetornaDescricaoProjetoConta(core::database(), edtContaIdent->text()));
}

void PainelPesquisaBoletos::mostraNomeBanco()
{
    lblNomeBanco->setText(edtBanco->text().trimmed().isEmpty() ? QString() : RetornaDescricaoBanco(core::database(), edtBanco->text()));
}

// The account is chosen within a client, whose code goes along as the argument, so without a
// client the method warns and opens nothing.
void PainelPesquisaBoletos::escolheContaIdent()
{
    if (edtCliente->text().trimmed().isEmpty()) {
        ui::warning(s("Favor selecionar o cliente primeiro !"));
        return;
    }
    ui_common::PedidoSeletor p;
    p.operacao = s("IniciaConAtiva");
    p.atual = edtContaIdent->text();
    p.argumento = edtCliente->text().trimmed();
    // When no value comes back the typed account stays as it is; the label is refreshed in both
    // cases.
    if (const std::optional<QString> conta = ui_common::escolheCodigos(p)) edtContaIdent->setText(*conta);
    mostraNomeContaIdent();
}

bool PainelPesquisaBoletos::eventFilter(QObject* watched, QEvent* event)
{
    // Entering an "até" that holds no date takes the "from" date.
    if (event->type() == QEvent::FocusIn)
        for (const auto& [de, ate] : m_periodos)
            if (watched == ate && !dataDoCampoBoleto(ate).isValid()) ate->setText(de->text());
    // The event is passed on, so the field still receives its focus normally.
    return QWidget::eventFilter(watched, event);
}

// Keeps the digits only, so a pasted or preset text is reduced too. Setting the text here does not
// emit editingFinished again, so there is no loop.
void PainelPesquisaBoletos::normalizaIdBoleto() { edtIdBoleto->setText(db::soNumeros(edtIdBoleto->text())); }

// Takes a snapshot of the fields as they stand. The names are read from the labels, so they are
// those found by the last lookup and are not searched again here.
FiltroBoletos PainelPesquisaBoletos::filtro() const
{
    FiltroBoletos f;
    f.codigoCliente = edtCliente->text().trimmed();
    f.nomeCliente = lblNomeCliente->text();
    f.codigoProjetoConta = edtContaIdent->text().trimmed();
    f.nomeProjetoConta = lblNomeContaIdent->text();
    f.codigoBanco = edtBanco->text().trimmed();
    f.nomeBanco = lblNomeBanco->text();
    // The group's code is the item data set by carregaGrupos, not the description shown; with no
    // entry chosen the code is empty.
    f.grupoCliente = cbGrupo->currentIndex() >= 0 ? cbGrupo->currentData().toString() : QString();
    // Each end is converted by itself, so a period may carry one valid date and one invalid one.
    // The order of the two dates is not checked.
    const auto periodo = [](const QLineEdit* de, const QLineEdit* ate) {
        return PeriodoFiltro{dataDoCampoBoleto(de), dataDoCampoBoleto(ate)};
    };
    f.vencimento = periodo(edtVencimentoDe, edtVencimentoAte);
    f.emissao = periodo(edtEmissaoDe, edtEmissaoAte);
    f.quitacao = periodo(edtBaixaDe, edtBaixaAte);
    f.leituraRetorno = periodo(edtLeituraDe, edtLeituraAte);
    f.cancelamento = periodo(edtCancelamentoDe, edtCancelamentoAte);
    f.remessa = periodo(edtRemessaDe, edtRemessaAte);
    f.numDoc = edtNumDoc->text().trimmed();
    f.nossoNumero = edtNossoNumero->text().trimmed();
    f.nossoNumeroDig = edtNossoNumeroDig->text().trimmed();
    // Stripped again because the filter can be read before editingFinished has normalised the
    // field.
    f.idBoleto = db::soNumeros(edtIdBoleto->text());
    f.numeroRemessa = edtNumRemessa->text().trimmed();
    f.arquivoRemessa = edtNomeRemessa->text().trimmed();
    f.situacoes = m_situacoes.codigos;
    f.tipos = m_tipos.codigos;
    f.baixas = m_baixas.codigos;
    // The flags test for empty text, not for a zero code: "Em Aberto" is stored as "0" and still
    // counts as a selection.
    f.selecaoSituacoes = !f.situacoes.isEmpty();
    f.selecaoTipos = !f.tipos.isEmpty();
    f.selecaoBaixas = !f.baixas.isEmpty();
    f.semRemessa = rbSemRemessa->isChecked();
    f.comRemessa = rbComRemessa->isChecked();
    f.emAtraso = chkEmAtraso->isChecked();
    f.valor = valorDoCampoBoleto(edtValor);
    f.juros = valorDoCampoBoleto(edtJuros);
    f.multa = valorDoCampoBoleto(edtMulta);
    f.abatimento = valorDoCampoBoleto(edtAbatimento);
    f.desconto = valorDoCampoBoleto(edtDesconto);
    f.liquido = valorDoCampoBoleto(edtLiquido);
    f.email = rbEnviados->isChecked()      ? EnvioEmailFiltro::Enviados
              : rbNaoEnviados->isChecked() ? EnvioEmailFiltro::NaoEnviados
                                           : EnvioEmailFiltro::Todos;
    return f;
}

void PainelPesquisaBoletos::limpaFiltro()
{
    for (QLineEdit* e : {edtCliente, edtContaIdent, edtBanco, edtVencimentoDe, edtVencimentoAte, edtEmissaoDe, edtEmissaoAte,
                         edtBaixaDe, edtBaixaAte, edtLeituraDe, edtLeituraAte, edtIdBoleto, edtNumDoc, edtNossoNumero})
        e->clear();
    for (QLabel* l : {lblNomeCliente, lblNomeContaIdent, lblNomeBanco}) l->clear();
    chkEmAtraso->setChecked(false);
    // limpaLista also unlocks a combo that a custom selection had disabled, so a single pick is
    // possible again.
    for (ListaCodigos* l : {&m_situacoes, &m_tipos, &m_baixas}) limpaLista(*l);
    for (QLineEdit* e : m_valores) e->setText(s(kZeroBoleto));
}

// Finds the labels and line edits by walking the child widgets instead of naming them, so a field
// added later to any group is covered without a change here.
void PainelPesquisaBoletos::limpaTudo()
{
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(s("lblNome"))) l->clear();
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // Passes over disabled fields and the inner line edit of an editable combo, whose text
        // belongs to the combo.
        if (!e->isEnabled() || e->parentWidget() == nullptr || qobject_cast<QComboBox*>(e->parentWidget())) continue;
        // Amounts are told apart by membership in m_valores, as they return to "0,00" while the
        // others become empty.
        if (m_valores.contains(e))
            e->setText(s(kZeroBoleto));
        else
            e->clear();
    }
    for (QComboBox* c : {cbSituacao, cbTipoBoleto, cbTipoBaixa, cbGrupo})
        if (c->isEnabled()) c->setCurrentIndex(-1);
    // Checking one option of each exclusive set unchecks the others, so no other button needs
    // touching.
    rbEmailTodos->setChecked(true);
    rbRemessaTodos->setChecked(true);
    for (ListaCodigos* l : {&m_situacoes, &m_tipos, &m_baixas}) l->codigos.clear();
}

// Replaces whatever the field held; the number takes effect the next time filtro is called.
void PainelPesquisaBoletos::defineIdBoleto(int boleto) { edtIdBoleto->setText(QString::number(boleto)); }

void PainelPesquisaBoletos::carregaGrupos(const QList<QPair<QString, QString>>& grupos)
{
    // Refilling moves the current index, since Qt selects the first item added to an empty combo.
    // Blocking the signals hides these passing changes from anything connected to it.
    const QSignalBlocker b(cbGrupo);
    cbGrupo->clear();
    // The description is what the user sees; the code travels as item data for filtro to read.
    for (const auto& [codigo, descricao] : grupos) cbGrupo->addItem(descricao, codigo);
    // Undoes that automatic selection, so loading the groups never leaves one active as a filter.
    cbGrupo->setCurrentIndex(-1);
}

} // namespace lavrix::bankslips
