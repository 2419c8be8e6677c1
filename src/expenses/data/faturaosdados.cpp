/*
 * Lists service orders that can still be invoiced, marks them as invoiced and links them to the
 * receivable. One test, kOrdemFaturavelOS, decides what is billable in the lists and totals, and
 * MarcaOrdemFaturadaOS repeats it at the moment of writing. condicaoOrdensOS and periodoFaturaOS
 * turn the screen's filter into conditions over the aliases A (order) and P (folder), and
 * leOrdensOS reads the orders both for the open list and for an existing invoice. No function here
 * opens a transaction, so grouping the mark and the link is up to the caller.
 */
#include "expenses/data/faturaosdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The billable test over the agenda row aliased A.
const char* const kOrdemFaturavelOS = "A.Ag_EOS = 1 AND A.Status = 1 AND (A.Fatura IS NULL OR A.Fatura = '') "
                                      "AND A.Ag_StatusExecucao IS NOT NULL AND A.Ag_StatusExecucao <> 'Glosado'";

db::SqlCondition periodoFaturaOS(const FiltroFaturaOS& f)
{
    // An empty condition adds nothing to the statement, so orders of any closing date pass.
    if (!f.usarDatas) return {};
    // The end is the start of the day after fim: with the 31st chosen, an order closed at 17:00
    // that day is still inside.
    return db::SqlCondition::halfOpen(s("A.Data_Fech"), f.inicio.isValid() ? QVariant(f.inicio.startOfDay()) : QVariant(),
                                      f.fim.isValid() ? QVariant(f.fim.addDays(1).startOfDay()) : QVariant());
}

// Empty fields of the filter add no condition. The text names A and P, so a statement that uses it
// must join the folders as P, as the list and the sector totals do.
db::SqlCondition condicaoOrdensOS(const FiltroFaturaOS& f)
{
    db::SqlCondition c;
    if (!f.correspondente.isEmpty()) c &= db::SqlCondition::equals(s("A.Advogado"), f.correspondente);
    c &= periodoFaturaOS(f);
    if (!f.pasta.isEmpty()) c &= db::SqlCondition::equals(s("A.Pasta"), f.pasta);
    // A test on the folder also removes orders without one, although the folders are left-joined,
    // because their P columns are null.
    if (!f.conta.isEmpty()) c &= db::SqlCondition::equals(s("P.PRConta"), f.conta);
    if (!f.providencia.isEmpty()) c &= db::SqlCondition::equals(s("A.CodMov"), f.providencia);
    if (!f.unidade.isEmpty())
        c &= db::SqlCondition::startsWith(s("P.Unidade"), f.unidade) ||
             db::SqlCondition(s("(A.Unidade IS NULL OR A.Unidade = '')"));
    if (!f.setor.isEmpty()) c &= db::SqlCondition::equals(s("A.AG_Setor"), f.setor);
    // An empty restriction means no restriction, not an empty result.
    if (!f.restritas.isEmpty()) {
        QVariantList v;
        for (int i : f.restritas) v << i;
        c &= db::SqlCondition::in(s("A.Ident"), v);
    }
    return c;
}

QString ordemSqlFaturaOS(const FiltroFaturaOS& f)
{
    // Grouping by folder overrides the chosen order. Each clause ends in A.Ident so that ties come
    // out the same way every time, and starts with a blank because it is appended straight to the
    // condition.
    if (f.agrupadaPorPasta) return s(" ORDER BY A.Pasta, A.Ident");
    switch (f.ordem) {
    case OrdemListaOS::DataInsercao: return s(" ORDER BY A.Advogado, A.Data, A.Ident");
    case OrdemListaOS::DataCumprimento: return s(" ORDER BY A.Advogado, A.Data_Prazo, A.Ident");
    case OrdemListaOS::Pasta: return s(" ORDER BY A.Advogado, A.Pasta, A.Ident");
    // Leaves the switch for the return below, which orders by lawyer and order number.
    case OrdemListaOS::Numero: break;
    }
    return s(" ORDER BY A.Advogado, A.Ident");
}

} // namespace

std::vector<CorrespondenteOS> ListaCorrespondentesOS(db::Database& db, bool apenasCorrespondentes, bool comValores)
{
    // The two flags add up: with both on, only active correspondents that have at least one
    // billable order remain.
    QString sql = s("SELECT L.Codigo, L.Nome, L.Razao FROM Rirod_Advogado L WHERE fold(L.Status) = fold('Ativo')");
    if (apenasCorrespondentes) sql += s(" AND L.Correspondente = 1");
    // EXISTS keeps one row per lawyer however many orders match. The subquery must call the table
    // A, since the shared test is written for that alias.
    if (comValores)
        sql += s(" AND EXISTS (SELECT 1 FROM Rirod_Agenda_table A WHERE A.Advogado = L.Codigo AND ") +
               QLatin1String(kOrdemFaturavelOS) + s(")");
    sql += s(" ORDER BY L.Nome, L.Codigo");
    std::vector<CorrespondenteOS> r;
    db::Query q = db.select(sql);
    while (q.next()) r.push_back({q.text("Codigo"), q.text("Nome"), q.text("Razao")});
    return r;
}

QStringList ClientesInativosOS(db::Database& db, const FiltroFaturaOS& f)
{
    // Only the correspondent, period and folder of the filter are applied here; its other fields
    // do not narrow the warning list.
    db::SqlCondition c;
    if (!f.correspondente.isEmpty()) c &= db::SqlCondition::equals(s("A.Advogado"), f.correspondente);
    c &= periodoFaturaOS(f);
    if (!f.pasta.isEmpty()) c &= db::SqlCondition::equals(s("A.Pasta"), f.pasta);
    // DISTINCT collapses a client's many orders into one row. The code is selected along with the
    // name, so two clients of the same name give two entries. A client with a null or blank status
    // is not treated as inactive.
    const QString sql =
        s("SELECT DISTINCT C.Codigo, C.Nome FROM Rirod_CliFor C JOIN Rirod_Pastas P ON P.Cliente = C.Codigo "
          "JOIN Rirod_Agenda_table A ON A.Pasta = P.Codigo_Comp WHERE ") +
        QLatin1String(kOrdemFaturavelOS) +
        s(" AND C.Status IS NOT NULL AND fold(C.Status) <> fold('') AND fold(C.Status) <> fold('ATIVO')") +
        c.andClause() + s(" ORDER BY C.Nome, C.Codigo");
    QStringList r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) r << q.text("Nome");
    return r;
}

namespace {

// The orders' select with the list's joins; the lawsuit row of the order's
// movement, when asked, wins over the folder wherever it has a value.
std::vector<OrdemListadaOS> leOrdensOS(db::Database& db, bool doProcesso, const QString& onde, const db::Params& params)
{
    // For D_UF and UF it gives "COALESCE(NULLIF(D.D_UF, ''), P.UF)" when the lawsuit is asked for,
    // and "P.UF" otherwise. NULLIF makes an empty text in the lawsuit fall back to the folder just
    // as a null does.
    const auto campo = [doProcesso](const char* processo, const char* pasta) {
        return doProcesso ? s("COALESCE(NULLIF(D.%1, ''), P.%2)").arg(QLatin1String(processo), QLatin1String(pasta))
                          : s("P.%1").arg(QLatin1String(pasta));
    };
    // Names come from subselects with MIN and not from joins, so a code that occurs twice in a
    // lookup table cannot duplicate an order. The join with Rirod_CodMov is an inner one: an order
    // whose movement code is unknown does not appear. The alias D exists only with the doProcesso
    // joins, so those joins and campo have to change together. The argument onde carries the
    // condition and the ORDER BY.
    const QString sql =
        s("SELECT A.Ident, A.Pasta, A.Advogado, A.CodMov, A.Data, A.Data_Prazo, A.Data_Fech, A.Data_cumprimento, "
          "A.valor_agenda, A.AG_Setor, A.Unidade, A.Obs, M.Descricao AS TipoServico, P.Cliente, P.OutraParte, ") +
        campo("D_NumPrc", "NumPrc1") + s(" AS NumPrc1, ") + campo("D_Comarca", "Comarca") + s(" AS Comarca, ") +
        campo("D_UF", "UF") + s(" AS UF, P.PRConta, P.Unidade AS UnidadePasta, "
          "(SELECT MIN(L.Razao) FROM Rirod_Advogado L WHERE L.Codigo = A.Advogado) AS Razao, "
          "(SELECT MIN(L.Nome) FROM Rirod_Advogado L WHERE L.Codigo = A.Advogado_or) AS Solicitante, "
          "(SELECT MIN(T.Descricao) FROM Rirod_Tribunais T WHERE T.Codigo = ") + campo("D_Tribunal", "Tribunal") +
        s(") AS NomeTribunal, (SELECT MIN(V.Descricao) FROM Rirod_Varas V WHERE V.Codigo = ") + campo("D_Vara", "Varas") +
        s(") AS NomeVara, (SELECT MIN(I.Descicao) FROM Rirod_Instancia I WHERE I.Codigo = ") +
        campo("D_Codigo_Inst", "Instancia") +
        s(") AS NomeInstancia, "
          "(SELECT MIN(U.Descricao) FROM Rirod_Unidade U WHERE U.Codigo = P.Unidade) AS NomeUnidade, "
          "(SELECT MIN(S.Descricao) FROM Rirod_Setor S WHERE S.Codigo = A.AG_Setor) AS NomeSetor, "
          "(SELECT MIN(J.Descricao) FROM Rirod_ProjetoConta J WHERE J.Codigo = P.PRConta AND J.Cliente = P.Cliente) AS NomeConta "
          "FROM Rirod_Agenda_table A JOIN Rirod_CodMov M ON M.Codigo = A.CodMov "
          "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta ") +
        (doProcesso ? s("LEFT JOIN Rirod_ProcMov PM ON PM.Ident = A.Mov "
                        "LEFT JOIN Rirod_Distribuicao D ON D.D_Codigo = PM.M_Distribuicao ")
                    : QString()) +
        s("WHERE ") + onde;
    std::vector<OrdemListadaOS> r;
    db::Query q = db.select(sql, params);
    while (q.next()) {
        // Fields are read by name. The folder's unit has the alias UnidadePasta because the
        // order's own Unidade is in the same row.
        OrdemListadaOS o;
        o.ident = q.toInt("Ident");
        o.pasta = q.text("Pasta");
        o.advogado = q.text("Advogado");
        o.razao = q.text("Razao");
        o.solicitante = q.text("Solicitante");
        o.codMov = q.text("CodMov");
        o.tipoServico = q.text("TipoServico");
        o.setor = q.text("AG_Setor");
        o.unidade = q.text("Unidade");
        o.obs = q.text("Obs");
        o.data = q.dateTime("Data");
        o.dataPrazo = q.dateTime("Data_Prazo");
        o.dataFech = q.dateTime("Data_Fech");
        o.dataCumprimento = q.dateTime("Data_cumprimento");
        o.valor = q.money("valor_agenda");
        o.cliente = q.text("Cliente");
        o.outraParte = q.text("OutraParte");
        o.numProcesso = q.text("NumPrc1");
        o.comarca = q.text("Comarca");
        o.uf = q.text("UF");
        o.conta = q.text("PRConta");
        o.nomeConta = q.text("NomeConta");
        o.nomeSetor = q.text("NomeSetor");
        o.nomeUnidade = q.text("NomeUnidade");
        o.unidadePasta = q.text("UnidadePasta");
        o.tribunal = q.text("NomeTribunal");
        o.vara = q.text("NomeVara");
        o.instancia = q.text("NomeInstancia");
        r.push_back(o);
    }
    return r;
}

} // namespace

std::vector<OrdemListadaOS> ListaOrdensOS(db::Database& db, const FiltroFaturaOS& f)
{
    const db::SqlCondition c = condicaoOrdensOS(f);
    // The parameters come from the same condition object as the text; the billable test and the
    // order clause bind none.
    return leOrdensOS(db, false, QLatin1String(kOrdemFaturavelOS) + c.andClause() + ordemSqlFaturaOS(f), c.params());
}

std::vector<OrdemListadaOS> OrdensDaFaturaOS(db::Database& db, const QString& numero)
{
    // The billable test cannot serve here, since it demands an empty Fatura and would exclude the
    // very orders of the invoice. The lawsuit's data is asked for, unlike in the open list.
    return leOrdensOS(db, true, s("A.Ag_EOS = 1 AND A.Status = 1 AND A.Fatura = :fatura ORDER BY A.Advogado, A.Ident"),
                      {{s("fatura"), numero}});
}

std::vector<TotalSetorOS> TotaisSetorOS(db::Database& db, const FiltroFaturaOS& f)
{
    const db::SqlCondition c = condicaoOrdensOS(f);
    // Uses the list's condition and its joins, so the totals cover the same orders as
    // ListaOrdensOS. The join with Rirod_CodMov supplies no column but drops the same orders as
    // there. An order without a value counts as zero: 100, null and 50 add up to 150.
    const QString sql = s("SELECT A.AG_Setor, SUM(COALESCE(A.valor_agenda, 0)) AS Total FROM Rirod_Agenda_table A "
                          "JOIN Rirod_CodMov M ON M.Codigo = A.CodMov LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta WHERE ") +
                        QLatin1String(kOrdemFaturavelOS) + c.andClause() + s(" GROUP BY A.AG_Setor ORDER BY A.AG_Setor");
    std::vector<TotalSetorOS> r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) r.push_back({q.text("AG_Setor"), q.money("Total")});
    return r;
}

bool MarcaOrdemFaturadaOS(db::Database& db, int ident, const QString& fatura, const Currency& valorFaturado)
{
    // The billable conditions are tested again inside the UPDATE, so an order invoiced or rejected
    // since it was listed is left alone. Exactly one changed row means success: once a number is
    // stored, a second call for the same order finds Fatura filled, changes no row and returns
    // false. The caller has to check the result before it relies on the mark.
    return db.exec(s("UPDATE Rirod_Agenda_table SET Ag_StatusExecucao = 'Faturada', Fatura = :f, valor_faturado = :v "
                     "WHERE Ident = :i AND Ag_EOS = 1 AND Status = 1 AND (Fatura IS NULL OR Fatura = '') "
                     "AND Ag_StatusExecucao IS NOT NULL AND Ag_StatusExecucao <> 'Glosado'"),
                   {{s("f"), fatura}, {s("v"), valorFaturado.toVariant()}, {s("i"), ident}}) == 1;
}

void InsereVinculoFaturaOS(db::Database& db, int cpr, int ordem, const QString& usuario, const QDateTime& agora)
{
    // A link row for a service order fills Num_OS and leaves the expense, time sheet and folder
    // columns null. The cancellation columns start null too, with the status 'Ativo'.
    db.exec(s("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Num_FichaT, Num_Pasta, Status_Fatura, Usuario, "
              "Data, Usuario_Cancelamento, Data_Cancelamento, Num_OS) VALUES (:c, NULL, NULL, NULL, 'Ativo', :u, :d, NULL, NULL, :o)"),
            {{s("c"), cpr}, {s("u"), usuario}, {s("d"), agora}, {s("o"), ordem}});
}

bool CprTemVinculoOS(db::Database& db, int cpr)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :c"), {{s("c"), cpr}}).toInt() > 0;
}

QList<QPair<int, QString>> FaturasDasOrdensOS(db::Database& db, const QList<int>& idents)
{
    QVariantList v;
    for (int i : idents) v << i;
    const db::SqlCondition c = db::SqlCondition::in(s("Ident"), v);
    QList<QPair<int, QString>> r;
    // Rows come by Ident, not in the order of the list passed in, and a number without an order
    // has no pair. Match the results by the first member of the pair, not by position.
    db::Query q = db.select(s("SELECT Ident, Fatura FROM Rirod_Agenda_table WHERE ") + c.text() + s(" ORDER BY Ident"), c.params());
    while (q.next()) r << qMakePair(q.toInt("Ident"), q.text("Fatura"));
    return r;
}

std::vector<ItemFaturaOS> ContasFaturaOS(db::Database& db)
{
    std::vector<ItemFaturaOS> r;
    // This list runs across all clients, where the same account code can occur with different
    // descriptions; MIN picks one so that each code is listed once.
    db::Query q = db.select(s("SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_ProjetoConta GROUP BY Codigo ORDER BY Codigo"));
    while (q.next()) r.push_back({q.text("Codigo"), q.text("Descricao")});
    return r;
}

std::vector<ItemFaturaOS> ProvidenciasFaturaOS(db::Database& db)
{
    std::vector<ItemFaturaOS> r;
    // The code settles the order between movements with the same description.
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Descricao, Codigo"));
    while (q.next()) r.push_back({q.text("Codigo"), q.text("Descricao")});
    return r;
}

} // namespace lavrix::expenses
