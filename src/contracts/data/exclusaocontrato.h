#pragma once
// Deleting a contract: the child tables are delete participants that the
// contract's tab units register (documents, expenses, time-sheet prices,
// fixed fees, commissions, franchise, minimum billing, parties, links,
// workflow rows ...); the deletion runs every participant, the audit row and
// the contract row in one transaction, so a failure deletes nothing.
#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace lavrix::contracts {

// Deletes the contract's rows of one child table (or set of tables); throws
// on failure.
using ParticipanteExclusao = std::function<void(db::Database& db, const QString& numero)>;

// Registers (or replaces) a participant under a name.
void registraParticipanteExclusao(const QString& nome, ParticipanteExclusao participante);
void removeParticipanteExclusao(const QString& nome);
QStringList participantesExclusao();

// The participants of this subsystem: the child tables of the record
// (expenses, documents, time-sheet prices, sector grace hours, project
// lines, services, process billing with its exceptions, commissions), the
// links between contracts and the workflow rows.
void registraParticipantesBasicos();

// A participant that deletes the contract's rows of a table by a column
// (tables absent from the database are skipped).
ParticipanteExclusao apagaPorColuna(const QString& tabela, const QString& coluna);

enum class ResultadoExclusao { Apagado, TemPastas, Falhou };

// A participant's failure with the text the user is shown for it.
class FalhaParticipanteExclusao : public std::runtime_error {
public:
    explicit FalhaParticipanteExclusao(const QString& aviso) : std::runtime_error(aviso.toStdString()), m_aviso(aviso) {}
    QString aviso() const { return m_aviso; }

private:
    QString m_aviso;
};

// Refuses while case folders use the contract; otherwise deletes every
// participant's rows, writes the audit row "TContrato"/"Apagar" and deletes
// the contract row, all in one transaction. `usuario` signs the audit row.
// A participant's own failure text goes to `aviso`.
ResultadoExclusao apagaContrato(db::Database& db, const QString& numero, const QString& cliente,
                                const QString& usuario, QString* erro = nullptr, QString* aviso = nullptr);

} // namespace lavrix::contracts
