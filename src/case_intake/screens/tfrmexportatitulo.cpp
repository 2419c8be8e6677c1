/*
 * Collects the company, provider, agreement and file path from the form into one request and hands
 * it to ExportaTitulos. While the export runs, a callback reveals one label per stage and moves
 * the progress bar. The result type then decides which dialog appears and whether the marks are
 * cleared. The two combos are tied by index to the vectors loaded in the constructor, and the
 * export reads its choices through them.
 */
#include "case_intake/screens/tfrmexportatitulo.h"

#include "case_intake/data/titulosdados.h"
#include "case_intake/rules/exportacaotitulos.h"
#include "core/clock.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {
QString tet(const char* t) { return QString::fromUtf8(t); }
} // namespace

// Starts on the system clock; defineRelogio can replace it before an export. The lists are loaded
// last because they fill combos created above.
TfrmExportaTitulo::TfrmExportaTitulo(QWidget* parent) : QWidget(parent), m_relogio(&core::systemClock())
{
    setObjectName(tet("TfrmExportaTitulo"));
    setWindowTitle(tet("Exportação de Títulos"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(new QLabel(tet("Empresa:"), this), 0, 0);
    cbxCliente = new QComboBox(this);
    cbxCliente->setObjectName(tet("cbxCliente"));
    g->addWidget(cbxCliente, 0, 1, 1, 2);
    g->addWidget(new QLabel(tet("Prestadora:"), this), 1, 0);
    cbxPrestador = new QComboBox(this);
    cbxPrestador->setObjectName(tet("cbxPrestador"));
    g->addWidget(cbxPrestador, 1, 1, 1, 2);
    g->addWidget(new QLabel(tet("Convênio:"), this), 2, 0);
    edtConvenio = new QLineEdit(this);
    edtConvenio->setObjectName(tet("edtConvenio"));
    edtConvenio->setMaxLength(30);
    g->addWidget(edtConvenio, 2, 1, 1, 2);
    g->addWidget(new QLabel(tet("Arquivo:"), this), 3, 0);
    edtArquivo = new QLineEdit(this);
    edtArquivo->setObjectName(tet("edtArquivo"));
    g->addWidget(edtArquivo, 3, 1);
    btnArquivo = new QPushButton(tet("..."), this);
    btnArquivo->setObjectName(tet("btnArquivo"));
    btnArquivo->setMaximumWidth(32);
    g->addWidget(btnArquivo, 3, 2);
    g->setColumnStretch(1, 1);
    chbUnicoArquivo = new QCheckBox(tet("Exportar títulos em um único arquivo."), this);
    chbUnicoArquivo->setObjectName(tet("chbUnicoArquivo"));
    chbUnicoArquivo->setChecked(true);
    v->addWidget(chbUnicoArquivo);

    auto* marcas = new QHBoxLayout;
    lblTitulos = new QLabel(tet("Títulos"), this);
    lblTitulos->setObjectName(tet("lblTitulos"));
    lblMovimentacoes = new QLabel(tet("Movimentações"), this);
    lblMovimentacoes->setObjectName(tet("lblMovimentacoes"));
    lblCobrancaAdministrativa = new QLabel(tet("Cobrança administrativa"), this);
    lblCobrancaAdministrativa->setObjectName(tet("lblCobrancaAdministrativa"));
    for (QLabel* l : {lblTitulos, lblMovimentacoes, lblCobrancaAdministrativa}) marcas->addWidget(l);
    marcas->addStretch(1);
    v->addLayout(marcas);
    pbExporta = new QProgressBar(this);
    pbExporta->setObjectName(tet("pbExporta"));
    // One step for each of the three stage labels; the callback in btnExportaClick adds 1 per
    // stage, so the bar reads 1, 2 and then 3.
    pbExporta->setRange(0, 3);
    v->addWidget(pbExporta);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnExporta = new QPushButton(tet("Exportar"), this);
    btnExporta->setObjectName(tet("btnExporta"));
    botoes->addWidget(btnExporta);
    v->addLayout(botoes);
    v->addStretch(1);

    ui::conecta(btnExporta, &QPushButton::clicked, this, [this] { btnExportaClick(); });
    ui::conecta(btnArquivo, &QPushButton::clicked, this, [this] { btnArquivoClick(); });
    limpaMarcas();
    carregaListas();
}

// Fills each combo in the order of its vector, so a combo index is also a vector index. An empty
// list leaves its combo at -1, which btnExportaClick treats as no choice.
void TfrmExportaTitulo::carregaListas()
{
    db::Database& db = core::database();
    m_empresas = LeEmpresasTitulo(db);
    m_prestadores = LePrestadoresServico(db);
    for (const EmpresaTitulo& e : m_empresas) cbxCliente->addItem(e.nome);
    for (const PrestadorServico& p : m_prestadores) cbxPrestador->addItem(p.nome);
    cbxCliente->setCurrentIndex(m_empresas.empty() ? -1 : 0);
    cbxPrestador->setCurrentIndex(m_prestadores.empty() ? -1 : 0);
}

// Returns the form to its idle look: bar at zero and the three stage labels hidden. The
// constructor uses it for the first display and btnExportaClick before and after a run.
void TfrmExportaTitulo::limpaMarcas()
{
    pbExporta->setValue(0);
    for (QLabel* l : {lblTitulos, lblMovimentacoes, lblCobrancaAdministrativa}) l->setVisible(false);
}

void TfrmExportaTitulo::btnArquivoClick()
{
    const QString atual = edtArquivo->text().trimmed();
    // The prompt opens at the path already typed, or at the home folder when the field is blank.
    // Cancelling leaves the field as it was.
    const QString caminho = ui::prompts().saveFile(tet("Arquivo"), atual.isEmpty() ? QDir::homePath() : atual,
                                                   tet("Arquivos texto (*.txt);;Todos os arquivos (*)"));
    if (!caminho.isEmpty()) edtArquivo->setText(QDir::toNativeSeparators(caminho));
}

// The form does no checking of its own; missing choices go into the request as they are, and the
// answer comes back as a result type with its message.
void TfrmExportaTitulo::btnExportaClick()
{
    PedidoExportacaoTitulos p;
    p.convenio = edtConvenio->text();
    const int e = cbxCliente->currentIndex(), r = cbxPrestador->currentIndex();
    // With nothing selected the index is -1, and p.empresa keeps its default value; the provider
    // below follows the same rule.
    if (e >= 0 && e < int(m_empresas.size())) p.empresa = m_empresas[size_t(e)];
    if (r >= 0 && r < int(m_prestadores.size())) p.prestador = m_prestadores[size_t(r)];
    p.arquivo = edtArquivo->text().trimmed();
    p.unicoArquivo = chbUnicoArquivo->isChecked();
    // Only the address of the clock is held, so one given through defineRelogio must still exist
    // at this point.
    p.geracao = m_relogio->now().date();
    // Marks can remain from an earlier run that ended in Informacao, so they are cleared before
    // the new stages are counted.
    limpaMarcas();
    ResultadoExportacaoTitulos res;
    try {
        res = ExportaTitulos(core::database(), p, [this](EtapaExportacao etapa) {
            // Any stage other than Titulos and Movimentacoes falls to the last label, so a new
            // stage would need its own branch here and a wider bar range.
            QLabel* marca = etapa == EtapaExportacao::Titulos        ? lblTitulos
                          : etapa == EtapaExportacao::Movimentacoes ? lblMovimentacoes
                                                                     : lblCobrancaAdministrativa;
            marca->setVisible(true);
            pbExporta->setValue(pbExporta->value() + 1);
        });
    } catch (...) {
        // A failure midway must not leave stages showing as done; the exception then goes on to
        // the caller.
        limpaMarcas();
        throw;
    }
    using Tipo = ResultadoExportacaoTitulos::Tipo;
    if (res.tipo == Tipo::Aviso) {
        limpaMarcas();
        ui::warning(res.mensagem);
        return;
    }
    // The marks are kept here, unlike in the other outcomes, and the cursor goes to the agreement
    // field when the result asks for it.
    if (res.tipo == Tipo::Informacao) {
        ui::information(res.mensagem);
        if (res.focaConvenio) edtConvenio->setFocus();
        return;
    }
    // On success the dialog comes first, so the completed stages stay visible until the user
    // closes it.
    ui::information(res.mensagem);
    limpaMarcas();
}

} // namespace lavrix::case_intake
