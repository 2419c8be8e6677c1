/*
 * Builds the SQL texts of the screen's record sets and runs the small lookups that return one
 * value. The functions named Sql only return a statement: the caller runs it and binds its
 * parameters, such as :Decisao or :id. The others query the given database at once and hand back
 * text. The work-table lookups share one helper that reads a single column by Sequencial.
 */
#include "publications/data/consultasimportacao.h"

#include "platform/db/query.h"

namespace lavrix::publications {

namespace {

// The column name is pasted into the statement because a column cannot be a bound parameter, so
// callers must pass fixed names, as the three below do. The row number is bound.
QString valorTrabalho(db::Database& db, const char* coluna, int sequencial)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM RovOzuz WHERE Sequencial = :s").arg(QLatin1String(coluna)),
                     {{QStringLiteral("s"), sequencial}})
        .toString();
}

} // namespace

QStringList NomesPublicadores(db::Database& db)
{
    QStringList nomes;
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT publicador FROM Rirod_Publicacoes WHERE publicador IS NOT NULL "
                                           "ORDER BY publicador"));
    while (q.next()) nomes << q.value(0).toString();
    return nomes;
}

// The two choices split the log on status: 0 is pending, another value is not. A row with a null
// status matches neither test. The id breaks ties within a date.
QString SqlLogRodOdu(bool pendentes)
{
    return QStringLiteral("SELECT id, codPublicacao AS codpublicacao, processoPublicacao AS processopublicacao, numero_processo, "
                          "data_publicacao, texto, status, data_tratamento FROM Rirod_RodOdu_Log WHERE grupo = 999 AND ")
           + (pendentes ? QStringLiteral("status = 0") : QStringLiteral("status <> 0"))
           + QStringLiteral(" ORDER BY data_publicacao, id");
}

QString SqlTrabalho() { return QStringLiteral("SELECT N.* FROM RovOzuz N ORDER BY N.Sequencial"); }

// Only the column goes through fold, so the value bound to :Decisao must already be in that form.
// It also carries its own % wildcards; without them LIKE compares the whole text.
QString SqlTrabalhoPorDecisao()
{
    return QStringLiteral("SELECT N.* FROM RovOzuz N WHERE fold(N.Decisao) LIKE :Decisao ORDER BY N.Sequencial");
}

QString SqlDataVenia()
{
    return QStringLiteral("SELECT Codigo_comp, DT_mov, teto_mov, outraparte, Atualiza, ProcNum FROM Datav_insert "
                          "ORDER BY ProcNum, DT_mov DESC");
}

// The left join keeps work rows whose folder is missing or unknown; their DescricaoPasta and
// ClientePasta come back null.
QString SqlImpressaoTrabalho()
{
    return QStringLiteral("SELECT N.NumProcesso, N.Codigo_Comp, P.Descricao AS DescricaoPasta, P.Cliente AS ClientePasta, "
                          "N.Tribunal, N.Dt_Publicacao, N.Decisao FROM RovOzuz N LEFT JOIN Rirod_Pastas P ON "
                          "P.Codigo_Comp = N.Codigo_Comp ORDER BY N.NumProcesso, N.Dt_Publicacao");
}

QString SqlHistoricoPublicacao()
{
    return QStringLiteral("SELECT id, id_publicacao, data, usuario, acao FROM Rirod_Publicacoes_Historico "
                          "WHERE id_publicacao = :id ORDER BY id DESC");
}

QString DecisaoTrabalho(db::Database& db, int sequencial) { return valorTrabalho(db, "Decisao", sequencial); }
QString PastaTrabalho(db::Database& db, int sequencial) { return valorTrabalho(db, "Codigo_Comp", sequencial); }
QString NumProcessoTrabalho(db::Database& db, int sequencial) { return valorTrabalho(db, "NumProcesso", sequencial); }

QString AdvogadoPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(QStringLiteral("SELECT Advogado FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}})
        .toString();
}

QString TextoPublicacao(db::Database& db, const QVariant& id)
{
    return db.scalar(QStringLiteral("SELECT texto FROM Rirod_Publicacoes WHERE id = :id"), {{QStringLiteral("id"), id}}).toString();
}

QString PastaPublicacao(db::Database& db, const QVariant& id)
{
    return db.scalar(QStringLiteral("SELECT codigo_comp FROM Rirod_Publicacoes WHERE id = :i"), {{QStringLiteral("i"), id}})
        .toString();
}

} // namespace lavrix::publications
