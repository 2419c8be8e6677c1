#pragma once
// Every statement of the monitoring rules, their members and the removal
// queue. The multi-step writes run in one transaction each.
#include "monitoring/data/listasmonitoramento.h"
#include "monitoring/record/regravigilo.h"
#include "platform/db/database.h"

#include <QHash>

namespace lavrix::monitoring {

// The date stored for a rule without a filter date (29/12/1899).
QDateTime DataFiltroRegraVazia();

QList<RegraVigilo> ListaRegrasVigilo(db::Database& db);
std::optional<RegraVigilo> LeRegraVigilo(db::Database& db, int codigo);
// The members of a rule with their folder's client, instance level and the
// state of the matching lawsuit instance (status left empty).
QList<MembroRegra> ListaMembrosRegra(db::Database& db, int regra);

// A new rule; answers the code the insert gave it.
int InsereRegraVigilo(db::Database& db, const RegraVigilo& regra);
// The rule's times, days, filter date and search kind, and the same times
// and days in every member row, in one transaction.
void GravaRegraVigilo(db::Database& db, const RegraVigilo& regra);
// Deletes the rule (audit row, folder flags, removal queue, members, rule)
// in one transaction.
void ApagaRegraVigilo(db::Database& db, int codigo, const QString& usuario);

// Adds one instance to a rule in one transaction: the folder's other members
// when replacing, the instance's pending removal, the member row, the
// folder's flags and the instance rows' robot mark.
void GravaProcessoRegra(db::Database& db, const ProcessoRegra& p);
// Takes one member off its rule in one transaction: queues its instance
// (settled at once when it never reached the service), deletes the member
// and settles the folder's flags; writes the audit row.
void RetiraMembroRegra(db::Database& db, int membro, const QString& usuario);

// A folder's rule replaced: its lawsuits under the old rule go to the removal
// queue (settled at once when they never reached the service) and leave the
// rule. Runs in the caller's transaction.
void RetiraPastaDaRegra(db::Database& db, int regraAntiga, const QString& pasta);
// Enrols the folder's current lawsuit instance in the rule (its days and
// times, the user) unless that folder, instance and number are already there;
// marks the folder (UsaPluvo) and the instance row (PluvoRobotID 100). Nothing
// without a current row with a number or without the rule. Runs in the
// caller's transaction; answers whether a row was inserted.
bool InscreveProcessoAtual(db::Database& db, int regra, const QString& pasta, const QString& usuario);
// The enrolment of an instance row (by D_Codigo) read for its status line:
// nullopt while the row has no robot mark or no enrolment; otherwise the
// first enrolment with its instance level and the row's state, and the
// row's last result in ultimoRecebimento.
std::optional<MembroRegra> LeInscricaoInstancia(db::Database& db, qlonglong dCodigo, QDateTime* ultimoRecebimento);

// The folder's number and the instance to follow; nullopt when the folder
// does not exist.
std::optional<PastaParaRegra> LePastaParaRegra(db::Database& db, const QString& pasta);
// The rule of a member row of the folder, when it has one.
std::optional<int> RegraDaPastaVigilo(db::Database& db, const QString& pasta);

MarcasCredenciais LeMarcasCredenciais(db::Database& db);
// The courts by acronym (upper case).
QHash<QString, TribunalIntegracao> LeTribunaisIntegracao(db::Database& db);

// The folders' current lawsuit instances that the filters keep.
QList<LinhaResultadoRegra> PesquisaPastasRegra(db::Database& db, const FiltroPastasRegra& f);

// The code lists the folder search's combos offer (code, description).
enum class ListaFiltroRegra {
    Advogados, Unidades, TiposProjeto, FasesProjeto, Tribunais, Instancias, Cidades, PossibilidadesPerda,
    Movimentacoes, Decisoes
};
QList<ItemCodigo> ListaFiltro(db::Database& db, ListaFiltroRegra lista);

// Whether the settings row restricts folder statuses to "Ativa"/"Inativa".
bool StatusPastaSimples(db::Database& db);

} // namespace lavrix::monitoring
