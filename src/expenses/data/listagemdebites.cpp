/*
 * Builds the expense listing as SQL text plus bound values and leaves running it to the caller.
 * MontaListagemDebites starts from the paid mark and the exclusion of status 3, then narrows one
 * condition with each filter that is filled in, so an empty filter has no effect. The small
 * lookups below it run at once, through one shared reader that expects a code and a caption in
 * that order.
 */
#include "expenses/data/listagemdebites.h"

#include "core/routines/datas.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// A typed prefix: bound, its wildcards kept.
db::SqlCondition prefixoDigitado(const QString& expressao, const QString& texto)
{
    return db::SqlCondition(expressao + s(" LIKE ?"), {texto + QLatin1Char('%')});
}

// Any time typed with the date is dropped, and text that can't be read as a date gives a null
// QDate, which the end of the range tests with isValid().
QDate dataDigitadaListagem(const QString& texto)
{
    const auto dt = core::TextoParaDataHora(texto);
    return dt ? dt->date() : QDate();
}

// The column name goes into the SQL as text, since a bound value can't name a column; it therefore
// comes from these fixed strings and not from input. A value outside the enumerators sorts by
// client.
const char* colunaOrdemListagem(OrdemListagemDebites ordem)
{
    switch (ordem) {
    case OrdemListagemDebites::Numero: return "d.Numero";
    case OrdemListagemDebites::Advogado: return "d.Advogado";
    case OrdemListagemDebites::Cliente: return "d.Cliente";
    case OrdemListagemDebites::Data: return "d.Data";
    }
    return "d.Cliente";
}

} // namespace

ConsultaDebites MontaListagemDebites(const FiltroPagamentoDebites& f)
{
    db::SqlCondition c = f.glosa ? db::SqlCondition(s("d.DebPago = ?"), {s("S")})
                                 : db::SqlCondition(s("d.DebPago <> ?"), {s("S")});
    c &= db::SqlCondition(s("d.Status <> ?"), {3});
    // The number is cast to text so that LIKE can match its beginning: typing 12 finds 12, 120 and
    // 1234.
    if (!f.numero.isEmpty()) c &= prefixoDigitado(s("CAST(d.Numero AS TEXT)"), f.numero);
    if (!f.advogado.isEmpty()) c &= db::SqlCondition::startsWith(s("d.Advogado"), f.advogado);
    if (!f.cliente.isEmpty()) c &= prefixoDigitado(s("d.Cliente"), f.cliente);
    if (!f.setor.isEmpty()) c &= prefixoDigitado(s("d.Setor"), f.setor);
    if (!f.tipoDeb.isEmpty()) c &= db::SqlCondition::startsWith(s("d.TipoDeb"), f.tipoDeb);
    if (!f.tipoDebDiferente.isEmpty()) c &= db::SqlCondition::startsWith(s("d.TipoDeb"), f.tipoDebDiferente).negated();
    if (!f.moeda.isEmpty()) c &= db::SqlCondition::equals(s("d.moeda"), f.moeda);
    if (!f.advServ.isEmpty()) c &= db::SqlCondition::equals(s("d.AdvServ"), f.advServ);
    // The start decides whether dates filter at all: when it is blank, an end date typed alone is
    // ignored.
    if (f.usarDatas && !f.inicio.trimmed().isEmpty()) {
        // Whole days: an expense of the last day at any hour is listed.
        const QDate fim = dataDigitadaListagem(f.fim);
        // The upper limit is midnight of the day after the end: for an end of 31 March it is 1
        // April 00:00, so an expense of 31 March 23:59 is inside. An end that is not a valid date
        // passes a null QVariant instead of a limit.
        c &= db::SqlCondition::halfOpen(s("d.Data"), QDateTime(dataDigitadaListagem(f.inicio), QTime(0, 0)),
                                        fim.isValid() ? QVariant(QDateTime(fim.addDays(1), QTime(0, 0))) : QVariant());
    }
    // Both alternatives are joined by || before &= adds them, so the OR stays within the unit
    // filter and does not loosen the others.
    if (!f.unidade.isEmpty())
        c &= db::SqlCondition::startsWith(s("d.Unidade"), f.unidade) ||
             db::SqlCondition(s("d.Unidade IS NULL OR d.Unidade = ''"));
    // Tested for being set, not for its value. It adds to the exclusion of status 3 above, so
    // choosing 3 lists nothing.
    if (f.status) c &= db::SqlCondition::equals(s("d.Status"), *f.status);

    ConsultaDebites q;
    // The names come from scalar subqueries rather than joins, so a missing client, type or lawyer
    // leaves a null name and the expense stays listed once. MIN keeps the sector subquery to one
    // row when a code is repeated. The final d.Numero fixes the order among equal sort values.
    q.sql = s("SELECT d.Numero, d.Advogado, d.Cliente, d.Data, d.Setor, d.DebPago, d.Tipo, d.Obs, d.Status, d.Fatura, "
              "d.Hist, d.Valor_Adv, d.ValorT, d.Usuario, d.Depende, d.TipoDeb, d.Unidade, d.moeda, d.AdvServ, "
              "(SELECT c.Nome FROM Rirod_CliFor c WHERE c.Codigo = d.Cliente) AS NomeCliente, "
              "(SELECT t.Descricao FROM Rirod_TipoDebite t WHERE t.Codigo = d.TipoDeb) AS DescricaoTipo, "
              "(SELECT a.Nome FROM Rirod_Advogado a WHERE a.Codigo = d.Advogado) AS NomeAdvogado, "
              "(SELECT MIN(st.Descricao) FROM Rirod_Setor st WHERE st.Codigo = d.Setor) AS NomeSetor, "
              "(SELECT sv.Nome FROM Rirod_Advogado sv WHERE sv.Codigo = d.AdvServ) AS NomeAdvServ "
              "FROM Rirod_Debite d WHERE ") +
            c.text(s("f")) + s(" ORDER BY ") + QLatin1String(colunaOrdemListagem(f.ordem)) + s(", d.Numero");
    // The prefix must be the one given to c.text() above, as it ties the values to their
    // placeholders.
    q.params = c.params(s("f"));
    return q;
}

namespace {

QList<ItemListaDebites> itensListaDebites(db::Database& db, const QString& sql)
{
    QList<ItemListaDebites> r;
    db::Query q = db.select(sql);
    while (q.next()) r << ItemListaDebites{q.value(0).toString(), q.value(1).toString()};
    return r;
}

} // namespace

QList<ItemListaDebites> AdvogadosAtivosDebites(db::Database& db)
{
    return itensListaDebites(db, s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

QList<ItemListaDebites> TiposDebitePagamento(db::Database& db)
{
    return itensListaDebites(db, s("SELECT Codigo, Descricao FROM Rirod_TipoDebite ORDER BY Codigo"));
}

// Grouping gives one entry per code even when it is stored more than once, with the first caption
// in text order.
QList<ItemListaDebites> UnidadesDebitePagamento(db::Database& db)
{
    return itensListaDebites(db, s("SELECT Codigo, MIN(Descricao) FROM Rirod_Unidade GROUP BY Codigo ORDER BY Codigo"));
}

// The symbol is selected twice because the shared reader takes column 0 as code and column 1 as
// caption.
QList<ItemListaDebites> MoedasDebitePagamento(db::Database& db)
{
    return itensListaDebites(db, s("SELECT DISTINCT Simbolo, Simbolo FROM Rirod_Moeda WHERE Simbolo IS NOT NULL AND "
                                   "Simbolo <> '' ORDER BY Simbolo"));
}

void LimpaUnidadeDebite(db::Database& db, int numero)
{
    db.exec(s("UPDATE Rirod_Debite SET Unidade = NULL WHERE Numero = :n"), {{s("n"), numero}});
}

} // namespace lavrix::expenses
