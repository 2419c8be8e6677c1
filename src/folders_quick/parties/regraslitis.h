#pragma once
// The rules by which a folder's co-litigants reach the folder record: which
// co-litigant is on the other side of the folder's client, the other-side
// text rebuilt from them, an entry removed from it, the duplicates asked
// about under Mervot and whether the folder has co-litigants at all.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::folders_quick {

// The folder's pole (0 "Autor", 1 "Réu", 2 "Parte Interessada", 3
// "Autor/Réu"); nullopt when none is chosen (null or another value).
std::optional<int> poloDaPasta(const QVariant& polo);

// A status name with the letters A to Z in lower case (accented capitals
// stay as they are).
QString statusMinusculo(const QString& nome);

// "autor"/"co-autor" against pole 1, "réu"/"co-réu" against pole 0; with no
// pole every co-litigant; with pole 2 or 3 none.
bool doOutroLado(const QString& nomeStatus, std::optional<int> polo);

// The other-side text of a folder, built from its co-litigants on the other
// side: first the clients (name, " - ", code, " - ", status), then the
// non-clients (name, " - ", CPF/CNPJ, " - ", status), each entry preceded by
// the separator.
struct FormaOutraParte {
    QString separador;          // "\r" (client screen) or "\r\n" (non-client screen)
    bool nomeFantasia = false;  // the client's Nome (its Razao when Nome is null) instead of Razao
    bool pulaVazias = false;    // entries whose three values are empty are left out
};
QString textoOutraParte(db::Database& db, const QString& pasta, std::optional<int> polo, const FormaOutraParte& forma);

// Every occurrence of the entry removed; the text trimmed, its empty lines
// dropped and the remaining lines joined with carriage returns.
QString removeEntradaOutraParte(const QString& texto, const QString& entrada);

// Whether the folder's cost sector copies co-litigants into the other-side
// text (Flag_LitisNaoCliOP); exato false: the sector is found by LIKE.
bool setorCopiaOutraParte(db::Database& db, const QString& setor, bool exato = true);

// Mervot: the other folders of the folder's client (in a sector that copies
// co-litigants) holding that client as co-litigant on their other side
// (pole 0 with "réu"/"co-réu", pole 1 with "autor"/"co-autor"). The current
// folder is counted too.
QStringList pastasComLitisconsorteCliente(db::Database& db, const QString& clientePasta, const QString& cliente);
// The same for a non-client, by the same CPF/CNPJ or the same name, the
// current folder left out.
QStringList pastasComLitisconsorteNaoCliente(db::Database& db, const QString& clientePasta, const QString& pasta,
                                             const QString& cpfCnpj, const QString& nome);
// "Este Litisconsorte já existe para a(s) referida(s) pasta(s) - P1 - P2. Deseja continuar?"
QString perguntaLitisconsorteExistente(const QStringList& pastas);

// Whether the folder has client or non-client co-litigants stored.
bool pastaTemLitisconsortes(db::Database& db, const QString& pasta);

// Rows of another non-client co-litigant of the folder with that name and
// CPF/CNPJ (lncId: the row itself, never counted; null for a new row).
bool naoClienteDuplicado(db::Database& db, const QString& pasta, const QString& nome, const QString& cpfCnpj,
                         const QVariant& lncId);

// The stored co-litigation text of the folder; empty when the folder is missing.
QString BuscaLitisconsorcioPasta(db::Database& db, const QString& pasta);

// Deletes the folder's co-litigant rows (part of the folder's deletion).
void apagaLitisconsortesPasta(db::Database& db, const QString& pasta);

} // namespace lavrix::folders_quick
