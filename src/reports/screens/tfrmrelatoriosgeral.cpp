/*
 * Reads the loss-possibility data for the given criteria and shows the laid-out report in the
 * preview; when the statements cannot be built, the user gets their error text instead.
 */
#include "reports/screens/tfrmrelatoriosgeral.h"

#include "core/session.h"
#include "folders/objects/calculovalorobjeto.h"
#include "platform/ui/prompt.h"
#include "reports/data/possibilidadeperda.h"
#include "reports/rules/impressaogerador.h"
#include "reports/rules/montasql.h"
#include "reports/rules/relatoriomerrowperda.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::reports {

void TfrmRelatoriosGeral::ImprimeMerrowPerda(QWidget*, const CriteriosRelatorio& c)
{
    // The criteria arrive const, so turning the view off is done on a copy and the caller's
    // usaView stays as it was.
    CriteriosRelatorio legado = c;
    legado.usaView = false;
    const SQLRelatorio sql = MontaSQLRelatorio(legado);
    if (!sql.ok()) {
        ui::information(sql.erro);
        return;
    }
    db::Database db = core::database();
    folders::FonteIndicesBanco indices(db);
    // One date serves both the reading and the printed data, so a run across midnight cannot mix
    // two days.
    const QDate hoje = QDate::currentDate();
    const DadosPossibilidadePerda dados = LePossibilidadePerda(db, sql, c.movDatas, hoje, indices);
    ImpressaoPerda p;
    p.empresa = ui_common::cabecalhoEmpresa().name;
    p.titulo = c.titulo;
    p.data = hoje;
    p.limiteMovimentacoes = LimiteMovimentacoes(c.qtdMovimentacao);
    const std::unique_ptr<report::BandedReport> relatorio = repMerrowPerda(p, dados);
    ui_common::ExibeRelatorio(*relatorio, c.titulo);
}

} // namespace lavrix::reports
