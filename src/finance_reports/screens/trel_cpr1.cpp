/*
 * Turns a filter into the payables and receivables listing. A layout is chosen first, prepara then
 * gathers settings, permissions, query and rows into one ImpressaoListagemCpr, and montaLayoutCpr
 * builds the banded report that preview shows and imprime prints. With the advanced exporter,
 * preview skips the report and puts the rows in a grid through ModeloListagemCpr. m_retrato is the
 * state kept between runs: a relatoC preview sets it and prepara copies it, so it has to be set
 * before prepara is called.
 */
#include "finance_reports/screens/trel_cpr1.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "platform/report/format.h"
#include "platform/report/render.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>
#include <QCursor>

namespace lavrix::finance_reports {

QVariant ModeloListagemCpr::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The column number picks a field in camposTcpr and the row is then asked for that field by
    // name, so reordering that list moves caption, name and value together.
    const QVariant v = m_linhas.at(i.row()).valor(QString::fromUtf8(camposTcpr().at(i.column()).nome));
    // EditRole skips this branch and gets the raw value, as do display values of other types, a
    // plain QDate included.
    if (role == Qt::DisplayRole && (v.metaType() == QMetaType::fromType<Currency>() || v.typeId() == QMetaType::QDateTime))
        return report::formatValue(v, v.typeId() == QMetaType::QDateTime ? QStringLiteral("dd/MM/yy") : QStringLiteral("#,##0.00"));
    return v;
}

QVariant ModeloListagemCpr::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= camposTcpr().size()) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(camposTcpr().at(section).rotulo);
    if (role == Qt::UserRole) return QString::fromUtf8(camposTcpr().at(section).nome);
    return {};
}

QString TRel_CPR1::camposExportador()
{
    return QStringLiteral("tipodoc;Numdoc;cli_ext;Dt_Vencim;Dt_Progr;Dt_aceite;MValor;MValorPg;MValorTot;Centro;tipo_ext;"
                          "Status_Cpr_Desc;NumNf;C_Obs");
}

LayoutListagemCpr TRel_CPR1::layoutDoPreview(const FiltroFinanceiro& f)
{
    // The order sets the precedence: with cbExcel and cbMostraDesconto both on, the result is
    // qrCPRExcel, and prepara then picks the consolidated or detailed query instead of the
    // discount one.
    if (f.cbExcel) return LayoutListagemCpr::qrCPRExcel;
    if (f.cbMostraDesconto) return LayoutListagemCpr::relComDescontos;
    if (perfilListagemCpr(core::datamGer().instalacao()).layoutCliente) return LayoutListagemCpr::RelHarbelt;
    return LayoutListagemCpr::relatoC;
}

ImpressaoListagemCpr TRel_CPR1::prepara(const FiltroFinanceiro& f, LayoutListagemCpr layout)
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    ImpressaoListagemCpr p;
    ContextoListagemCpr& c = p.contexto;
    c.filtro = f;
    c.perfil = perfilListagemCpr(dm.instalacao());
    c.multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    c.hoje = QDate::currentDate();
    c.cadastros = LeCadastrosListagemCpr(db);
    QHash<QString, Currency> taxas;
    // Remembers rates for this run, so a repeated request for a currency and date reuses the first
    // answer. The QChar(1) separator keeps the two key parts apart. taxas is captured by value, so
    // a copy of the function carries its own cache.
    c.valorMoeda = [taxas](const QString& moeda, const QDate& data) mutable {
        const QString k = moeda + QChar(1) + data.toString(Qt::ISODate);
        if (!taxas.contains(k)) taxas.insert(k, core::GetValorMoeda(moeda, false, data));
        return taxas.value(k);
    };
    AmbienteListagemCpr a;
    a.contas = LeContasPermitidas(db, dm.LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), f.unidadeUsuario,
                                  f.todasUnidades);
    a.acessoD6 = core::acessoPermitido(QStringLiteral("D6"), false);
    a.usaRateioUCusteio = dm.LeParametroLogico(QStringLiteral("UsaRateioUCusteio"));
    p.usaRateioUCusteio = a.usaRateioUCusteio;
    const ConsultaCpr q = layout == LayoutListagemCpr::relComDescontos ? MontaSQLDescontos(f, a)
                          : f.cbConsolidado                           ? MontaSQLConsolidado(f, a)
                                                                      : MontaSQLDetalhado(f, a);
    // The context has to be complete by now, as the query is opened with it. Totals are requested
    // for relatoC alone; with another layout p.totais keeps its initial state.
    p.linhas = AbreConsulta(db, c, q, layout == LayoutListagemCpr::relatoC ? &p.totais : nullptr);
    p.retrato = m_retrato;
    p.nomeEmpresa = ui_common::cabecalhoEmpresa().name;
    const QString conexao = dm.NomeBanco();
    // Drops what precedes the first colon: "srv:base" gives "base" and "srv:a:b" gives "a:b". A
    // name with no colon stays whole.
    p.nomeBanco = conexao.contains(QLatin1Char(':')) ? conexao.section(QLatin1Char(':'), 1) : conexao;
    return p;
}

void TRel_CPR1::preview(QWidget* tela, const FiltroFinanceiro& f)
{
    const LayoutListagemCpr layout = layoutDoPreview(f);
    if (layout == LayoutListagemCpr::qrCPRExcel &&
        ui::prompts().ask(ui::PromptKind::Confirmation, QStringLiteral("Exportação"),
                          QStringLiteral("Deseja utilizar o exportador avançado ?"), ui::Buttons::YesNo,
                          ui::Answer::Yes) == ui::Answer::Yes) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ImpressaoListagemCpr p = prepara(f, layout);
        QApplication::restoreOverrideCursor();
        // The window goes before the model it shows.
        ModeloListagemCpr modelo(p.linhas);
        ui_common::TFrm_cxGrid_Export janela(tela);
        janela.Inicia(QStringLiteral("qrCPRExcel"), &modelo, QStringLiteral("CPRSource"), {}, camposExportador());
        janela.exec();
        return;
    }
    if (layout == LayoutListagemCpr::relatoC) m_retrato = f.rdbRetrato;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImpressaoListagemCpr p = prepara(f, layout);
    std::unique_ptr<report::BandedReport> r = montaLayoutCpr(layout, p);
    QApplication::restoreOverrideCursor();
    ui_common::ExibeRelatorio(*r, layout == LayoutListagemCpr::qrCPRExcel ? QStringLiteral("RELATÓRIO")
                                                                          : QStringLiteral("RELATÓRIO DE CONTAS A PAGAR E RECEBER"));
}

void TRel_CPR1::imprime(QWidget* tela, const FiltroFinanceiro& f)
{
    (void)tela;
    // Printing looks at neither cbExcel nor the customer layout, so the paper can differ from what
    // preview shows for the same filter.
    const LayoutListagemCpr layout = f.cbMostraDesconto ? LayoutListagemCpr::relComDescontos : LayoutListagemCpr::relatoC;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImpressaoListagemCpr p = prepara(f, layout);
    std::unique_ptr<report::BandedReport> r = montaLayoutCpr(layout, p);
    const report::Document doc = r->prepare();
    QApplication::restoreOverrideCursor();
    // An empty listing ends here, with no message and nothing sent to the printer.
    if (doc.detailCount == 0) return;
    try {
        // A PrinterError becomes a message on screen; other exceptions go on to the caller.
        report::printDocument(doc, f.impressora);
    } catch (const report::PrinterError& e) {
        ui::error(QString::fromStdString(e.what()));
    }
}

} // namespace lavrix::finance_reports
