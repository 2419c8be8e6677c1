#pragma once
// Rules of the automatic e-mail accounts and sending points that hold
// without the screen: a manual account must protect its login, a seeded
// sending point without account is attached rather than inserted again,
// and a change of server, login or password is audited.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

// The refusal of a "tManual" account with neither SSL nor TLS.
QString textoContaManualSemSeguranca();
// Whether the account would send its login and password in clear.
bool contaManualSemSeguranca(const QString& tipo, bool ssl, bool tls);

// Gives a sending point that has no account yet (a seeded one) to the
// account, with the description and state typed; false when no such point
// exists (the ID is new, or it belongs to an account already).
bool anexaEnvioSemConta(db::Database& db, const QString& id, int codigoConfig, const QString& descricao,
                        bool ativa);

// The sensitive columns an edit of an existing account changes ("smtp",
// "usuario", and "senha" when a password was typed).
QStringList camposSensiveisAlterados(const db::RecordSet& conta, bool senhaDigitada);

// The audit row of such a change, on the connection (inside its
// transaction): the account's code and the names of the columns, never
// their values.
void auditaAlteracaoConta(db::Database& db, const QString& codigo, const QStringList& campos);

} // namespace lavrix::shell
