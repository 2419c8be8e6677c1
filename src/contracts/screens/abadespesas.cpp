/*
 * Shows and edits the expenses a contract authorises: the regime chosen for the contract, the
 * billing date of its debits and a list of expense types with their limits. Regime and date belong
 * to the contract record, so they arrive through mostraContrato() and go back through
 * completaContrato() when the screen saves. The list rows are written on their own: mostra()
 * copies a row into the editors and m_buffer, lido() builds the row back from them and Gravar()
 * stores it and reloads the list. mostraContrato() has to run before abre(), which decides from
 * m_regime whether the list is read at all.
 */
#include "contracts/screens/abadespesas.h"

#include "contracts/data/contrato.h"
#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/tform_contratos.h"
#include "contracts/screens/tfrm_cadastrodespesacontratoufcomarca.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The quantity goes through the same formatting as the two money values, so the three editors and
// their grid columns read alike.
QString textoValorDespesa(const Currency& c) { return c.toBr(2); }
// Text that parseBr() cannot read falls back to a default Currency, so lido() has a value for the
// field whatever was typed.
Currency valorDespesaDigitado(const QLineEdit* e) { return Currency::parseBr(e->text().trimmed()).value_or(Currency{}); }

// A group of radio buttons named prefix0, prefix1, ... laid out in columns.
QButtonGroup* gradeOpcoes(QGroupBox* caixa, const QStringList& legendas, const QString& prefixo, int colunas)
{
    // The button's id is its index in the captions, and that index is the number stored in the
    // contract or the row. Reordering the captions would therefore change what stored numbers
    // mean.
    auto* grupo = new QButtonGroup(caixa);
    auto* g = new QGridLayout(caixa);
    for (int i = 0; i < legendas.size(); ++i) {
        auto* b = new QRadioButton(legendas[i]);
        b->setObjectName(prefixo + QString::number(i));
        // As wide as its caption: a click beside the caption is no choice.
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        grupo->addButton(b, i);
        // Buttons fill row by row: with four columns, index 5 lands on row 1, column 1.
        g->addWidget(b, i / colunas, i % colunas, Qt::AlignLeft);
    }
    return grupo;
}

} // namespace

// Builds the widgets, joins their signals and leaves the list closed. The heading order is shared
// with textosLinha(), and the last heading sits at index 7, which is ColunaUfComarca; a column
// added or moved must change the three together.
AbaDespesas::AbaDespesas(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                        tabelaLinhas("cxGrid_Despesa", {s("Tipo de Debite"), s("Descrição"), s("Ação"), s("Valor é"),
                                                        s("Valor"), s("Quantidade"), s("Valor Cliente"),
                                                        s("UF\\ Comarca")}),
                        "Desp")
{
    auto* caixaRegime = nomeado(new QGroupBox(s("Despesas")), "DBRadioGroupDespesas");
    m_regimes = gradeOpcoes(caixaRegime, legendasRegimeDespesa(), s("rbDespesas"), 4);

    DBLookupComboBox3 = nomeado(new QComboBox, "DBLookupComboBox3");
    cbAutDesp = nomeado(new QComboBox, "cbAutDesp");
    cbAutDesp->addItems(acoesDespesaAutorizada());
    DBRadioGroup5 = nomeado(new QGroupBox(s("Valor é:")), "DBRadioGroup5");
    m_tipos = gradeOpcoes(DBRadioGroup5, legendasValorDespesa(), s("rbDespTipo"), 2);
    lblValorLimite = nomeado(new QLabel(s("Valor limite da Despesa")), "lblValorLimite");
    edtValor = nomeado(new QLineEdit, "edtValorDesp");
    edtQuantidade = nomeado(new QLineEdit, "edtQuantidadeDesp");
    edtValorCliente = nomeado(new QLineEdit, "edtValorClienteDesp");

    // pnlLimites lies inside pnlValores, so hiding the outer panel hides the limits too. The value
    // charged to the client is outside pnlLimites and stays visible when just the limits are
    // hidden.
    pnlLimites = nomeado(new QWidget, "pnlLimitesDespesa");
    auto* fl = new QGridLayout(pnlLimites);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(lblValorLimite, 0, 0);
    fl->addWidget(edtValor, 0, 1);
    fl->addWidget(new QLabel(s("Quantidade Limite")), 1, 0);
    fl->addWidget(edtQuantidade, 1, 1);
    pnlValores = nomeado(new QWidget, "pnlValoresDespesa");
    auto* fv = new QVBoxLayout(pnlValores);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->addWidget(DBRadioGroup5);
    fv->addWidget(pnlLimites);
    auto* fc = new QFormLayout;
    fc->addRow(s("Valor a cobrar do Cliente"), edtValorCliente);
    fv->addLayout(fc);

    auto* form = new QFormLayout;
    form->addRow(s("Tipo de Debite"), DBLookupComboBox3);
    form->addRow(s("Ação"), cbAutDesp);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addWidget(pnlValores);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    pnlLista = nomeado(new QWidget, "pnlListaDespesas");
    auto* ll = new QHBoxLayout(pnlLista);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(m_grade, 3);
    ll->addLayout(editores, 2);
    // The expenses' billing date, to the right of the list while it shows
    // and at the left edge while it does not.
    auto* caixaData = nomeado(new QGroupBox(s("Data para faturamento")), "gbDataFatDeb");
    auto* gd = new QGridLayout(caixaData);
    m_dataFat = LinhaDataFaturamento::cria(gd, 0, s("Debites"), "Deb");
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(5);
    corpo->addWidget(pnlLista, 1);
    corpo->addWidget(caixaData, 0, Qt::AlignTop);
    // The spacer has factor 0 against the list's 1, so it yields the width while the list shows.
    // With the list hidden it takes up the free space and holds the date box at the left.
    corpo->addStretch(0);
    auto* l = new QVBoxLayout(this);
    l->addWidget(caixaRegime);
    l->addLayout(corpo, 1);
    l->addStretch();

    // idClicked comes from a click and not from setChecked(), so mostraContrato() and mostra() can
    // set the buttons without starting an edit.
    ui::conecta(m_regimes, &QButtonGroup::idClicked, this, [this](int id) { regimeEscolhido(id); });
    ui::conecta(m_tipos, &QButtonGroup::idClicked, this, [this](int) {
        edicaoDigitada();
        AjustaLimiteDespesa();
    });
    ui::conecta(m_grade, &QTableWidget::cellClicked, this,
                [this](int linha, int coluna) { cxGrid_DespesaCellClick(linha, coluna); });
    connect(m_dataFat.usa, &QCheckBox::clicked, this, [this] { dataFaturamentoAlterada(); });
    connect(m_dataFat.tipo, &QComboBox::activated, this, [this] { dataFaturamentoAlterada(); });
    // Unlike clicked and activated, valueChanged also fires when the program sets the day, which
    // is why mostraContrato() raises m_mostrandoData around the load.
    connect(m_dataFat.dia, &QSpinBox::valueChanged, this, [this] { dataFaturamentoAlterada(); });
    connect(DBLookupComboBox3, &QComboBox::activated, this, [this] { edicaoDigitada(); });
    connect(cbAutDesp, &QComboBox::activated, this, [this] {
        edicaoDigitada();
        AjustaLimiteDespesa();
    });
    // textEdited is emitted for the user's typing and not for setText(), so showing a row does not
    // put it in edit.
    for (QLineEdit* e : {edtValor, edtQuantidade, edtValorCliente})
        connect(e, &QLineEdit::textEdited, this, [this] { edicaoDigitada(); });
    // Regime 0 matches the initial m_regime, so the list's visibility is consistent before the
    // first contract is shown.
    aplicaRegime(0);
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaDespesas::titulo() const { return s("Despesas Autorizadas"); }

// Loads the regime and the billing date from the record and forgets any pending date change. The
// handlers below also call it with the current contract to undo a choice when the screen does not
// enter edit.
void AbaDespesas::mostraContrato(const Contrato& c)
{
    m_regime = c.despesas;
    // button() returns null for a number with no caption. An exclusive group does not let its
    // checked button be cleared, so exclusivity is lifted for the loop. checkedId() is then -1,
    // and completaContrato() leaves the stored regime as it was.
    if (QAbstractButton* b = m_regimes->button(m_regime)) {
        b->setChecked(true);
    } else {
        // An unknown regime checks nothing.
        m_regimes->setExclusive(false);
        for (QAbstractButton* x : m_regimes->buttons()) x->setChecked(false);
        m_regimes->setExclusive(true);
    }
    aplicaRegime(m_regime);
    // Filling the date widgets fires their change signals; without the flag, merely showing a
    // contract would ask the screen for edit mode.
    m_mostrandoData = true;
    m_dataFat.mostra(c.usaDataFatDeb, c.tipoDataFatDeb, c.dataFatDeb);
    m_mostrandoData = false;
    m_dataAlterada = false;
}

// The date is read back only after the user has changed it. Otherwise the record keeps its own
// three fields, and the comparison on cancel sees no difference caused by the widgets.
void AbaDespesas::completaContrato(Contrato& c) const
{
    if (m_regimes->checkedId() >= 0) c.despesas = m_regimes->checkedId();
    if (m_dataAlterada) m_dataFat.le(c.usaDataFatDeb, c.tipoDataFatDeb, c.dataFatDeb);
}

void AbaDespesas::dataFaturamentoAlterada()
{
    if (m_mostrandoData) return;
    // The widget already holds the new value here, so a refused edit reloads the contract to put
    // the old one back.
    if (!m_tela.garanteEdicao()) {
        mostraContrato(m_tela.contratoAtual());
        return;
    }
    m_dataAlterada = true;
}

// The state is tested again after pedeEdicao() because the request can leave the screen in browse
// state; the clicked button is then reset from the contract. On success just the list's visibility
// changes: m_regime keeps the regime of the record last shown.
void AbaDespesas::regimeEscolhido(int regime)
{
    if (m_tela.estado() == TForm_Contratos::Estado::Navegando) m_tela.pedeEdicao();
    if (m_tela.estado() == TForm_Contratos::Estado::Navegando) {
        mostraContrato(m_tela.contratoAtual());
        return;
    }
    aplicaRegime(regime);
}

// The editors and the row buttons live inside pnlLista, so they disappear together with the grid.
void AbaDespesas::aplicaRegime(int regime) { pnlLista->setVisible(mostraListaDespesas(regime)); }

void AbaDespesas::abre(const QString& numero)
{
    // The number is kept even when the regime skips the read, since InserirClick() and the audit
    // entries take the contract from it.
    m_contrato = numero;
    // The list is read only under a regime that uses it.
    if (!mostraListaDespesas(m_regime)) return;
    carrega(0);
}

void AbaDespesas::fecha()
{
    // Gravar() reads the editors and m_buffer, so it runs while the row is still open.
    if (editando()) Gravar();
    AbaLinhasTipadas::fecha();
}

QList<DespesaContrato> AbaDespesas::leLinhas() { return dados::despesasContrato(core::database(), m_contrato); }

// Each item carries the type's code as its data, which mostra() searches and lido() returns.
// Clearing first avoids duplicates and drops the inactive types that mostra() may have added.
void AbaDespesas::carregaListas()
{
    DBLookupComboBox3->clear();
    for (const dados::TipoDebite& t : dados::tiposDebiteAtivos(core::database()))
        DBLookupComboBox3->addItem(t.descricao, t.codigo);
}

// Values follow the heading order. value() gives an empty text for a despTipo outside the
// captions, and the closing "..." marks the cell where a click places the button.
QStringList AbaDespesas::textosLinha(const DespesaContrato& d) const
{
    return {d.codigo,
            d.descricao,
            d.autDesp,
            legendasValorDespesa().value(d.despTipo),
            textoValorDespesa(d.valor),
            textoValorDespesa(d.quantidade),
            textoValorDespesa(d.valorCliente),
            s("...")};
}

void AbaDespesas::mostra(const DespesaContrato& d)
{
    m_carregando = true;
    // The buffer keeps the fields that have no editor, such as id and contrato, so that lido() can
    // return them with the typed values.
    m_buffer = d;
    int i = DBLookupComboBox3->findData(d.codigo);
    if (i < 0 && !d.codigo.isEmpty()) {
        // An inactive type a stored row still names.
        DBLookupComboBox3->addItem(d.descricao.isEmpty() ? d.codigo : d.descricao, d.codigo);
        i = DBLookupComboBox3->count() - 1;
    }
    // A row without a code leaves i at -1, which shows the combo with nothing selected.
    DBLookupComboBox3->setCurrentIndex(i);
    cbAutDesp->setCurrentIndex(cbAutDesp->findText(d.autDesp));
    if (QAbstractButton* b = m_tipos->button(d.despTipo)) b->setChecked(true);
    edtValor->setText(textoValorDespesa(d.valor));
    edtQuantidade->setText(textoValorDespesa(d.quantidade));
    edtValorCliente->setText(textoValorDespesa(d.valorCliente));
    m_carregando = false;
    AjustaLimiteDespesa();
}

// Starts from m_buffer and overwrites just what the editors show. The id survives that way, and
// with it the difference between a new row and a stored one.
DespesaContrato AbaDespesas::lido() const
{
    DespesaContrato d = m_buffer;
    d.codigo = DBLookupComboBox3->currentData().toString();
    d.descricao = d.codigo.isEmpty() ? QString() : DBLookupComboBox3->currentText();
    d.autDesp = cbAutDesp->currentText();
    // checkedId() is -1 when no button is checked; max() turns that into type 0.
    d.despTipo = std::max(0, m_tipos->checkedId());
    d.valor = valorDespesaDigitado(edtValor);
    d.quantidade = valorDespesaDigitado(edtQuantidade);
    d.valorCliente = valorDespesaDigitado(edtValorCliente);
    return d;
}

// Chooses which value fields appear from the action and the kind of value. It must run again
// whenever either changes, when a row is shown and when the list state changes, since edtValor is
// enabled only if it is in use and the list is open.
void AbaDespesas::AjustaLimiteDespesa()
{
    const LayoutDespesa l = layoutDespesa(cbAutDesp->currentText(), std::max(0, m_tipos->checkedId()));
    pnlValores->setVisible(l.valores);
    pnlLimites->setVisible(l.limites);
    lblValorLimite->setVisible(l.valorLimite);
    edtValor->setVisible(l.valorLimite);
    edtValor->setEnabled(l.valorLimite && m_estado != EstadoLinhas::Fechada);
    edtQuantidade->setToolTip(l.dicaQuantidade);
}

QList<QWidget*> AbaDespesas::editores() const
{
    // The group box stands for its radio buttons, because Qt disables children along with their
    // parent.
    return {DBLookupComboBox3, cbAutDesp, DBRadioGroup5, edtValor, edtQuantidade, edtValorCliente};
}

void AbaDespesas::edicaoDigitada()
{
    if (!editar()) return;
    // The audit entry takes its values from m_linhas, so it records the row as last read and not
    // the text being typed. The index is used directly, so editar() must return true only with a
    // stored row current.
    const DespesaContrato& d = m_linhas[linhaAtual()];
    core::GravaSeg(s("TCont_Desp"), s("Alterar"), m_contrato, d.descricao, d.autDesp, d.valor);
}

// A new row needs an open list and a contract screen in browse state; with the contract still in
// edit the user is told to save it first.
void AbaDespesas::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir/alterar uma Despesa Autorizada."));
        return;
    }
    DespesaContrato d;
    d.contrato = m_contrato;
    m_buffer = d;
    defineEstado(EstadoLinhas::Inserindo);
    preencheGrade();
    // The new row comes after the stored ones: with three stored rows it is row 3, equal to
    // m_linhas.size(). AbreDespesaUfComarca() recognises it by the same test.
    m_grade->setCurrentCell(int(m_linhas.size()), 0);
    mostra(d);
    DBLookupComboBox3->setFocus();
}

// Returns true only after the row has been written. A refused row stays in edit with its typed
// values, so the user can correct it.
bool AbaDespesas::Gravar()
{
    if (!editando()) return false;
    const DespesaContrato d = lido();
    if (auto recusa = recusaDespesaContrato(d)) {
        ui::warning(*recusa);
        DBLookupComboBox3->setFocus();
        return false;
    }
    // The same write call serves new and changed rows; the state is needed to name the operation
    // in the audit entry.
    const bool inserindo = m_estado == EstadoLinhas::Inserindo;
    const int id = dados::gravaDespesaContrato(core::database(), d);
    core::GravaSeg(s("TCont_Desp"), inserindo ? s("Inserir") : s("Gravar"), d.contrato, d.descricao, d.autDesp, d.valor);
    // Reloading with the returned id gives a new row its database id, without which its values by
    // state and city cannot be opened.
    carrega(id);
    return true;
}

void AbaDespesas::ApagarClick()
{
    const int r = linhaAtual();
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    if (!ui::confirm(s("Apagar esta Despesa?"))) return;
    // The copy keeps the description and value for the audit entry written after the row is
    // deleted.
    const DespesaContrato d = m_linhas[r];
    dados::apagaDespesaContrato(core::database(), d.id);
    core::GravaSeg(s("TCont_Desp"), s("Apagar"), m_contrato, d.descricao, d.autDesp, d.valor);
    carrega(0);
}

// The button belongs to a particular row index, and a state change can add or remove the row being
// inserted, so it is dropped here. The layout is recomputed because edtValor depends on the state.
void AbaDespesas::estadoDefinido()
{
    removeBotaoUfComarca();
    AjustaLimiteDespesa();
}

void AbaDespesas::removeBotaoUfComarca()
{
    // The grid may have been refilled with fewer rows since the button was placed, hence the upper
    // bound. -1 means that no cell holds a button.
    if (m_linhaUfComarca >= 0 && m_linhaUfComarca < m_grade->rowCount())
        m_grade->removeCellWidget(m_linhaUfComarca, ColunaUfComarca);
    m_linhaUfComarca = -1;
}

void AbaDespesas::cxGrid_DespesaCellClick(int linha, int coluna)
{
    // Removing the old button first keeps at most one in the grid, which is what the single
    // m_linhaUfComarca can track.
    removeBotaoUfComarca();
    if (coluna != ColunaUfComarca || m_estado == EstadoLinhas::Fechada) return;
    // The cell enters edit: its button opens the values by state and city.
    auto* b = nomeado(new QToolButton, "btUfComarca");
    b->setText(s("..."));
    // The lambda keeps the row clicked, so the button opens that row even if the current cell has
    // moved since.
    ui::conecta(b, &QToolButton::clicked, this, [this, linha] { AbreDespesaUfComarca(linha); });
    m_grade->setCellWidget(linha, coluna, b);
    m_grade->scrollTo(m_grade->model()->index(linha, coluna));
    m_linhaUfComarca = linha;
}

void AbaDespesas::AbreDespesaUfComarca(int linha)
{
    if (m_estado == EstadoLinhas::Fechada) return;
    DespesaContrato d;
    // While inserting, the row after the stored ones exists only in the editors and is read from
    // them. An index outside both cases leaves d empty, and the missing code ends the call below.
    if (m_estado == EstadoLinhas::Inserindo && linha == m_linhas.size())
        d = lido();
    else if (linha >= 0 && linha < m_linhas.size())
        d = m_linhas[linha];
    if (d.codigo.isEmpty()) return;
    // The values by state and city hang on the expense's id, and 0 means the row has not been
    // saved yet.
    if (d.id == 0) {
        ui::information(s("Atenção, é necessário gravar primeiro o tipo de despesa para após desmembrar em UF\\ Comarca."));
        return;
    }
    // m_telaUfComarca is a QPointer and the window deletes itself on close, so the pointer becomes
    // null then and the next call creates a new window.
    if (m_telaUfComarca) {
        m_telaUfComarca->raise();
        m_telaUfComarca->activateWindow();
        return;
    }
    auto* tela = new TFrm_CadastroDespesaContratoUfComarca(this);
    tela->Inicia(d.id);
    m_telaUfComarca = tela;
    m_telaUfComarca->setAttribute(Qt::WA_DeleteOnClose);
    // The tab is the parent and destroys the window with itself; the flag makes it show as a
    // separate window instead of inside the tab.
    m_telaUfComarca->setWindowFlag(Qt::Window);
    m_telaUfComarca->show();
}

} // namespace lavrix::contracts
