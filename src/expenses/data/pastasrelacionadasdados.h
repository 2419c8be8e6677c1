#pragma once
// The reads of the related-folder invoice and the Merrow summary beside the
// screen's listed expenses: the links among their folders, what the invoice
// prints of each folder, and the clients' names.
#include "expenses/rules/ordenapastasrelacionadas.h"
#include "platform/db/database.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// The links whose principal and appended folder are both among these, in
// the order stored.
std::vector<LigacaoPastaDeb> LigacoesPastasDeb(db::Database& db, const QStringList& pastas);

// What the invoice prints of one folder; nullopt: a column without value.
struct PastaRelacionadaDeb {
    std::optional<QString> refCliente, descricao, outraParte;
    QString obs;
    std::optional<QString> numPrc1, numPrc2, numPrc3, numPrc4;
    // The current lawsuit's city, court and division descriptions.
    QString comarca, tribunal, vara;
    QString primeiroObjeto; // DescricaoObj of the folder's first object
};
QHash<QString, PastaRelacionadaDeb> PastasRelacionadasDeb(db::Database& db, const QStringList& pastas);

// The clients' names (Nome; empty when the client has none), by code.
QHash<QString, QString> NomesClientesDeb(db::Database& db, const QStringList& codigos);
// The name of the client with this code: "Não informado" when it has none;
// nullopt when no client has the code.
std::optional<QString> NomeClienteMerrowDeb(db::Database& db, const QString& codigo);

} // namespace lavrix::expenses
