/*
 * Moves a client to a new code by copying its row, repointing what refers to it and deleting the
 * original. All data changes share one transaction, while the audit rows are written before it
 * begins and after it ends, so a rollback does not take them along. A failure inside the
 * transaction is audited in the handler and then passed on to the caller.
 */
#include "registries/rename/sp_rirod_troca_codigo_cliente.h"

#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::registries {

namespace {

// The dialect's expression for the current time is placed in the SQL text because it has to be
// evaluated by the database; the other values are bound. The user is the one of the current
// session.
void audita(db::Database& db, const QString& operacao, const QString& texto, const QString& cliente)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par5, Cliente, valor) "
                           "VALUES (:u, %1, 'SP_TrocaCodCli', :o, :t, :c, 0)")
                .arg(db.dialect().now()),
            {{QStringLiteral("u"), core::session().userCode},
             {QStringLiteral("o"), operacao},
             {QStringLiteral("t"), texto},
             {QStringLiteral("c"), cliente}});
}

// Every column of the record but its code and its identity, as the table
// stands now (later sections add columns).
QStringList colunasCopiadas(db::Database& db)
{
    // The condition is never true, so no client is read; the query is run just for its column
    // names.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Rirod_CliFor WHERE 1 = 0"));
    q.exec();
    QStringList colunas;
    for (int i = 0; i < q.columnCount(); ++i) {
        const QString nome = q.columnName(i);
        // The new row gets its code from the rename and a fresh id_cliente from the insert, so
        // neither is copied.
        if (nome.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0 ||
            nome.compare(QLatin1String("id_cliente"), Qt::CaseInsensitive) == 0)
            continue;
        // The names are pasted into the INSERT as text, so one that is no plain identifier stops
        // the whole rename.
        if (!db::isIdentifier(nome))
            throw db::DbError(db::ErrorKind::Syntax, QString(), QStringLiteral("Coluna inválida: %1").arg(nome));
        colunas << nome;
    }
    return colunas;
}

} // namespace

void SP_Rirod_troca_Codigo_Cliente(db::Database& db, const QString& antigo, const QString& novo, int)
{
    const QString codigos = QStringLiteral("%1 para %2").arg(antigo, novo);
    audita(db, QStringLiteral("Disparo SP"), QStringLiteral("Troca CodCli de ") + codigos, antigo);
    // Declared outside the try block so that the handler can tell a taken code from other
    // failures.
    bool novoExiste = false;
    try {
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE Codigo = :n"), {{QStringLiteral("n"), novo}}).isValid()) {
            novoExiste = true;
            throw db::DbError(db::ErrorKind::UniqueViolation, QString(), QStringLiteral("Novo código já existe"));
        }
        // Read while the old row still exists: it is needed for the id references below. An
        // unknown client stops here, before an INSERT ... SELECT that would copy nothing.
        const QVariant idAntigo =
            db.scalar(QStringLiteral("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = :a"), {{QStringLiteral("a"), antigo}});
        if (!idAntigo.isValid())
            throw db::DbError(db::ErrorKind::Other, QString(),
                              QStringLiteral("O cliente %1 não está cadastrado.").arg(antigo));
        const QString colunas = colunasCopiadas(db).join(QStringLiteral(", "));
        // With the columns Nome and Fone1 this becomes "INSERT INTO Rirod_CliFor (Codigo, Nome,
        // Fone1) SELECT :n, Nome, Fone1 ...". Both lists come from the same string, so their order
        // agrees.
        const QVariant idNovo = db.scalar(
            QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, %1) SELECT :n, %1 FROM Rirod_CliFor WHERE Codigo = :a "
                           "RETURNING id_cliente")
                .arg(colunas),
            {{QStringLiteral("n"), novo}, {QStringLiteral("a"), antigo}});
        // The order is copy, repoint, delete: the references move while both rows exist, so they
        // do not point to a missing client at any step.
        core::RenomeiaReferencias(db, QStringLiteral("Rirod_CliFor"), QStringLiteral("Codigo"), antigo, novo);
        core::RenomeiaReferencias(db, QStringLiteral("Rirod_CliFor"), QStringLiteral("id_cliente"), idAntigo.toLongLong(),
                                  idNovo.toLongLong());
        db.exec(QStringLiteral("DELETE FROM Rirod_CliFor WHERE Codigo = :a"), {{QStringLiteral("a"), antigo}});
        t.commit();
    } catch (...) {
        // Written after the rollback, so the row stays; the rename's own
        // error is what the caller gets.
        try {
            if (novoExiste)
                audita(db, QStringLiteral("Saída SP"),
                       QStringLiteral("Não foi possível realizar a troca: CodCli %1 já existe na tabela.").arg(novo), antigo);
            else
                audita(db, QStringLiteral("Fim SP"), QStringLiteral("ERRO na troca CodCli de ") + codigos, antigo);
        } catch (const std::exception&) {
        }
        // Rethrows the rename's error even if writing the audit row failed, because that second
        // error is swallowed just above.
        throw;
    }
    // Filed under the new code, since the old one is gone by now; the failure rows use the old
    // code.
    audita(db, QStringLiteral("Fim SP"), QStringLiteral("Sucesso na troca CodCli de ") + codigos, novo);
}

} // namespace lavrix::registries
