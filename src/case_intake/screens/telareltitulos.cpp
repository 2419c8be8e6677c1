/*
 * Lays out the option form and turns its choices into a filter and a printable report. The client
 * list exists between a show and the next close: showing fills the combo and m_clientes in the
 * same order, so a combo index is also a vector index, and closing empties both. m_carregando
 * mutes the selection handler while the list changes. Preview and print both build a fresh report
 * through relatorio(), which leaves the content to the derived screen's montaRelatorio.
 */
#include "case_intake/screens/telareltitulos.h"

#include "case_intake/reports/relatoriostitulos.h"
#include "case_intake/rules/relatoriostitulos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/report/render.h"
#include "platform/ui/handlerguard.h"
#include "shell/main/empresarelatorio.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {
QString trt(const char* t) { return QString::fromUtf8(t); }
} // namespace

// Reads nothing from the database; the client combo stays empty until the first show. The signals
// are connected last, so the starting values set here run no handler.
TelaRelTitulos::TelaRelTitulos(const char* nomeClasse, const char* titulo, QWidget* parent) : QWidget(parent)
{
    setObjectName(trt(nomeClasse));
    setWindowTitle(trt(titulo));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(new QLabel(trt("Cliente:"), this), 0, 0);
    cbxCliente = new QComboBox(this);
    cbxCliente->setObjectName(trt("cbxCliente"));
    cbxCliente->setMinimumWidth(320);
    g->addWidget(cbxCliente, 0, 1, 1, 2);
    g->addWidget(new QLabel(trt("Importação:"), this), 1, 0);
    edtImportacao = new QSpinBox(this);
    edtImportacao->setObjectName(trt("edtImportacao"));
    edtImportacao->setRange(0, 10000);
    // Only the arrows change it.
    edtImportacao->findChild<QLineEdit*>()->setReadOnly(true);
    g->addWidget(edtImportacao, 1, 1);
    chbTodas = new QCheckBox(trt("Todas as importações deste cliente"), this);
    chbTodas->setObjectName(trt("chbTodas"));
    g->addWidget(chbTodas, 1, 2);
    g->addWidget(new QLabel(trt("Ordenação:"), this), 2, 0);
    cbxOrdem = new QComboBox(this);
    cbxOrdem->setObjectName(trt("cbxOrdem"));
    cbxOrdem->addItems({trt("Importação"), trt("Número da Fatura"), trt("Unidade Consumidora")});
    // Starts on the third entry. filtro() casts this index to OrdemRelTitulo, so the entries must
    // keep the order of that enum.
    cbxOrdem->setCurrentIndex(2);
    g->addWidget(cbxOrdem, 2, 1);
    g->setColumnStretch(2, 1);
    m_opcoes = new QVBoxLayout;
    v->addLayout(m_opcoes);
    chkBoxFrenteVerso = new QCheckBox(trt("Imprime frente/verso?"), this);
    chkBoxFrenteVerso->setObjectName(trt("chkBoxFrenteVerso"));
    v->addWidget(chkBoxFrenteVerso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnPreview = new QPushButton(trt("Preview"), this);
    btnPreview->setObjectName(trt("btnPreview"));
    btnImprimir = new QPushButton(trt("Imprimir"), this);
    btnImprimir->setObjectName(trt("btnImprimir"));
    botoes->addWidget(btnPreview);
    botoes->addWidget(btnImprimir);
    v->addLayout(botoes);
    v->addStretch(1);

    ui::conecta(cbxCliente, &QComboBox::currentIndexChanged, this, [this] { clienteEscolhido(); });
    ui::conecta(chbTodas, &QCheckBox::toggled, this, [this] { todasAlteradas(); });
    ui::conecta(btnPreview, &QPushButton::clicked, this, [this] { btnPreviewClick(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TelaRelTitulos::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window can be shown again without having been closed; the flag keeps the list and the
    // user's choice in that case.
    if (!m_listaAberta) ui::executa(this, [this] { abreClientes(); });
}

void TelaRelTitulos::closeEvent(QCloseEvent* e)
{
    // Made once: closing hides the window (its frame in the work area).
    if (!isVisible()) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    // Emptying the list also resets m_listaAberta, which makes the next show read the clients
    // again.
    fechaClientes();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    else
        hide();
}

void TelaRelTitulos::abreClientes()
{
    // Clearing the combo and adding its first item both change the current index. Without the flag
    // clienteEscolhido would save that first client over the remembered one.
    m_carregando = true;
    m_listaAberta = true;
    m_clientes = LeClientesRelTitulo(core::database());
    cbxCliente->clear();
    for (const ClienteRelTitulo& c : m_clientes) cbxCliente->addItem(c.nome, c.codigo);
    const QString guardado = core::datamGer().sistemaTexto(trt("cliente_titulo")).trimmed();
    // findData gives -1 for a saved code that is not in the list, which ends like no saved code:
    // nothing selected.
    cbxCliente->setCurrentIndex(guardado.isEmpty() ? -1 : cbxCliente->findData(guardado));
    m_carregando = false;
    const int i = cbxCliente->currentIndex();
    // The handler was muted above, so the number is proposed here; with no client RemessaProposta
    // receives an empty optional.
    edtImportacao->setValue(RemessaProposta(
        i >= 0 ? LeNumRemessaEmpresa(core::database(), m_clientes[size_t(i)].nome) : std::optional<int>()));
}

void TelaRelTitulos::fechaClientes()
{
    m_carregando = true;
    cbxCliente->clear();
    m_clientes.clear();
    m_listaAberta = false;
    m_carregando = false;
}

void TelaRelTitulos::clienteEscolhido()
{
    if (m_carregando) return;
    const int i = cbxCliente->currentIndex();
    // The index is -1 when nothing is selected, so it must be tested before it is used on
    // m_clientes.
    if (i < 0 || i >= int(m_clientes.size())) return;
    const ClienteRelTitulo& c = m_clientes[size_t(i)];
    core::datamGer().GravaSistema({{trt("cliente_titulo"), c.codigo}});
    edtImportacao->setValue(RemessaProposta(LeNumRemessaEmpresa(core::database(), c.nome)));
}

void TelaRelTitulos::todasAlteradas() { edtImportacao->setEnabled(!chbTodas->isChecked()); }

// A field is filled only when its option applies: without a client cliente keeps its default, and
// with "Todas" ticked so does remessa, even though the spin box still shows a number.
FiltroRelTitulo TelaRelTitulos::filtro() const
{
    FiltroRelTitulo f;
    const int i = cbxCliente->currentIndex();
    if (i >= 0 && i < int(m_clientes.size())) f.cliente = m_clientes[size_t(i)].codigo;
    if (!chbTodas->isChecked()) f.remessa = edtImportacao->value();
    // Keeps the cast inside the three entries; an index of -1 becomes 0.
    f.ordem = static_cast<OrdemRelTitulo>(qBound(0, cbxOrdem->currentIndex(), 2));
    return f;
}

// Reads the firm's name and footer anew for each report. A null from montaRelatorio is passed on,
// and both buttons then do nothing more.
std::unique_ptr<report::BandedReport> TelaRelTitulos::relatorio()
{
    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(QString());
    auto r = montaRelatorio(FirmaRelTitulos{e.nome, e.rodape});
    if (r) r->setDuplex(chkBoxFrenteVerso->isChecked());
    return r;
}

void TelaRelTitulos::btnPreviewClick()
{
    if (auto r = relatorio()) ui_common::ExibeRelatorio(*r, windowTitle());
}

void TelaRelTitulos::btnImprimirClick()
{
    if (auto r = relatorio()) report::printDocument(r->prepare(), QString());
}

} // namespace lavrix::case_intake
