/*
 * Lists the launch types a bank fee can use, hands out fee numbers, posts fees and reads a day's
 * fees back. GravaTarifa expects the number already in the Tarifa, so it has to be taken with
 * TomaNumeroTarifa first. TarifasDoDia finds posted fees by the same document type, status and
 * midnight date that GravaTarifa writes.
 */
#include "finance_reports/data/tarifasbancarias.h"

#include "core/audit/audit.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

namespace {

// Decodes as Latin-1, so the literals must stay plain ASCII: an accented letter stored as UTF-8
// would come out as two wrong characters.
QString tb(const char* t) { return QString::fromLatin1(t); }

} // namespace

QList<TipoTarifa> TiposTarifa(db::Database& db)
{
    QList<TipoTarifa> l;
    // The % also matches nothing at all, so 'B.' itself passes the LIKE and needs the second
    // condition to drop it.
    db::Query q = db.select(tb("SELECT Codigo, Descricao, Tipo FROM Rirod_Tipolan WHERE Codigo LIKE 'B.%' AND Codigo <> 'B.' "
                               "AND Tipo = 'P' ORDER BY Codigo"));
    while (q.next())
        l.append({q.value(tb("Codigo")).toString().trimmed(), q.value(tb("Descricao")).toString().trimmed(),
                  q.value(tb("Tipo")).toString().trimmed()});
    return l;
}

std::optional<int> TomaNumeroTarifa(db::Database& db)
{
    // Incrementing and reading in one statement keeps two simultaneous callers from getting the
    // same number; MIN(Id) pins the update to one row.
    const QVariant v = db.scalar(tb("UPDATE Rirod_Default_ SET Numdoc = COALESCE(Numdoc, 0) + 1 "
                                    "WHERE Id = (SELECT MIN(Id) FROM Rirod_Default_) RETURNING Numdoc"));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    // A stored 41 becomes 42 and the fee gets 41; a NULL counter becomes 1 and the fee gets 0.
    return v.toInt() - 1;
}

QList<LinhaTarifa> TarifasDoDia(db::Database& db, const QDate& data)
{
    QList<LinhaTarifa> l;
    // The upper bound is the next day's midnight, excluded, so an acceptance at any hour of the
    // day counts.
    db::Query q = db.select(tb("SELECT Tipodoc, Numdoc, Valor, Dt_aceite, Tipolan, Portador FROM Rirod_ContaPR "
                               "WHERE Tipodoc = 'TR.BAN' AND Tipo = 'P' AND Status = 4 AND Dt_aceite >= :d AND Dt_aceite < :f "
                               "ORDER BY Cpr_ident"),
                            {{tb("d"), QDateTime(data, QTime())}, {tb("f"), QDateTime(data.addDays(1), QTime())}});
    while (q.next())
        l.append({q.text(tb("Tipodoc")), q.text(tb("Numdoc")), q.money(tb("Valor")), q.dateTime(tb("Dt_aceite")).date(),
                  q.text(tb("Tipolan")), q.text(tb("Portador"))});
    return l;
}

QString HistoricoTarifa(const Tarifa& t)
{
    return tb("- Tarifa Bancaria gerada e Baixada em ") + t.momento.toString(tb("dd/MM/yyyy hh:mm:ss")) + tb(" por: ") + t.usuario;
}

int GravaTarifa(db::Database& db, const Tarifa& t)
{
    // An invalid QTime with a valid date gives midnight, so the payable falls inside the range
    // TarifasDoDia reads for that day.
    const QDateTime dia(t.data, QTime());
    const QVariant valor = t.valor.toVariant();
    db::Transaction tr(db);
    // The payable goes first because its key links the payment to it through Ident_Cpr. The three
    // values are equal, so nothing stays open.
    const int cpr = payables::InsereCPR(db, {{tb("Tipodoc"), tb("TR.BAN")},
                                             {tb("Numdoc"), t.numero},
                                             {tb("Tipolan"), t.tipoLan},
                                             {tb("Tipo"), t.tipo},
                                             {tb("Baixado"), 1},
                                             {tb("Status"), 4},
                                             {tb("Moeda"), tb("R$")},
                                             {tb("Valor"), valor},
                                             {tb("Valor_Or"), valor},
                                             {tb("Valor_pg"), valor},
                                             {tb("Dt_aceite"), dia},
                                             {tb("Dt_Vencim"), dia},
                                             {tb("Dt_Progr"), dia},
                                             {tb("Dt_baixa"), dia},
                                             {tb("Cliente"), t.fornecedor},
                                             {tb("Centro"), tb("E.ADM")},
                                             {tb("Historico"), HistoricoTarifa(t)}});
    core::GravaSegNaConexao(db, t.usuario, tb("TCpr"), tb("Inserir"), tb("TR.BAN"), t.numero, t.fornecedor, t.valor);
    // The fee is its own origin document: TipodocOr and NumDocOr repeat the payment's type and
    // number.
    payables::InsereBaixa(db, {{tb("Tipodoc"), tb("TR.BAN")},
                               {tb("Numdoc"), t.numero},
                               {tb("TipodocOr"), tb("TR.BAN")},
                               {tb("NumDocOr"), t.numero},
                               {tb("Valor"), valor},
                               {tb("Juros"), 0},
                               {tb("Dt_baixa"), dia},
                               {tb("Portador"), t.conta},
                               {tb("Cliente"), t.fornecedor},
                               {tb("Tipo"), t.tipo},
                               {tb("Centro"), tb("E.ADM")},
                               {tb("Tipolan"), t.tipoLan},
                               {tb("Ident_Cpr"), cpr}});
    core::GravaSegNaConexao(db, t.usuario, tb("TBaixa"), tb("Inserir"), tb("TR.BAN"), t.numero, t.fornecedor, t.valor);
    tr.commit();
    return cpr;
}

bool ContaCadastradaTarifa(db::Database& db, const QString& conta)
{
    // COUNT yields a row even without a match, so an unknown account reads as 0 and gives false.
    return db.scalar(tb("SELECT COUNT(*) FROM Rirod_Banco WHERE Codigo = :c"), {{tb("c"), conta.trimmed()}}).toInt() > 0;
}

} // namespace lavrix::finance_reports
