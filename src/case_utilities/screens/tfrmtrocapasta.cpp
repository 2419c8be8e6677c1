/*
 * Builds and runs a dialog that renumbers a folder, moves chosen kinds of its data to another
 * folder, or copies selected movements to another folder. The three radio buttons pick the mode,
 * which decides the visible panels and the routine behind the main button. A successful look-up of
 * the origin keeps its record in m_origem and fills the fields; changing the origin's complete
 * code then loads the movement list. The destination is held in read-only fields, not in a record
 * of its own. Every database change is done by helper calls, and the handlers here gather input,
 * ask, pass the request on and report the outcome.
 */
#include "case_utilities/screens/tfrmtrocapasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "folders/record/fnumero_pasta.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

// Returns the widget with its own type, so creating, naming and assigning it fit in one
// expression. The names matter: the constructor finds the two "P" buttons by them.
template <class T>
T* nomeTrocaPasta(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Read-only stops typing but not setText, so the look-ups can still fill these fields and signals
// such as textChanged still fire.
QLineEdit* campoLeituraTrocaPasta(QWidget* pai, const char* nome)
{
    auto* e = nomeTrocaPasta(new QLineEdit(pai), nome);
    e->setReadOnly(true);
    return e;
}

// No member keeps the result. The constructor gets the button back with findChild, so the name
// given here and the one searched for there must match.
QPushButton* botaoPTrocaPasta(QWidget* pai, const char* nome)
{
    auto* b = nomeTrocaPasta(new QPushButton(QStringLiteral("P"), pai), nome);
    b->setFixedWidth(28);
    // Push buttons in a QDialog are auto-default, so Enter in a line edit could press one. Turned
    // off here and on the other buttons, because Enter must just finish the field and run its
    // look-up.
    b->setAutoDefault(false);
    return b;
}

// UTF-8 rather than Latin-1, since the captions carry accents, as in "Código" and "Número".
QLabel* rotuloTrocaPasta(QWidget* pai, const char* texto)
{
    return new QLabel(QString::fromUtf8(texto), pai);
}

} // namespace

// The widgets are built first, the signals connected next and the mode applied last, because the
// handlers use widgets from every section without testing the pointers.
TFrmTrocaPasta::TFrmTrocaPasta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTrocaPasta"));
    setWindowTitle(QStringLiteral("Troca processos de pastas"));
    auto* raiz = new QVBoxLayout(this);

    rgOpcoes = nomeTrocaPasta(new QGroupBox(QStringLiteral("Opções para troca"), this), "rgOpcoes");
    auto* lo = new QHBoxLayout(rgOpcoes);
    rgOpcoes0 = nomeTrocaPasta(new QRadioButton(QStringLiteral("Trocar a numeração da Pasta"), rgOpcoes), "rgOpcoes0");
    rgOpcoes1 = nomeTrocaPasta(new QRadioButton(QStringLiteral("Trocar as movimentações da Pasta"), rgOpcoes), "rgOpcoes1");
    rgOpcoes2 = nomeTrocaPasta(new QRadioButton(QStringLiteral("Copiar as movimentações da Pasta"), rgOpcoes), "rgOpcoes2");
    // Checked before the toggled signals are connected, so no handler runs on a half-built dialog.
    // The explicit rgOpcoesClick() call further down sets the first view.
    rgOpcoes0->setChecked(true);
    lo->addWidget(rgOpcoes0);
    lo->addWidget(rgOpcoes1);
    lo->addWidget(rgOpcoes2);
    raiz->addWidget(rgOpcoes);

    montaOrigem(this);
    raiz->addWidget(GroupBox1);
    montaPaginas(this);
    raiz->addWidget(PageControl1);
    montaMovimentacoes(this);
    raiz->addWidget(pnlDetalhes);
    // With stretch 100 against 1, the movement list takes nearly all spare height while it is
    // visible. When it is hidden, the plain stretch after it takes the space and keeps the buttons
    // at the bottom.
    raiz->addWidget(grpMovimentacao, 100);
    raiz->addStretch(1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnTrocar = nomeTrocaPasta(new QPushButton(QStringLiteral("&Trocar"), this), "btnTrocar");
    btnSair = nomeTrocaPasta(new QPushButton(QStringLiteral("&Sair"), this), "btnSair");
    btnTrocar->setAutoDefault(false);
    btnSair->setAutoDefault(false);
    botoes->addWidget(btnTrocar);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);
    resize(760, 600);

    // Changing the option emits toggled twice, once for the button going off and once for the one
    // coming on. Acting on the second alone runs the handler once per change, when modo() already
    // sees the new choice.
    for (QRadioButton* r : {rgOpcoes0, rgOpcoes1, rgOpcoes2})
        ui::conecta(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado) rgOpcoesClick();
        });
    // editingFinished also comes when the focus just passes through. The empty test keeps a blank
    // field from bringing up the "not found" message; the destination field below follows the same
    // rule.
    ui::conecta(edtPastasDe, &QLineEdit::editingFinished, this, [this] {
        if (!edtPastasDe->text().isEmpty()) edtPastasDeExit();
    });
    ui::conecta(edtPastaDestino, &QLineEdit::editingFinished, this, [this] {
        if (!edtPastaDestino->text().isEmpty()) edtPastaDestinoExit();
    });
    ui::conecta(edtNumeroPara, &QLineEdit::editingFinished, this, [this] { edtNumeroParaExit(); });
    // Each of the two limits depends on the text of the other field, so a change in either one
    // recalculates both.
    ui::conecta(edtCodigoPara, &QLineEdit::textChanged, this, [this] { ajustaLimites(); });
    ui::conecta(edtNumeroPara, &QLineEdit::textChanged, this, [this] { ajustaLimites(); });
    // The movement list hangs on the text of this read-only field, so edtPastasDeExit needs no
    // call of its own to load it. Setting the same text again emits nothing and leaves the list
    // and its selection alone.
    ui::conecta(edtCodigoCompDe, &QLineEdit::textChanged, this, [this] { recarregaMovimentacoes(); });
    // clicked, unlike toggled, comes from the user's action and not from setChecked in code.
    ui::conecta(cbMovimentacao, &QCheckBox::clicked, this, [this] { cbMovimentacaoClick(); });
    ui::conecta(btnMarcaMov, &QPushButton::clicked, this, [this] { btnMarcaMovClick(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::conecta(btnTrocar, &QPushButton::clicked, this, [this] { btnTrocarClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(findChild<QPushButton*>(QStringLiteral("btnPastaDe")), &QPushButton::clicked, this,
                [this] { escolhePasta(edtPastasDe); });
    ui::conecta(findChild<QPushButton*>(QStringLiteral("btnPastaDestino")), &QPushButton::clicked, this,
                [this] { escolhePasta(edtPastaDestino); });
    // Keeps m_ordemSelecao in the order in which rows were picked. Picking rows 3, 1 and 2 and
    // then dropping 1 leaves 3, 2. A selected row brings one index per column, so just column 0 is
    // counted.
    ui::conecta(tdbMov->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& entrou, const QItemSelection& saiu) {
                    for (const QModelIndex& i : saiu.indexes())
                        if (i.column() == 0) m_ordemSelecao.removeAll(i.row());
                    for (const QModelIndex& i : entrou.indexes())
                        if (i.column() == 0 && !m_ordemSelecao.contains(i.row())) m_ordemSelecao << i.row();
                });

    // Needs every panel built above, as it shows, hides and retitles them. It comes before the
    // screen rules and the installation's customization are applied.
    rgOpcoesClick();
    ui_common::AplicaRegrasTela(this);
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
}

// The typed folder is the one editable field in this group. The others show what its look-up
// found, and edtCodigoCompDe also drives the movement list.
void TFrmTrocaPasta::montaOrigem(QWidget* pai)
{
    GroupBox1 = nomeTrocaPasta(new QGroupBox(pai), "GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    edtPastasDe = nomeTrocaPasta(new QLineEdit(GroupBox1), "edtPastasDe");
    edtClienteDe = campoLeituraTrocaPasta(GroupBox1, "edtClienteDe");
    LbRazaoDe = nomeTrocaPasta(new QLabel(GroupBox1), "LbRazaoDe");
    edtCodigoDe = campoLeituraTrocaPasta(GroupBox1, "edtCodigoDe");
    edtNumeroDe = campoLeituraTrocaPasta(GroupBox1, "edtNumeroDe");
    edtCodigoCompDe = campoLeituraTrocaPasta(GroupBox1, "edtCodigoCompDe");
    g->addWidget(rotuloTrocaPasta(GroupBox1, "Pasta"), 0, 0);
    g->addWidget(edtPastasDe, 0, 1);
    g->addWidget(botaoPTrocaPasta(GroupBox1, "btnPastaDe"), 0, 2);
    g->addWidget(rotuloTrocaPasta(GroupBox1, "Cliente"), 0, 3);
    g->addWidget(edtClienteDe, 0, 4);
    g->addWidget(LbRazaoDe, 0, 5, 1, 3);
    g->addWidget(rotuloTrocaPasta(GroupBox1, "Código"), 1, 0);
    g->addWidget(edtCodigoDe, 1, 1);
    g->addWidget(rotuloTrocaPasta(GroupBox1, "Número"), 1, 3);
    g->addWidget(edtNumeroDe, 1, 4);
    g->addWidget(rotuloTrocaPasta(GroupBox1, "Pasta completa"), 1, 5);
    g->addWidget(edtCodigoCompDe, 1, 6);
    g->setColumnStretch(5, 1);
}

// Builds the two pages of the stack: the new number for renumbering, and the destination folder
// shared by moving and copying. rgOpcoesClick picks the page by pointer, so their order in the
// stack does not matter.
void TFrmTrocaPasta::montaPaginas(QWidget* pai)
{
    PageControl1 = nomeTrocaPasta(new QStackedWidget(pai), "PageControl1");
    // Maximum height policy keeps the stack from growing past its size hint, leaving the spare
    // height to the movement list.
    PageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    tbsTodas = nomeTrocaPasta(new QGroupBox(QStringLiteral("Trocar processos de Pastas Para"), PageControl1), "tbsTodas");
    auto* gt = new QGridLayout(tbsTodas);
    edtCodClientePara = campoLeituraTrocaPasta(tbsTodas, "edtCodClientePara");
    lbRazaoPara = nomeTrocaPasta(new QLabel(tbsTodas), "lbRazaoPara");
    edtCodigoPara = nomeTrocaPasta(new QLineEdit(tbsTodas), "edtCodigoPara");
    // Starting limits for empty fields; ajustaLimites replaces this one and the one for the number
    // as soon as either text changes.
    edtCodigoPara->setMaxLength(10);
    edtNumeroPara = nomeTrocaPasta(new QLineEdit(tbsTodas), "edtNumeroPara");
    edtNumeroPara->setMaxLength(14);
    edtCodigoCompPara = campoLeituraTrocaPasta(tbsTodas, "edtCodigoCompPara");
    Button2 = nomeTrocaPasta(new QPushButton(QStringLiteral("<-Numerar"), tbsTodas), "Button2");
    Button2->setAutoDefault(false);
    gt->addWidget(rotuloTrocaPasta(tbsTodas, "Cliente"), 0, 0);
    gt->addWidget(edtCodClientePara, 0, 1);
    gt->addWidget(lbRazaoPara, 0, 2, 1, 3);
    gt->addWidget(rotuloTrocaPasta(tbsTodas, "Código"), 1, 0);
    gt->addWidget(edtCodigoPara, 1, 1);
    gt->addWidget(rotuloTrocaPasta(tbsTodas, "Número"), 1, 2);
    gt->addWidget(edtNumeroPara, 1, 3);
    gt->addWidget(Button2, 1, 4);
    gt->addWidget(rotuloTrocaPasta(tbsTodas, "Pasta completa"), 2, 0);
    gt->addWidget(edtCodigoCompPara, 2, 1, 1, 3);
    gt->setColumnStretch(5, 1);
    PageControl1->addWidget(tbsTodas);

    tbsDetalhe = nomeTrocaPasta(new QGroupBox(QStringLiteral("Número da pasta de destino"), PageControl1), "tbsDetalhe");
    auto* gd = new QGridLayout(tbsDetalhe);
    edtPastaDestino = nomeTrocaPasta(new QLineEdit(tbsDetalhe), "edtPastaDestino");
    edtClienteDestino = campoLeituraTrocaPasta(tbsDetalhe, "edtClienteDestino");
    LbRazaoDestino = nomeTrocaPasta(new QLabel(tbsDetalhe), "LbRazaoDestino");
    edtCodClienteDestino = campoLeituraTrocaPasta(tbsDetalhe, "edtCodClienteDestino");
    edtNumeroDestino = campoLeituraTrocaPasta(tbsDetalhe, "edtNumeroDestino");
    edtCodigoCompDestino = campoLeituraTrocaPasta(tbsDetalhe, "edtCodigoCompDestino");
    gd->addWidget(rotuloTrocaPasta(tbsDetalhe, "Pasta"), 0, 0);
    gd->addWidget(edtPastaDestino, 0, 1);
    gd->addWidget(botaoPTrocaPasta(tbsDetalhe, "btnPastaDestino"), 0, 2);
    gd->addWidget(rotuloTrocaPasta(tbsDetalhe, "Cliente"), 0, 3);
    gd->addWidget(edtClienteDestino, 0, 4);
    gd->addWidget(LbRazaoDestino, 0, 5, 1, 2);
    gd->addWidget(rotuloTrocaPasta(tbsDetalhe, "Código"), 1, 0);
    gd->addWidget(edtCodClienteDestino, 1, 1);
    gd->addWidget(rotuloTrocaPasta(tbsDetalhe, "Número"), 1, 3);
    gd->addWidget(edtNumeroDestino, 1, 4);
    gd->addWidget(rotuloTrocaPasta(tbsDetalhe, "Pasta completa"), 1, 5);
    gd->addWidget(edtCodigoCompDestino, 1, 6);
    gd->setColumnStretch(5, 1);
    PageControl1->addWidget(tbsDetalhe);
}

// Builds the controls of two different modes: the check boxes say what a move takes along, while
// the table lists the movements that can be copied.
void TFrmTrocaPasta::montaMovimentacoes(QWidget* pai)
{
    pnlDetalhes = nomeTrocaPasta(new QWidget(pai), "pnlDetalhes");
    auto* lc = new QHBoxLayout(pnlDetalhes);
    chbDistribuicao = nomeTrocaPasta(new QCheckBox(QStringLiteral("Distribuição"), pnlDetalhes), "chbDistribuicao");
    cbMovimentacao = nomeTrocaPasta(new QCheckBox(QStringLiteral("Movimentação"), pnlDetalhes), "cbMovimentacao");
    cbObjetos = nomeTrocaPasta(new QCheckBox(QStringLiteral("Objetos"), pnlDetalhes), "cbObjetos");
    cbFichaTempo = nomeTrocaPasta(new QCheckBox(QStringLiteral("Ficha Tempo"), pnlDetalhes), "cbFichaTempo");
    cbDebite = nomeTrocaPasta(new QCheckBox(QStringLiteral("Debite"), pnlDetalhes), "cbDebite");
    for (QCheckBox* c : {chbDistribuicao, cbMovimentacao, cbObjetos, cbFichaTempo, cbDebite}) lc->addWidget(c);
    lc->addStretch(1);

    grpMovimentacao =
        nomeTrocaPasta(new QGroupBox(QStringLiteral("Movimentações a serem copiadas"), pai), "grpMovimentacao");
    auto* lm = new QVBoxLayout(grpMovimentacao);
    tdbMov = nomeTrocaPasta(new QTableWidget(0, 4, grpMovimentacao), "tdbMov");
    tdbMov->setHorizontalHeaderLabels(
        {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Advogado"), QStringLiteral("Movimentação")});
    tdbMov->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In MultiSelection each click toggles a row without clearing the others, so the selection is
    // built up row by row and its order can be followed.
    tdbMov->setSelectionMode(QAbstractItemView::MultiSelection);
    tdbMov->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tdbMov->horizontalHeader()->setStretchLastSection(true);
    btnMarcaMov =
        nomeTrocaPasta(new QPushButton(QStringLiteral("Selecionar todas as movimentações"), grpMovimentacao), "btnMarcaMov");
    btnMarcaMov->setAutoDefault(false);
    lm->addWidget(tdbMov);
    lm->addWidget(btnMarcaMov, 0, Qt::AlignLeft);
}

// The radio buttons share a parent and are therefore exclusive. Renumbering is the fallback when
// neither of the other two is checked.
ModoTrocaPasta TFrmTrocaPasta::modo() const
{
    if (rgOpcoes1->isChecked()) return ModoTrocaPasta::Transferir;
    if (rgOpcoes2->isChecked()) return ModoTrocaPasta::Copiar;
    return ModoTrocaPasta::Renumerar;
}

// Renumbering shows the new-number page, moving shows the destination page with the check boxes,
// and copying shows the destination page with the movement table. Field contents are kept, so a
// folder already looked up serves the next mode too.
void TFrmTrocaPasta::rgOpcoesClick()
{
    const ModoTrocaPasta m = modo();
    pnlDetalhes->setVisible(m == ModoTrocaPasta::Transferir);
    grpMovimentacao->setVisible(m == ModoTrocaPasta::Copiar);
    PageControl1->setCurrentWidget(m == ModoTrocaPasta::Renumerar ? tbsTodas : tbsDetalhe);
    GroupBox1->setTitle(m == ModoTrocaPasta::Renumerar ? QStringLiteral("Trocar processos de Pastas de")
                                                       : QStringLiteral("Número da pasta de origem"));
    btnTrocar->setText(m == ModoTrocaPasta::Copiar ? QStringLiteral("&Copiar") : QStringLiteral("&Trocar"));
}

// Forgets the record as well as the fields, since the actions test m_origem and not the text on
// screen. The new client and code go too, because they belong to the origin's client. The typed
// folder stays for correction.
void TFrmTrocaPasta::limpaOrigem()
{
    m_origem.reset();
    for (QLineEdit* e : {edtClienteDe, edtCodigoDe, edtNumeroDe, edtCodigoCompDe, edtCodClientePara, edtCodigoPara})
        e->clear();
    LbRazaoDe->clear();
    lbRazaoPara->clear();
}

// An empty edtCodigoCompDestino is what tells transfere and copia that there is no destination, so
// a failed look-up must clear it.
void TFrmTrocaPasta::limpaDestino()
{
    for (QLineEdit* e : {edtClienteDestino, edtCodClienteDestino, edtNumeroDestino, edtCodigoCompDestino}) e->clear();
    LbRazaoDestino->clear();
}

// A folder not found drops the former origin and puts the focus back on the field, so no action
// can go on with a record that differs from what was typed.
void TFrmTrocaPasta::edtPastasDeExit()
{
    const std::optional<PastaTroca> p = ProcuraPastaTroca(core::database(), edtPastasDe->text());
    if (!p) {
        ui::information(TextoPastaInexistente());
        limpaOrigem();
        edtPastasDe->setFocus();
        return;
    }
    // Stored before the fields are filled, because setting edtCodigoCompDe at the end runs its
    // textChanged handler at once.
    m_origem = p;
    edtClienteDe->setText(p->cliente);
    edtCodClientePara->setText(p->cliente);
    LbRazaoDe->setText(p->razao);
    lbRazaoPara->setText(p->razao);
    edtCodigoDe->setText(p->codigo);
    edtNumeroDe->setText(p->numero);
    edtCodigoCompDe->setText(p->codigoComp);
}

// Same steps as for the origin, but the result lives in the fields alone: the actions later read
// the complete code from edtCodigoCompDestino.
void TFrmTrocaPasta::edtPastaDestinoExit()
{
    const std::optional<PastaTroca> p = ProcuraPastaTroca(core::database(), edtPastaDestino->text());
    if (!p) {
        ui::information(TextoPastaInexistente());
        limpaDestino();
        edtPastaDestino->setFocus();
        return;
    }
    edtClienteDestino->setText(p->cliente);
    edtCodClienteDestino->setText(p->cliente);
    LbRazaoDestino->setText(p->razao);
    edtNumeroDestino->setText(p->numero);
    edtCodigoCompDestino->setText(p->codigoComp);
}

// Serves both "P" buttons; the field passed in supplies the selector's argument and decides which
// look-up follows.
void TFrmTrocaPasta::escolhePasta(QLineEdit* campo)
{
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaPasta");
    p.argumento = campo->text();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // No result empties the field, and the look-up is then skipped. setText does not emit
    // editingFinished, so with a result the look-up has to be called by hand.
    campo->setText(r ? *r : QString());
    if (campo->text().isEmpty()) return;
    if (campo == edtPastasDe) edtPastasDeExit();
    else edtPastaDestinoExit();
}

// Shows the joined code, for example "ABC" and "0012" as "ABC-0012". With either part empty the
// shown value is left as it was; renumera builds it again before asking.
void TFrmTrocaPasta::edtNumeroParaExit()
{
    if (!edtCodigoPara->text().isEmpty() && !edtNumeroPara->text().isEmpty())
        edtCodigoCompPara->setText(edtCodigoPara->text() + QLatin1Char('-') + edtNumeroPara->text());
}

// Qt cuts a text that is longer than a new limit, so a change in one field can shorten the other,
// not just restrict further typing.
void TFrmTrocaPasta::ajustaLimites()
{
    edtCodigoPara->setMaxLength(LimiteCodigoPara(edtNumeroPara->text()));
    edtNumeroPara->setMaxLength(LimiteNumeroPara(edtCodigoPara->text()));
}

void TFrmTrocaPasta::recarregaMovimentacoes()
{
    // Clearing the origin also fires the signal that leads here, and there is then no folder to
    // read.
    if (edtCodigoCompDe->text().isEmpty()) return;
    // The order list holds row numbers, not movement identifiers. It must be emptied before the
    // rows are filled again, or old numbers would point at other movements.
    m_ordemSelecao.clear();
    tdbMov->clearSelection();
    const QList<MovimentacaoTroca> l = MovimentacoesPastaTroca(core::database(), edtCodigoCompDe->text());
    tdbMov->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        const MovimentacaoTroca& m = l[i];
        auto* numero = new QTableWidgetItem(QString::number(m.ident));
        // The identifier is kept as data besides the displayed text, so movimentacoesSelecionadas
        // does not depend on how the cell is formatted.
        numero->setData(Qt::UserRole, m.ident);
        tdbMov->setItem(i, 0, numero);
        // An invalid date gives an empty cell, as QDate then formats to an empty string.
        tdbMov->setItem(i, 1, new QTableWidgetItem(m.data.date().toString(QStringLiteral("dd/MM/yyyy"))));
        tdbMov->setItem(i, 2, new QTableWidgetItem(m.advogado));
        tdbMov->setItem(i, 3, new QTableWidgetItem(m.movimento));
    }
}

// The helper decides from both boxes whether "Distribuição" ends up checked. Setting it here
// causes no loop, since that box has no handler connected in this class.
void TFrmTrocaPasta::cbMovimentacaoClick()
{
    chbDistribuicao->setChecked(DistribuicaoAposMovimentacao(cbMovimentacao->isChecked(), chbDistribuicao->isChecked()));
}

void TFrmTrocaPasta::btnMarcaMovClick()
{
    tdbMov->setFocus();
    // Rows are added one at a time from the top, so the order list grows in table order after the
    // rows already picked. With four rows and row 2 picked first, the result is 2, 0, 1, 3.
    for (int i = 0; i < tdbMov->rowCount(); ++i)
        tdbMov->selectionModel()->select(tdbMov->model()->index(i, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Turns the picked rows into movement identifiers in the order of picking, not of the table. A row
// without an item is skipped, and no selection gives an empty list.
QList<int> TFrmTrocaPasta::movimentacoesSelecionadas() const
{
    QList<int> idents;
    for (int linha : m_ordemSelecao)
        if (QTableWidgetItem* it = tdbMov->item(linha, 0)) idents << it->data(Qt::UserRole).toInt();
    return idents;
}

// Proposes a number for the new folder from the origin's data, so it does nothing until an origin
// was found. It just fills the fields; the renumbering itself waits for the main button.
void TFrmTrocaPasta::Button2Click()
{
    if (!m_origem) return;
    db::Database& db = core::database();
    const QString shortCode = ShortCodeClienteTroca(db, m_origem->cliente);
    // A question exists only when the helper returns one for this pair of codes. Refusing it
    // leaves the code field as it was, and the origin's code is used further down if that field is
    // empty.
    if (const std::optional<QString> pergunta = PerguntaShortCode(m_origem->codigo, shortCode))
        if (ui::confirm(*pergunta, QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning)) edtCodigoPara->setText(shortCode);
    if (m_origem->cliente.isEmpty()) return;
    if (edtCodigoPara->text().isEmpty()) edtCodigoPara->setText(m_origem->codigo);
    // A local copy goes to the numbering call, so the field on screen stays the same whatever the
    // call does with it.
    QString cliente = edtCodClientePara->text();
    QString numero;
    // On failure the number and the complete code stay as they were, though the code field may
    // already have been filled above.
    if (!folders::FNumero_pasta(db, cliente, numero, m_origem->tipoP, m_origem->uf, m_origem->tribunal, m_origem->setor))
        return;
    edtNumeroPara->setText(numero);
    edtCodigoCompPara->setText(edtCodigoPara->text() + QLatin1Char('-') + numero);
}

void TFrmTrocaPasta::limpaNovaPasta()
{
    for (QLineEdit* e : {edtCodigoPara, edtNumeroPara, edtCodigoCompPara, edtCodClientePara}) e->clear();
}

// The mode is read at the moment of the click, so the one button, whose caption changes, needs no
// state of its own.
void TFrmTrocaPasta::btnTrocarClick()
{
    switch (modo()) {
    case ModoTrocaPasta::Renumerar: renumera(); break;
    case ModoTrocaPasta::Transferir: transfere(); break;
    case ModoTrocaPasta::Copiar: copia(); break;
    }
}

// Works out the effective code, checks it, shows it, asks, and then renumbers. A refusal by the
// check or by the user returns early and keeps the typed values, while a finished attempt clears
// them whether it worked or not.
void TFrmTrocaPasta::renumera()
{
    db::Database& db = core::database();
    const QString codigo =
        CodigoNovoEfetivo(edtCodigoPara->text(), edtNumeroPara->text(), m_origem ? m_origem->codigo : QString());
    const QString numero = edtNumeroPara->text();
    // Everything below reads m_origem without testing it again, so this check must give a refusal
    // when told there is no origin.
    if (const std::optional<QString> recusa = VerificaRenumeracao(db, m_origem.has_value(), codigo, numero)) {
        ui::information(*recusa);
        return;
    }
    // The effective code may differ from the typed one. Writing it back makes the fields and the
    // question show what will be stored.
    edtCodigoPara->setText(codigo);
    edtCodigoCompPara->setText(codigo + QLatin1Char('-') + numero);
    if (!ui::confirm(ConfirmacaoRenumeracao(m_origem->codigoComp, edtCodigoCompPara->text()))) return;
    PedidoRenumeracao p;
    // The identifier and old complete code come from the record found by the look-up, not from the
    // text on screen, so later typing in the folder field cannot change which folder is
    // renumbered.
    p.idPasta = m_origem->idPasta;
    p.antigo = m_origem->codigoComp;
    p.codigo = codigo;
    p.numero = numero;
    p.usuario = core::session().userCode;
    p.unidade = core::session().unit;
    p.hoje = QDate::currentDate();
    const DesfechoTrocaPasta d = RenumeraPasta(db, p);
    if (d.sucesso) {
        ui::information(d.mensagem);
        // The origin key is gone: a further renumbering needs a new look-up.
        m_origem.reset();
    } else {
        ui::error(d.mensagem);
    }
    limpaNovaPasta();
}

// The checks run from cheapest to last: a destination typed, an origin found, at least one kind of
// data chosen, a destination found. Only then is the user asked and the transfer called.
void TFrmTrocaPasta::transfere()
{
    // An emptied field starts no look-up, so the read-only destination fields may still show an
    // earlier folder. This test stops before they are used.
    if (edtPastaDestino->text().isEmpty()) return;
    if (!m_origem) {
        ui::information(TextoOrigemAusente());
        return;
    }
    OpcoesTransferencia o;
    o.distribuicao = chbDistribuicao->isChecked();
    o.movimentacao = cbMovimentacao->isChecked();
    o.objetos = cbObjetos->isChecked();
    o.fichaTempo = cbFichaTempo->isChecked();
    o.debite = cbDebite->isChecked();
    if (!o.alguma()) {
        ui::information(TextoNenhumDetalhe());
        return;
    }
    // Filled by a successful destination look-up, so it is empty when the typed folder was not
    // found.
    const QString destino = edtCodigoCompDestino->text();
    if (destino.isEmpty()) {
        ui::information(TextoDestinoAusente());
        return;
    }
    if (!ui::confirm(ConfirmacaoTransferencia(m_origem->codigoComp, destino))) return;
    const DesfechoTrocaPasta d = TransferePasta(core::database(), m_origem->codigoComp, destino, o, core::session().userCode);
    if (d.sucesso) ui::information(d.mensagem);
    else ui::error(d.mensagem);
    limpaNovaPasta();
}

// Unlike the other two modes, it asks for no confirmation. The origin must be present although it
// is not passed on, because the selected identifiers alone say what is copied.
void TFrmTrocaPasta::copia()
{
    const QString destino = edtCodigoCompDestino->text();
    if (destino.isEmpty()) {
        ui::information(TextoDestinoAusente());
        return;
    }
    if (!m_origem) {
        ui::information(TextoOrigemAusente());
        return;
    }
    // The identifiers go in the order in which the user picked the rows. An empty selection is
    // passed on as an empty list, and the outcome shown comes from the call.
    const DesfechoTrocaPasta d = CopiaMovimentacoes(core::database(), movimentacoesSelecionadas(), destino);
    if (d.sucesso) ui::information(d.mensagem);
    else ui::error(d.mensagem);
    limpaNovaPasta();
}

} // namespace lavrix::case_utilities
