/*
 * Holds one program-wide list of the participants in a folder's delete, from which ApagaPasta
 * takes the guards and ApagaDependentesPasta the deletions.
 */
#include "folders/record/exclusaopasta.h"

#include "folders/data/dadospasta.h"

#include <algorithm>

namespace lavrix::folders {

namespace {

QList<ParticipanteExclusaoPasta>& registro()
{
    static QList<ParticipanteExclusaoPasta> r;
    return r;
}

} // namespace

// Removing the same nome first makes a second registration replace the earlier one.
void registraParticipanteExclusaoPasta(ParticipanteExclusaoPasta participante)
{
    removeParticipanteExclusaoPasta(participante.nome);
    registro().append(std::move(participante));
}

void removeParticipanteExclusaoPasta(const QString& nome)
{
    registro().removeIf([&](const ParticipanteExclusaoPasta& p) { return p.nome == nome; });
}

QList<ParticipanteExclusaoPasta> participantesExclusaoPasta()
{
    // Sorts a copy, so a caller's loop is unaffected by later registrations. Ordem 10 runs before
    // 20; equal values go by nome.
    QList<ParticipanteExclusaoPasta> lista = registro();
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return a.ordem != b.ordem ? a.ordem < b.ordem : a.nome < b.nome;
    });
    return lista;
}

// Opens no transaction itself; ApagaPasta holds one around the call, so an exception from a
// participant undoes the earlier deletions.
void ApagaDependentesPasta(db::Database& db, const QString& pasta, int idPasta)
{
    dados::apagaLinhasPropriasPasta(db, pasta);
    for (const ParticipanteExclusaoPasta& part : participantesExclusaoPasta())
        if (part.apaga) part.apaga(db, pasta, idPasta);
}

} // namespace lavrix::folders
