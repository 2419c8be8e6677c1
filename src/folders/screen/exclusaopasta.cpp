/*
 * Removes the rows that hang on a folder: first those of a fixed list of SQL statements, then
 * those of the participants that other subsystems have registered. The participants sit in one
 * list for the whole process, kept without a lock, and are handed out as a sorted copy. No
 * transaction is opened or committed here, so a partial deletion can be undone only by the
 * caller's.
 */
#include "folders/screen/exclusaopasta.h"

#include <algorithm>

namespace lavrix::folders {

namespace {

QList<ParticipanteExclusaoPasta>& registro()
{
    // Created at the first call, so a participant may register during static initialisation,
    // whatever the order in which the source files are initialised.
    static QList<ParticipanteExclusaoPasta> r;
    return r;
}

// Rows of the folder's own tables, children before their parents (value
// entries, links and provision history before the objects they point at).
const char* const kExclusoes[] = {
    "DELETE FROM Rirod_VinculoObj WHERE Id_ObjetoMovOrigem IN (SELECT Id_ObjetoMov FROM Rirod_ObjetosMov "
    "WHERE Codigo_Comp = :pasta) OR Id_ObjetoMovDestino IN (SELECT Id_ObjetoMov FROM Rirod_ObjetosMov "
    "WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id IN (SELECT Id_ObjetoMov FROM Rirod_ObjetosMov "
    "WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_Historico_VlProvisao_ObjetosMov WHERE HPO_ID_OM_ID IN (SELECT Id_ObjetoMov FROM "
    "Rirod_ObjetosMov WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_ObjetosMov WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ProcLink WHERE Principal = :pasta OR Apenso = :pasta",
    "DELETE FROM Rirod_PASTAS_ADV WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pastas_adv_corresp WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pastas_est WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pastas_est_corresp WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pasta_fisica_emp WHERE codigo_comp = :pasta",
    "DELETE FROM rirod_pasta_fisica WHERE codigo_comp = :pasta",
    "DELETE FROM Rirod_OutraParte_Pasta WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_AdvOutraParte WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ContatoPasta WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ParecerEsferasAssoc WHERE P_Id IN (SELECT Id FROM Rirod_Pareceres WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_Pareceres WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_Distribuicao WHERE Codigo_Comp = :pasta",
};

} // namespace

void registraParticipanteExclusaoPasta(ParticipanteExclusaoPasta participante)
{
    // The old entry of that name goes first, which keeps names unique. It must also come before
    // the move below, which empties participante.
    removeParticipanteExclusaoPasta(participante.nome);
    registro().append(std::move(participante));
}

void removeParticipanteExclusaoPasta(const QString& nome)
{
    // A name that is not registered changes nothing.
    registro().removeIf([&](const ParticipanteExclusaoPasta& p) { return p.nome == nome; });
}

QList<ParticipanteExclusaoPasta> participantesExclusaoPasta()
{
    // Sorting a copy leaves the registry alone, and a callback that registers or removes a
    // participant does not disturb a loop over the result. Orders 100 "b", 50 "z" and 100 "a" come
    // out as z, a, b.
    QList<ParticipanteExclusaoPasta> lista = registro();
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return a.ordem != b.ordem ? a.ordem < b.ordem : a.nome < b.nome;
    });
    return lista;
}

void ApagaDependentesPasta(db::Database& db, const QString& pasta, int idPasta)
{
    const db::Params p{{QStringLiteral("pasta"), pasta}};
    // The list order matters: several statements find their rows through a subquery on
    // Rirod_ObjetosMov or Rirod_Pareceres. Were those tables emptied first, the subqueries would
    // match nothing and the dependent rows would stay behind.
    for (const char* sql : kExclusoes) db.exec(QString::fromLatin1(sql), p);
    // By now the folder's own rows are deleted, so apaga cannot find its rows through the folder's
    // objects or movements; it has the code and the id to go by. A participant may leave apaga
    // unset, and calling an empty std::function would throw.
    for (const ParticipanteExclusaoPasta& part : participantesExclusaoPasta())
        if (part.apaga) part.apaga(db, pasta, idPasta);
}

} // namespace lavrix::folders
