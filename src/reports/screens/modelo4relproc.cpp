/*
 * Prints the model-4 customer reports and registers them for the case-folder print. Each one takes
 * the screen's current filter, reads its own data with it, lays the data out with the screen's
 * environment and shows the result in the runner. They do not open the screen's selection, so each
 * puts the filter it has just read into the environment.
 */
#include "reports/screens/modelo4relproc.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "reports/reports/modelo4relproc.h"
#include "reports/screens/abasrelproc.h"
#include "reports/screens/impressaorelproc.h"
#include "reports/screens/trel_proc.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QDateTime>

namespace lavrix::reports {

namespace {

// The key decides, not the combo: an empty key gives an empty text even if the combo still shows
// one.
QString mostradoM4(const QString& chave, const QComboBox* c) { return chave.isEmpty() || !c ? QString() : c->currentText(); }

} // namespace

// Pairs keys from the filter with the texts the combos show, so both must be taken while the
// screen stays unchanged.
TextosTarvonRelProc TextosTarvonDaTela(TRel_Proc& tela)
{
    const FiltroRelProc f = tela.Filtro();
    const AbasRelProc* a = tela.abas();
    TextosTarvonRelProc t;
    t.responsavel = mostradoM4(f.responsavel, a->DBLookupComboBox2);
    t.tipoProcesso = mostradoM4(f.tipoProcesso, a->DBLookupComboBox16);
    t.fase = mostradoM4(f.fase, a->DBLookupComboBox17);
    t.demanda = mostradoM4(f.demanda, a->DBLookupComboBox24);
    t.possibPerda = mostradoM4(f.possibPerda, a->DBLookupComboBox13);
    t.comarca = mostradoM4(f.comarca, a->DBLookupComboBox6);
    t.vara = mostradoM4(f.vara, a->DBLookupComboBox14);
    // The movement type is compared by its key.
    t.movimento = f.movCodigo;
    return t;
}

void AbreZephRelProc(TRel_Proc& tela)
{
    const FiltroRelProc f = tela.Filtro();
    db::Database& db = core::database();
    const RelatorioZephRelProc z = AbreZeph(db, f, tela.contexto());
    AmbienteRelProc a = AmbienteDaTelaRelProc(tela);
    // The environment arrives with the filter of the opened selection; this one matches the data
    // just read.
    a.filtro = f;
    std::unique_ptr<PaginadorRelProc> r = ppMovimentacao(z, a, QDate::currentDate());
    ui_common::ExibeRelatorio(*r, TituloRunnerRelProc());
}

void ImprimeOrvaneRelProc(TRel_Proc& tela)
{
    const FiltroRelProc f = tela.Filtro();
    db::Database& db = core::database();
    // This report also needs the texts shown on the screen, beside the filter's keys.
    const RelatorioOrvaneRelProc o = LeOrvaneRelProc(db, f, tela.contexto(), TextosTarvonDaTela(tela));
    AmbienteRelProc a = AmbienteDaTelaRelProc(tela);
    a.filtro = f;
    // The layout receives date and time, where the Zeph one receives the date alone.
    std::unique_ptr<report::Report> r = ppReport1(o, a, QDateTime::currentDateTime());
    ui_common::ExibeRelatorio(*r, TituloRunnerRelProc());
}

void ImprimeModelo4VeldenRelProc(TRel_Proc& tela)
{
    const FiltroRelProc f = tela.Filtro();
    db::Database& db = core::database();
    const RelatorioVeldenRelProc v = MontaRelatorioModelo4(db, f, tela.contexto());
    AmbienteRelProc a = AmbienteDaTelaRelProc(tela);
    // Keeps the environment on the same filter as the data.
    a.filtro = f;
    std::unique_ptr<PaginadorRelProc> r = QckRepRelatorioProcessoModelo4(v, a);
    ui_common::ExibeRelatorio(*r, TituloRunnerRelProc());
}

// Has to run before such a report is printed; until then the print answers that it is not
// available. Running it again only replaces the same entries.
void InstalaModelo4RelProc()
{
    InstalaRelatorioClienteRelProc(LayoutRelProc::ZephModelo4, AbreZephRelProc);
    InstalaRelatorioClienteRelProc(LayoutRelProc::OrvaneModelo4, ImprimeOrvaneRelProc);
    InstalaRelatorioClienteRelProc(LayoutRelProc::VeldenModelo4, ImprimeModelo4VeldenRelProc);
}

} // namespace lavrix::reports
