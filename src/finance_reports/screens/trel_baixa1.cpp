/*
 * Produces the payments listing for the screen, the advanced exporter or the printer. Each route
 * goes through prepara, which gathers settings, lookup tables, permitted accounts and the query's
 * rows into one ImpressaoListagemBaixas. preview then feeds those rows to an export window through
 * ModeloListagemBaixas or has montaLayoutBaixas build a report, while imprime uses the standard
 * layout and checks for detail rows before it sends anything to the printer.
 */
#include "finance_reports/screens/trel_baixa1.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "platform/report/format.h"
#include "platform/report/render.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>

namespace lavrix::finance_reports {

QVariant ModeloListagemBaixas::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The column picks a field from camposBaixa() and the row is asked for it by name, so the
    // column order is simply the order of that list.
    const QVariant v = m_linhas.at(i.row()).valor(QString::fromUtf8(camposBaixa().at(i.column()).nome));
    // Only the display text of money and dates is formatted; EditRole keeps the typed value for
    // code that needs to calculate or export it.
    if (role == Qt::DisplayRole && (v.metaType() == QMetaType::fromType<Currency>() || v.typeId() == QMetaType::QDateTime))
        return report::formatValue(v, v.typeId() == QMetaType::QDateTime ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("#,##0.00"));
    return v;
}

QVariant ModeloListagemBaixas::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= camposBaixa().size()) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(camposBaixa().at(section).rotulo);
    if (role == Qt::UserRole) return QString::fromUtf8(camposBaixa().at(section).nome);
    return {};
}

QString TRel_Baixa1::camposExportador()
{
    return QStringLiteral("tipodoc;Numdoc;TipodocOr;cli_ext;Dt_baixa;Dt_Compet;DT_Concil;Valor;Centro;tipo_ext;ObsExcel");
}

// The order of the tests matters: the Excel option wins even for an installation that has its own
// customer layout.
LayoutListagemBaixas TRel_Baixa1::layoutDoPreview(const FiltroFinanceiro& f)
{
    if (f.cbExcel) return LayoutListagemBaixas::qrCPRExcelBX;
    if (perfilQuelvo(core::datamGer().instalacao())) return LayoutListagemBaixas::RelHarbelt;
    return LayoutListagemBaixas::relatoC;
}

// Collects what a layout needs for one run. The layout matters here as well, because together with
// the consolidated option it decides whether the query groups by cheque.
ImpressaoListagemBaixas TRel_Baixa1::prepara(const FiltroFinanceiro& f, LayoutListagemBaixas layout)
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    ImpressaoListagemBaixas p;
    ContextoListagemBaixas& c = p.contexto;
    c.filtro = f;
    c.instalacao = dm.instalacao();
    c.multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    c.cadastros = LeCadastrosListagemCpr(db);
    AmbienteListagemBaixas a;
    a.instalacao = c.instalacao;
    // The permitted accounts go into the query's environment, so the restriction by unit acts on
    // the rows read and not on the finished report.
    a.contas = LeContasPermitidas(db, dm.LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), f.unidadeUsuario,
                                  f.todasUnidades);
    a.usaRateioUCusteio = dm.LeParametroLogico(QStringLiteral("UsaRateioUCusteio"));
    // The cheque totals group on the document number.
    a.porCheque = layout == LayoutListagemBaixas::RelHarbelt && f.cbConsolidado;
    // The same setting goes to the query and to the printout, so the columns read and the layout
    // agree.
    p.usaRateioUCusteio = a.usaRateioUCusteio;
    p.linhas = AbreConsulta(db, c, f.cbConsolidado ? MontaSQLConsolidado(f, a) : MontaSQLDetalhado(f, a));
    p.retrato = m_retrato;
    p.nomeEmpresa = ui_common::cabecalhoEmpresa().name;
    const QString conexao = dm.NomeBanco();
    // Everything after the first colon is kept: "srv:base:1" gives "base:1". A name without a
    // colon is used whole.
    p.nomeBanco = conexao.contains(QLatin1Char(':')) ? conexao.section(QLatin1Char(':'), 1) : conexao;
    if (!f.EditCusto.trimmed().isEmpty()) p.nomeCentro = core::BuscaDescricao(f.EditCusto.trimmed(), 4);
    return p;
}

void TRel_Baixa1::preview(QWidget* tela, const FiltroFinanceiro& f)
{
    MensagemSemDados.clear();
    m_retrato = f.rdbRetrato;
    const LayoutListagemBaixas layout = layoutDoPreview(f);
    // The question is asked for the Excel layout alone. Answering no falls through to the normal
    // preview below, still with that column layout.
    if (layout == LayoutListagemBaixas::qrCPRExcelBX &&
        ui::prompts().ask(ui::PromptKind::Confirmation, QStringLiteral("Exportação"),
                          QStringLiteral("Deseja utilizar o exportador avançado ?"), ui::Buttons::YesNo,
                          ui::Answer::Yes) == ui::Answer::Yes) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ImpressaoListagemBaixas p = prepara(f, layout);
        QApplication::restoreOverrideCursor();
        // The model and its rows live on this stack frame, which is enough because exec() returns
        // only after the export window is closed.
        ModeloListagemBaixas modelo(p.linhas);
        ui_common::TFrm_cxGrid_Export janela(tela);
        janela.Inicia(QStringLiteral("qrCPRExcelBX"), &modelo, QStringLiteral("CPRSource"), {}, camposExportador());
        janela.exec();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImpressaoListagemBaixas p = prepara(f, layout);
    std::unique_ptr<report::BandedReport> r = montaLayoutBaixas(layout, p);
    QApplication::restoreOverrideCursor();
    ui_common::ExibeRelatorio(*r, QStringLiteral("RELATÓRIO DE BAIXA"));
}

// Uses the standard layout whatever the Excel option or the installation's profile says; those two
// affect preview alone.
void TRel_Baixa1::imprime(QWidget* tela, const FiltroFinanceiro& f)
{
    (void)tela;
    MensagemSemDados = QStringLiteral("Período da pesquisa não possui dados para a geração do relatório.");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImpressaoListagemBaixas p = prepara(f, LayoutListagemBaixas::relatoC);
    std::unique_ptr<report::BandedReport> r = montaLayoutBaixas(LayoutListagemBaixas::relatoC, p);
    // The document is prepared before the decision to print, because the number of detail rows is
    // known only then.
    const report::Document doc = r->prepare();
    QApplication::restoreOverrideCursor();
    // With no detail rows nothing goes to the printer, so a sheet with headings alone is never
    // printed.
    if (doc.detailCount == 0) {
        if (!MensagemSemDados.isEmpty()) ui::warning(MensagemSemDados);
        return;
    }
    try {
        report::printDocument(doc, f.impressora);
    } catch (const report::PrinterError& e) {
        ui::error(QString::fromStdString(e.what()));
    }
}

} // namespace lavrix::finance_reports
