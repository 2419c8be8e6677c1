/*
 * Maintains a contract's minimum billing rules, with two panels below for the bands and conditions
 * of the selected rule. carrega() reads the rules into m_regras and fills the grid in the same
 * order, so a grid row is also an index into m_regras. mostraAtual() copies the current rule into
 * the editors and m_buffer, and AbreFiltrosFatMinimo() points both panels at its id. An edit goes
 * back through lida() to the database and ends in a reload. defineEstado() sets m_estado and
 * enables the widgets to match.
 */
#include "contracts/screens/abafatminimo.h"

#include "contracts/rules/fatminimo.h"
#include "contracts/screens/painelcondicoesfatminimo.h"
#include "contracts/screens/painelfaixasfatminimo.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// An exclusive group keeps one button checked once chosen, so exclusivity is lifted while
// clearing. Afterwards checkedId() is -1, which lida() reads as no choice.
void limpaGrupoFatMinimo(QButtonGroup* g)
{
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
}

// A missing discount gives an empty text and so stays distinct from zero: 12.5 shows as "12,50",
// no value as nothing.
QString textoDesconto(const std::optional<double>& d)
{
    return d ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*d, 'f', 2) : QString();
}

} // namespace

AbaFatMinimo::AbaFatMinimo(TForm_Contratos& tela) : m_tela(tela)
{
    gridFatMinimo = tabelaLinhas("gridFatMinimo", {s("Descrição"), s("Valor Mínimo a Faturar"),
                                                   s("Período Mínimo a Faturar"), s("Fat. garantido"), s("% Desconto")});
    edtDescricao = nomeado(new QLineEdit, "edtDescricaoFatMinimo");
    edtDescricao->setMaxLength(200);
    rbValorMinimo = nomeado(new QRadioButton(s("Valor mínimo a faturar")), "rbValorMinimo");
    rbPeriodoMinimo = nomeado(new QRadioButton(s("Período mínimo a faturar (meses)")), "rbPeriodoMinimo");
    // The ids are the stored tipoMinimo: 0 for a minimum value, 1 for a minimum period.
    // habilitaTipo() and rgTipoMinimoClick() rely on the same numbers.
    rgTipoMinimo = new QButtonGroup(this);
    rgTipoMinimo->addButton(rbValorMinimo, 0);
    rgTipoMinimo->addButton(rbPeriodoMinimo, 1);
    edtValorMinimoFat = nomeado(new QLineEdit, "edtValorMinimoFat");
    edtPeriodoMinimoFat = nomeado(new QLineEdit, "edtPeriodoMinimoFat");
    edtPeriodoMinimoFat->setValidator(new QIntValidator(0, 9999, edtPeriodoMinimoFat));
    edtDesconto = nomeado(new QLineEdit, "edtDescontoFatMinimo");
    rbMensal = nomeado(new QRadioButton(s("Mensal")), "rbMensal");
    rbAcumulado = nomeado(new QRadioButton(s("Acumulado")), "rbAcumulado");
    // Id 1 stands for true in the rule's acumulado, and lida() compares against it.
    rgAcumulado = new QButtonGroup(this);
    rgAcumulado->addButton(rbMensal, 0);
    rgAcumulado->addButton(rbAcumulado, 1);
    btnLimparTipoMinimo = botaoLimpar("btnLimparTipoMinimo");
    btnLimparTipoMinimo->setToolTip(s("Apaga opção de valor ou período mínimo"));
    btnApagaAcumuladoMensal = botaoLimpar("btnApagaAcumuladoMensal");
    btnApagaAcumuladoMensal->setToolTip(s("Apaga opção de Acumulado ou Mensal"));
    btnApagaAcumuladoMensal->setVisible(false);

    auto* tipo = new QGroupBox;
    tipo->setObjectName(s("rgTipoMinimo"));
    auto* lt = new QHBoxLayout(tipo);
    lt->addWidget(rbValorMinimo);
    lt->addWidget(rbPeriodoMinimo);
    lt->addWidget(btnLimparTipoMinimo);
    auto* garantido = new QGroupBox(s("Fat. garantido"));
    garantido->setObjectName(s("rgAcumulado"));
    auto* lg = new QHBoxLayout(garantido);
    lg->addWidget(rbMensal);
    lg->addWidget(rbAcumulado);
    lg->addWidget(btnApagaAcumuladoMensal);
    auto* form = new QFormLayout;
    form->addRow(s("Descrição"), edtDescricao);
    form->addRow(tipo);
    form->addRow(s("Valor Mínimo a Faturar"), edtValorMinimoFat);
    form->addRow(s("Período Mínimo a Faturar"), edtPeriodoMinimoFat);
    form->addRow(s("% Desconto"), edtDesconto);
    form->addRow(garantido);

    const auto botao = [](const char* texto, const char* nome) { return nomeado(new QPushButton(s(texto)), nome); };
    btnInserir = botao("Inserir", "btnInserirFatMinimo");
    btnEditar = botao("Editar", "btnEditarFatMinimo");
    btnGravar = botao("Gravar", "btnGravarFatMinimo");
    btnCancelar = botao("Cancelar", "btnCancelarFatMinimo");
    btnExcluir = botao("Excluir", "btnExcluirFatMinimo");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnCancelar, btnExcluir}) botoes->addWidget(b);
    botoes->addStretch();

    auto* regra = new QHBoxLayout;
    regra->addWidget(gridFatMinimo, 3);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addLayout(botoes);
    editores->addStretch();
    regra->addLayout(editores, 2);

    // The panels receive a function and not a value, so they learn the rule's state at the moment
    // they ask. They are created without a parent; adding them to the tab's layout gives them one.
    const auto emEdicao = [this] { return regraEmEdicao(); };
    m_faixas = new PainelFaixasFatMinimo(emEdicao);
    m_condicoes = new PainelCondicoesFatMinimo(emEdicao);
    auto* l = new QVBoxLayout(this);
    l->addLayout(regra, 2);
    l->addWidget(m_faixas, 1);
    l->addWidget(m_condicoes, 2);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirFatMinimoClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarFatMinimoClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarFatMinimoClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarFatMinimoClick(); });
    ui::conecta(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirFatMinimoClick(); });
    ui::conecta(btnLimparTipoMinimo, &QToolButton::clicked, this, [this] { btnLimparTipoMinimoClick(); });
    ui::conecta(btnApagaAcumuladoMensal, &QToolButton::clicked, this, [this] { btnApagaAcumuladoMensalClick(); });
    // idClicked does not fire for setChecked(), so mostra() can select the type without
    // rgTipoMinimoClick() clearing the value it shows.
    ui::conecta(rgTipoMinimo, &QButtonGroup::idClicked, this, [this](int id) { rgTipoMinimoClick(id); });
    // Row changes are ignored while carrega() fills the grid, since it shows the final row itself,
    // and during an edit, so the typed values are not overwritten.
    connect(gridFatMinimo, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_carregando && m_estado == EstadoLinhas::Navegando) {
            mostraAtual();
            AbreFiltrosFatMinimo();
        }
    });
    defineEstado(EstadoLinhas::Fechada);
    // With no rules loaded this opens both panels on id 0 and hides them.
    AbreFiltrosFatMinimo();
}

QString AbaFatMinimo::titulo() const { return s("Faturamento Mínimo"); }

void AbaFatMinimo::showEvent(QShowEvent* e)
{
    AbaContrato::showEvent(e);
    tabFatMinimoShow();
}

// Applies the browse state again each time the tab shows, which refreshes the buttons. A closed
// list or a rule in edit is left as it is.
void AbaFatMinimo::tabFatMinimoShow()
{
    if (m_estado == EstadoLinhas::Navegando) defineEstado(EstadoLinhas::Navegando);
}

void AbaFatMinimo::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
}

// Empties the tab without saving, so a rule still in edit is dropped. m_regras is cleared before
// the grid: if removing the rows signals a change of current cell, the handler finds no rule and
// shows a blank one.
void AbaFatMinimo::fecha()
{
    m_contrato.clear();
    m_regras.clear();
    gridFatMinimo->setRowCount(0);
    defineEstado(EstadoLinhas::Fechada);
    // Shown after the state is closed, so that habilitaTipo() at the end of mostra() leaves the
    // value and period fields disabled.
    mostra(RegraFatMinimo{});
    FechaFatMinimo();
}

// Id 0 stands for no rule and detaches both panels from the one last shown.
void AbaFatMinimo::FechaFatMinimo()
{
    m_faixas->abre(0);
    m_condicoes->abre(0);
    m_faixas->setVisible(false);
    m_condicoes->setVisible(false);
}

// Gives both panels the id of the current rule, or 0 when the current row matches none. They stay
// hidden until the contract has at least one rule, since bands and conditions belong to a rule.
void AbaFatMinimo::AbreFiltrosFatMinimo()
{
    const int r = gridFatMinimo->currentRow();
    const int id = r >= 0 && r < m_regras.size() ? m_regras[r].id : 0;
    m_faixas->abre(id);
    m_condicoes->abre(id);
    const bool temRegra = !m_regras.isEmpty();
    for (QWidget* g : {static_cast<QWidget*>(m_faixas), static_cast<QWidget*>(m_condicoes)}) {
        g->setVisible(temRegra);
        g->setEnabled(temRegra);
    }
}

// Reloads the rules and returns to browse state, ending any edit. The rule with idSelecionado
// becomes current, or the first one if no id matches: with ids 4, 7 and 9, asking for 7 selects
// row 1, and asking for 0 selects row 0.
void AbaFatMinimo::carrega(int idSelecionado)
{
    m_regras = dados::regrasFatMinimo(core::database(), m_contrato);
    m_carregando = true;
    gridFatMinimo->setRowCount(int(m_regras.size()));
    // An empty list selects row -1, which mostraAtual() and AbreFiltrosFatMinimo() both treat as
    // no rule.
    int selecionar = m_regras.isEmpty() ? -1 : 0;
    for (int r = 0; r < m_regras.size(); ++r) {
        const RegraFatMinimo& g = m_regras[r];
        const QStringList textos{g.descricao, g.valorMinimoFat ? g.valorMinimoFat->toBr() : QString(),
                                 g.periodoMinimoFat ? QString::number(*g.periodoMinimoFat) : QString(),
                                 AcumuladoDesc(g.acumulado), textoDesconto(g.desconto)};
        for (int c = 0; c < textos.size(); ++c) gridFatMinimo->setItem(r, c, new QTableWidgetItem(textos[c]));
        if (g.id == idSelecionado) selecionar = r;
    }
    // The change signal is still blocked by m_carregando here, so the editors and panels are
    // updated explicitly below, once the state is set.
    gridFatMinimo->setCurrentCell(selecionar, 0);
    m_carregando = false;
    defineEstado(EstadoLinhas::Navegando);
    mostraAtual();
    AbreFiltrosFatMinimo();
}

// Single place where m_estado changes, so the widgets stay in step with it. The value and period
// fields are missing from the list because they also depend on the chosen type, which
// habilitaTipo() handles.
void AbaFatMinimo::defineEstado(EstadoLinhas e)
{
    m_estado = e;
    const bool editando = regraEmEdicao();
    for (QPushButton* b : {btnInserir, btnEditar, btnExcluir}) b->setEnabled(e == EstadoLinhas::Navegando);
    for (QPushButton* b : {btnGravar, btnCancelar}) b->setEnabled(editando);
    for (QWidget* w : std::initializer_list<QWidget*>{edtDescricao, rbValorMinimo, rbPeriodoMinimo, edtDesconto, rbMensal,
                                                      rbAcumulado, btnLimparTipoMinimo, btnApagaAcumuladoMensal})
        w->setEnabled(editando);
    habilitaTipo();
}

// At most one of the two fields is open, the one of the chosen type; with no type chosen both are
// closed.
void AbaFatMinimo::habilitaTipo()
{
    const bool editando = regraEmEdicao();
    edtValorMinimoFat->setEnabled(editando && rgTipoMinimo->checkedId() == 0);
    edtPeriodoMinimoFat->setEnabled(editando && rgTipoMinimo->checkedId() == 1);
}

void AbaFatMinimo::mostraAtual()
{
    const int r = gridFatMinimo->currentRow();
    // Without a valid row a default rule is shown, which also replaces the previous rule in
    // m_buffer.
    mostra(r >= 0 && r < m_regras.size() ? m_regras[r] : RegraFatMinimo{});
}

void AbaFatMinimo::mostra(const RegraFatMinimo& r)
{
    m_buffer = r;
    edtDescricao->setText(r.descricao);
    // Cleared first because a rule may have no type, in which case button() returns null and
    // nothing must remain checked from the rule shown before.
    limpaGrupoFatMinimo(rgTipoMinimo);
    if (QAbstractButton* b = rgTipoMinimo->button(r.tipoMinimo)) b->setChecked(true);
    edtValorMinimoFat->setText(r.valorMinimoFat ? r.valorMinimoFat->toBr() : QString());
    edtPeriodoMinimoFat->setText(r.periodoMinimoFat ? QString::number(*r.periodoMinimoFat) : QString());
    edtDesconto->setText(textoDesconto(r.desconto));
    limpaGrupoFatMinimo(rgAcumulado);
    // Three cases: true checks rbAcumulado, false checks rbMensal, and no value leaves both
    // unchecked.
    if (r.acumulado) (*r.acumulado ? rbAcumulado : rbMensal)->setChecked(true);
    // Runs last because it reads the type button set above.
    habilitaTipo();
}

// Builds the rule from the editors on top of m_buffer, which supplies the id and contract that
// have no editor. Empty fields become absent values instead of zeros, so the save can tell the two
// apart.
RegraFatMinimo AbaFatMinimo::lida() const
{
    RegraFatMinimo r = m_buffer;
    r.descricao = edtDescricao->text().trimmed();
    r.tipoMinimo = rgTipoMinimo->checkedId();
    const QString valor = edtValorMinimoFat->text().trimmed();
    r.valorMinimoFat = valor.isEmpty() ? std::nullopt : Currency::parseBr(valor);
    bool ok = false;
    const int periodo = edtPeriodoMinimoFat->text().trimmed().toInt(&ok);
    r.periodoMinimoFat = ok ? std::optional<int>(periodo) : std::nullopt;
    // Read with the Brazilian format that textoDesconto() writes: "12,50" gives 12.5, while an
    // empty text fails the conversion and leaves no discount.
    const double desconto = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(edtDesconto->text().trimmed(), &ok);
    r.desconto = ok ? std::optional<double>(desconto) : std::nullopt;
    const int acumulado = rgAcumulado->checkedId();
    // checkedId() -1 becomes no value, 0 false and 1 true.
    r.acumulado = acumulado < 0 ? std::nullopt : std::optional<bool>(acumulado == 1);
    return r;
}

// The contract must be out of edit first, as the new rule is stored directly under its number.
void AbaFatMinimo::btnInserirFatMinimoClick()
{
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(mensagensfatminimo::graveContrato("cadastrar"));
        return;
    }
    if (m_contrato.isEmpty() || m_estado != EstadoLinhas::Navegando) return;
    RegraFatMinimo r;
    r.contrato = m_contrato;
    // A new rule starts as monthly, so rbMensal appears checked.
    r.acumulado = false;
    // The state is set ahead of mostra(), whose final habilitaTipo() opens the value or period
    // field only if the rule is already in edit.
    defineEstado(EstadoLinhas::Inserindo);
    mostra(r);
    edtDescricao->setFocus();
}

void AbaFatMinimo::btnEditarFatMinimoClick()
{
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(mensagensfatminimo::graveContrato("editar"));
        return;
    }
    const int r = gridFatMinimo->currentRow();
    if (m_estado != EstadoLinhas::Navegando || r < 0 || r >= m_regras.size()) return;
    // The editors and m_buffer already hold the current rule from mostraAtual(), so a change of
    // state is enough to start the edit.
    defineEstado(EstadoLinhas::Editando);
    edtDescricao->setFocus();
}

// Returns true only when the rule was written. Declining the discount question returns false and
// keeps the edit open with what was typed.
bool AbaFatMinimo::btnGravarFatMinimoClick()
{
    if (!regraEmEdicao()) return false;
    const RegraFatMinimo r = lida();
    if (descontoPedeConfirmacao(r) && !ui::confirm(mensagensfatminimo::descontoMaior())) return false;
    const int id = dados::gravaRegraFatMinimo(core::database(), r);
    // The returned id keeps the saved rule selected after the reload, and the panels open on it; a
    // new rule can then receive bands and conditions.
    carrega(id);
    return true;
}

// Nothing was written and inserting adds no grid row, so showing the current row again is enough
// to discard the typed values and bring back the rule selected before.
void AbaFatMinimo::btnCancelarFatMinimoClick()
{
    if (!regraEmEdicao()) return;
    defineEstado(EstadoLinhas::Navegando);
    mostraAtual();
}

void AbaFatMinimo::btnExcluirFatMinimoClick()
{
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(mensagensfatminimo::graveContrato("excluir"));
        return;
    }
    const int r = gridFatMinimo->currentRow();
    // An id of zero or less does not name a stored rule, so there is nothing to delete.
    if (m_estado != EstadoLinhas::Navegando || r < 0 || r >= m_regras.size() || m_regras[r].id <= 0) return;
    if (!ui::confirm(mensagensfatminimo::confirmaExclusao())) return;
    // The rule's bands and conditions go with it.
    dados::apagaRegraFatMinimo(core::database(), m_regras[r].id);
    carrega(0);
}

// A rule keeps a single kind of minimum: choosing the value (0) clears the period, and choosing
// the period (1) clears the value, so lida() does not return both.
void AbaFatMinimo::rgTipoMinimoClick(int tipo)
{
    if (!regraEmEdicao()) return;
    if (tipo == 0)
        edtPeriodoMinimoFat->clear();
    else
        edtValorMinimoFat->clear();
    habilitaTipo();
}

// Returns the rule to having no type. Both fields are emptied as well, since habilitaTipo() then
// disables them and leftover text would still be read by lida().
void AbaFatMinimo::btnLimparTipoMinimoClick()
{
    if (!regraEmEdicao()) return;
    limpaGrupoFatMinimo(rgTipoMinimo);
    edtValorMinimoFat->clear();
    edtPeriodoMinimoFat->clear();
    habilitaTipo();
}

void AbaFatMinimo::btnApagaAcumuladoMensalClick()
{
    if (!regraEmEdicao()) return;
    // With neither button checked, lida() returns acumulado without a value, which is different
    // from monthly.
    limpaGrupoFatMinimo(rgAcumulado);
}

} // namespace lavrix::contracts
