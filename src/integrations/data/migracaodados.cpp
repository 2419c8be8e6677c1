/*
 * Moves rows into a target table by way of a staging table. recriaTabelaTemporariaMigracao creates
 * it and insereLinhaTemporariaMigracao fills it, numbers kept as text; leRevisaoMigracao then
 * joins it to the lookup tables to show which values have no match. Saved mappings replace staged
 * values in place, and migraTabelaTemporaria converts the rows and inserts them in one
 * transaction. The migra_id number gives the row order in review and migration. Table and column
 * names received as arguments enter SQL text through mdId, which throws on an unfit name, while
 * values are bound.
 */
#include "integrations/data/migracaodados.h"

#include "core/audit/audit.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/catalog.h"
#include "platform/db/query.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <stdexcept>

namespace lavrix::integrations {

namespace {

QString mdU8(const char* t) { return QString::fromUtf8(t); }

// An identifier checked and quoted by the driver; names are lower-cased so
// both engines fold them alike.
QString mdId(db::Database& db, const QString& nome)
{
    // Accepts "MG_Campo" but throws on "valor total" or "1campo". Names cannot be bound, so this
    // check comes before any of them is put into a statement.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valido.match(nome).hasMatch()) throw std::runtime_error(("Identificador inválido: " + nome).toStdString());
    return db.qt().driver()->escapeIdentifier(nome.toLower(), QSqlDriver::FieldName);
}

// A varchar of length 60 becomes VARCHAR(60); without a positive length it becomes TEXT, so
// nothing is cut for lack of a size.
QString mdTipoTemporario(const CampoModeloMigracao& c)
{
    if (c.tipo == QLatin1String("varchar")) return c.tamanho > 0 ? QStringLiteral("VARCHAR(%1)").arg(c.tamanho) : QStringLiteral("TEXT");
    if (c.tipo == QLatin1String("text")) return QStringLiteral("TEXT");
    if (c.tipo == QLatin1String("datetime")) return QStringLiteral("TIMESTAMP");
    // Numbers travel as text, so a cell that is not one reaches the review.
    return QStringLiteral("VARCHAR(25)");
}

// The staged columns (MIGRA_ID left out), in table order.
QStringList mdColunasTemporarias(db::Database& db, const QString& temporaria)
{
    QStringList r;
    for (const db::CatalogColumn& c : db::tableColumns(db, temporaria))
        if (c.name.compare(QLatin1String("migra_id"), Qt::CaseInsensitive) != 0) r << c.name;
    return r;
}

// Staged columns are created in lower case while mappings and checks may name them in capitals,
// hence the comparison without case.
bool mdContem(const QStringList& l, const QString& nome)
{
    return l.contains(nome, Qt::CaseInsensitive);
}

} // namespace

QString versaoBancoMigracao(db::Database& db)
{
    // Testing the table first lets a database without it answer an empty version instead of
    // failing in the query.
    if (!db.tableExists(QStringLiteral("Rirod_Default_"))) return {};
    return db.scalar(QStringLiteral("SELECT Dbversion FROM Rirod_Default_ LIMIT 1")).toString();
}

QHash<QString, TipoLancamentoMigracao> tiposLancamentoMigracao(db::Database& db)
{
    QHash<QString, TipoLancamentoMigracao> r;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao, Tipo FROM Rirod_TipoLan ORDER BY Codigo"));
    while (q.next()) r.insert(q.text(QStringLiteral("Codigo")), {q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("Tipo"))});
    // The hash does not keep the query's order, so a caller that needs the types sorted must sort
    // them itself.
    return r;
}

// Lower-cases the name because mdId creates the table that way.
bool tabelaTemporariaExiste(db::Database& db, const QString& nome) { return db.tableExists(nome.toLower()); }

void apagaTabelaTemporariaMigracao(db::Database& db, const QString& nome)
{
    db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + mdId(db, nome));
}

// Discards an existing table of this name with all its rows. The same column list must then be
// used to insert the rows.
void recriaTabelaTemporariaMigracao(db::Database& db, const QString& nome, const QList<CampoModeloMigracao>& colunas)
{
    const QString t = mdId(db, nome);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + t);
    QStringList defs;
    for (const CampoModeloMigracao& c : colunas) defs << mdId(db, c.nome) + QLatin1Char(' ') + mdTipoTemporario(c);
    // The database numbers migra_id itself, so inserts leave it out. A varchar(60) field A and a
    // numeric field B give "a" VARCHAR(60), "b" VARCHAR(25) and then migra_id.
    defs << QStringLiteral("migra_id ") + db.dialect().identityColumn();
    db.exec(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

void insereLinhaTemporariaMigracao(db::Database& db, const QString& nome, const QList<CampoModeloMigracao>& colunas,
                                   const QVariantList& valores)
{
    QStringList nomes, marcas;
    db::Params p;
    for (int i = 0; i < colunas.size(); ++i) {
        nomes << mdId(db, colunas[i].nome);
        marcas << QStringLiteral(":v%1").arg(i);
        // Values pair with columns by position. When valores is shorter than colunas, value(i)
        // yields an empty QVariant for the rest instead of reading past the end. Placeholders are
        // numbered, so they do not depend on column names.
        p.insert(QStringLiteral("v%1").arg(i), valores.value(i));
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(mdId(db, nome), nomes.join(QStringLiteral(", ")),
                                                                  marcas.join(QStringLiteral(", "))),
            p);
}

// Columns come as MIGRA_ID, the staged columns, then one AUTO_ column per usable lookup; linhas
// and desconhecido share that layout. A missing staging table gives an empty review.
RevisaoMigracao leRevisaoMigracao(db::Database& db, const DestinoMigracao& d, const QString& temporaria)
{
    RevisaoMigracao r;
    if (!tabelaTemporariaExiste(db, temporaria)) return r;
    const QStringList staged = mdColunasTemporarias(db, temporaria);
    QStringList sel{QStringLiteral("T.migra_id")};
    r.colunas << QStringLiteral("MIGRA_ID");
    for (const QString& c : staged) {
        sel << QStringLiteral("T.") + mdId(db, c);
        r.colunas << c.toUpper();
    }
    QStringList joins;
    db::Params p;
    int n = 0;
    for (int i = 0; i < staged.size(); ++i) {
        for (const ChecagemMigracao& k : d.checagensDe(staged[i], 1)) {
            QString chave = k.campoChave, exibido = k.campoDescricao;
            // For these lookup tables the key and the shown column are set here, whatever the
            // check itself names.
            if (k.tabelaBusca == QLatin1String("RIROD_CAPITAIS")) {
                chave = QStringLiteral("ID");
                exibido = QStringLiteral("CIDADE");
            } else if (k.tabelaBusca == QLatin1String("RIROD_MOEDA")) {
                chave = QStringLiteral("SIMBOLO");
                exibido = QStringLiteral("SIMBOLO");
            }
            // A lookup whose table or columns do not exist is skipped, so the review still opens,
            // but without that AUTO_ column and without marking its values.
            if (!db.tableExists(k.tabelaBusca) || !db.columnExists(k.tabelaBusca, chave)
                || !db.columnExists(k.tabelaBusca, exibido))
                continue;
            const QString a = QStringLiteral("J%1").arg(n);
            const QString valor = a + QLatin1Char('.') + mdId(db, exibido);
            QString expr = valor;
            // When unknown values are allowed, an empty lookup shows textoDesconhecido. The cell
            // is then no longer empty, so the marking below passes it over unless that text is
            // itself empty.
            if (k.permiteDesconhecido == QLatin1String("1")) {
                p.insert(QStringLiteral("desc%1").arg(n), k.textoDesconhecido);
                expr = QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN :desc%2 ELSE %1 END").arg(valor).arg(n);
            }
            sel << expr + QStringLiteral(" AS ") + mdId(db, QStringLiteral("auto_%1_%2").arg(staged[i], exibido));
            // The key is turned into text because numbers are staged as text. The left join keeps
            // unmatched rows for the review; a key must be unique in its table, or the staged row
            // appears more than once.
            joins << QStringLiteral("LEFT JOIN %1 %2 ON %3 = T.%4")
                         .arg(mdId(db, k.tabelaBusca), a, db.dialect().toText(a + QLatin1Char('.') + mdId(db, chave)),
                              mdId(db, staged[i]));
            r.colunas << (QStringLiteral("AUTO_") + staged[i] + QLatin1Char('_') + exibido).toUpper();
            r.colunasBusca << r.colunas.size() - 1;
            // The offset skips MIGRA_ID at position 0. With staged columns A, B and C, a lookup on
            // C has origin 3 and, if it is the first, lands at position 4.
            r.origemBusca << i + 1;
            ++n;
        }
    }
    db::Query q = db.select(QStringLiteral("SELECT ") + sel.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                + mdId(db, temporaria) + QStringLiteral(" T ") + joins.join(QLatin1Char(' '))
                                + QStringLiteral(" ORDER BY T.migra_id"),
                            p);
    while (q.next()) {
        QVariantList linha;
        // Read by position, which holds because sel and r.colunas were extended together.
        for (int i = 0; i < r.colunas.size(); ++i) linha << q.value(i);
        QList<bool> falta(r.colunas.size(), false);
        for (int k = 0; k < r.colunasBusca.size(); ++k) {
            const int b = r.colunasBusca[k], o = r.origemBusca[k];
            // Only a filled cell without a match counts as unknown; a blank staged cell has
            // nothing to look up.
            if (linha[b].toString().isEmpty() && !linha[o].toString().trimmed().isEmpty()) {
                falta[b] = true;
                r.temDesconhecido = true;
            }
        }
        r.linhas << linha;
        r.desconhecido << falta;
    }
    return r;
}

QList<MapeamentoMigracao> mapeamentosMigracao(db::Database& db, const QString& tabela, const QString& usuario)
{
    QList<MapeamentoMigracao> r;
    // Ordering by MG_Id within a field gives a stable order, which matters because
    // aplicaMapeamentosMigracao applies the list in sequence.
    db::Query q = db.select(QStringLiteral("SELECT MG_Id, MG_Campo, MG_ValorExcel, MG_ValorLavrix FROM Rirod_mig_mapeamento "
                                           "WHERE MG_Tabela = :t AND MG_Usuario = :u ORDER BY MG_Campo, MG_Id"),
                            {{QStringLiteral("t"), tabela}, {QStringLiteral("u"), usuario}});
    while (q.next())
        r << MapeamentoMigracao{q.toInt(QStringLiteral("MG_Id")), q.text(QStringLiteral("MG_Campo")),
                                q.text(QStringLiteral("MG_ValorExcel")), q.text(QStringLiteral("MG_ValorLavrix"))};
    return r;
}

// Each mapping runs over the whole table before the next, so "A" to "B" followed by "B" to "C"
// turns A into C. The answer counts the mappings run, not the rows changed: three mappings with
// one for an unstaged column give 2.
int aplicaMapeamentosMigracao(db::Database& db, const QString& temporaria, const QList<MapeamentoMigracao>& lista)
{
    if (!tabelaTemporariaExiste(db, temporaria)) return 0;
    const QStringList staged = mdColunasTemporarias(db, temporaria);
    int n = 0;
    for (const MapeamentoMigracao& m : lista) {
        if (m.valorExcel.trimmed().isEmpty() || !mdContem(staged, m.campo)) continue;
        const QString c = mdId(db, m.campo);
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :lav WHERE %2 = :xl").arg(mdId(db, temporaria), c),
                {{QStringLiteral("lav"), m.valorLavrix}, {QStringLiteral("xl"), m.valorExcel}});
        ++n;
    }
    return n;
}

bool gravaMapeamentoMigracao(db::Database& db, const QString& tabela, const QString& usuario, const MapeamentoMigracao& m)
{
    // Refused before the transaction starts, so a mapping to a blank value is not stored.
    if (m.valorLavrix.trimmed().isEmpty()) return false;
    db::Transaction t(db);
    // A row that collides with a unique key is left as it was and zero rows are inserted, so false
    // can mean either a blank value or an existing mapping.
    const int feitas = db.exec(QStringLiteral("INSERT INTO Rirod_mig_mapeamento (MG_Campo, MG_ValorExcel, MG_ValorLavrix, MG_Tabela, MG_Usuario) "
                                              "VALUES (:c, :x, :l, :t, :u) ON CONFLICT DO NOTHING"),
                               {{QStringLiteral("c"), m.campo},
                                {QStringLiteral("x"), m.valorExcel},
                                {QStringLiteral("l"), m.valorLavrix},
                                {QStringLiteral("t"), tabela},
                                {QStringLiteral("u"), usuario}});
    t.commit();
    return feitas == 1;
}

// Removes only the saved mapping; staged values it has already replaced stay replaced.
void apagaMapeamentoMigracao(db::Database& db, int id)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_mig_mapeamento WHERE MG_Id = :id"), {{QStringLiteral("id"), id}});
}

// Lists the distinct staged values that the lookup table does not know, which are the ones needing
// a mapping. A missing staging table or column gives an empty list.
QStringList candidatosMapeamentoMigracao(db::Database& db, const QString& temporaria, const ChecagemMigracao& c)
{
    QStringList r;
    const QString coluna = c.coluna();
    if (!tabelaTemporariaExiste(db, temporaria) || !mdContem(mdColunasTemporarias(db, temporaria), coluna)) return r;
    QString tabela = c.tabelaBusca, chave = c.campoChave;
    if (coluna == QLatin1String("DBT_CPT_ID")) {
        tabela = QStringLiteral("RIROD_CAPITAIS");
        chave = QStringLiteral("ID");
    } else if (coluna == QLatin1String("MOEDA")) {
        tabela = QStringLiteral("RIROD_MOEDA");
        chave = QStringLiteral("CODIGO");
    }
    const QString col = mdId(db, coluna);
    QString sql = QStringLiteral("SELECT DISTINCT T.%1 FROM %2 T WHERE T.%1 IS NOT NULL AND T.%1 <> ''").arg(col, mdId(db, temporaria));
    // Without the lookup table or its key column, every filled staged value is a candidate. Null
    // keys are left out because NOT IN is not true against a list holding a null, so one would
    // empty the result. Staged 10, 10, 99 and '' against keys 10 and 20 give only 99.
    if (db.tableExists(tabela) && db.columnExists(tabela, chave))
        sql += QStringLiteral(" AND T.%1 NOT IN (SELECT %2 FROM %3 WHERE %4 IS NOT NULL)")
                   .arg(col, db.dialect().toText(mdId(db, chave)), mdId(db, tabela), mdId(db, chave));
    db::Query q = db.select(sql + QStringLiteral(" ORDER BY 1"));
    while (q.next()) r << q.value(0).toString();
    return r;
}

int migraTabelaTemporaria(db::Database& db, const DestinoMigracao& d, const QString& temporaria, const QString& usuario,
                          const QDateTime& agora)
{
    const QList<db::CatalogColumn> alvo = db::tableColumns(db, d.tabela);
    if (alvo.isEmpty()) throw std::runtime_error(("Tabela inexistente: " + d.tabela).toStdString());
    // The pointers answered here point into alvo, which must stay alive and unchanged for the
    // whole function.
    auto colunaAlvo = [&alvo](const QString& nome) -> const db::CatalogColumn* {
        for (const db::CatalogColumn& c : alvo)
            if (c.name.compare(nome, Qt::CaseInsensitive) == 0) return &c;
        return nullptr;
    };
    const QStringList staged = mdColunasTemporarias(db, temporaria);
    // The fixed values and the history text every row gets.
    db::Params fixos;
    const db::CatalogColumn* numerada = nullptr;
    for (const db::CatalogColumn& c : alvo) {
        for (const ChecagemMigracao& k : d.checagens) {
            // A check counts only if both its column and the table part of campo match: a check on
            // another table's column of the same name is ignored.
            if (k.coluna().compare(c.name, Qt::CaseInsensitive) != 0
                || k.campo.section(QLatin1Char('.'), 0, 0).compare(d.tabela, Qt::CaseInsensitive) != 0)
                continue;
            // Fixed values are converted once, before the transaction starts, so an unfit one
            // stops the migration early.
            if (k.tipo == 2 && !k.valorEmLista()) {
                const ValorDestino v = converteParaDestinoMigracao(tipoCampoMigracao(c), k.valorFixo);
                if (!v.erro.isEmpty()) throw std::runtime_error((c.name + QStringLiteral(": ") + v.erro).toStdString());
                fixos.insert(c.name, v.valor);
            } else if (k.tipo == 3) {
                numerada = &c;
            } else if (k.tipo == 4) {
                // One text built from the user and the given moment, so every row of the run
                // carries the same history entry.
                fixos.insert(c.name, textoHistoricoMigracao(usuario, agora));
            }
        }
    }
    QStringList sel;
    for (const QString& c : staged) sel << mdId(db, c);
    db::Transaction t(db);
    QList<core::LinhaSeg> auditoria;
    db::Query q = db.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY migra_id").arg(sel.join(QStringLiteral(", ")), mdId(db, temporaria)));
    QList<db::Params> linhas;
    while (q.next()) {
        db::Params p;
        for (int i = 0; i < staged.size(); ++i) {
            const db::CatalogColumn* c = colunaAlvo(staged[i]);
            if (!c) throw std::runtime_error(("Coluna inexistente na tabela " + d.tabela + ": " + staged[i]).toStdString());
            const ValorDestino v = converteParaDestinoMigracao(tipoCampoMigracao(*c), q.value(i));
            // linhas holds the rows already converted, so with two done the message names row 3,
            // counted in migra_id order.
            if (!v.erro.isEmpty())
                throw std::runtime_error((mdU8("Linha %1, campo %2: ").arg(linhas.size() + 1).arg(c->name) + v.erro).toStdString());
            p.insert(c->name, v.valor);
        }
        // Set after the staged values, so a fixed value wins over a staged one. Both use the
        // catalogue's spelling of the column name as key.
        for (auto i = fixos.cbegin(); i != fixos.cend(); ++i) p.insert(i.key(), i.value());
        linhas << p;
    }
    // Inserting begins only after all rows have been converted, so a bad cell in the last row
    // stops the run before the first write.
    for (const db::Params& p : linhas) {
        QString numero;
        if (d.contasPR()) {
            // Rows for this kind of target go through the payables routine, which also supplies
            // the number, instead of the plain INSERT below.
            numero = QString::number(payables::InsereCPR(db, p));
        } else {
            QStringList nomes, marcas;
            db::Params v;
            int i = 0;
            // The counter moves with the iterator, so column, placeholder and value of one entry
            // share the same number.
            for (auto it = p.cbegin(); it != p.cend(); ++it, ++i) {
                nomes << mdId(db, it.key());
                marcas << QStringLiteral(":p%1").arg(i);
                v.insert(QStringLiteral("p%1").arg(i), it.value());
            }
            const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(mdId(db, d.tabela), nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
            // A numbered target hands out the number with the insert.
            if (numerada && numerada->identity)
                numero = db.scalar(sql + QStringLiteral(" RETURNING ") + mdId(db, numerada->name), v).toString();
            else
                db.exec(sql, v);
        }
        core::LinhaSeg a;
        a.arquivo = d.tabela;
        a.operacao = QStringLiteral("INS_MIGRA");
        // The number is logged only when a type 3 check marked a column of the target; otherwise
        // par1 stays empty.
        a.par1 = numerada ? numero : QString();
        auditoria << a;
    }
    // Written on the same connection before the commit, so the audit entries and the migrated rows
    // are committed together.
    core::GravaSegEmLoteNaConexao(db, usuario, auditoria);
    t.commit();
    return linhas.size();
}

} // namespace lavrix::integrations
