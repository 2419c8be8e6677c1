/*
 * Keeps a process-wide registry of named delete functions and runs it whenever a contract is
 * deleted. Registration has to come before the deletion, because apagaContrato calls just what the
 * map holds at that moment. Participants report failure by throwing, and apagaContrato turns the
 * exception into a result value and message texts.
 */
#include "contracts/data/exclusaocontrato.h"
#include "contracts/data/fatminimo.h"
#include "platform/text/texthelpers.h"

#include "contracts/data/contrato.h"
#include "contracts/data/linhasworkflow.h"
#include "core/audit/audit.h"
#include "platform/db/dberror.h"

#include <QRegularExpression>
#include <map>
#include <stdexcept>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The map lives inside the function, so it is built on first use and is ready even for
// registrations made during static initialisation.
std::map<QString, ParticipanteExclusao>& registro()
{
    static std::map<QString, ParticipanteExclusao> r;
    return r;
}

} // namespace

void registraParticipanteExclusao(const QString& nome, ParticipanteExclusao participante)
{
    registro()[nome] = std::move(participante);
}

void removeParticipanteExclusao(const QString& nome) { registro().erase(nome); }

QStringList participantesExclusao()
{
    QStringList l;
    for (const auto& [nome, p] : registro()) l << nome;
    return l;
}

ParticipanteExclusao apagaPorColuna(const QString& tabela, const QString& coluna)
{
    // Table and column names cannot be bound as parameters and are joined into the SQL text, so
    // their form is checked first: "Rirod_Doc_Contrato" passes, "a.b" or "1x" throws. The check
    // runs when the participant is created, not when a contract is deleted.
    static const QRegularExpression identificador(s("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(tabela).hasMatch() || !identificador.match(coluna).hasMatch())
        throw std::invalid_argument("apagaPorColuna: identificador inválido");
    // The names are captured by copy because the function outlives this call inside the registry.
    return [tabela, coluna](db::Database& db, const QString& numero) {
        if (!db.tableExists(tabela)) return;
        db.exec(s("DELETE FROM ") + tabela + s(" WHERE ") + coluna + s(" = :n"), {{s("n"), numero}});
    };
}

// Calling this again replaces the same entries, since the name is the key, so no table is
// processed twice.
void registraParticipantesBasicos()
{
    for (const char* tabela : {"Rirod_Desp_Contrato", "Rirod_Doc_Contrato", "Rirod_Ft_Contrato", "Rirod_Proc_Contrato",
                               "Rirod_TipoS_Contrato", "Rirod_ContSetorCar", "Rirod_Comis_Contrato"})
        registraParticipanteExclusao(s(tabela), apagaPorColuna(s(tabela), s("Contrato")));
    // A process-billing condition takes its exceptions with it.
    registraParticipanteExclusao(s("Rirod_contrato_fatprocesso"), [](db::Database& db, const QString& numero) {
        if (!db.tableExists(s("rirod_contrato_fatprocesso"))) return;
        // The exceptions go first: their subquery finds them through the condition rows, which the
        // next statement removes.
        if (db.tableExists(s("rirod_contrato_fatprocesso_excecao")))
            db.exec(s("DELETE FROM rirod_contrato_fatprocesso_excecao WHERE fat_ident IN "
                      "(SELECT ident FROM rirod_contrato_fatprocesso WHERE Contrato = :n)"),
                    {{s("n"), numero}});
        db.exec(s("DELETE FROM rirod_contrato_fatprocesso WHERE Contrato = :n"), {{s("n"), numero}});
    });
    // The workflow rows go with their dependencies and the rule groups they
    // head; a failure names itself to the user.
    registraParticipanteExclusao(s("Rirod_Workflow"), [](db::Database& db, const QString& numero) {
        try {
            dados::apagaWorkflowsContrato(db, numero);
        } catch (const std::exception& e) {
            // Rethrown as this type so that apagaContrato can fill `aviso`; the exception still
            // ends the deletion.
            throw FalhaParticipanteExclusao(
                s("Erro interno no Sistema! As regras de workflow associadas ao contrato não foram deletadas.\nErro: ") +
                QString::fromUtf8(e.what()));
        }
    });
    // Minimum-billing rules with their bands and conditions; the parties.
    registraParticipanteExclusao(s("Rirod_FatMinimo"), dados::apagaFatMinimoContrato);
    registraParticipanteExclusao(s("Rirod_Contratos_Partes"), apagaPorColuna(s("Rirod_Contratos_Partes"), s("codigo_contrato")));
    registraParticipanteExclusao(s("Rirod_ProcLink_Contrato"), [](db::Database& db, const QString& numero) {
        // A link names two contracts, so the row goes whichever side the deleted contract is on.
        db.exec(s("DELETE FROM Rirod_ProcLink_Contrato WHERE Principal = :n OR Apenso = :n"), {{s("n"), numero}});
    });
}

ResultadoExclusao apagaContrato(db::Database& db, const QString& numero, const QString& cliente,
                                const QString& usuario, QString* erro, QString* aviso)
{
    // Checked before the transaction opens; on this result `erro` and `aviso` are left as the
    // caller passed them.
    if (dados::temPastas(db, numero)) return ResultadoExclusao::TemPastas;
    try {
        db::Transaction t(db);
        // Participants run in the order of their names, not of registration, so one must not count
        // on another having run before it unless the names sort that way.
        for (const auto& [nome, participante] : registro()) participante(db, numero);
        core::GravaSegNaConexao(db, usuario, s("TContrato"), s("Apagar"), numero, {}, cliente);
        // The contract row goes last, after its child rows and the audit entry. An exception
        // before the commit skips it, and the whole deletion is abandoned.
        db.exec(s("DELETE FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), numero}});
        t.commit();
    } catch (const FalhaParticipanteExclusao& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
        if (aviso) *aviso = e.aviso();
        return ResultadoExclusao::Falhou;
    } catch (const std::exception& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
        return ResultadoExclusao::Falhou;
    }
    return ResultadoExclusao::Apagado;
}

} // namespace lavrix::contracts
