/*
 * Adds two option groups to the shared title report screen and turns them into the options of the
 * import report. The inherited filter selects the titles; montaRelatorio reads them, stops with a
 * message when there are none, and otherwise passes titles, options and firm data to the report
 * builder.
 */
#include "case_intake/screens/tfrmrelimportatitulo.h"

#include "case_intake/reports/relatoriostitulos.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/ui/prompt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {
QString tri(const char* t) { return QString::fromUtf8(t); }
} // namespace

TfrmRelImportaTitulo::TfrmRelImportaTitulo(QWidget* parent)
    : TelaRelTitulos("TfrmRelImportaTitulo", "Relatório de Importação de Títulos", parent)
{
    auto* linha = new QHBoxLayout;
    auto* rdgDatas = new QGroupBox(tri("Comparação da data de vencimento"), this);
    rdgDatas->setObjectName(tri("rdgDatas"));
    auto* vd = new QVBoxLayout(rdgDatas);
    // Both radio buttons have the same group box as parent, which is what makes Qt treat them as
    // mutually exclusive.
    rbDataImportacao = new QRadioButton(tri("Data de importação"), rdgDatas);
    rbDataImportacao->setObjectName(tri("rbDataImportacao"));
    rbDataImportacao->setChecked(true);
    rbDataAtual = new QRadioButton(tri("Data atual"), rdgDatas);
    rbDataAtual->setObjectName(tri("rbDataAtual"));
    vd->addWidget(rbDataImportacao);
    vd->addWidget(rbDataAtual);
    linha->addWidget(rdgDatas);
    auto* prescricao = new QGroupBox(tri("Prescrição"), this);
    prescricao->setObjectName(tri("gbPrescricao"));
    auto* hp = new QHBoxLayout(prescricao);
    hp->addWidget(new QLabel(tri("Tempo (anos): "), prescricao));
    edtPrescreve = new QSpinBox(prescricao);
    edtPrescreve->setObjectName(tri("edtPrescreve"));
    edtPrescreve->setRange(0, 10000);
    edtPrescreve->setValue(5);
    // Makes the spin box's inner editor read-only, so the years change by stepping and stay within
    // 0 to 10000.
    edtPrescreve->findChild<QLineEdit*>()->setReadOnly(true);
    hp->addWidget(edtPrescreve);
    linha->addWidget(prescricao);
    linha->addStretch(1);
    areaOpcoes()->addLayout(linha);
}

// A null result means there is nothing to print and the user has already been told.
std::unique_ptr<report::BandedReport> TfrmRelImportaTitulo::montaRelatorio(const FirmaRelTitulos& firma)
{
    db::Database db = core::database();
    const std::vector<TituloImportado> titulos = LeTitulosImportados(db, filtro());
    if (titulos.empty()) {
        ui::information(tri("Não existem dados para os parâmetros informados."));
        return nullptr;
    }
    OpcoesRelTitulos o;
    o.anosPrescricao = edtPrescreve->value();
    o.comparacao = rbDataAtual->isChecked() ? ComparacaoVencimento::DataAtual : ComparacaoVencimento::DataImportacao;
    // The date comes from the server, not the workstation, and is read only when the comparison
    // needs it; with DataImportacao o.hoje keeps its default.
    if (o.comparacao == ComparacaoVencimento::DataAtual) o.hoje = core::DataServidor(db).date();
    return MontaRelImportaTitulo(titulos, o, firma, windowTitle());
}

} // namespace lavrix::case_intake
