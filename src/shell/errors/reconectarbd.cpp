/*
 * Brings the database connection back after a failure and reopens the data sets that depended on
 * it. ReconexaoRapida first tries a quiet reopening and falls back to ReconectarBD if the server
 * still does not answer; MostraReconexao goes to the installed dialog or straight to ReconectarBD.
 * The order is connection, then modules, then the data sets of screens, since each step needs the
 * one before it.
 */
#include "shell/errors/reconectarbd.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/programflags.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/login/passwordroutines.h"
#include "shell/main/tmain_form.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QTimer>

namespace lavrix::shell {

namespace {

void logReconectarbd(const QString& line) { core::GravaLog(QString(), QString(), line); }

bool escreve(const QString& sql)
{
    // A plain substring test: "select last_update from t" counts as writing too, and such a data
    // set is not reopened.
    const QString lower = sql.toLower();
    return lower.contains(QLatin1String("insert")) || lower.contains(QLatin1String("update"))
           || lower.contains(QLatin1String("delete"));
}

void reabre(db::RecordSet& rs)
{
    // A failure is swallowed so that one data set that cannot open does not stop the rest from
    // being reopened.
    try {
        rs.close();
        rs.open();
    } catch (const std::exception&) {
    }
}

// The data module and the financial module, closed and opened again.
void reabreModulos()
{
    core::datamGer().Fecha();
    core::datamGer().Abre();
    core::ReabreModuloFinanceiro();
}

} // namespace

void esperaComEventos(int ms)
{
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // Timers and repaints go on during the wait, while clicks and keys are held until a later loop
    // accepts them.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ReabreConexao()
{
    db::Database& db = core::database();
    // Before login there is no user code, so only the connection is reopened.
    db.reopen();
    // The new server process takes over the logged user's session row.
    if (!core::session().userCode.isEmpty())
        core::session().sessionRow = RegistraSessaoUsuario(db, core::session().sessionRow);
}

void ReabreDataSets(QObject* owner)
{
    if (!owner) return;
    for (db::RecordSet* rs : owner->findChildren<db::RecordSet*>()) {
        // Opening runs the SQL, so a writing statement would be executed a second time. Data sets
        // that were closed before are opened as well, since their state is not checked.
        if (!rs->hasDatabase() || rs->sql().trimmed().isEmpty() || escreve(rs->sql())) continue;
        reabre(*rs);
    }
}

bool ReconectarBD(QWidget* formularioErro)
{
    // The wait below runs events that may destroy the form, so it is tracked and tested again
    // before each use.
    QPointer<QWidget> formulario(formularioErro);
    try {
        ui::MostraMensagem(QStringLiteral(" AGUARDE, RECONECTANDO COM BANCO DE DADOS..."), 3);
        db::Database& db = core::database();
        db.close();
        if (ambienteErro().esperaReconexao) ambienteErro().esperaReconexao();
        ReabreConexao();
        reabreModulos();
        if (TMain_Form* main = TMain_Form::instancia()) {
            for (const char* modulo : {"TForm_Contr_Contrato", "TDmImportacaoWendal", "TDM_Pastas", "TdmRelatorios"})
                ReabreDataSets(main->modulo(QString::fromLatin1(modulo)));
        }
    } catch (const std::exception&) {
        ui::FechaMensagem(QStringLiteral("Fechando.."));
        return false;
    }
    try {
        logReconectarbd(QStringLiteral("O Lavrix se recuperou de um erro com a conexão com banco de dados, o sistema irá fechar "
                           "todas janelas."));
        if (formulario) ReabreDataSets(formulario);
        for (const char* nome : {"TAudit", "TSetor"})
            if (db::RecordSet* rs = core::datamGer().lookup(QString::fromLatin1(nome))) reabre(*rs);
        if (formulario && formulario->objectName().contains(QLatin1String("Form_Pastas"))) {
            if (auto* atualiza = formulario->findChild<QAbstractButton*>(QStringLiteral("btnAtualiza")))
                atualiza->click();
        }
        ui::FechaMensagem(QStringLiteral("Fechar"));
        // Set only once everything has been reopened; rule 23 then silences one closed data set
        // error.
        core::ConexaoRecuperada = true;
        return true;
    } catch (const std::exception& e) {
        logReconectarbd(QStringLiteral("Erro ao tentar recuperar a conexão com o BD : ") + ui::exceptionText(e));
        ui::FechaMensagem(QStringLiteral("Fechar"));
        return false;
    }
}

bool ReconexaoRapida(const LocalErro& local)
{
    db::Database& db = core::database();
    // Errors are ignored here because the test after the block decides: if the server cannot be
    // reached, the full reconnection follows.
    try {
        // A caller's open transaction on a live connection is not thrown away.
        if (!(db.isValid() && db.transactionDepth() > 0 && db.serverReachable())) ReabreConexao();
        reabreModulos();
        if (local.formulario && !local.nomeComponente.isEmpty()) {
            for (db::RecordSet* rs : local.formulario->findChildren<db::RecordSet*>())
                if (rs->objectName() == local.nomeComponente) {
                    rs->close();
                    rs->open();
                }
        }
    } catch (const std::exception&) {
    }
    // On a live connection false lets the classification go on, so the original error still gets
    // its message.
    if (db.isValid() && db.serverReachable()) return false;
    const bool ok = ReconectarBD(local.formulario);
    if (ok) ui::warning(mensagemConexaoRecuperada());
    else ui::warning(mensagemConexaoNaoRecuperada());
    // Also true when the reconnection failed, because the user has had a warning either way.
    return true;
}

void MostraReconexao(QWidget* formularioErro)
{
    if (ambienteErro().dialogoReconexao) {
        // The dialog gets no form and takes over completely, so no result message is shown here.
        ambienteErro().dialogoReconexao();
        return;
    }
    if (ReconectarBD(formularioErro)) ui::warning(mensagemConexaoRecuperada());
    else ui::warning(mensagemConexaoNaoRecuperada());
}

} // namespace lavrix::shell
