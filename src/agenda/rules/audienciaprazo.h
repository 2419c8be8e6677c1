#pragma once
// The online hearing of a deadline: the links its buttons may open (only
// web addresses), the direct change of the hearing data with its audit row, and
// the lock that keeps protocol tasks read-only in the entry form.
#include "platform/db/database.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace lavrix::agenda {

// The link as an address the browser may open: http or https with a host;
// nullopt for anything else (files, scripts, network shares, plain text).
std::optional<QUrl> EnderecoAudiencia(const QString& link);

// The hearing data as "Alterar dados audiência" writes them.
struct DadosAudiencia {
    bool virtual_ = false;
    QString link1, link2;
};

// Writes the hearing data of one deadline through the deadline write
// service, with the audit row ("TAgenda", "Alterar Link"), in one
// transaction. False when the deadline does not exist.
bool AlteraDadosAudiencia(db::Database& db, int ident, const QString& pasta, const DadosAudiencia& dados,
                          const QString& usuario);

// A protocol task: not a providence and either marked as a filing or of a
// movement code fit for filing.
bool EhTarefaProtocolo(int agEos, bool eProtocolo, bool movProtocolo);
// Whether the entry form is locked: a protocol task, a deadline (Ag_EOS 0)
// and not being inserted.
bool BloqueiaProtocolo(int agEos, bool eProtocolo, bool movProtocolo, bool inserindo);

} // namespace lavrix::agenda
