/*
 * Searches the receivables that carry an invoice number, lets the user settle on one and asks the
 * billing rules to cancel it. CprCancelamento holds the chosen receivable, or -1 for none, and the
 * cancel button is enabled exactly while there is a choice. A search with one hit chooses it at
 * once; several hits wait for a row selection. Editing the number drops both the list and the
 * choice, so a cancellation refers to the number still shown in the field.
 */
#include "billing/screens/panels/painelcancelamentofatcont.h"

#include "billing/data/cancelamentofatcontdados.h"
#include "billing/rules/cancelamentofatcont.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// The order must match the array of cell texts in btnProcurarClick, which fills the columns by
// position. The grid takes its column count from this array, so a new heading also needs a new
// value there.
const char* const kColunasCancelamento[] = {"Id",           "Tipo Documento", "Documento",   "Cliente",     "Setor de Custo",
                                            "Tipo Lançamento", "Valor",       "Competência", "Programação", "Vencimento"};

// An invalid date becomes an empty cell.
QString dataCancelamentoFatCont(const QDate& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }

} // namespace

PainelCancelamentoFatCont::PainelCancelamentoFatCont(db::Database db, std::function<bool()> modoCentral, QWidget* parent)
    : QWidget(parent), m_db(std::move(db)), m_modoCentral(std::move(modoCentral))
{
    setObjectName(s("PainelCancelamento"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    edtcanc = new QLineEdit;
    edtcanc->setObjectName(s("edtcanc"));
    btnProcurar = new QPushButton(s("Procurar"));
    btnProcurar->setObjectName(s("btnProcurar"));
    SpeedButton7 = new QPushButton(s("&Cancelar"));
    SpeedButton7->setObjectName(s("SpeedButton7"));
    SpeedButton7->setEnabled(false);
    topo->addWidget(new QLabel(s("Num. Fatura")));
    topo->addWidget(edtcanc);
    topo->addWidget(btnProcurar);
    topo->addStretch();
    topo->addWidget(SpeedButton7);
    v->addLayout(topo);

    // The grid starts without rows and gets its ten columns from the headings array.
    gridCancela = new QTableWidget(0, int(std::size(kColunasCancelamento)));
    gridCancela->setObjectName(s("gridCancela"));
    QStringList cabecalhos;
    for (const char* c : kColunasCancelamento) cabecalhos << QString::fromUtf8(c);
    gridCancela->setHorizontalHeaderLabels(cabecalhos);
    gridCancela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCancela->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once; gridCancelaEscolha treats that as no choice.
    gridCancela->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridCancela->verticalHeader()->hide();
    v->addWidget(gridCancela, 1);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    ui::conecta(gridCancela, &QTableWidget::itemSelectionChanged, this, [this] { gridCancelaEscolha(); });
    // textChanged also fires for changes made by code, and SpeedButton7Click relies on this when
    // it clears the field after a cancellation.
    ui::conecta(edtcanc, &QLineEdit::textChanged, this, [this] { edtcancChange(); });
}

// Returns the panel to the state without a choice. The grid's signals are blocked because removing
// rows can change the selection, which would otherwise run gridCancelaEscolha halfway through the
// reset.
void PainelCancelamentoFatCont::fechaLista()
{
    const QSignalBlocker bloqueio(gridCancela);
    gridCancela->setRowCount(0);
    CprCancelamento = -1;
    SpeedButton7->setEnabled(false);
}

void PainelCancelamentoFatCont::btnProcurarClick()
{
    // The old list goes first, so an empty number, or a query that throws, leaves no earlier
    // choice that could still be cancelled.
    fechaLista();
    const QString numero = edtcanc->text().trimmed();
    if (numero.isEmpty()) return;
    const std::vector<dados::FaturaCancelavel> lista = dados::FaturasParaCancelar(m_db, numero);
    {
        // Blocked while filling, so the selection handler does not run against a half-filled grid.
        const QSignalBlocker bloqueio(gridCancela);
        gridCancela->setRowCount(int(lista.size()));
        int linha = 0;
        for (const dados::FaturaCancelavel& f : lista) {
            const QString valores[] = {QString::number(f.cprIdent),
                                       f.tipodoc,
                                       f.numdoc,
                                       f.nomeCliente,
                                       f.setor,
                                       f.nomeTipolan,
                                       f.valor.toBr(2),
                                       dataCancelamentoFatCont(f.competencia),
                                       dataCancelamentoFatCont(f.programacao),
                                       dataCancelamentoFatCont(f.vencimento)};
            int coluna = 0;
            for (const QString& texto : valores) {
                auto* item = new QTableWidgetItem(texto);
                // The row's receivable id is kept as data in its cells; gridCancelaEscolha reads
                // it from column 0 instead of parsing the displayed text.
                item->setData(Qt::UserRole, f.cprIdent);
                gridCancela->setItem(linha, coluna++, item);
            }
            ++linha;
        }
    }
    if (lista.empty()) {
        ui::information(s("Não foi encontrada fatura a ser cancelada com esse número."));
    } else if (lista.size() == 1) {
        // A single hit is chosen without selecting its row, so the cancel button works right after
        // the search.
        CprCancelamento = lista.front().cprIdent;
        SpeedButton7->setEnabled(true);
    } else {
        ui::information(s("Há mais de uma fatura com esse número. Selecione a fatura que deseja cancelar."));
    }
}

// Starts from no choice and sets one when exactly one row is selected. With two rows marked, for
// example, CprCancelamento stays -1 and the button stays off.
void PainelCancelamentoFatCont::gridCancelaEscolha()
{
    CprCancelamento = -1;
    SpeedButton7->setEnabled(false);
    const QModelIndexList linhas = gridCancela->selectionModel()->selectedRows();
    if (linhas.size() != 1) return;
    // Moves the current cell to the selected row. NoUpdate leaves the selection itself untouched,
    // so this handler is not triggered again.
    gridCancela->setCurrentCell(linhas.front().row(), 0, QItemSelectionModel::NoUpdate);
    CprCancelamento = gridCancela->item(linhas.front().row(), 0)->data(Qt::UserRole).toInt();
    SpeedButton7->setEnabled(true);
}

void PainelCancelamentoFatCont::edtcancChange() { fechaLista(); }

void PainelCancelamentoFatCont::SpeedButton7Click()
{
    // Negative means no choice, the value set by fechaLista and gridCancelaEscolha.
    if (CprCancelamento < 0) {
        ui::information(s("Não foi selecionada uma fatura para cancelamento."));
        return;
    }
    const QString numero = edtcanc->text().trimmed();
    // A receivable of a closed financial month is refused with its own message.
    if (!numero.isEmpty()) core::VerificaFechamentoCPR(CprCancelamento);
    PedidoCancelamentoFatCont p;
    p.cprIdent = CprCancelamento;
    p.numero = numero;
    p.usuario = core::session().userCode;
    // The function is asked at this moment, not at construction. An empty std::function counts as
    // false, since calling it would throw.
    p.modoCentral = m_modoCentral && m_modoCentral();
    const ResultadoCancelamentoFatCont r = CancelaFaturaContrato(m_db, p);
    // A refusal without a message ends silently. In either case the number, the list and the
    // choice stay in place.
    if (!r.cancelada) {
        if (!r.mensagem.isEmpty()) ui::error(r.mensagem);
        return;
    }
    ui::information(r.mensagem);
    // Clearing the field fires textChanged and with it fechaLista. Receivers of faturaCancelada
    // therefore already find an empty list and cprCancelamento() at -1.
    edtcanc->clear();
    emit faturaCancelada();
}

} // namespace lavrix::billing
