/*
 * Edits the priced task rows of one contract: a grid at the left, and at the right the editors and
 * buttons for the current row. abre stores the contract number and loads; mostra copies a row into
 * m_buffer and the editors, and lido builds the row to save from both. User changes in the editors
 * call editar(), while Gravar and ApagarClick write to the database and load the list again. The
 * whole panel is hidden while the contract has tarefaLivre set.
 */
#include "contracts/screens/abaservicos.h"

#include "contracts/data/contrato.h"
#include "contracts/screens/paineldadoscontrato.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

AbaServicos::AbaServicos(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela, tabelaLinhas("cxGridServico", {s("Tarefa"), s("Quant.Min."), s("Quant. Máx."), s("Valor")}),
                        "Serv")
{
    // tabelaLinhas makes a single-selection grid; this tab lets several rows be chosen, and
    // ApagarClick deletes them together.
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cbTarefa = nomeado(new QComboBox, "cbTarefa");
    spQuantI = nomeado(new QSpinBox, "spQuantI");
    spQuantF = nomeado(new QSpinBox, "spQuantF");
    for (QSpinBox* sp : {spQuantI, spQuantF}) sp->setRange(0, 999999);
    edtValor = nomeado(new QLineEdit, "edtValorTarefa");
    auto* form = new QFormLayout;
    form->addRow(s("Tarefa"), cbTarefa);
    form->addRow(s("Quant.Min."), spQuantI);
    form->addRow(s("Quant. Máx."), spQuantF);
    form->addRow(s("Valor"), edtValor);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    pnlTarefas = nomeado(new QWidget, "pnlServico");
    auto* lp = new QHBoxLayout(pnlTarefas);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(m_grade, 3);
    lp->addLayout(editores, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pnlTarefas, 1);

    // activated and textEdited fire only on user action, but valueChanged below also fires when
    // code calls setValue, which matters in mostra.
    connect(cbTarefa, &QComboBox::activated, this, [this] { editar(); });
    for (QSpinBox* sp : {spQuantI, spQuantF})
        connect(sp, &QSpinBox::valueChanged, this, [this] {
            editar();
        });
    connect(edtValor, &QLineEdit::textEdited, this, [this] { editar(); });
    // A double click starts editing the current row.
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { editar(); });
    // Ticking "Valoração de tarefas livres" hides the list at once.
    connect(tela.dados(), &PainelDadosContrato::tarefaLivreMudou, this, [this](bool livre) { pnlTarefas->setVisible(!livre); });
    // Comes last because editores() returns widgets that must exist by then.
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaServicos::titulo() const { return s("Serviço"); }

// Applies the stored flag when a contract is shown; the connection in the constructor follows the
// tick box afterwards. Both hide the buttons along with the grid, since all sit in pnlTarefas.
void AbaServicos::mostraContrato(const Contrato& c) { pnlTarefas->setVisible(!c.tarefaLivre); }

void AbaServicos::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
}

QList<TarefaContrato> AbaServicos::leLinhas() { return dados::tarefasContrato(core::database(), m_contrato); }

void AbaServicos::carregaListas()
{
    cbTarefa->clear();
    for (const auto& [codigo, descricao] : dados::servicosAtivos(core::database())) cbTarefa->addItem(descricao, codigo);
}

QStringList AbaServicos::textosLinha(const TarefaContrato& t) const
{
    return {t.descricao.isEmpty() ? t.codigo : t.descricao, QString::number(t.quantI), QString::number(t.quantF),
            t.valor.toBr(2)};
}

void AbaServicos::mostra(const TarefaContrato& t)
{
    // The setValue calls below emit valueChanged, which is wired to editar(), so the editors are
    // filled while m_carregando is true. It must be reset at the end.
    m_carregando = true;
    m_buffer = t;
    int i = cbTarefa->findData(t.codigo);
    // The combo is loaded from the active services only. A row whose code is not among them gets
    // its own entry, labelled with the description or else the code, so that showing and saving
    // the row keeps its code.
    if (i < 0 && !t.codigo.isEmpty()) {
        cbTarefa->addItem(t.descricao.isEmpty() ? t.codigo : t.descricao, t.codigo);
        i = cbTarefa->count() - 1;
    }
    cbTarefa->setCurrentIndex(i);
    spQuantI->setValue(t.quantI);
    spQuantF->setValue(t.quantF);
    edtValor->setText(t.valor.toBr(2));
    m_carregando = false;
}

TarefaContrato AbaServicos::lido() const
{
    // Starts from m_buffer so that fields without an editor, such as id and contrato, survive the
    // save.
    TarefaContrato t = m_buffer;
    t.codigo = cbTarefa->currentData().toString();
    t.quantI = spQuantI->value();
    t.quantF = spQuantF->value();
    // Text that parseBr cannot read gives a default Currency.
    t.valor = Currency::parseBr(edtValor->text().trimmed()).value_or(Currency{});
    return t;
}

QList<QWidget*> AbaServicos::editores() const { return {cbTarefa, spQuantI, spQuantF, edtValor}; }

void AbaServicos::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    // A row belongs to a contract number, so the contract itself must be out of edit before rows
    // are added to it.
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um Faturamento / Serviço."));
        return;
    }
    TarefaContrato t;
    t.contrato = m_contrato;
    // The state changes before mostra puts the blank row in the editors and in m_buffer, from
    // which lido later takes the contract number.
    defineEstado(EstadoLinhas::Inserindo);
    mostra(t);
    cbTarefa->setFocus();
}

bool AbaServicos::Gravar()
{
    if (!editando()) return false;
    // The row is written first; the value gravaTarefaContrato returns then goes to carrega, where
    // the other callers pass 0.
    carrega(dados::gravaTarefaContrato(core::database(), lido()));
    return true;
}

void AbaServicos::ApagarClick()
{
    const QList<int> linhas = linhasParaApagar(s("Deseja apagar esta Tarefa?"));
    // An empty list means there is nothing to delete, and the database is not touched.
    if (linhas.isEmpty()) return;
    QList<int> ids;
    // Grid row r matches m_linhas[r], so the ids are collected before carrega replaces the list.
    for (int r : linhas) ids << m_linhas[r].id;
    dados::apagaTarefasContrato(core::database(), ids);
    carrega(0);
}

} // namespace lavrix::contracts
