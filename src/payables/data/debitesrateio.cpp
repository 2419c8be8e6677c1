/*
 * Reads, inserts, changes and deletes the expense tied to an apportionment line, and reads what it
 * takes from its origin. The modo argument picks the side throughout: 1 means a payment and its
 * line, any other value a record and its line. An expense and its link are two rows written by
 * separate statements, and no transaction is opened here, so the caller's transaction is what
 * keeps them together.
 */
#include "payables/data/debitesrateio.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// Shared by both reads, so each must alias the expense table as D and select every column that
// debiteDaConsulta fetches by name.
const QString kColunasDebiteRateio = QStringLiteral(
    "D.Numero, D.Advogado, D.Cliente, D.TipoDeb, D.Setor, D.Unidade, D.Pasta, D.Hist, D.Status, D.ValorT, "
    "D.ValorUnitarioCliente");

std::optional<DebiteRateio> debiteDaConsulta(db::Query& q)
{
    // Takes the first row only; no row means no expense, which differs from an expense with empty
    // fields.
    if (!q.next()) return std::nullopt;
    DebiteRateio d;
    d.numero = q.toInt(s("Numero"));
    d.advogado = q.text(s("Advogado"));
    d.cliente = q.text(s("Cliente"));
    d.tipoDeb = q.text(s("TipoDeb"));
    d.setor = q.text(s("Setor"));
    d.unidade = q.text(s("Unidade"));
    d.pasta = q.text(s("Pasta"));
    d.hist = q.text(s("Hist"));
    d.status = q.toInt(s("Status"));
    d.valorT = q.money(s("ValorT"));
    d.valorUnitarioCliente = q.money(s("ValorUnitarioCliente"));
    return d;
}

QVariant textoOuNuloDebite(const QString& t)
{
    // An invalid QVariant is bound as SQL NULL, so an empty text is stored as null.
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

std::optional<DebiteRateio> LeDebiteLinha(db::Database& db, int modo, int linha)
{
    // The column name cannot be bound, so it is chosen from two fixed names, while the line's key
    // is a parameter. If several expenses were linked to the line, the lowest Numero would be
    // returned.
    db::Query q = db.select(s("SELECT %1 FROM Rirod_Debite D JOIN Rirod_Debite_Assoc A ON A.Cod_Debite = D.Numero "
                              "WHERE A.%2 = :l ORDER BY D.Numero")
                                .arg(kColunasDebiteRateio, modo == 1 ? s("Ident_Rat_Bx") : s("Ident_Rat_Cpr")),
                            {{s("l"), linha}});
    return debiteDaConsulta(q);
}

std::optional<DebiteRateio> LeDebiteRateio(db::Database& db, int numero, bool trava)
{
    QString sql = s("SELECT %1 FROM Rirod_Debite D WHERE D.Numero = :n").arg(kColunasDebiteRateio);
    // The lock lasts until the caller's transaction ends, so the row cannot change between this
    // read and the update that follows. On another engine the flag has no effect.
    if (trava && db.engine() == db::Engine::PostgreSQL) sql += s(" FOR UPDATE");
    db::Query q = db.select(sql, {{s("n"), numero}});
    return debiteDaConsulta(q);
}

int InsereDebiteRateio(db::Database& db, const NovoDebiteRateio& d, int modo, int origem, int linha)
{
    // RETURNING yields the new key in the same statement, so no second query has to find it.
    // Quantity is fixed at 1, which is why one parameter fills both the unit and the total value
    // on each side: a client value of 80 goes to ValorT and ValorUnitarioCliente alike.
    const int numero =
        db.scalar(s("INSERT INTO Rirod_Debite (Advogado, Cliente, Data, Tipo, Status, Hist, ValorT, Usuario, DebPago, "
                    "TipoDeb, Setor, Pasta, Unidade, Valor_Adv, Quantidade, ValorUnitario_Adv, ValorUnitarioCliente, "
                    "Revisado_DB, Deb_Externo, moeda, dt_inserido, mobile) "
                    "VALUES (:adv, :cli, :data, 'D', :status, :hist, :valorT, :usuario, 'S', :tipoDeb, :setor, :pasta, "
                    ":unidade, :valorAdv, 1, :valorAdv, :valorT, 0, 0, :moeda, :agora, 0) RETURNING Numero"),
                  {{s("adv"), d.advogado},
                   {s("cli"), d.cliente},
                   {s("data"), d.data},
                   {s("status"), d.status},
                   {s("hist"), d.hist},
                   {s("valorT"), d.valorCliente.toVariant()},
                   {s("usuario"), d.usuario},
                   {s("tipoDeb"), d.tipoDeb},
                   {s("setor"), d.setor},
                   {s("pasta"), d.pasta},
                   {s("unidade"), d.unidade},
                   {s("valorAdv"), d.valorAdv.toVariant()},
                   {s("moeda"), d.moeda},
                   {s("agora"), d.agora}})
            .toInt();
    const bool baixa = modo == 1;
    db.exec(s("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident, Ident_Rat_Cpr, Baixa_Ident, Ident_Rat_Bx) "
              "VALUES (:n, :cpr, :ratCpr, :bx, :ratBx)"),
            {{s("n"), numero},
             {s("cpr"), baixa ? QVariant() : QVariant(origem)},
             {s("ratCpr"), baixa ? QVariant() : QVariant(linha)},
             {s("bx"), baixa ? QVariant(origem) : QVariant()},
             {s("ratBx"), baixa ? QVariant(linha) : QVariant()}});
    return numero;
}

void AtualizaDebiteRateio(db::Database& db, const DebiteRateio& d)
{
    // Writes every column of the structure, changed or not, so the caller must pass a complete
    // expense, normally one read before. The link is not touched, and a Numero that does not exist
    // updates nothing.
    db.exec(s("UPDATE Rirod_Debite SET Advogado = :adv, Cliente = :cli, TipoDeb = :tipoDeb, Setor = :setor, "
              "Unidade = :unidade, Pasta = :pasta, Hist = :hist, Status = :status, ValorT = :valorT, "
              "ValorUnitarioCliente = :unit WHERE Numero = :n"),
            {{s("adv"), d.advogado},
             {s("cli"), d.cliente},
             {s("tipoDeb"), d.tipoDeb},
             {s("setor"), d.setor},
             {s("unidade"), textoOuNuloDebite(d.unidade)},
             {s("pasta"), d.pasta},
             {s("hist"), d.hist},
             {s("status"), d.status},
             {s("valorT"), d.valorT.toVariant()},
             {s("unit"), d.valorUnitarioCliente.toVariant()},
             {s("n"), d.numero}});
}

void ApagaDebiteRateio(db::Database& db, int numero)
{
    // The link goes first, so at no point does a link row name an expense already deleted.
    db.exec(s("DELETE FROM Rirod_Debite_Assoc WHERE Cod_Debite = :n"), {{s("n"), numero}});
    db.exec(s("DELETE FROM Rirod_Debite WHERE Numero = :n"), {{s("n"), numero}});
}

QString ClienteDaPasta(db::Database& db, const QString& codigoComp)
{
    // A folder that is not found gives an empty text, the same as a folder with no client.
    return db.scalar(s("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), codigoComp}}).toString();
}

QDateTime DataDebiteOrigem(db::Database& db, int modo, int origem)
{
    // An origin that is not found gives an invalid QDateTime, so the caller must check the date
    // before using it.
    return db
        .scalar(modo == 1 ? s("SELECT Dt_baixa FROM Rirod_ContPrBx WHERE B_Ident = :k")
                          : s("SELECT Dt_Digit FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                {{s("k"), origem}})
        .toDateTime();
}

// The LEFT JOIN lets a payment without a record through, and the CASE then picks whose entry type
// is used. The test is on the record's existence, not on its entry type: a record with an empty
// Tipolan does not fall back to the payment's.
std::optional<Currency> PercEncargosOrigem(db::Database& db, int modo, int origem)
{
    // A payment takes its record's entry type; one without a record, its own.
    db::Query q = db.select(
        modo == 1 ? s("SELECT T.Perc_Encargos FROM Rirod_ContPrBx B "
                      "LEFT JOIN Rirod_ContaPR C ON C.Cpr_ident = B.Ident_Cpr "
                      "JOIN Rirod_Tipolan T ON T.Codigo = CASE WHEN C.Cpr_ident IS NOT NULL THEN C.Tipolan ELSE B.Tipolan END "
                      "WHERE B.B_Ident = :k")
                  : s("SELECT T.Perc_Encargos FROM Rirod_ContaPR C JOIN Rirod_Tipolan T ON T.Codigo = C.Tipolan "
                      "WHERE C.Cpr_ident = :k"),
        {{s("k"), origem}});
    // The join to the entry types is an inner one, so an unknown code yields no row and nullopt,
    // which the caller can tell apart from a surcharge of zero.
    if (!q.next()) return std::nullopt;
    return q.money(s("Perc_Encargos"));
}

QList<ItemLista> TiposDebiteRateio(db::Database& db)
{
    QList<ItemLista> lista;
    // Codes ending in a dot are left out: they are the group levels, and an expense takes a leaf
    // type.
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_TipoDebite WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    while (q.next()) lista << ItemLista{q.text(s("Codigo")), q.text(s("Descricao")), true};
    return lista;
}

QList<ItemLista> AdvogadosRateio(db::Database& db)
{
    QList<ItemLista> lista;
    db::Query q = db.select(s("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"));
    while (q.next()) lista << ItemLista{q.text(s("Codigo")), q.text(s("Nome")), true};
    return lista;
}

} // namespace lavrix::payables
