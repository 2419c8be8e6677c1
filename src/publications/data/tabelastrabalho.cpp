/*
 * Creates and drops the temporary tables that publications are worked on in, and resolves clone
 * families to ids and folders. One column list feeds both the CREATE statement and
 * ColunasTrabalho, so the two cannot drift apart. Each creation first drops the temporary table of
 * that name, and its rows with it. Ids travel as comma-separated text: IdsClonesRelacionados
 * writes that form and ListaIds reads it back.
 */
#include "publications/data/tabelastrabalho.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <QRegularExpression>

namespace lavrix::publications {

namespace {

// Name, type. Text columns are sized as the rows need: the origin of a
// file row, the court description and the provider's code are longer than
// the sizes of older versions.
const QList<QPair<QString, QString>>& colunas()
{
    // Sequencial is missing on purpose, as it exists only in tables created with a counter. Flags
    // with DEFAULT 0 start at 0, while Atualiza and MCliente stay null until an insert sets them.
    static const QList<QPair<QString, QString>> c = {
        {"Codigo_Comp", "VARCHAR(30)"},       {"CodCliente", "VARCHAR(30)"},
        {"Dt_Publicacao", "TIMESTAMP"},       {"NumProcesso", "VARCHAR(50)"},
        {"SoNumProcesso", "VARCHAR(50)"},     {"Tribunal", "VARCHAR(150)"},
        {"Decisao", "TEXT"},                  {"Atualiza", "SMALLINT"},
        {"MCliente", "SMALLINT"},             {"OutraParte", "TEXT"},
        {"Descricao", "VARCHAR(200)"},        {"UF", "VARCHAR(20)"},
        {"Vara", "VARCHAR(500)"},             {"Cliente", "VARCHAR(100)"},
        {"OAB", "VARCHAR(50)"},               {"Cidade", "VARCHAR(50)"},
        {"Pagina", "VARCHAR(20)"},            {"ClienteArq", "VARCHAR(100)"},
        {"Importado", "SMALLINT DEFAULT 0"},  {"Ignorado", "SMALLINT DEFAULT 0"},
        {"Desprezada", "SMALLINT DEFAULT 0"}, {"Duplicada", "SMALLINT DEFAULT 0"},
        {"OrigemPub", "VARCHAR(60)"},         {"CodPub", "BIGINT DEFAULT 0"},
        {"Exportada", "INTEGER DEFAULT 0"},   {"IdentMov", "INTEGER"},
        {"DataDisponibilizacao", "TIMESTAMP"}, {"DataCadastro", "TIMESTAMP"},
        {"identPublicacao", "VARCHAR(50)"},   {"Jornal", "VARCHAR(200)"},
        {"Status", "VARCHAR(50)"},            {"StatusPrc", "VARCHAR(50)"},
        {"Md5", "VARCHAR(35)"},
    };
    return c;
}

// A table name cannot be bound as a parameter, so it is checked before it is spliced into SQL:
// "Trab_1" passes, "1trab" and "a b" throw.
void confereNome(const QString& nome)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ident.match(nome).hasMatch()) throw std::invalid_argument("nome de tabela inválido");
}

} // namespace

QStringList ColunasTrabalho()
{
    QStringList r;
    for (const auto& c : colunas()) r << c.first;
    return r;
}

bool TabelaTemporariaExiste(db::Database& db, const QString& nome)
{
    // SQLite lists temporary tables in a catalogue of their own. The other branch is PostgreSQL,
    // where pg_my_temp_schema() limits the search to this session; unquoted names are stored there
    // in lower case, hence lower().
    if (db.engine() == db::Engine::SQLite)
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table' AND lower(name) = lower(:n)"),
                         {{QStringLiteral("n"), nome}})
                   .toInt()
               > 0;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_class c WHERE c.relnamespace = pg_my_temp_schema() "
                                    "AND c.relkind = 'r' AND c.relname = lower(:n)"),
                     {{QStringLiteral("n"), nome}})
               .toInt()
           > 0;
}

void ApagaTabelaTemporaria(db::Database& db, const QString& nome)
{
    // Stays outside the try: a bad name still throws, while database errors during the drop are
    // swallowed so that cleanup cannot stop the caller.
    confereNome(nome);
    try {
        if (TabelaTemporariaExiste(db, nome)) db.exec(QStringLiteral("DROP TABLE %1").arg(nome));
    } catch (const db::DbError&) {
    }
}

void CriarTabelaTemporaria(db::Database& db, const QString& nome, bool comContador)
{
    confereNome(nome);
    // The unqualified DROP finds a temporary table before a permanent one. Without the existence
    // test it could fail, or hit a permanent table of the same name.
    if (TabelaTemporariaExiste(db, nome)) db.exec(QStringLiteral("DROP TABLE %1").arg(nome));
    QStringList defs;
    // The counter gives each row the Sequencial by which the marks and the duplicate analysis
    // address work rows.
    if (comContador) defs << QStringLiteral("Sequencial ") + db.dialect().identityColumn();
    for (const auto& c : colunas()) defs << c.first + QLatin1Char(' ') + c.second;
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE %1 (%2)").arg(nome, defs.join(QStringLiteral(", "))));
}

void CriarTabelaClonadas(db::Database& db)
{
    if (TabelaTemporariaExiste(db, TabelaClonadas)) db.exec(QStringLiteral("DROP TABLE ") + TabelaClonadas);
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE %1 (Codigo_Comp VARCHAR(30) NOT NULL, IdPub BIGINT NOT NULL)")
                .arg(TabelaClonadas));
}

void CriarTabelaDataVenia(db::Database& db)
{
    if (TabelaTemporariaExiste(db, TabelaDataVenia)) db.exec(QStringLiteral("DROP TABLE ") + TabelaDataVenia);
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE %1 (Codigo_comp VARCHAR(40), ProcNum VARCHAR(40), DT_mov TIMESTAMP, "
                           "teto_mov TEXT, Atualiza INTEGER, outraparte VARCHAR(255))")
                .arg(TabelaDataVenia));
}

QList<qint64> ListaIds(const QString& ids)
{
    QList<qint64> r;
    // Pieces that are not integers are dropped silently: "12, x,,7" gives 12 and 7. Order and
    // repeats are kept.
    for (const QString& p : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 v = p.trimmed().toLongLong(&ok);
        if (ok) r << v;
    }
    return r;
}

// Lists the rest of the family, never the publication itself. With parent 5 and clones 8 and 9,
// asking for 8 gives "5,9" and asking for 5 gives "8,9"; without relatives the text is empty.
QString IdsClonesRelacionados(db::Database& db, qint64 idPublicacao)
{
    const qint64 clone =
        db.scalar(QStringLiteral("SELECT COALESCE(CloneID, 0) FROM Rirod_Publicacoes WHERE id = :id"), {{"id", idPublicacao}})
            .toLongLong();
    QStringList ids;
    db::Query q = clone != 0
                      ? db.select(QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE CloneID = :pai AND id <> :id ORDER BY id"),
                                  {{"pai", clone}, {"id", idPublicacao}})
                      : db.select(QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE CloneID = :id ORDER BY id"),
                                  {{"id", idPublicacao}});
    // The query for siblings looks at CloneID and so cannot return the parent, which is put in
    // front here.
    if (clone != 0) ids << QString::number(clone);
    while (q.next()) ids << q.value(0).toString();
    return ids.join(QLatin1Char(','));
}

// Returns text ready for an SQL IN list: each folder is quoted and its inner quotes doubled, so A1
// and B'2 give 'A1','B''2'. The order follows the ids in the table, repeats stay, and input
// without a valid id gives an empty text, which the caller must check before placing it in an IN.
QString PastasDosIds(db::Database& db, const QString& ids)
{
    const QList<qint64> lista = ListaIds(ids);
    if (lista.isEmpty()) return {};
    QVariantList valores;
    for (qint64 id : lista) valores << id;
    const db::SqlCondition cond = db::SqlCondition::in(QStringLiteral("id"), valores);
    QStringList pastas;
    db::Query q = db.select(QStringLiteral("SELECT codigo_comp FROM Rirod_Publicacoes WHERE %1 ORDER BY id").arg(cond.text()),
                            cond.params());
    while (q.next()) pastas << QLatin1Char('\'') + q.value(0).toString().replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
    return pastas.join(QLatin1Char(','));
}

} // namespace lavrix::publications
