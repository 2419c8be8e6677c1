#pragma once
// The audit writers: one row of Rirod_AUDIT per notable operation (with the
// database server's time), the login and password events of
// Rirod_SenhaAuditoria, and the workstation identity of the logon rows.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::core {

// Writes one audit row for the logged user. The row goes through the data
// module's cached audit rows when they are open; otherwise (or when that
// insert fails) the failure is logged, the row is inserted directly with
// the same values and the cached rows are reopened. An error of the direct
// insert reaches the caller.
void GravaSeg(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
              const QString& cliente, Currency valor = {});
void GravaSeg(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
              const QString& cliente, double valor);

// One audit row of a batch.
struct LinhaSeg {
    QString arquivo;
    QString operacao;
    QString par1;
    QString par2;
    QString cliente;
    Currency valor;
    QString usuario; // empty: the batch's user
};

// The rows of a run on the given connection, inside the caller's
// transaction, as GravaSegNaConexao writes each (one prepared statement on
// SQLite, a few statements for the whole list on PostgreSQL).
void GravaSegEmLoteNaConexao(db::Database& db, const QString& usuario, const QList<LinhaSeg>& linhas);

// A run's audit rows written together: while one lives for a connection,
// the rows GravaSeg (on the program's connection) and GravaSegNaConexao
// (without par5) would write on it are kept in memory, in order, and grava()
// writes them with GravaSegEmLoteNaConexao in the run's transaction. Dropped
// unwritten with the scope (a cancelled or failed run writes none). A row
// with par5 writes the kept ones first, so the order holds. A scope opened
// while another lives for the connection shares it.
class AuditoriaDaExecucao {
public:
    explicit AuditoriaDaExecucao(const db::Database& db);
    ~AuditoriaDaExecucao();
    AuditoriaDaExecucao(const AuditoriaDaExecucao&) = delete;
    AuditoriaDaExecucao& operator=(const AuditoriaDaExecucao&) = delete;
    void grava();

    // The rows kept from its start on are dropped when it ends unconfirmed:
    // a record rolled back to its savepoint takes its audit rows with it.
    class Trecho {
    public:
        explicit Trecho(const db::Database& db);
        ~Trecho();
        Trecho(const Trecho&) = delete;
        Trecho& operator=(const Trecho&) = delete;
        void confirma() { m_confirmado = true; }
        void desfaz(); // drops them now (a rollback the scope outlives)

    private:
        QString m_conexao;
        qint64 m_marca = -1; // -1: no run's rows on the connection
        bool m_confirmado = false;
    };

private:
    QString m_conexao;
    bool m_dono = false;
};

// Writes one audit row on the given connection (inside its transaction,
// so it goes with the caller's work) for the user named; an error reaches
// the caller. With par5 the free message column is written too.
void GravaSegNaConexao(db::Database& db, const QString& usuario, const QString& arquivo, const QString& operacao,
                       const QString& par1, const QString& par2, const QString& cliente, Currency valor = {},
                       const std::optional<QString>& par5 = std::nullopt);

// One audit row with the free message column par5; never raises (a failure
// leaves a log line).
void GravaSegPar5(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                  const QString& par5, const QString& cliente, Currency valor = {});

// Password event of a user id (negative: the logged user); written only
// while the logged user exists in Rirod_Sistema. Never raises.
void GravaSenhaAuditoria(const QString& evento, int tipo, int idUsuario = -1);
// Password event of a user code (blank: the logged user). Never raises.
void GravaSenhaAuditoriaUsuario(const QString& evento, int tipo, const QString& usuario = {});

// Whether Rirod_Sistema holds the user code.
bool UsuarioCadastrado(const QString& usuario);

// Workstation identity: the session name ("embo" on the console, the remote
// client's computer name in a remote session) and the volume serial number
// of a drive ("C" is the system volume) as eight hexadecimal digits.
QString UserSession();
QString SerialNum(const QString& drive = QStringLiteral("C"));

// Where the audit writers report their own failures: the default daily log
// unless a sink is installed (tests).
using AuditLogSink = std::function<void(const QString& line)>;
void setAuditLogSink(AuditLogSink sink);
void auditLog(const QString& line);

} // namespace lavrix::core
