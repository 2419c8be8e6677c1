/*
 * Lets the user set exchange dates and rates on a list of receivables and hands the outcome on
 * after a confirmation. The rows in m_linhas are the single source for the grid, the totals and
 * the result; the edit fields hold a proposal that reaches the rows through atualizarClick.
 * m_selecionada ties those fields to a row and stays -1 until one is shown. In mode 1
 * defineAplicaCambio has to be called before Inicia, because Inicia blocks until the dialog ends
 * and the result is delivered within that time.
 */
#include "invoices/screens/tfrm_nfse_cambio.h"

#include "core/session.h"
#include "invoices/data/cambionfdados.h"
#include "invoices/rules/geracaonfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::invoices {

using text::s;

TFrm_NFSe_Cambio::TFrm_NFSe_Cambio(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TFrm_NFSe_Cambio"));
    setWindowTitle(s("Câmbio NF"));
    auto* raiz = new QVBoxLayout(this);
    gridCambio = new QTableWidget(0, 8, this);
    gridCambio->setObjectName(s("gridCambio"));
    gridCambio->setHorizontalHeaderLabels({s("CprIdent"), s("Número CPR"), s("Valor CPR"), s("Moeda"), s("Data Câmbio"),
                                           s("Valor Câmbio"), s("Novo Valor CPR"), s("Status")});
    gridCambio->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridCambio->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place, so a row changes through the fields below the grid and its
    // text keeps matching m_linhas.
    gridCambio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCambio->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(gridCambio);
    auto* linhaTotais = new QHBoxLayout;
    lblTotalCPR = new QLabel(this);
    lblTotalCPR->setObjectName(s("lblTotalCPR"));
    lblTotalNovo = new QLabel(this);
    lblTotalNovo->setObjectName(s("lblTotalNovo"));
    linhaTotais->addStretch();
    linhaTotais->addWidget(new QLabel(s("Total CPR :"), this));
    linhaTotais->addWidget(lblTotalCPR);
    linhaTotais->addSpacing(20);
    linhaTotais->addWidget(new QLabel(s("Total em R$ :"), this));
    linhaTotais->addWidget(lblTotalNovo);
    raiz->addLayout(linhaTotais);

    auto* painel = new QGroupBox(s(" CPR : "), this);
    auto* g = new QGridLayout(painel);
    g->addWidget(new QLabel(s("Moeda :"), painel), 0, 0);
    lblMoeda = new QLabel(painel);
    lblMoeda->setObjectName(s("lblMoeda"));
    g->addWidget(lblMoeda, 0, 1);
    g->addWidget(new QLabel(s("Data Câmbio :"), painel), 0, 2);
    dtpDataCambio = new QDateEdit(QDate::currentDate(), painel);
    dtpDataCambio->setObjectName(s("dtpDataCambio"));
    dtpDataCambio->setCalendarPopup(true);
    dtpDataCambio->setDisplayFormat(s("dd/MM/yyyy"));
    g->addWidget(dtpDataCambio, 0, 3);
    g->addWidget(new QLabel(s("Valor Câmbio :"), painel), 1, 0);
    edtValorCambio = new QLineEdit(s("0,00"), painel);
    edtValorCambio->setObjectName(s("edtValorCambio"));
    edtValorCambio->installEventFilter(this);
    g->addWidget(edtValorCambio, 1, 1);
    g->addWidget(new QLabel(s("Valor em R$ :"), painel), 1, 2);
    lblValorReais = new QLabel(painel);
    lblValorReais->setObjectName(s("lblValorReais"));
    g->addWidget(lblValorReais, 1, 3);
    btnAtualizar = new QPushButton(s("Atualizar"), painel);
    btnAtualizar->setObjectName(s("btnAtualizar"));
    g->addWidget(btnAtualizar, 1, 4);
    raiz->addWidget(painel);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSalvar = new QPushButton(s("Salvar"), this);
    btnSalvar->setObjectName(s("btnSalvar"));
    botoes->addWidget(btnSalvar);
    raiz->addLayout(botoes);
    resize(900, 440);

    // The handlers are connected after the widgets exist, since they read several of them at once.
    ui::conecta(gridCambio, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) { mostraLinha(linha); });
    ui::conecta(edtValorCambio, &QLineEdit::editingFinished, this, [this] { saiValorCambio(); });
    ui::conecta(btnAtualizar, &QPushButton::clicked, this, [this] { atualizarClick(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { salvarClick(); });
}

// The selection is dropped before the grid is refilled, because an index from a former list could
// point past the end of the new one. An empty list shows zero totals and leaves no row selected.
void TFrm_NFSe_Cambio::carrega(const QList<qint64>& cprs, int modo, const QString& numeroNota)
{
    m_modo = modo;
    m_nota = numeroNota;
    m_linhas = LeCambioCPR(core::database(), cprs);
    m_selecionada = -1;
    preencheGrid();
    if (!m_linhas.empty()) {
        gridCambio->setCurrentCell(0, 0);
        // Called directly as well, because setCurrentCell emits no signal when that cell is
        // already the current one, as on a second load.
        mostraLinha(0);
    }
    totais();
}

void TFrm_NFSe_Cambio::Inicia(const QList<qint64>& cprs, int modo, const QString& numeroNota)
{
    carrega(cprs, modo, numeroNota);
    // Locks the dialog again for each showing; salvarClick is what releases it and ends exec.
    m_podeFechar = false;
    exec();
}

void TFrm_NFSe_Cambio::preencheGrid()
{
    gridCambio->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaCambioNF& l = m_linhas[size_t(i)];
        const QStringList celulas = {QString::number(l.cprIdent), l.numDoc, TextoValorNFSe(l.valor), l.moeda,
                                     l.dataCambio.toString(s("dd/MM/yyyy")), TextoValorNFSe(l.taxa),
                                     TextoValorNFSe(l.novoValor), QString::number(l.status)};
        for (int c = 0; c < celulas.size(); ++c) {
            QTableWidgetItem* item = gridCambio->item(i, c);
            // An empty cell gets its item once and later refills just replace the text. The table
            // owns the items and deletes those of rows that setRowCount removes.
            if (!item) gridCambio->setItem(i, c, item = new QTableWidgetItem);
            item->setText(celulas[c]);
        }
    }
    gridCambio->resizeColumnsToContents();
}

void TFrm_NFSe_Cambio::mostraLinha(int linha)
{
    // The grid reports -1 when it has no current cell, for example after it was emptied.
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    m_selecionada = linha;
    const LinhaCambioNF& l = m_linhas[size_t(linha)];
    lblMoeda->setText(l.moeda);
    // A row without a date proposes today, but in the field alone: the row itself gets a date
    // through atualizarClick.
    dtpDataCambio->setDate(l.dataCambio.isValid() ? l.dataCambio : QDate::currentDate());
    edtValorCambio->setText(TextoValorNFSe(l.taxa));
    lblValorReais->setText(TextoValorNFSe(l.novoValor));
}

Currency TFrm_NFSe_Cambio::taxaDigitada() const
{
    return ValorTextoNFSe(edtValorCambio->text());
}

// Previews the converted value in the label without touching m_linhas. A rate of zero or less
// leaves the label as it was.
void TFrm_NFSe_Cambio::saiValorCambio()
{
    if (m_selecionada < 0) return;
    const Currency taxa = taxaDigitada();
    if (taxa > Currency())
        lblValorReais->setText(TextoValorNFSe(ConverteCambioNF(m_linhas[size_t(m_selecionada)].valor, taxa).rounded(2)));
}

// When AtualizaCambioNF reports no change, grid and totals stay as they are. Otherwise the whole
// grid is written again, not just the selected line, because one rate may go to several rows of
// the same currency.
void TFrm_NFSe_Cambio::atualizarClick()
{
    if (!AtualizaCambioNF(m_linhas, m_selecionada, dtpDataCambio->date(), taxaDigitada())) return;
    preencheGrid();
    totais();
}

// Adds up the rows, not the grid's text. The first total ignores the currency: rows of 100,00 and
// 200,00 in different currencies show 300,00, while the second adds the converted values.
void TFrm_NFSe_Cambio::totais()
{
    Currency cpr, novo;
    for (const LinhaCambioNF& l : m_linhas) {
        cpr += l.valor;
        novo += l.novoValor;
    }
    lblTotalCPR->setText(cpr.toBr(2));
    lblTotalNovo->setText(novo.toBr(2));
}

void TFrm_NFSe_Cambio::salvarClick()
{
    if (!ui::confirm(s("Deseja aplicar os câmbios ?"), s("Câmbio"))) return;
    // Built from m_linhas, so a rate that was typed but not applied with "Atualizar" is not part
    // of it.
    const TCambioNF resultado = ResultadoCambioNF(m_linhas);
    m_podeFechar = true;
    // Mode 1 hands the result to the callback and writes nothing here; any other mode writes it
    // into the items of invoice m_nota under the current user.
    if (m_modo == 1) {
        if (m_aplica) m_aplica(resultado);
    } else {
        AtualizaItensCambioNF(core::database(), m_nota, resultado, core::session().userCode);
    }
    accept();
}

void TFrm_NFSe_Cambio::closeEvent(QCloseEvent* e)
{
    if (m_podeFechar) e->accept();
    else e->ignore();
}

// Esc reaches a dialog through reject and not through closeEvent, so the lock is tested in both.
void TFrm_NFSe_Cambio::reject()
{
    if (m_podeFechar) QDialog::reject();
}

bool TFrm_NFSe_Cambio::eventFilter(QObject* o, QEvent* e)
{
    // Returning true swallows the key before the field sees it. Tab and Backtab are excluded by
    // key because Tab carries a character and would otherwise be judged as typed text. Backspace
    // and Enter carry one too, so TeclaAceitaCambioNF decides on them.
    if (o == edtValorCambio && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Keys without a character (arrows, Tab, Delete) move and edit as usual.
        const bool caractere = !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
        if (caractere && !TeclaAceitaCambioNF(k->key(), k->text())) return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace lavrix::invoices
