/*
 * Edits one table's label layouts and prints the caller's records through the chosen one. A
 * request enters through prepara, which copies the records, fills the record list and calls
 * abreLayouts; that reads the stored layouts and passes the selected row to mostraLayout and
 * atualiza_cklcampos. m_estado decides which buttons work and m_atual is the index into m_layouts
 * of the layout on show. Because filling controls fires the same signals as typing, the code
 * raises m_montando around its own changes and the handlers ignore those. Saving and deleting both
 * end in abreLayouts, so the screen is rebuilt from the database after each write.
 */
#include "reports/screens/tfrmetiquetapadrao.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/telas.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

namespace lavrix::reports {

using ::lavrix::text::s;

namespace {

// Builds one millimetre box without arrows. The range and the two decimals also apply to setValue,
// not only to typing: a stored -3 shows as 0, 1200 shows as 999.99, and a later save takes the
// value from the box.
QDoubleSpinBox* medidaEtiqueta(QWidget* pai, const char* nome)
{
    auto* e = new QDoubleSpinBox(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setRange(0, 999.99);
    e->setDecimals(2);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
}

QPushButton* botaoEtiqueta(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// Builds the controls first and connects them last, since the connections dereference pointers
// that montaAbaEtiquetas and montaPainelLateral assign. Defaults set while building therefore
// reach no handler. The state is still Fechado at the end, so ajustaBotoes leaves only OK enabled
// until prepara loads a request.
TFrmEtiquetaPadrao::TFrmEtiquetaPadrao(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("FrmEtiquetaPadrao"));
    setWindowTitle(s("Configurações da etiqueta de "));
    resize(980, 640);
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(s("PageControl"));
    PageControl->addTab(montaAbaEtiquetas(), s("Etiquetas"));
    GridLista = new QTableView(this);
    GridLista->setObjectName(s("GridLista"));
    // No sorting or proxy model sits between this model and the table, so row n of the list is
    // record n of m_registros. selecionados depends on that.
    m_modeloLista = new QStandardItemModel(this);
    GridLista->setModel(m_modeloLista);
    GridLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControl->addTab(GridLista, s("Lista "));
    esquerda->addWidget(PageControl, 3);

    auto* demo = new QGroupBox(s("Demonstrativo do layout da etiqueta"), this);
    auto* demoLayout = new QVBoxLayout(demo);
    rchtexto = new QPlainTextEdit(demo);
    rchtexto->setObjectName(s("rchtexto"));
    rchtexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    rchtexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    demoLayout->addWidget(rchtexto);
    esquerda->addWidget(demo, 1);
    raiz->addLayout(esquerda, 1);
    raiz->addWidget(montaPainelLateral());

    ui::conecta(BtOK, &QPushButton::clicked, this, [this] { accept(); });
    ui::conecta(BtInserir, &QPushButton::clicked, this, [this] { BtInserirClick(); });
    ui::conecta(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
    ui::conecta(BtCancela, &QPushButton::clicked, this, [this] { BtCancelaClick(); });
    ui::conecta(BtApagar, &QPushButton::clicked, this, [this] { BtApagarClick(); });
    ui::conecta(BtPreview, &QPushButton::clicked, this, [this] { BtPreviewClick(); });
    ui::conecta(cklcampos, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { campoMarcado(i); });
    // Fires for setPlainText and clear as well as for typing, which is why each programmatic
    // change of this text is wrapped in m_montando.
    ui::conecta(rchtexto, &QPlainTextEdit::textChanged, this, [this] { editou(); });
    ui::conecta(GridLayouts, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) { layoutMudou(linha); });
    ui::conecta(EdtDescricao, &QLineEdit::editingFinished, this, [this] { nomeSaiu(); });
    // textEdited, unlike textChanged, stays silent on setText, so loading a layout into these two
    // boxes does not count as an edit. The numeric boxes below have only valueChanged and rely on
    // m_montando instead.
    for (QLineEdit* e : {EdtCodigo, EdtDescricao}) ui::conecta(e, &QLineEdit::textEdited, this, [this] { editou(); });
    ui::conecta(EdtColunas, &QSpinBox::valueChanged, this, [this] { editou(); });
    for (QDoubleSpinBox* e : {EdtAltura, EdtLargura, EdtSuperior, EdtInferior, EdtEsquerda, EdtDireita})
        ui::conecta(e, &QDoubleSpinBox::valueChanged, this, [this] { editou(); });
    ajustaBotoes();
}

// Creates the layout form, the grid of stored layouts and the field checklist, and returns the
// page for the tab control to take over. Nothing is loaded here; the boxes stay at their defaults
// until mostraLayout runs.
QWidget* TFrmEtiquetaPadrao::montaAbaEtiquetas()
{
    auto* aba = new QWidget(this);
    auto* grade = new QGridLayout(aba);
    auto* gerais = new QGroupBox(s("Informações gerais"), aba);
    auto* form = new QFormLayout(gerais);
    EdtCodigo = new QLineEdit(gerais);
    EdtCodigo->setObjectName(s("EdtCodigo"));
    EdtCodigo->setMaxLength(10);
    EdtDescricao = new QLineEdit(gerais);
    EdtDescricao->setObjectName(s("EdtDescricao"));
    EdtDescricao->setMaxLength(40);
    form->addRow(s("Código da Etiqueta"), EdtCodigo);
    form->addRow(s("Nome da Etiqueta"), EdtDescricao);
    form->addRow(new QLabel(s("Configurações da etiqueta (Valores em mm)"), gerais));
    EdtColunas = new QSpinBox(gerais);
    EdtColunas->setObjectName(s("EdtColunas"));
    // At least one column, so a layout read back from this box never has zero columns.
    // mostraLayout applies the same lower bound to what it loads.
    EdtColunas->setRange(1, 20);
    EdtAltura = medidaEtiqueta(gerais, "EdtAltura");
    EdtLargura = medidaEtiqueta(gerais, "EdtLargura");
    form->addRow(s("Nº de Colunas"), EdtColunas);
    form->addRow(s("Altura"), EdtAltura);
    form->addRow(s("Largura"), EdtLargura);
    form->addRow(new QLabel(s("Margens da folha"), gerais));
    EdtSuperior = medidaEtiqueta(gerais, "EdtSuperior");
    EdtInferior = medidaEtiqueta(gerais, "EdtInferior");
    EdtEsquerda = medidaEtiqueta(gerais, "EdtEsquerda");
    EdtDireita = medidaEtiqueta(gerais, "EdtDireita");
    form->addRow(s("Superior"), EdtSuperior);
    form->addRow(s("Inferior"), EdtInferior);
    form->addRow(s("Esquerda"), EdtEsquerda);
    form->addRow(s("Direta"), EdtDireita);
    grade->addWidget(gerais, 0, 0);

    GridLayouts = new QTableWidget(0, 3, aba);
    GridLayouts->setObjectName(s("GridLayouts"));
    GridLayouts->setHorizontalHeaderLabels({s("Código"), s("Tabela"), s("Descrição")});
    GridLayouts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLayouts->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLayouts->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLayouts->horizontalHeader()->setStretchLastSection(true);
    GridLayouts->verticalHeader()->hide();
    grade->addWidget(GridLayouts, 1, 0);

    auto* campos = new QVBoxLayout;
    LblCampos = new QLabel(s("Campos da tabela "), aba);
    LblCampos->setObjectName(s("LblCampos"));
    cklcampos = new QListWidget(aba);
    cklcampos->setObjectName(s("cklcampos"));
    campos->addWidget(LblCampos);
    campos->addWidget(cklcampos, 1);
    // Spans both grid rows, so the checklist stands beside the form and the layout grid together.
    grade->addLayout(campos, 0, 1, 2, 1);
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    return aba;
}

// Builds the buttons, the label type and the print options. Skipped positions and font size belong
// to a print run, not to a layout: they are not connected to editou and layoutDosControles does
// not store them.
QWidget* TFrmEtiquetaPadrao::montaPainelLateral()
{
    auto* painel = new QWidget(this);
    painel->setObjectName(s("PainelLateral"));
    auto* l = new QVBoxLayout(painel);
    BtOK = botaoEtiqueta(painel, "BtOK", s("&OK"));
    BtCancela = botaoEtiqueta(painel, "BtCancela", s("&Cancela"));
    BtGravar = botaoEtiqueta(painel, "BtGravar", s("&Gravar"));
    BtInserir = botaoEtiqueta(painel, "BtInserir", s("&Inserir"));
    BtApagar = botaoEtiqueta(painel, "BtApagar", s("&Apagar"));
    BtPreview = botaoEtiqueta(painel, "BtPreview", s("&Preview"));
    for (QPushButton* b : {BtOK, BtCancela, BtGravar, BtInserir, BtApagar, BtPreview}) l->addWidget(b);
    RdgTipo = new QGroupBox(s("Tipo"), painel);
    RdgTipo->setObjectName(s("RdgTipo"));
    auto* tipos = new QVBoxLayout(RdgTipo);
    RbNormal = new QRadioButton(s("Normal"), RdgTipo);
    RbNormal->setObjectName(s("RbNormal"));
    RbEspecial = new QRadioButton(s("Especial"), RdgTipo);
    RbEspecial->setObjectName(s("RbEspecial"));
    RbPastaSuspensa = new QRadioButton(s("Pasta Suspensa"), RdgTipo);
    RbPastaSuspensa->setObjectName(s("RbPastaSuspensa"));
    RbNormal->setChecked(true);
    for (QRadioButton* r : {RbNormal, RbEspecial, RbPastaSuspensa}) tipos->addWidget(r);
    l->addWidget(RdgTipo);
    auto* saltar = new QHBoxLayout;
    EdtSaltar = new QSpinBox(painel);
    EdtSaltar->setObjectName(s("EdtSaltar"));
    EdtSaltar->setRange(0, 100);
    saltar->addWidget(new QLabel(s("Saltar:"), painel));
    saltar->addWidget(EdtSaltar);
    saltar->addWidget(new QLabel(s("posições"), painel));
    l->addLayout(saltar);
    l->addWidget(new QLabel(s("Tamanho da fonte:"), painel));
    EdtFonte = new QSpinBox(painel);
    EdtFonte->setObjectName(s("EdtFonte"));
    EdtFonte->setRange(6, 30);
    EdtFonte->setValue(10);
    l->addWidget(EdtFonte);
    // Makes only the inner text box of each spin box read-only. Typing is blocked while the arrows
    // still step the value, which setReadOnly on the spin box itself would also stop.
    for (QSpinBox* e : {EdtSaltar, EdtFonte})
        if (auto* texto = e->findChild<QLineEdit*>()) texto->setReadOnly(true);
    l->addStretch(1);
    return painel;
}

// Loads a request in a fixed order: records and labels first, the stored layouts last, because
// abreLayouts ends up filling the checklist from m_registros.rotulos. It can be called again,
// since the records, the list model and the layouts are all replaced.
void TFrmEtiquetaPadrao::prepara(const ui_common::PedidoEtiquetas& pedido)
{
    m_pedido = pedido;
    RdgTipo->setVisible(pedido.escolheTipo);
    m_registros = {};
    m_registros.colunas = pedido.colunas;
    m_registros.linhas = pedido.linhas;
    // Labels are matched to columns without regard to case, and a column with no label keeps its
    // own name. With the pair ("NOME", "Nome completo") and the columns nome and cidade, the
    // labels become "Nome completo" and "cidade". If two pairs differ only in case, the later one
    // wins.
    QHash<QString, QString> rotulos;
    for (const auto& r : pedido.rotulos) rotulos.insert(r.first.toLower(), r.second);
    for (const QString& c : pedido.colunas) m_registros.rotulos << rotulos.value(c.toLower(), c);
    // clear also drops the header texts, so the labels have to be set after it.
    m_modeloLista->clear();
    m_modeloLista->setHorizontalHeaderLabels(m_registros.rotulos);
    for (int i = 0; i < m_registros.linhas.size(); ++i) {
        QList<QStandardItem*> linha;
        for (int c = 0; c < m_registros.colunas.size(); ++c)
            linha << new QStandardItem(textoValorEtiqueta(m_registros.linhas.at(i).value(c)));
        m_modeloLista->appendRow(linha);
    }
    // What showing the screen does.
    setWindowTitle(s("Configurações da etiqueta de ") + pedido.nomeTabela);
    LblCampos->setText(s("Campos da tabela ") + pedido.nomeTabela);
    // A new request asks again before the first tick rewrites the label text.
    m_confirmouCampos = false;
    abreLayouts();
}

// With a non-modal request the data is loaded and false comes back at once, without the dialog
// being shown here. Otherwise it blocks in exec and reports whether a preview was opened,
// whichever button closed the dialog.
bool TFrmEtiquetaPadrao::IniciaEtiquetas(const ui_common::PedidoEtiquetas& pedido)
{
    prepara(pedido);
    if (!pedido.modal) return false;
    ui_common::DesabilitaMinimizar(this);
    ui_common::centralizaNaTela(this);
    exec();
    return m_impressas;
}

// Rereads the layouts and selects the one whose code is atual, or the first when atual is empty or
// not found. With the codes A, B, C, passing C selects row 2 and passing nothing selects row 0; an
// empty table gives -1.
void TFrmEtiquetaPadrao::abreLayouts(const QString& atual)
{
    m_layouts = LeLayoutsEtiqueta(core::database(), m_pedido.nomeTabela);
    // Set before mostraLayout, because atualiza_cklcampos loads no fields while the state is
    // Inserindo and ajustaBotoes reads the state too.
    m_estado = EstadoLayout::Navegando;
    int linha = m_layouts.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_layouts.size(); ++i)
        if (!atual.isEmpty() && m_layouts.at(i).codigo == atual) linha = i;
    // Refilling the grid can move its current cell. Without the flag layoutMudou would run in the
    // middle of the fill, while m_atual still refers to the previous list.
    m_montando = true;
    GridLayouts->setRowCount(int(m_layouts.size()));
    for (int i = 0; i < m_layouts.size(); ++i) {
        const LayoutEtiqueta& l = m_layouts.at(i);
        GridLayouts->setItem(i, 0, new QTableWidgetItem(l.codigo));
        GridLayouts->setItem(i, 1, new QTableWidgetItem(l.tabela));
        GridLayouts->setItem(i, 2, new QTableWidgetItem(l.descricao));
    }
    if (linha >= 0) GridLayouts->setCurrentCell(linha, 0);
    m_montando = false;
    // Called directly rather than left to the grid signal, which is suppressed here and would not
    // fire anyway if the current row stayed the same.
    mostraLayout(linha);
}

// Shows the layout at linha and makes it the current one. A row outside the list, such as -1 when
// there are no layouts, shows a blank layout instead.
void TFrmEtiquetaPadrao::mostraLayout(int linha)
{
    m_atual = linha;
    m_montando = true;
    const LayoutEtiqueta l = linha >= 0 && linha < m_layouts.size() ? m_layouts.at(linha) : LayoutEtiqueta{};
    EdtCodigo->setText(l.codigo);
    EdtDescricao->setText(l.descricao);
    // A layout with 0 columns shows as 1, which is also what the blank layout gives if its count
    // is 0.
    EdtColunas->setValue(std::max(1, l.colunas));
    EdtAltura->setValue(l.altura);
    EdtLargura->setValue(l.largura);
    EdtSuperior->setValue(l.superior);
    EdtInferior->setValue(l.inferior);
    EdtEsquerda->setValue(l.esquerda);
    EdtDireita->setValue(l.direita);
    // m_montando is a plain flag, not a counter. atualiza_cklcampos raises and lowers it itself,
    // so it is released here first; a nested call would switch the guard off early for its caller.
    m_montando = false;
    atualiza_cklcampos();
    ajustaBotoes();
}

// Rebuilds the checklist from the record labels, then ticks the fields of the current layout and
// shows its text. During an insertion everything stays unticked and empty. m_atual must be a valid
// index of m_layouts or negative.
void TFrmEtiquetaPadrao::atualiza_cklcampos()
{
    m_montando = true;
    rchtexto->clear();
    cklcampos->clear();
    for (const QString& r : m_registros.rotulos) {
        auto* item = new QListWidgetItem(r, cklcampos);
        // The item is already in the list at this point, so setting flags and check state emits
        // itemChanged; the raised flag keeps campoMarcado from treating it as a click.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (m_atual >= 0 && m_estado != EstadoLayout::Inserindo) {
        const LayoutEtiqueta& l = m_layouts.at(m_atual);
        // Each kept name checks the first entry bearing it.
        const QStringList nomes = marcadosDosCampos(l.campos, m_registros.rotulos);
        for (const QString& n : nomes)
            for (int i = 0; i < cklcampos->count(); ++i)
                if (cklcampos->item(i)->text() == n) {
                    cklcampos->item(i)->setCheckState(Qt::Checked);
                    break;
                }
        // A stored text wins over the ticked fields. Only a layout saved with no text gets one
        // generated from its field names, and that generated text is what the preview then prints.
        rchtexto->setPlainText(l.layout.isEmpty() ? layoutDosCampos(nomes) : l.layout);
    }
    m_montando = false;
}

// Clears just the ticks and the label text; code, name and measurements are left to the caller.
void TFrmEtiquetaPadrao::limpaControles()
{
    m_montando = true;
    for (int i = 0; i < cklcampos->count(); ++i) cklcampos->item(i)->setCheckState(Qt::Unchecked);
    rchtexto->clear();
    m_montando = false;
}

// Derives the enabled state of all buttons from m_estado, so it must run after each change of
// state. It does not look at m_atual: with no layouts stored, delete and preview are still enabled
// and their handlers check for a current row themselves.
void TFrmEtiquetaPadrao::ajustaBotoes()
{
    const bool navegando = m_estado == EstadoLayout::Navegando;
    const bool editando = m_estado == EstadoLayout::Editando || m_estado == EstadoLayout::Inserindo;
    BtOK->setEnabled(true);
    BtGravar->setEnabled(editando);
    BtApagar->setEnabled(navegando);
    BtCancela->setEnabled(editando);
    BtPreview->setEnabled(navegando);
    BtInserir->setEnabled(m_estado != EstadoLayout::Fechado);
    // Another layout is reached once the changes are saved or cancelled.
    GridLayouts->setEnabled(!editando);
}

// Turns the first real change into the Editando state; later changes find that state and return.
// An insertion stays an insertion, and with no current layout there is nothing to edit, so typing
// changes nothing.
void TFrmEtiquetaPadrao::editou()
{
    if (m_montando || m_estado != EstadoLayout::Navegando || m_atual < 0) return;
    m_estado = EstadoLayout::Editando;
    ajustaBotoes();
}

// Reached when the user moves in the layout grid. Staying on the same row, for instance by moving
// between columns, must not reload the controls.
void TFrmEtiquetaPadrao::layoutMudou(int linha)
{
    if (m_montando || linha == m_atual) return;
    limpaControles();
    mostraLayout(linha);
}

// Runs when the name box loses focus or Enter is pressed. It only informs and does not hold the
// focus. The other label types are skipped because they print without any stored layout.
void TFrmEtiquetaPadrao::nomeSaiu()
{
    if (EdtDescricao->text().trimmed().isEmpty() && tipo() == TipoEtiqueta::Normal && m_estado != EstadoLayout::Fechado)
        ui::information(s("Primeiro informe as configurações da etiqueta."));
}

// Returns the ticked labels in list order, not in the order they were clicked: ticking the third
// and then the first gives the first, then the third.
QStringList TFrmEtiquetaPadrao::marcados() const
{
    QStringList r;
    for (int i = 0; i < cklcampos->count(); ++i)
        if (cklcampos->item(i)->checkState() == Qt::Checked) r << cklcampos->item(i)->text();
    return r;
}

// Handles a tick made by the user. The label text is regenerated as a whole from all ticked
// fields, so text typed by hand is replaced; that is why the first tick asks for confirmation.
// Agreement lasts until the next save or the next request.
void TFrmEtiquetaPadrao::campoMarcado(QListWidgetItem* item)
{
    if (m_montando) return;
    editou();
    if (!m_confirmouCampos) {
        const ui::Answer a = ui::prompts().ask(
            ui::PromptKind::Warning, s("Atenção"),
            s("Atenção, o layout das etiquetas serão alterados automáticamente de acordo com os campos selecionados\nDeseja continuar ?"),
            ui::Buttons::YesNo, ui::Answer::Yes);
        if (a != ui::Answer::Yes) {
            // Puts the tick back as it was. The flag is needed because this change emits
            // itemChanged again and would otherwise ask the same question a second time.
            m_montando = true;
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            m_montando = false;
            return;
        }
        m_confirmouCampos = true;
    }
    m_montando = true;
    rchtexto->setPlainText(layoutDosCampos(marcados()));
    m_montando = false;
}

// Collects the record to be saved. The table name comes from the request rather than from a
// control, and the label text is taken untrimmed, since leading spaces and blank lines are part of
// the printed layout.
LayoutEtiqueta TFrmEtiquetaPadrao::layoutDosControles() const
{
    LayoutEtiqueta l;
    l.codigo = EdtCodigo->text().trimmed();
    l.tabela = m_pedido.nomeTabela;
    l.descricao = EdtDescricao->text().trimmed();
    l.colunas = EdtColunas->value();
    l.campos = camposDaEtiqueta(marcados());
    l.altura = EdtAltura->value();
    l.largura = EdtLargura->value();
    l.superior = EdtSuperior->value();
    l.inferior = EdtInferior->value();
    l.esquerda = EdtEsquerda->value();
    l.direita = EdtDireita->value();
    l.layout = rchtexto->toPlainText();
    return l;
}

// Starts a blank layout. m_atual keeps its value, so cancelling can return to the layout that was
// on show before.
void TFrmEtiquetaPadrao::BtInserirClick()
{
    if (m_estado == EstadoLayout::Fechado) return;
    // Set before the boxes are cleared, so that editou, which acts only in Navegando, could not
    // mark the old layout as edited.
    m_estado = EstadoLayout::Inserindo;
    m_montando = true;
    for (QLineEdit* e : {EdtCodigo, EdtDescricao}) e->clear();
    EdtColunas->setValue(1);
    for (QDoubleSpinBox* e : {EdtAltura, EdtLargura, EdtSuperior, EdtInferior, EdtEsquerda, EdtDireita}) e->setValue(0);
    m_montando = false;
    limpaControles();
    PageControl->setCurrentIndex(0);
    EdtCodigo->setFocus();
    ajustaBotoes();
}

// Checks, writes and then reloads with the saved layout selected. If a check refuses, or the write
// throws, the state and the typed values remain, so the user can correct them and try again.
void TFrmEtiquetaPadrao::BtGravarClick()
{
    if (m_estado != EstadoLayout::Editando && m_estado != EstadoLayout::Inserindo) return;
    const LayoutEtiqueta l = layoutDosControles();
    // The field list must fit its column before anything is written.
    const QString recusa = recusaCamposEtiqueta(l.campos);
    if (!recusa.isEmpty()) {
        ui::information(recusa);
        return;
    }
    if (l.codigo.isEmpty()) {
        ui::information(s("Informe o código da etiqueta."));
        EdtCodigo->setFocus();
        return;
    }
    // The code the layout was loaded with, empty for an insertion. When the user changes code 01
    // to 02, l carries 02 while this still carries 01, so the write receives both.
    const QString anterior = m_estado == EstadoLayout::Editando && m_atual >= 0 ? m_layouts.at(m_atual).codigo : QString();
    GravaLayoutEtiqueta(core::database(), l, anterior);
    PageControl->setCurrentIndex(0);
    m_confirmouCampos = false;
    abreLayouts(l.codigo);
}

void TFrmEtiquetaPadrao::BtCancelaClick()
{
    if (m_estado != EstadoLayout::Editando && m_estado != EstadoLayout::Inserindo) return;
    // Must come before mostraLayout: while the state is Inserindo, atualiza_cklcampos would leave
    // the ticks and the label text empty instead of restoring them.
    m_estado = EstadoLayout::Navegando;
    PageControl->setCurrentIndex(0);
    mostraLayout(m_atual);
}

// Deletes by the code held in m_layouts, not by the text in the code box. The list is not reread
// until abreLayouts, so m_atual still points at the right entry, and afterwards the first
// remaining layout is selected.
void TFrmEtiquetaPadrao::BtApagarClick()
{
    if (m_estado != EstadoLayout::Navegando || m_atual < 0) return;
    if (!ui::confirm(s("Apagar este registro?"))) return;
    limpaControles();
    ApagaLayoutEtiqueta(core::database(), m_pedido.nomeTabela, m_layouts.at(m_atual).codigo);
    abreLayouts();
}

TipoEtiqueta TFrmEtiquetaPadrao::tipo() const
{
    // When the request offers no choice the type box is hidden, and the radio buttons may still
    // hold the choice made for an earlier request, so they are ignored.
    if (!m_pedido.escolheTipo || RbNormal->isChecked()) return TipoEtiqueta::Normal;
    return RbEspecial->isChecked() ? TipoEtiqueta::Especial : TipoEtiqueta::PastaSuspensa;
}

// Returns the selected record indexes in ascending order. Qt does not promise any order for
// selectedRows, so without the sort the labels could follow the order of clicking: rows 7 and then
// 2 come back as 2, 7. No selection gives an empty list.
QList<int> TFrmEtiquetaPadrao::selecionados() const
{
    QList<int> r;
    for (const QModelIndex& i : GridLista->selectionModel()->selectedRows()) r << i.row();
    std::sort(r.begin(), r.end());
    return r;
}

void TFrmEtiquetaPadrao::BtPreviewClick()
{
    const TipoEtiqueta t = tipo();
    // Only the Normal type needs a stored layout; the other two go ahead without one.
    if ((m_layouts.isEmpty() || m_atual < 0) && t == TipoEtiqueta::Normal) {
        ui::information(s("Primeiro informe as configurações da etiqueta."));
        return;
    }
    // The selection is used by this run only.
    struct LimpaSelecao {
        QTableView* grade;
        // Runs on every way out from here, exceptions included. The early return above happens
        // before this object exists, so it leaves the selection alone.
        ~LimpaSelecao() { grade->clearSelection(); }
    } limpa{GridLista};
    const QList<int> registros = registrosDaImpressao(m_registros, m_pedido.campoChave, selecionados());
    const int saltar = EdtSaltar->value();
    std::unique_ptr<report::PositionedForm> rel;
    if (t == TipoEtiqueta::Normal) {
        // The run's label texts, in the order written: the skipped
        // positions, then one per record.
        QStringList textos;
        // Skipped positions become empty texts ahead of the records. Skipping 2 with 3 records
        // gives 5 texts, the first real one in the third position. The other types receive the
        // number itself.
        for (int i = 0; i < saltar; ++i) textos << QString();
        const bool corta = cortaNomesEtiqueta(core::datamGer().instalacao());
        // Read from the text box rather than from the stored layout, so a layout saved without
        // text prints with the text atualiza_cklcampos generated for it. The measurements still
        // come from m_layouts.
        const QString layout = rchtexto->toPlainText();
        for (int k : registros) textos << textoEtiqueta(layout, m_registros, k, corta);
        rel = EtiquetasNormais(m_layouts.at(m_atual), textos, EdtFonte->value());
    } else if (t == TipoEtiqueta::Especial) {
        rel = EtiquetasEspeciais(m_registros, registros, saltar);
    } else {
        rel = EtiquetasPastaSuspensa(m_registros, registros, saltar);
    }
    // Set before the report is shown, so IniciaEtiquetas reports that a preview was started, not
    // that paper was printed. The report is owned by rel and destroyed when this method ends.
    m_impressas = true;
    ui_common::ExibeRelatorio(*rel, s("Etiqueta"));
}

} // namespace lavrix::reports
