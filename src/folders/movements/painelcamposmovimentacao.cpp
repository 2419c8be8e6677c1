/*
 * Builds the movement's entry panel, binds its controls to the movement record and switches what
 * can be edited. The constructor creates and places the widgets; the binding step then links them
 * to fields and lookup lists, and the locking methods work on the same widgets afterwards. The
 * lawsuit combo can show several columns in its popup: the binding fills its first column and a
 * second pass, run on the list's signals, adds the others. Object names matter, since other code
 * finds some of these controls by them.
 */
#include "folders/movements/painelcamposmovimentacao.h"

#include "folders/screen/botoespainelaba.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// With colunas false the combo keeps its ordinary popup and the other methods leave the view
// alone. With it true the view is a QTableView, which larguras and showPopup rely on when they
// cast it.
ListaInstancias::ListaInstancias(bool colunas, QWidget* pai) : ListaRestrita(pai), m_colunas(colunas)
{
    if (!m_colunas) return;
    auto* v = new QTableView(this);
    v->setObjectName(s("grdInstancias"));
    v->horizontalHeader()->hide();
    // A header raises narrower widths to its minimum section size; 1 lets larguras set small
    // columns exactly.
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->hide();
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setShowGrid(false);
    v->setWordWrap(false);
    // Must come before larguras, which casts the combo's view to a table.
    setView(v);
    larguras(kLargas);
}

// Writes the extra columns beside the texts already in the combo. Combo row r takes record r, so
// both must be in the same order, and the loop stops at the shorter of the two.
void ListaInstancias::preenche(const db::RecordSet& lista)
{
    if (!m_colunas) return;
    auto* m = qobject_cast<QStandardItemModel*>(model());
    if (!m) return;
    static const char* const campos[] = {"D_Comarca", "D_UF", "D_NumPrc", "Tribunal", "D_Vara"};
    m->setColumnCount(6);
    // Column 0 belongs to the binding, hence c + 1: D_Comarca goes to column 1 and D_Vara, the
    // fifth field, to column 5.
    for (int r = 0; r < count() && r < lista.recordCount(); ++r)
        for (int c = 0; c < 5; ++c) m->setItem(r, c + 1, new QStandardItem(texto(lista.valueAt(r, s(campos[c]))).trimmed()));
    // Applied again because larguras skips columns the model does not have yet, and these were
    // perhaps just created.
    larguras(kLargas);
}

// The widths are set before the base class opens the popup, so it is laid out with them. The
// minimum width is the sum of the six columns plus 4 pixels, which keeps the popup from being cut
// to the combo's own width.
void ListaInstancias::showPopup()
{
    if (m_colunas) {
        larguras(kEstreitas);
        int total = 0;
        for (int c = 0; c < 6; ++c) total += static_cast<QTableView*>(view())->columnWidth(c);
        view()->setMinimumWidth(total + 4);
    }
    ListaRestrita::showPopup();
}

void ListaInstancias::hidePopup()
{
    // The popup closes first, so the change back to the closed widths is not seen in the open
    // list.
    ListaRestrita::hidePopup();
    if (m_colunas) larguras(kLargas);
}

// Takes widths in characters and turns them into pixels with the combo's font: at an average of 7
// pixels, 20 characters give 20 * 7 + 6 = 146. The array reference makes the compiler refuse a
// table that does not have six entries.
void ListaInstancias::larguras(const int (&caracteres)[6])
{
    auto* v = static_cast<QTableView*>(view());
    const int letra = fontMetrics().averageCharWidth();
    for (int c = 0; c < 6 && c < model()->columnCount(); ++c) v->setColumnWidth(c, caracteres[c] * letra + 6);
}

// Lays the controls out in a four-column grid, labels in columns 0 and 2 and fields in 1 and 3;
// the document, banner and memo rows span several columns. The controls have no data until liga is
// called.
PainelCamposMovimentacao::PainelCamposMovimentacao(bool colunasInstancias, QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlCamposMovimentacao"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char* t, int linha, int coluna) {
        auto* l = new QLabel(s(t), this);
        g->addWidget(l, linha, coluna);
        return l;
    };

    rotulo("Advogado:", 0, 0);
    dblAdvogado = new ui_common::ListaRestrita(this);
    dblAdvogado->setObjectName(s("dblAdvogadoMov"));
    btnLimpaAdvogado = BotaoPequeno("btnLimpaAdvogado", this, "Limpar campo Advogado");
    CampoComBotoes(g, dblAdvogado, {btnLimpaAdvogado}, 0, 1);
    rotulo("Data:", 0, 2);
    edtData = new QLineEdit(this);
    edtData->setObjectName(s("edtDataMov"));
    edtData->setMaximumWidth(100);
    dtpData = new QDateEdit(this);
    dtpData->setObjectName(s("dtpDataMov"));
    dtpData->setCalendarPopup(true);
    dtpData->setDisplayFormat(s("dd/MM/yyyy"));
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edtData);
        h->addWidget(dtpData);
        h->addStretch(1);
        g->addLayout(h, 0, 3);
    }

    rotulo("Movimentação:", 1, 0);
    dblCodMov = new ui_common::ListaRestrita(this);
    dblCodMov->setObjectName(s("dblCodMov"));
    edtMovOriginal = new QLineEdit(this);
    edtMovOriginal->setObjectName(s("edtMovimentacaoOriginal"));
    edtMovOriginal->setReadOnly(true);
    // Starts hidden beside the combo; mostraOriginais shows one or the other.
    edtMovOriginal->hide();
    CampoComBotoes(g, dblCodMov, {edtMovOriginal}, 1, 1);
    rotulo("Decisão:", 1, 2);
    dblDecisao = new ui_common::ListaRestrita(this);
    dblDecisao->setObjectName(s("dblDecisao"));
    edtDecisaoOriginal = new QLineEdit(this);
    edtDecisaoOriginal->setObjectName(s("edtDecisaoOriginal"));
    edtDecisaoOriginal->setReadOnly(true);
    edtDecisaoOriginal->hide();
    btnLimpaDecisao = BotaoPequeno("btnLimpaDecisao", this, "Limpar campo Decisão");
    CampoComBotoes(g, dblDecisao, {edtDecisaoOriginal, btnLimpaDecisao}, 1, 3);

    lblValor = rotulo("Valor (opcional)", 2, 0);
    lblValor->setObjectName(s("lblValor"));
    edtValor = new QLineEdit(this);
    edtValor->setObjectName(s("edtValorMov"));
    rotulo("Índice correção:", 2, 2);
    dblIndice = new ui_common::ListaRestrita(this);
    dblIndice->setObjectName(s("dblIndiceCorrecao"));
    btnLimpaIndice = BotaoPequeno("btnLimpaIndice", this, "Limpar campo Indice Correção");
    g->addWidget(edtValor, 2, 1);
    CampoComBotoes(g, dblIndice, {btnLimpaIndice}, 2, 3);

    rotulo("Valor corrigido:", 3, 0);
    edtValorCorrigido = new QLineEdit(this);
    edtValorCorrigido->setObjectName(s("edtValorCorrigidoMov"));
    edtValorCorrigido->setReadOnly(true);
    g->addWidget(edtValorCorrigido, 3, 1);
    rotulo("Distribuição:", 3, 2);
    instancias = new ListaInstancias(colunasInstancias, this);
    // Both members point to the same widget: instancias gives access to preenche, dblDistribuicao
    // serves the binding like the other combos.
    dblDistribuicao = instancias;
    // The launch handlers find this combo by its name to move the focus to it, as they do with
    // edtDocumento; a renamed control would silently stop receiving it.
    dblDistribuicao->setObjectName(s("dblDistribuicaoMov"));
    btnLimpaDistribuicao = BotaoPequeno("btnLimpaDistribuicao", this, "Limpar campo Distribuição");
    CampoComBotoes(g, dblDistribuicao, {btnLimpaDistribuicao}, 3, 3);

    rotulo("Saldo da Conta:", 4, 0);
    edtSaldoConta = new QLineEdit(this);
    edtSaldoConta->setObjectName(s("edtSaldoConta"));
    g->addWidget(edtSaldoConta, 4, 1);
    rotulo("Data de inserção:", 4, 2);
    edtDataInsercao = new QLineEdit(this);
    edtDataInsercao->setObjectName(s("edtDataInsercao"));
    edtDataInsercao->setReadOnly(true);
    chkMostraCliente = new QCheckBox(s("Mostra Cliente?"), this);
    chkMostraCliente->setObjectName(s("chkMostraCliente"));
    CampoComBotoes(g, edtDataInsercao, {chkMostraCliente}, 4, 3);

    auto* lblDocumento = rotulo("Documento:", 5, 0);
    lblDocumento->setObjectName(s("lblDocumento"));
    edtDocumento = new QLineEdit(this);
    edtDocumento->setObjectName(s("edtDocumento"));
    btnProcurarArquivo = BotaoPequeno("btnProcurarArquivo", this, "Procurar o arquivo", "...");
    btnAbrirArquivo = BotaoPequeno("btnAbrirArquivo", this, "Abrir o arquivo", "↗");
    CampoComBotoes(g, edtDocumento, {btnProcurarArquivo, btnAbrirArquivo}, 5, 1, 3);

    lblBanner = new QLabel(this);
    lblBanner->setObjectName(s("lblBannerPublicador"));
    lblBanner->setStyleSheet(s("color: #b00000; font-weight: bold;"));
    lblBanner->hide();
    g->addWidget(lblBanner, 6, 0, 1, 4);

    rotulo("Descrição:", 7, 0);
    memDescricao = new QPlainTextEdit(this);
    memDescricao->setObjectName(s("memDescricaoMov"));
    // A few lines: the grid below keeps the room ("+" shows the whole text).
    const int linha = memDescricao->fontMetrics().lineSpacing();
    // Heights follow the font: with a line spacing of 16 pixels the description ranges from 58 to
    // 90, and the explanation below stops at 42.
    memDescricao->setMinimumHeight(3 * linha + 10);
    memDescricao->setMaximumHeight(5 * linha + 10);
    btnExpandeDescricao = BotaoPequeno("btnExpandeDescricao", this, "Expandir Descrição", "+");
    CampoComBotoes(g, memDescricao, {btnExpandeDescricao}, 7, 1, 3);
    rotulo("Explicação (opcional):", 8, 0);
    memExplicacao = new QPlainTextEdit(this);
    memExplicacao->setObjectName(s("memExplicacaoMov"));
    memExplicacao->setMaximumHeight(2 * linha + 10);
    btnExpandeExplicacao = BotaoPequeno("btnExpandeExplicacao", this, "Expandir Explicação", "+");
    CampoComBotoes(g, memExplicacao, {btnExpandeExplicacao}, 8, 1, 3);
    // The two field columns share the spare width, while the label columns keep to their contents.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    ui::conecta(btnExpandeDescricao, &QPushButton::clicked, this, [this] {
        // Trimming serves just to detect a blank memo; the window receives the text with its
        // spacing intact.
        if (!memDescricao->toPlainText().trimmed().isEmpty())
            ui_common::MostraTexto(memDescricao->toPlainText(), s("Movimentação"), parentWidget());
    });
    ui::conecta(btnExpandeExplicacao, &QPushButton::clicked, this, [this] {
        if (!memExplicacao->toPlainText().trimmed().isEmpty())
            ui_common::MostraTexto(memExplicacao->toPlainText(), s("Explicação"), parentWidget());
    });
    ui::conecta(btnAbrirArquivo, &QPushButton::clicked, this, [this] {
        // Here the trimmed path is the one used, so stray spaces around it do not reach the
        // opening call.
        const QString arquivo = edtDocumento->text().trimmed();
        if (!arquivo.isEmpty()) ui_common::ExecutaArquivo(arquivo);
    });
}

// Ties the controls to the movement's fields by name. The names must exist in mov, including the
// computed ValorMovCorrigido, which ListasMovimentacao::defineMovimentacoes adds. Every call also
// adds two connections to the instance list, so repeating it would fill the columns more than once
// per signal.
void PainelCamposMovimentacao::liga(db::RecordSet& mov, const Listas& listas)
{
    db::bindLookupCombo(dblAdvogado, &mov, s("Advogado"), listas.advogados, s("Codigo"), s("Nome"));
    db::bindMaskedEdit(edtData, &mov, s("Data"), s("99/99/9999;_"));
    db::bindEdit(edtValor, &mov, s("Valor"));
    db::bindLookupCombo(dblIndice, &mov, s("moeda_correcao"), listas.moedas, s("Simbolo"), s("Descricao"));
    db::bindLookupCombo(dblCodMov, &mov, s("CodMov"), listas.codigos, s("Codigo"), s("Descricao"));
    db::bindLookupCombo(dblDecisao, &mov, s("Descisao"), listas.decisoes, s("Codigo"), s("Descricao"));
    db::bindCheckBox(chkMostraCliente, &mov, s("MCliente"), 1, 0);
    db::bindLookupCombo(dblDistribuicao, &mov, s("M_Distribuicao"), listas.instancias, s("D_Codigo"), s("Descicao"));
    // After the binding's own filling: the other columns of the instances.
    db::RecordSet* lista = listas.instancias;
    // Qt runs slots in the order they were connected. Placed before the combo's binding, preenche
    // could find no rows yet, and it writes none beyond count().
    connect(lista, &db::RecordSet::rowsReset, instancias, [this, lista] { instancias->preenche(*lista); });
    // The return to Browse also refills the columns, for state changes that come without a
    // rowsReset.
    connect(lista, &db::RecordSet::stateChanged, instancias, [this, lista](db::DataSetState st) {
        if (st == db::DataSetState::Browse) instancias->preenche(*lista);
    });
    db::bindEdit(edtDocumento, &mov, s("Documento"));
    db::bindMemo(memDescricao, &mov, s("Descricao"));
    db::bindMemo(memExplicacao, &mov, s("Obs_expl"));
    db::bindEdit(edtSaldoConta, &mov, s("Valor_SaldoConta"));
    db::bindEdit(edtDataInsercao, &mov, s("Data_Mov"));
    db::bindEdit(edtValorCorrigido, &mov, s("ValorMovCorrigido"));
    // The mandatory (green) fields of the panel.
    ui_common::pintaControle(dblCodMov, ui_common::corObrigatoria());
    ui_common::pintaControle(edtData, ui_common::corObrigatoria());
}

// Walks all descendants, including inner widgets such as a date control's own line edit, and picks
// the kind of lock by type. Text controls become read-only, so their text can still be selected
// and copied; combos, check boxes, date controls and buttons are disabled.
void PainelCamposMovimentacao::travaCampos(bool travado)
{
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // These four show computed or original values and stay read-only even when the panel
            // is unlocked.
            if (e != edtValorCorrigido && e != edtDataInsercao && e != edtMovOriginal && e != edtDecisaoOriginal)
                e->setReadOnly(travado);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->setReadOnly(travado);
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QDateEdit*>(w) ||
                   qobject_cast<QPushButton*>(w)) {
            w->setEnabled(!travado);
        }
    }
}

// Covers just the description and the date, in both of its controls. It shares their state with
// travaCampos, and the last call wins: travaCampos(false) after this lock opens them again, and
// travaPublicador(false) opens them in a locked panel. Unlock the panel first, then apply this
// lock.
void PainelCamposMovimentacao::travaPublicador(bool travado)
{
    memDescricao->setReadOnly(travado);
    edtData->setReadOnly(travado);
    dtpData->setEnabled(!travado);
}

// Shows the original text in place of a combo that displays nothing. It reads the combos' current
// text, so they must already hold the record's values when it is called. The movement and the
// decision are judged separately.
void PainelCamposMovimentacao::mostraOriginais(bool podeMostrar, const QString& movimentacao, const QString& decisao)
{
    const auto mostra = [](QLineEdit* original, QComboBox* lista, bool visivel, const QString& texto) {
        // Text, color and visibility are set in both cases, so nothing of the previous record
        // remains when the combo comes back.
        original->setText(visivel ? texto : QString());
        original->setStyleSheet(visivel ? s("background-color: #ccffcc;") : QString());
        original->setVisible(visivel);
        lista->setVisible(!visivel);
    };
    // With "X" as the original and an empty combo, the green edit shows "X" and the combo is
    // hidden; once the combo has a text, or when the original is empty, the combo is the one
    // shown.
    mostra(edtMovOriginal, dblCodMov, podeMostrar && dblCodMov->currentText().isEmpty() && !movimentacao.isEmpty(),
           movimentacao);
    mostra(edtDecisaoOriginal, dblDecisao, podeMostrar && dblDecisao->currentText().isEmpty() && !decisao.isEmpty(), decisao);
}

} // namespace lavrix::folders
