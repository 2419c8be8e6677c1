/*
 * Shows the register's invoices in a grid and turns the selected rows into NotaWizardNFSe values
 * for the wizard. The register arrives through defineRegistro; until then the query methods return
 * empty results and mostra only sets texts and visibility. A selection made in the grid passes
 * through copiaSelecao, which writes the rows to the register and emits selecaoAlterada. In the
 * other direction, mostra and selecionaNumeros put rows back into the grid, so both sides speak in
 * row indices of the same record set.
 */
#include "nfse_transmission/screens/painelnotaswizardnfse.h"

#include "nfse_transmission/data/notaswizardnfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/telasnfse.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

QPushButton* botaoNotasWizard(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

} // namespace

PainelNotasWizardNFSe::PainelNotasWizardNFSe(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tabPasso2"));
    auto* l = new QVBoxLayout(this);
    lblInstrucao = new QLabel(this);
    lblInstrucao->setObjectName(s("lblInstrucao"));
    lblInstrucao->setWordWrap(true);
    l->addWidget(lblInstrucao);
    gridNotas = new ui_common::Grid(this);
    gridNotas->setObjectName(s("gridNotas"));
    l->addWidget(gridNotas, 1);
    chkImpEnderecoCob = new QCheckBox(s("Imprimir o endereço de cobrança do cliente"), this);
    chkImpEnderecoCob->setObjectName(s("chkImpEnderecoCob"));
    // Both boxes start hidden, and mostra decides for each operation whether they appear.
    chkImpEnderecoCob->setVisible(false);
    chkEnviaEmail = new QCheckBox(s("Enviar NFS-e em PDF para e-mail do cliente"), this);
    chkEnviaEmail->setObjectName(s("chkEnviaEmail"));
    chkEnviaEmail->setVisible(false);
    l->addWidget(chkImpEnderecoCob);
    l->addWidget(chkEnviaEmail);
    auto* b = new QHBoxLayout;
    b->addStretch();
    btnAnteriorPasso2 = botaoNotasWizard(this, "btnAnteriorPasso2", s("Passo anterior"));
    btnProximoPasso2 = botaoNotasWizard(this, "btnProximoPasso2", s("Próximo passo"));
    btnProximoPasso2->setEnabled(false);
    btnCancelaPasso2 = botaoNotasWizard(this, "btnCancelaPasso2", s("Cancela"));
    for (QPushButton* x : {btnAnteriorPasso2, btnProximoPasso2, btnCancelaPasso2}) b->addWidget(x);
    l->addLayout(b);
    // The clicked signal is raised by the user and not by setChecked, so ticking the box from code
    // shows no message.
    ui::conecta(chkEnviaEmail, &QCheckBox::clicked, this, [](bool marcado) {
        if (marcado) ui::information(s("Certifique-se que o arquivo XML contenha apenas informações do respectivo cliente."));
    });
}

void PainelNotasWizardNFSe::defineRegistro(ui_common::RegistroNotasNFSe* registro)
{
    // The first non-null register wins. A later call returns at once, since binding again would
    // connect the selection handlers a second time.
    if (m_registro || !registro) return;
    m_registro = registro;
    ui_common::bindGrid(gridNotas, &registro->notas(),
                        {{s("Numero"), s("Número"), 70},
                         {s("Data"), s("Data"), 80},
                         {s("Nome"), s("Nome"), 220},
                         {s("Valor"), s("Valor"), 80},
                         {s("Status"), s("Status"), 50},
                         {s("rps_numero"), s("Lote RPS"), 70},
                         {s("Numero_NFSe"), s("Número da NFS-e"), 120}});
    gridNotas->setMultiSelect(true);
    // After bindGrid's own handlers: a click that moves the current record
    // (and with it the register's focused row) leaves the register with this
    // grid's selection.
    QItemSelectionModel* sel = gridNotas->view()->selectionModel();
    ui::conecta(sel, &QItemSelectionModel::selectionChanged, this, [this] { copiaSelecao(); });
    // The current row can move while the set of selected rows stays the same, so this signal is
    // needed as well. One click may raise both, and listeners of selecaoAlterada must accept
    // repeated calls.
    ui::conecta(sel, &QItemSelectionModel::currentChanged, this, [this] { copiaSelecao(); });
}

void PainelNotasWizardNFSe::copiaSelecao()
{
    if (!m_registro) return;
    const QList<int> linhas = ui_common::linhasSelecionadas(gridNotas);
    // The register is written only when the rows differ, but the signal goes out either way, so it
    // does not prove that the selection changed.
    if (m_registro->selecionadas() != linhas) m_registro->seleciona(linhas);
    emit selecaoAlterada();
}

void PainelNotasWizardNFSe::mostra(OperacaoWizardNFSe op, bool enviaEmail)
{
    using Op = OperacaoWizardNFSe;
    const bool imprime = op == Op::Impressao;
    if (op == Op::Cancelamento) lblInstrucao->setText(s("Marque a nota a ser cancelada."));
    else if (imprime) lblInstrucao->setText(s("Marque as notas a serem impressas e clique no botão Confirma para gerar a impressão"));
    else if (op == Op::ConsultaLote || op == Op::ConsultaSituacaoLote)
        lblInstrucao->setText(s("Marque as notas dos lotes a serem consultados. Para marcar mais de uma, clique com o mouse segurando "
                                "a tecla Ctrl ou utilize as teclas Shift + Setas."));
    else
        lblInstrucao->setText(s("Marque as notas a serem processadas. Para marcar mais de uma, clique com o mouse segurando a tecla "
                                "Ctrl ou utilize as teclas Shift + Setas."));
    btnProximoPasso2->setText(imprime ? s("Confirma") : s("Próximo passo"));
    chkImpEnderecoCob->setVisible(imprime);
    chkEnviaEmail->setVisible(enviaEmail);
    // Texts and boxes above need no register; the selection below does.
    if (!m_registro) return;
    QList<int> linhas = m_registro->selecionadas();
    const db::RecordSet& rs = m_registro->notas();
    // With nothing selected and the current record at row 4, the list becomes {4}. An inactive set
    // or a negative row leaves it empty.
    if (linhas.isEmpty() && rs.isActive() && rs.row() >= 0) linhas << rs.row();
    ui_common::selecionaLinhas(gridNotas, linhas);
    // Emitted explicitly because the selection model stays silent when the rows put into the grid
    // were already selected.
    emit selecaoAlterada();
}

// Reads the grid's rows, not the register's copy, and builds one value per row from the record
// set.
QList<NotaWizardNFSe> PainelNotasWizardNFSe::selecao() const
{
    QList<NotaWizardNFSe> r;
    if (!m_registro) return r;
    for (int l : ui_common::linhasSelecionadas(gridNotas)) r << NotaWizardDoRegistro(m_registro->notas(), l);
    return r;
}

int PainelNotasWizardNFSe::marcadas() const { return int(ui_common::linhasSelecionadas(gridNotas).size()); }

NotaWizardNFSe PainelNotasWizardNFSe::atual() const
{
    if (!m_registro) return {};
    const db::RecordSet& rs = m_registro->notas();
    // A negative row means there is no current record, and the caller gets a default-constructed
    // value.
    if (!rs.isActive() || rs.row() < 0) return {};
    return NotaWizardDoRegistro(rs, rs.row());
}

QList<NotaWizardNFSe> PainelNotasWizardNFSe::todas()
{
    QList<NotaWizardNFSe> r;
    if (!m_registro) return r;
    db::RecordSet& rs = m_registro->notas();
    if (!rs.isActive()) return r;
    // The register's marks outlive the refresh (it resets both grids).
    QStringList marcadas;
    // Marks are kept by invoice number because the refresh may shift rows. If rows 0 and 2 held
    // 101 and 103 and a new row comes in between, 103 is found again at row 3. Indices outside the
    // record set are skipped.
    for (int l : m_registro->selecionadas())
        if (l >= 0 && l < rs.recordCount()) marcadas << text::texto(rs.valueAt(l, s("Numero"))).trimmed();
    // During an edit the set is neither refreshed nor moved to the first row, so the rows already
    // loaded are returned.
    if (!rs.isEditing()) rs.refresh();
    for (int l = 0; l < rs.recordCount(); ++l) r << NotaWizardDoRegistro(rs, l);
    if (!rs.isEditing() && !rs.isEmpty()) rs.first();
    // Comes after first(), since moving the current record can disturb the selection. A number
    // that is gone after the refresh simply loses its mark.
    selecionaNumeros(marcadas);
    return r;
}

// Compares trimmed text, so padding in the field does not matter, and every row with a listed
// number is selected.
void PainelNotasWizardNFSe::selecionaNumeros(const QStringList& numeros)
{
    if (!m_registro) return;
    const db::RecordSet& rs = m_registro->notas();
    QList<int> linhas;
    for (int l = 0; l < rs.recordCount(); ++l)
        if (numeros.contains(text::texto(rs.valueAt(l, s("Numero"))).trimmed())) linhas << l;
    ui_common::selecionaLinhas(gridNotas, linhas);
}

} // namespace lavrix::nfse_transmission
