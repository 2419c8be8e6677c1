/*
 * Reads and writes the log of the physical archive and keeps the folder's own record in step with
 * it. The search and the single read share one column list and one row reader. Saving or deleting
 * a log row also updates Rirod_Pastas inside the same transaction, so log and folder change
 * together or not at all. The remaining functions clear a row's unit and load the code and name
 * lists of lawyers and units.
 */
#include "case_utilities/data/arquivofisicodados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// linhaArquivo fetches these columns by name, so a column it reads must also be listed here.
const QString kColunasArquivo = QStringLiteral(
    "Ident_Arq, NumeroPasta, Usuario, Data, Operacao, AdvDestinatario, AdvRetirante, Obs, Unidade");

// Expects the query to stand on a row already; the callers call next() first.
OperacaoArquivo linhaArquivo(const db::Query& q)
{
    OperacaoArquivo o;
    o.ident = q.toInt(QStringLiteral("Ident_Arq"));
    o.numeroPasta = q.text(QStringLiteral("NumeroPasta"));
    o.usuario = q.text(QStringLiteral("Usuario"));
    o.data = q.date(QStringLiteral("Data"));
    o.operacao = q.text(QStringLiteral("Operacao"));
    o.advDestinatario = q.text(QStringLiteral("AdvDestinatario"));
    o.advRetirante = q.text(QStringLiteral("AdvRetirante"));
    o.obs = q.text(QStringLiteral("Obs"));
    o.unidade = q.text(QStringLiteral("Unidade"));
    return o;
}

// Maps the choice to fixed column names, so no outside text reaches the ORDER BY. Ident_Arq
// settles ties, which keeps rows of the same folder or day in a stable order.
QString colunaOrdemArquivo(OrdemArquivo o)
{
    switch (o) {
    case OrdemArquivo::NumeroPasta: return QStringLiteral("NumeroPasta, Ident_Arq");
    case OrdemArquivo::Data: return QStringLiteral("Data, Ident_Arq");
    case OrdemArquivo::Operacao: return QStringLiteral("Operacao, Ident_Arq");
    case OrdemArquivo::AdvDestinatario: return QStringLiteral("AdvDestinatario, Ident_Arq");
    case OrdemArquivo::AdvRetirante: return QStringLiteral("AdvRetirante, Ident_Arq");
    // Gives an empty text, and ProcuraArquivo then leaves out the ORDER BY.
    case OrdemArquivo::Nenhuma: break;
    }
    return {};
}

// Needs a query with two columns, first the code and then the name, and keeps the order of the
// SQL.
QList<QPair<QString, QString>> paresArquivo(db::Database& db, const QString& sql)
{
    QList<QPair<QString, QString>> l;
    db::Query q = db.select(sql);
    while (q.next()) l.append({q.value(0).toString(), q.value(1).toString()});
    return l;
}

} // namespace

// Collects one condition for each filled filter and joins them with AND; with no filter filled the
// whole log is read.
QList<OperacaoArquivo> ProcuraArquivo(db::Database& db, const FiltroArquivo& f)
{
    QList<SqlCondition> c;
    if (!f.numeroPasta.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("NumeroPasta"), f.numeroPasta);
    if (!f.operacao.isEmpty()) c << SqlCondition::equals(QStringLiteral("Operacao"), f.operacao);
    if (!f.unidade.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("Unidade"), f.unidade);
    if (!f.advDestinatario.isEmpty())
        c << SqlCondition::startsWith(QStringLiteral("AdvDestinatario"), f.advDestinatario);
    if (!f.advRetirante.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("AdvRetirante"), f.advRetirante);
    // The end is moved one day on and left out of the range: with fim on 10 March the limit is 11
    // March, so the last day counts in full.
    if (f.usarDatas) c << SqlCondition::halfOpen(QStringLiteral("Data"), f.inicio, f.fim.addDays(1));
    const SqlCondition filtro = SqlCondition::allOf(c);
    QString sql = QStringLiteral("SELECT ") + kColunasArquivo + QStringLiteral(" FROM Rirod_Arquivo");
    // The prefix "arq" must be the same here and where the parameters are bound, or the names in
    // the text would find no values.
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro.text(QStringLiteral("arq"));
    const QString ordem = colunaOrdemArquivo(f.ordem);
    if (!ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordem;
    QList<OperacaoArquivo> l;
    db::Query q = db.select(sql, filtro.params(QStringLiteral("arq")));
    while (q.next()) l.append(linhaArquivo(q));
    return l;
}

std::optional<OperacaoArquivo> LeOperacaoArquivo(db::Database& db, int ident)
{
    db::Query q = db.select(QStringLiteral("SELECT ") + kColunasArquivo +
                                QStringLiteral(" FROM Rirod_Arquivo WHERE Ident_Arq = :i"),
                            {{QStringLiteral("i"), ident}});
    if (!q.next()) return std::nullopt;
    return linhaArquivo(q);
}

// Answers the defaults (no rows, no inclusion, empty status) for a folder without archive rows.
SituacaoPastaArquivo LeSituacaoPastaArquivo(db::Database& db, const QString& numeroPasta)
{
    SituacaoPastaArquivo s;
    const db::Params p{{QStringLiteral("p"), numeroPasta}};
    db::Query q = db.select(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN Operacao = 'Inc' THEN 1 ELSE 0 END) "
                                           "FROM Rirod_Arquivo WHERE NumeroPasta = :p"),
                            p);
    // The COUNT gives a row even for an unknown folder. SUM over no rows is NULL, which toInt
    // turns into 0, so temInclusao stays false.
    if (q.next()) {
        s.linhas = q.value(0).toInt();
        s.temInclusao = q.value(1).toInt() > 0;
    }
    // The folder's status is looked up only when the log has rows; a status stored for a folder
    // without any is not reported.
    if (s.linhas > 0) {
        const QVariant v =
            db.scalar(QStringLiteral("SELECT Status_Arquivo FROM Rirod_Pastas WHERE Codigo_Comp = :p"), p);
        s.status = v.isNull() ? QString() : v.toString();
    }
    return s;
}

int GravaOperacaoArquivo(db::Database& db, const OperacaoArquivo& l, const SituacaoNovaPasta& pasta)
{
    db::Transaction t(db);
    // These names serve both the INSERT and the UPDATE. An invalid date is written as NULL.
    db::Params v{{QStringLiteral("pasta"), l.numeroPasta},
                 {QStringLiteral("usuario"), l.usuario},
                 {QStringLiteral("data"), l.data.isValid() ? QVariant(l.data) : QVariant()},
                 {QStringLiteral("operacao"), l.operacao},
                 {QStringLiteral("dest"), l.advDestinatario},
                 {QStringLiteral("ret"), l.advRetirante},
                 {QStringLiteral("obs"), l.obs},
                 {QStringLiteral("unidade"), l.unidade}};
    int ident = l.ident;
    if (ident == 0) {
        // Runs through scalar and not exec because RETURNING hands back the new Ident_Arq, which
        // becomes the answer.
        ident = db.scalar(QStringLiteral("INSERT INTO Rirod_Arquivo (NumeroPasta, Usuario, Data, Operacao, "
                                         "AdvDestinatario, AdvRetirante, Obs, Unidade) VALUES (:pasta, :usuario, "
                                         ":data, :operacao, :dest, :ret, :obs, :unidade) RETURNING Ident_Arq"),
                          v)
                    .toInt();
    } else {
        // Added only on this path, since the INSERT has no :ident.
        v.insert(QStringLiteral("ident"), ident);
        db.exec(QStringLiteral("UPDATE Rirod_Arquivo SET NumeroPasta = :pasta, Usuario = :usuario, Data = :data, "
                               "Operacao = :operacao, AdvDestinatario = :dest, AdvRetirante = :ret, Obs = :obs, "
                               "Unidade = :unidade WHERE Ident_Arq = :ident"),
                v);
    }
    // Runs for new and changed rows alike. The place is cut to its first 35 characters before it
    // is written.
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET Status_Arquivo = :status, Local = :local WHERE Codigo_Comp = :codigo"),
            {{QStringLiteral("status"), pasta.status},
             {QStringLiteral("local"), pasta.local.left(35)},
             {QStringLiteral("codigo"), l.numeroPasta}});
    t.commit();
    return ident;
}

QString ApagaOperacaoArquivo(db::Database& db, int ident, QString (*statusDoCodigo)(const QString&))
{
    db::Transaction t(db);
    // Must be read before the DELETE, as afterwards nothing tells which folder the row belonged
    // to.
    const QVariant pv = db.scalar(QStringLiteral("SELECT NumeroPasta FROM Rirod_Arquivo WHERE Ident_Arq = :i"),
                                  {{QStringLiteral("i"), ident}});
    db.exec(QStringLiteral("DELETE FROM Rirod_Arquivo WHERE Ident_Arq = :i"), {{QStringLiteral("i"), ident}});
    // No such row: the DELETE changed nothing and there is no folder to update.
    if (!pv.isValid()) {
        t.commit();
        return {};
    }
    const QString pasta = pv.toString();
    // With "Inc" on 1 March and "Ret" on 5 March, deleting the "Ret" row leaves "Inc" as the
    // latest, and its code decides the status. On equal dates the higher Ident_Arq wins.
    const QVariant ultima =
        db.scalar(QStringLiteral("SELECT Operacao FROM Rirod_Arquivo WHERE NumeroPasta = :p "
                                 "ORDER BY Data DESC, Ident_Arq DESC LIMIT 1"),
                  {{QStringLiteral("p"), pasta}});
    // The function pointer is called without a check, so the caller must pass a real function.
    const QString status = ultima.isValid() ? statusDoCodigo(ultima.toString()) : QString();
    // An empty status is stored as a NULL of text type, not as an empty text.
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET Status_Arquivo = :status WHERE Codigo_Comp = :codigo"),
            {{QStringLiteral("status"), status.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(status)},
             {QStringLiteral("codigo"), pasta}});
    t.commit();
    return status;
}

// Sets NULL, and leaves the folder's record alone; an unknown ident changes nothing.
void LimpaUnidadeArquivo(db::Database& db, int ident)
{
    db.exec(QStringLiteral("UPDATE Rirod_Arquivo SET Unidade = NULL WHERE Ident_Arq = :i"), {{QStringLiteral("i"), ident}});
}

// Built from the active list, so the code of an inactive lawyer is missing from the map. The map
// sorts by code, not by name.
QMap<QString, QString> NomesAdvogadosArquivo(db::Database& db)
{
    QMap<QString, QString> m;
    for (const auto& [codigo, nome] : AdvogadosAtivosArquivo(db)) m.insert(codigo, nome);
    return m;
}

QList<QPair<QString, QString>> AdvogadosAtivosArquivo(db::Database& db)
{
    return paresArquivo(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

// Lists the units without a status condition, unlike the lawyers.
QList<QPair<QString, QString>> UnidadesArquivo(db::Database& db)
{
    return paresArquivo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
}

} // namespace lavrix::case_utilities
