// The daily cash flow's actions: the rebuild, the zeroing, the
// recalculation, the row maintenance with its automatic recalculation, the
// manual adjustments, the day's observation and the records behind a day.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeros.h"
#include "core/money/valormoeda.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "finance_reports/rules/edicaofluxo.h"
#include "finance_reports/rules/fluxocaixa.h"
#include "finance_reports/reports/qrfluxo.h"
#include "finance_reports/screens/paineldescritivofluxo.h"
#include "finance_reports/screens/tform_disp_fluxo.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "finance_reports/screens/tform_obs.h"
#include "finance_reports/screens/tform_soma.h"
#include "finance_reports/screens/trel_flux.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/failure.h"
#include "platform/ui/progressocancelavel.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

namespace lavrix::finance_reports {

// The period, sector and other options come from the TRel_Flux dialog, while the unit is
// overwritten with the one chosen on this screen. Nothing is touched when the dialog is not
// accepted.
void TForm_Disp_Fluxo::btnTransferirClick()
{
    SuspendeRecalculo suspenso(CheckAutoRecalculo);
    TRel_Flux* dialogo = TRel_Flux::instancia();
    dialogo->preparaMoedas(m_multiplas);
    if (dialogo->exec() != QDialog::Accepted) return;
    ParametrosFluxo p = dialogo->parametros();
    p.unidade = unidade();
    AmbienteFluxo amb;
    amb.multiplasMoedas = m_multiplas;
    // An installation named Dravik, in any letter case, sets this flag; the others leave it false.
    amb.porDataConciliacao = core::datamGer().instalacao().compare(QLatin1String("Dravik"), Qt::CaseInsensitive) == 0;
    amb.hoje = QDate::currentDate();
    amb.taxaDoDia = [](const QString& moeda, const QDate& data) { return core::GetValorMoeda(moeda, false, data); };
    ui::ProgressoCancelavel progresso(this, QStringLiteral("Fluxo de Caixa"), QStringLiteral("Transferindo dados"));
    amb.progresso = progresso.avanco();
    try {
        TransfereFluxo(core::database(), p, amb);
    } catch (const TransferenciaCancelada&) {
        // A cancelled transfer ends quietly, and other failures are passed on. Both re-read the
        // day table first, so the grid shows what the interrupted run left there.
        reabre();
        return;
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
    TFluxo->first();
    // The launch types were rebuilt with the days, for the dialog's period and sector.
    Descritivo->reabre({p.inicio, p.fim, p.setor, p.unidade});
}

void TForm_Disp_Fluxo::btnZerarClick()
{
    if (!ui::confirm(QStringLiteral("Zerar o fluxo?"))) return;
    ZeraFluxo(core::database(), unidade());
    reabre();
}

void TForm_Disp_Fluxo::recalcula()
{
    // Stops a second run from starting inside the first; depoisDeGravar tests the same flag before
    // it queues one.
    if (m_recalculando) return;
    m_recalculando = true;
    // The guard clears the flag even when RecalculaFluxo throws. Left set, it would make later
    // calls return at once.
    const auto fim = qScopeGuard([this] { m_recalculando = false; });
    RecalculaFluxo(core::database(), unidade(), TRel_Flux::instancia()->simboloMoeda());
    reabre();
}

// When the date of a new row already has a record, the amounts are added to that record and the
// pending insert is given up by throwing Abort. Rows in edit state pass straight through.
void TForm_Disp_Fluxo::antesDeGravar()
{
    // The Dravik and Dorsal merge of a second row of a date.
    if (TFluxo->state() != db::DataSetState::Insert || !somaMesmaDataFluxo(core::datamGer().instalacao())) return;
    DiaFluxo novo = DiaFluxoAtual(*TFluxo);
    novo.Id = 0;
    if (DiasFluxoNaData(core::database(), novo.Data).empty()) return;
    ui::information(QStringLiteral("Já existe um cadastro nessa mesma data. Os dados serão somados ao registro já existente."));
    GravaDiaFluxo(core::database(), novo, true);
    // Zero here means no merge is pending, so this relies on GravaDiaFluxo having put the existing
    // row's Id into novo.
    m_mesclado = novo.Id;
    // Finishes the merge when the post did not start in salva. If salva has already done so,
    // m_mesclado is zero and the timer's call does nothing.
    QTimer::singleShot(0, this, [this] { terminaMescla(); });
    throw ui::Abort();
}

void TForm_Disp_Fluxo::terminaMescla()
{
    if (!m_mesclado) return;
    const qint64 id = m_mesclado;
    m_mesclado = 0;
    // The insert's values are already summed into the other row, so the insert must be dropped
    // before the table is read again.
    if (TFluxo->isEditing()) TFluxo->cancel();
    reabre();
    TFluxo->locate(QStringLiteral("Id"), id);
    depoisDeGravar();
}

void TForm_Disp_Fluxo::depoisDeGravar()
{
    // The box is read now, not when the timer fires. A save made under SuspendeRecalculo therefore
    // queues nothing, even though the box is restored soon after.
    if (CheckAutoRecalculo->isChecked() && !m_recalculando) {
        // After the post returns: the record set is browsing again.
        QTimer::singleShot(0, this, [this] {
            if (!TFluxo->isEditing()) recalcula();
        });
    }
}

// Returns false when no row is being edited, and true after a plain save or a merge. An Abort with
// no merge pending goes on to the caller.
bool TForm_Disp_Fluxo::salva()
{
    if (!TFluxo->isEditing()) return false;
    core::DefineChaveGravacao(*TFluxo, QStringLiteral("Id"));
    try {
        core::GravaDataSet(*TFluxo, QStringLiteral("Rirod_Fluxo"));
    } catch (const ui::Abort&) {
        if (!m_mesclado) throw;
        terminaMescla();
    }
    return true;
}

void TForm_Disp_Fluxo::btnGravarClick()
{
    // Cleared before the save, so that depoisDeGravar already finds it off.
    CheckAutoRecalculo->setChecked(false);
    salva();
}

void TForm_Disp_Fluxo::btnInserirClick()
{
    PageControl1->setCurrentWidget(TabFluxo);
    DBGrid1->setFocus();
    TFluxo->append();
    EdtData->setFocus();
}

void TForm_Disp_Fluxo::btnCancelaClick()
{
    if (TFluxo->isEditing()) TFluxo->cancel();
}

void TForm_Disp_Fluxo::btnApagarClick()
{
    if (TFluxo->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*TFluxo);
    atualizaBotoes();
}

// If the save throws, close is not reached and the screen stays open with the row.
void TForm_Disp_Fluxo::btnOkClick()
{
    if (TFluxo->isEditing()) {
        SuspendeRecalculo s(CheckAutoRecalculo);
        salva();
    }
    close();
}

// Works on the selected column, and does nothing unless that is Pagar or Receber. The amount is
// asked for in TForm_soma.
void TForm_Disp_Fluxo::ajusta(bool subtrai)
{
    if (TFluxo->isEmpty()) return;
    const QString coluna = colunaSelecionada();
    const bool pagar = coluna.compare(QLatin1String("Pagar"), Qt::CaseInsensitive) == 0;
    if (!pagar && coluna.compare(QLatin1String("Receber"), Qt::CaseInsensitive) != 0) return;
    // Kept because recalcula reopens the table; the last line uses it to return to the same day.
    const qint64 id = TFluxo->value(QStringLiteral("Id")).toLongLong();
    SuspendeRecalculo suspenso(CheckAutoRecalculo);
    TForm_soma* soma = TForm_soma::instancia();
    // TForm_soma is a shared instance, so its digit mask is put back on every exit. The mask is
    // lifted here to let a decimal amount be typed.
    const auto restaura = qScopeGuard([soma] { soma->MaskEdit1->setInputMask(QStringLiteral("9999999999;_")); });
    soma->MaskEdit1->setInputMask(QString());
    soma->MaskEdit1->setText(core::FormataDecimais(2, false, m_ultimoValor.toDouble()));
    const bool ok = soma->exec() == QDialog::Accepted;
    const QString texto = soma->MaskEdit1->text().trimmed();
    // Remembered even when the dialog is cancelled: type 12,50, cancel, and the next call proposes
    // that amount. Text that cannot be parsed is stored as zero.
    if (!texto.isEmpty()) m_ultimoValor = Currency::parseBr(texto).value_or(Currency());
    if (!ok) return;
    const Currency valor = Currency::parseBr(texto).value_or(Currency());
    if (valor.isZero()) return;
    // The adjustment is made on a copy, from which just the chosen side's amount and its ModPag or
    // ModRec field go back to the row.
    DiaFluxo d = DiaFluxoAtual(*TFluxo);
    AjustaDiaFluxo(d, pagar ? LadoFluxo::Pagar : LadoFluxo::Receber, valor, subtrai);
    if (!TFluxo->isEditing()) TFluxo->edit();
    TFluxo->setValue(pagar ? QStringLiteral("Pagar") : QStringLiteral("Receber"), QVariant::fromValue(pagar ? d.Pagar : d.Receber));
    TFluxo->setValue(pagar ? QStringLiteral("ModPag") : QStringLiteral("ModRec"), QVariant::fromValue(pagar ? d.ModPag : d.ModRec));
    salva();
    // Called directly, since the suspension above holds back just the automatic run.
    recalcula();
    TFluxo->locate(QStringLiteral("Id"), id);
}

void TForm_Disp_Fluxo::editaObservacao()
{
    if (TFluxo->isEmpty()) return;
    SuspendeRecalculo suspenso(CheckAutoRecalculo);
    TForm_obs obs(this);
    obs.DBMemo1->setVisible(false);
    obs.DBMemo2->setVisible(false);
    db::bindEdit(obs.DBEdit1, TFluxo, QStringLiteral("OBS"));
    obs.DBEdit1->setVisible(true);
    const bool ok = obs.exec() == QDialog::Accepted;
    if (ok && TFluxo->isEditing()) salva();
}

void TForm_Disp_Fluxo::imprime()
{
    if (TFluxo->isEmpty()) return;
    // The days are read from the database instead of the grid, and the currency is that of the
    // selected day.
    const std::unique_ptr<report::BandedReport> r =
        MontaQrFluxo(LeDiasFluxo(core::database(), unidade()), DiaFluxoAtual(*TFluxo).Moeda, CheckFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*r, QStringLiteral("Fluxo de Caixa"));
}

// The panel figures and the currency come from the current record of TFluxo, but the detail rows
// are fetched for the date passed in. Callers need the table to be on that same day.
void TForm_Disp_Fluxo::Abredet(const QString& lado, const QDate& data)
{
    const DiaFluxo dia = DiaFluxoAtual(*TFluxo);
    ConsultaDetalheFluxo c;
    c.lado = lado;
    c.data = data;
    c.unidade = unidade();
    c.centro = TRel_Flux::instancia()->parametros().setor;
    c.moedaDia = dia.Moeda;
    c.multiplasMoedas = m_multiplas;
    c.usuario = core::session().userCode;
    TForm_flux_det detalhe(this);
    detalhe.setDetalheCpr(DetalheFluxo(core::database(), c), dia, lado == QLatin1String("P"));
    detalhe.setColunaMoedaFluxo(m_multiplas, m_multiplas);
    // The report prints settled rows, which are not loaded on this path.
    detalhe.SB_Imprimir->setVisible(false);
    // Blocks until the dialog closes, so the rows and the currency setting must be in place before
    // it. The focus step below then serves a GED window opened from the dialog.
    detalhe.Inicia(1, QString());
    if (QWidget* ged = ui_common::janelaGed())
        if (auto* desc = ged->findChild<QWidget*>(QStringLiteral("Editdesc"))) desc->setFocus();
}

} // namespace lavrix::finance_reports
