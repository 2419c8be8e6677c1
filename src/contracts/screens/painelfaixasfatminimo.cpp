/*
 * Keeps the month bands of one minimum-billing rule, with a grid to browse them and three fields
 * to edit one at a time. abre loads the bands into m_faixas and the grid, and mostraAtual copies
 * the current one into m_buffer and the fields. Inserting or editing switches m_estado, and
 * GravarClick joins m_buffer with the typed text, checks the result and saves it. Saving,
 * cancelling and deleting all end in abre, which returns to browsing with fresh rows. While
 * m_regraEmEdicao answers true, inserting, editing and deleting are refused with a warning.
 */
#include "contracts/screens/painelfaixasfatminimo.h"

#include "contracts/rules/fatminimo.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Blank or non-numeric text gives nullopt, which keeps a missing limit apart from a typed 0: " 12
// " gives 12, "0" gives 0 and "" gives nullopt.
std::optional<int> inteiroFaixa(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Tests whether a value is present, not whether it is zero, so month 0 shows as "0" and a missing
// limit as blank.
QString textoFaixa(const std::optional<int>& v) { return v ? QString::number(*v) : QString(); }

} // namespace

PainelFaixasFatMinimo::PainelFaixasFatMinimo(std::function<bool()> regraEmEdicao, QWidget* parent)
    : QGroupBox(s(" Valores "), parent), m_regraEmEdicao(std::move(regraEmEdicao))
{
    setObjectName(s("gbValoresFatMinimo"));
    grid = tabelaLinhas("gridValoresFatMinimo", {s("Faixa inicial"), s("Faixa final"), s("Valor")});
    edtFaixaIni = nomeado(new QLineEdit, "edtFaixaIni");
    edtFaixaFim = nomeado(new QLineEdit, "edtFaixaFim");
    // The validator limits typing to whole numbers from 0 to 9999, but the field can still be left
    // empty, so inteiroFaixa has to handle blank text. Each field owns its validator.
    for (QLineEdit* e : {edtFaixaIni, edtFaixaFim}) e->setValidator(new QIntValidator(0, 9999, e));
    edtValor = nomeado(new QLineEdit, "edtValorFaixa");
    const auto botao = [](const char* texto, const char* nome) {
        auto* b = nomeado(new QPushButton(s(texto)), nome);
        return b;
    };
    btnInserir = botao("Inserir", "btnInserirValorFatMinimo");
    btnEditar = botao("Editar", "btnEditarValorFatMinimo");
    btnGravar = botao("Gravar", "btnGravarValorFatMinimo");
    btnCancelar = botao("Cancelar", "btnCancelarValorFatMinimo");
    btnExcluir = botao("Excluir", "btnExcluirValorFatMinimo");

    auto* faixa = new QHBoxLayout;
    faixa->addWidget(new QLabel(s("De")));
    faixa->addWidget(edtFaixaIni);
    faixa->addWidget(new QLabel(s("a")));
    faixa->addWidget(edtFaixaFim);
    faixa->addWidget(new QLabel(s("meses")));
    faixa->addWidget(new QLabel(s("Valor")));
    faixa->addWidget(edtValor);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnCancelar, btnExcluir}) botoes->addWidget(b);
    botoes->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(faixa);
    l->addLayout(botoes);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { InserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { EditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { GravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    ui::conecta(btnExcluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
    // The grid stays usable during an edit, so the state test keeps a click on another row from
    // overwriting the typed text and m_buffer.
    connect(grid, &QTableWidget::currentCellChanged, this, [this] {
        if (m_estado == EstadoLinhas::Navegando) mostraAtual();
    });
    defineEstado(EstadoLinhas::Navegando);
}

void PainelFaixasFatMinimo::abre(int idRegra)
{
    m_regra = idRegra;
    // Replaced before the grid changes, because resizing the grid can move the current cell and
    // call mostraAtual, which looks the row up in m_faixas.
    m_faixas = idRegra > 0 ? dados::faixasFatMinimo(core::database(), idRegra) : QList<FaixaFatMinimo>{};
    grid->setRowCount(int(m_faixas.size()));
    for (int r = 0; r < m_faixas.size(); ++r) {
        const FaixaFatMinimo& f = m_faixas[r];
        grid->setItem(r, 0, new QTableWidgetItem(textoFaixa(f.faixaIni)));
        grid->setItem(r, 1, new QTableWidgetItem(textoFaixa(f.faixaFim)));
        grid->setItem(r, 2, new QTableWidgetItem(f.valor ? f.valor->toBr() : QString()));
    }
    grid->setCurrentCell(m_faixas.isEmpty() ? -1 : 0, 0);
    defineEstado(EstadoLinhas::Navegando);
    // Called directly because the signal may not do it: it is ignored while the state is still an
    // editing one, and it does not fire when the current cell stays at row 0.
    mostraAtual();
}

void PainelFaixasFatMinimo::defineEstado(EstadoLinhas e)
{
    m_estado = e;
    const bool editando = e == EstadoLinhas::Editando || e == EstadoLinhas::Inserindo;
    for (QPushButton* b : {btnInserir, btnEditar, btnExcluir}) b->setEnabled(!editando);
    for (QPushButton* b : {btnGravar, btnCancelar}) b->setEnabled(editando);
    for (QLineEdit* ed : {edtFaixaIni, edtFaixaFim, edtValor}) ed->setEnabled(editando);
}

void PainelFaixasFatMinimo::mostraAtual()
{
    const int r = grid->currentRow();
    // With no current row, as in an empty rule, a default band blanks the fields and m_buffer.
    const FaixaFatMinimo f = r >= 0 && r < m_faixas.size() ? m_faixas[r] : FaixaFatMinimo{};
    m_buffer = f;
    edtFaixaIni->setText(textoFaixa(f.faixaIni));
    edtFaixaFim->setText(textoFaixa(f.faixaFim));
    edtValor->setText(f.valor ? f.valor->toBr() : QString());
}

FaixaFatMinimo PainelFaixasFatMinimo::lida() const
{
    // Starts from m_buffer so that the id and the rule id, which have no field on screen, go along
    // with the typed values.
    FaixaFatMinimo f = m_buffer;
    f.faixaIni = inteiroFaixa(edtFaixaIni);
    f.faixaFim = inteiroFaixa(edtFaixaFim);
    const QString valor = edtValor->text().trimmed();
    f.valor = valor.isEmpty() ? std::nullopt : Currency::parseBr(valor);
    return f;
}

void PainelFaixasFatMinimo::InserirClick()
{
    if (m_regraEmEdicao()) {
        ui::warning(mensagensfatminimo::graveRegra("inserir"));
        return;
    }
    if (m_regra <= 0 || m_estado != EstadoLinhas::Navegando) return;
    // The fields must be enabled before the setFocus below, since a disabled widget cannot take
    // the focus.
    defineEstado(EstadoLinhas::Inserindo);
    m_buffer = FaixaFatMinimo{};
    // Ties the new band to the open rule; lida carries this id through to the save.
    m_buffer.idFatMinimo = m_regra;
    for (QLineEdit* ed : {edtFaixaIni, edtFaixaFim, edtValor}) ed->clear();
    edtFaixaIni->setFocus();
}

void PainelFaixasFatMinimo::EditarClick()
{
    if (m_regraEmEdicao()) {
        ui::warning(mensagensfatminimo::graveRegra("editar"));
        return;
    }
    const int r = grid->currentRow();
    if (m_estado != EstadoLinhas::Navegando || r < 0 || r >= m_faixas.size()) return;
    // Only the state changes, because mostraAtual has already put the current band in the fields
    // and in m_buffer.
    defineEstado(EstadoLinhas::Editando);
}

// Answers true only after the band is saved. On an error the state and the typed text stay as they
// are, so the user can correct them and try again.
bool PainelFaixasFatMinimo::GravarClick()
{
    if (m_estado == EstadoLinhas::Navegando) return false;
    const FaixaFatMinimo f = lida();
    // Has to come before the overlap test, which dereferences both limits and so needs them filled
    // in.
    if (const auto erro = verificaFaixa(f)) {
        ui::error(*erro);
        return false;
    }
    // The saved bands as the database holds them now; an edited band is
    // compared too, leaving itself out.
    if (FaixaFaturamentoIntercalada(dados::faixasFatMinimo(core::database(), m_regra), *f.faixaIni, *f.faixaFim,
                                    f.id)) {
        ui::error(mensagensfatminimo::intercalada());
        return false;
    }
    dados::gravaFaixaFatMinimo(core::database(), f);
    abre(m_regra);
    return true;
}

void PainelFaixasFatMinimo::CancelarClick()
{
    if (m_estado == EstadoLinhas::Navegando) return;
    abre(m_regra);
}

void PainelFaixasFatMinimo::ExcluirClick()
{
    if (m_regraEmEdicao()) {
        ui::warning(mensagensfatminimo::graveRegra("excluir"));
        return;
    }
    const int r = grid->currentRow();
    // A band with an id of 0 or less has no saved record to delete.
    if (m_estado != EstadoLinhas::Navegando || r < 0 || r >= m_faixas.size() || m_faixas[r].id <= 0) return;
    if (!ui::confirm(mensagensfatminimo::confirmaExclusao())) return;
    dados::apagaFaixaFatMinimo(core::database(), m_faixas[r].id);
    abre(m_regra);
}

} // namespace lavrix::contracts
