/*
 * Gathers the extra data printed on time-sheet invoices, one or two SELECTs per function on the
 * caller's connection. The functions keep no state and can be called in any order. Where nothing
 * is found they answer with nullopt, false, or an empty text or collection, so a layout can leave
 * that part out.
 */
#include "billing/data/layoutfaturafichadados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

bool ClienteComFranquia(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Cliente = :c AND Limite_Ft = 8"), {{s("c"), cliente}})
               .toInt() > 0;
}

// The franchise window must contain the whole invoice period, not just touch it. For a March
// invoice, a contract row that now covers April to June does not match, and the history row for
// January to March is used instead.
std::optional<FranquiaFatura> LeFranquiaFatura(db::Database& db, const QString& contrato, bool usarDatas,
                                               const QDate& inicio, const QDate& fim)
{
    QString sql = s("SELECT Horas_Franquia_Periodo, HorasLancadas FROM Rirod_Contratos WHERE Numero = :n AND Limite_Ft = 8");
    db::Params p{{s("n"), contrato}};
    if (usarDatas) {
        sql += s(" AND Dt_FranquiaIni <= :i AND Dt_FranquiaFim >= :f");
        p.insert(s("i"), inicio);
        p.insert(s("f"), fim);
    }
    db::Query q = db.select(sql, p);
    if (q.next()) return FranquiaFatura{q.toDouble(s("Horas_Franquia_Periodo")), q.toDouble(s("HorasLancadas"))};
    // Without dates there is no period to search the history by, so the contract's own row is the
    // only source.
    if (!usarDatas) return std::nullopt;
    // The parameters are reused as they are: this point is reached only with usarDatas, so :i and
    // :f were already added. If several windows hold the period, the one that starts last wins.
    db::Query h = db.select(s("SELECT Horas_Franquia_Periodo, Horas_Lancadas FROM Rirod_Hist_Franquia "
                              "WHERE Num_Contrato = :n AND Data_Ini <= :i AND Data_Fim >= :f ORDER BY Data_Ini DESC"),
                            p);
    if (h.next()) return FranquiaFatura{h.toDouble(s("Horas_Franquia_Periodo")), h.toDouble(s("Horas_Lancadas"))};
    return std::nullopt;
}

// A lawyer that is not found gets no entry, so QHash::value returns the same empty text for it as
// for a lawyer whose group is blank.
QHash<QString, QString> GruposDosAdvogados(db::Database& db, const QStringList& advogados)
{
    QHash<QString, QString> grupos;
    if (advogados.isEmpty()) return grupos;
    QVariantList codigos;
    for (const QString& a : advogados) codigos << a;
    const db::SqlCondition cond = db::SqlCondition::in(s("Codigo"), codigos);
    db::Query q = db.select(s("SELECT Codigo, GrupoAdv FROM Rirod_Advogado WHERE ") + cond.text(), cond.params());
    while (q.next()) grupos.insert(q.text(s("Codigo")), q.text(s("GrupoAdv")).trimmed());
    return grupos;
}

QString LinhaBancoCapa(db::Database& db)
{
    // The inner join yields no row when the settings name no existing bank, which gives the empty
    // result.
    db::Query q = db.select(s("SELECT b.Descricao, b.Agencia, b.Conta FROM Rirod_Default_ d JOIN rirod_banco b ON b.Codigo = d.Banco"));
    if (!q.next()) return {};
    return s("BANCO ") + q.text(s("Descricao")) + s(" - AG. ") + q.text(s("Agencia")) + s(" - C/C ") + q.text(s("Conta"));
}

std::optional<QString> NomeClienteCapa(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT Razao, Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}});
    if (!q.next()) return std::nullopt;
    // Trimming comes before the test so that a company name of blanks also falls back to Nome.
    const QString razao = q.text(s("Razao")).trimmed();
    return razao.isEmpty() ? q.text(s("Nome")) : razao;
}

std::optional<ClienteLayoutFatura> LeClienteLayoutFatura(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT Razao, Nome, OBSFatura, pessoa_fisica FROM Rirod_CliFor WHERE Codigo = :c"),
                            {{s("c"), cliente}});
    if (!q.next()) return std::nullopt;
    return ClienteLayoutFatura{q.text(s("Razao")), q.text(s("Nome")), q.text(s("OBSFatura")), q.toInt(s("pessoa_fisica")) != 0};
}

std::optional<QDate> VencimentoFaturaEmitida(db::Database& db, const QString& numero, const QString& tipoDoc,
                                             const QString& cliente)
{
    db::SqlCondition w = db::SqlCondition::equals(s("Numdoc"), numero.trimmed()) && db::SqlCondition(s("Tipo = 'R' AND Status <> 5"));
    // A blank type or an empty client adds no condition and so widens the search rather than
    // matching blank columns.
    if (!tipoDoc.trimmed().isEmpty()) w &= db::SqlCondition::equals(s("Tipodoc"), tipoDoc.trimmed());
    if (!cliente.isEmpty()) w &= db::SqlCondition::equals(s("Cliente"), cliente);
    db::Query q = db.select(s("SELECT MIN(Dt_Vencim) AS Vencimento FROM Rirod_ContaPR WHERE ") + w.text(), w.params());
    // MIN without GROUP BY returns one row even when no receivable matches, holding NULL, so
    // next() alone cannot tell that there is no due date.
    if (!q.next() || q.isNull(s("Vencimento"))) return std::nullopt;
    const QDate d = q.date(s("Vencimento"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::vector<DespesaCapa> DespesasCapa(db::Database& db, const QString& cliente)
{
    // Grouping is by description, so two accounts of the client with the same description come out
    // as one line: 100.00 and 50.00 print as 150.00. The join keeps only expenses whose account
    // exists for that same client.
    db::Query q = db.select(s("SELECT p.Descricao AS Conta, SUM(d.ValorT) AS Total FROM Rirod_Debite d "
                              "JOIN Rirod_ProjetoConta p ON p.Cliente = d.Cliente AND p.Codigo = d.PRConta "
                              "WHERE d.Cliente = :c AND d.Status = 0 AND d.DebPago = 'S' "
                              "GROUP BY p.Descricao ORDER BY p.Descricao"),
                            {{s("c"), cliente}});
    std::vector<DespesaCapa> linhas;
    while (q.next()) linhas.push_back({q.text(s("Conta")), q.money(s("Total"))});
    return linhas;
}

} // namespace lavrix::billing
