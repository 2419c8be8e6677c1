/*
 * Builds and runs the statements that tie a payment to its expenses, billing links, reconciliation
 * links and apportionment flag. The functions that return a ConsultaBaixas only pair statement
 * text with its bound values and touch no database; the others run at once on the connection
 * given. The lookups of paid expenses share one association condition, so the test for their
 * presence and the list itself select by the same rule. No function here opens or commits a
 * transaction.
 */
#include "payables/data/vinculosbaixa.h"

#include "core/audit/audit.h"
#include "payables/data/baixas.h"
#include "platform/db/query.h"

namespace lavrix::payables {

namespace {

QString svb(const char* t) { return QString::fromUtf8(t); }

// A payment without record matches no association by record.
QVariant cprOuNuloVinculo(int identCpr) { return identCpr > 0 ? QVariant(identCpr) : QVariant(QMetaType(QMetaType::Int)); }

// Used after a SELECT, either as the whole statement or inside the parentheses of an IN, so the
// bare OR never mixes with another condition. With baixa 10 and record 0, cpr is bound as null,
// the second comparison is never true, and only rows with Baixa_Ident 10 match.
const char* const kAssociacoesDaBaixa =
    "FROM Rirod_Debite_Assoc A WHERE A.Baixa_Ident = :baixa OR A.Cpr_Ident = :cpr";

// The expense columns of the linked tabs, with the type's and the lawyer's names.
const char* const kColunasDebiteVinculo =
    "SELECT D.Numero, D.Advogado, D.Tipo, D.Fatura, D.Data, D.TipoDeb, D.Pasta, D.Setor, "
    "COALESCE(D.ValorT, 0) AS ValorT, %1"
    "T.Codigo AS CodigoTipoDebite, T.Descricao AS DescricaoTipoDebite, "
    "V.Codigo AS CodigoAdvogado, V.Nome AS NomeAdvogado "
    "FROM Rirod_Debite D LEFT JOIN Rirod_TipoDebite T ON T.Codigo = D.TipoDeb "
    "LEFT JOIN Rirod_Advogado V ON V.Codigo = D.Advogado ";

} // namespace

bool TemDebitesDaBaixa(db::Database& db, int bIdent, int identCpr)
{
    return db.scalar(svb("SELECT COUNT(*) ") + svb(kAssociacoesDaBaixa),
                     {{svb("baixa"), bIdent}, {svb("cpr"), cprOuNuloVinculo(identCpr)}})
               .toInt() > 0;
}

// The %1 of the shared columns becomes "D.DataPag, ", comma included. Because the associations sit
// inside an IN, an expense matched both by payment and by record is listed once.
ConsultaBaixas ConsultaDebitesPagosBaixa(int bIdent, int identCpr)
{
    return {svb(kColunasDebiteVinculo).arg(svb("D.DataPag, ")) +
                svb("WHERE D.Numero IN (SELECT A.Cod_Debite ") + svb(kAssociacoesDaBaixa) + svb(") ORDER BY D.Numero"),
            {{svb("baixa"), bIdent}, {svb("cpr"), cprOuNuloVinculo(identCpr)}}};
}

std::optional<PrimeiroFaturamentoBaixa> PrimeiroFaturamentoDaCpr(db::Database& db, int identCpr)
{
    if (identCpr <= 0) return std::nullopt;
    // The lowest Id_Faturamento_Assoc is the first link, and only that row sets the two flags.
    // Later links of another kind don't change the answer.
    db::Query q = db.select(svb("SELECT Num_Debite, Num_FichaT FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :cpr "
                                "ORDER BY Id_Faturamento_Assoc LIMIT 1"),
                            {{svb("cpr"), identCpr}});
    if (!q.next()) return std::nullopt;
    return PrimeiroFaturamentoBaixa{!q.isNull(svb("Num_Debite")), !q.isNull(svb("Num_FichaT"))};
}

// The empty argument removes the %1 marker, so this list has no DataPag column.
ConsultaBaixas ConsultaDebitesFaturadosBaixa(int identCpr)
{
    return {svb(kColunasDebiteVinculo).arg(QString()) +
                svb("WHERE D.Numero IN (SELECT F.Num_Debite FROM Rirod_Faturamento_Assoc F WHERE F.Cpr_Ident = :cpr) "
                    "ORDER BY D.Numero"),
            {{svb("cpr"), cprOuNuloVinculo(identCpr)}}};
}

// A link that names only an expense has a null Num_FichaT, which matches no time sheet in the IN.
ConsultaBaixas ConsultaFichasFaturadasBaixa(int identCpr)
{
    return {svb("SELECT F.Numero, F.Advogado, F.Data, F.Tipo, F.Valor, COALESCE(F.ValorT, 0) AS ValorT, F.Pasta, "
                "F.Fatura, F.Tempo, F.Setor, C.Descricao AS DescricaoServico, V.Nome AS NomeAdvogado "
                "FROM Rirod_FichaT F LEFT JOIN Rirod_Codigo C ON C.Codigo = F.Tipo "
                "LEFT JOIN Rirod_Advogado V ON V.Codigo = F.Advogado "
                "WHERE F.Numero IN (SELECT A.Num_FichaT FROM Rirod_Faturamento_Assoc A WHERE A.Cpr_Ident = :cpr) "
                "ORDER BY F.Numero"),
            {{svb("cpr"), cprOuNuloVinculo(identCpr)}}};
}

// Selects by Baixa_Ident alone: unlike the paid-expense list, associations that name only the
// record are left untouched.
int AtualizaDebitesPagosBaixa(db::Database& db, int bIdent, const QDateTime& data, const QString& portador)
{
    if (bIdent <= 0) return 0;
    // An invalid date is bound as a typed null and so clears datapag. The account is cut to its
    // first 20 characters before it is stored in NomeBanco.
    return db.exec(svb("UPDATE Rirod_Debite SET datapag = :data, NomeBanco = :banco WHERE DebPago = 'S' AND Numero IN "
                       "(SELECT A.Cod_Debite FROM Rirod_Debite_Assoc A WHERE A.Baixa_Ident = :baixa)"),
                   {{svb("data"), data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDateTime))},
                    {svb("banco"), portador.left(20)},
                    {svb("baixa"), bIdent}});
}

int ApagaConciliacoesBaixa(db::Database& db, const Baixa& b, const QString& usuario)
{
    // The delete answers how many links it removed: no count before it.
    const int vinculos =
        db.exec(svb("DELETE FROM Rirod_ConciliacaoVinculo WHERE IDContPrBx = :baixa"), {{svb("baixa"), b.bIdent}});
    if (vinculos == 0) return 0;
    // Written on the same connection as the delete, so both belong to the caller's transaction. A
    // payment without a value is audited with a default Currency.
    core::GravaSegNaConexao(db, usuario, svb("TBaixaCpr"), svb("ExcConciliaçao"), svb("ID Baixa: ") + QString::number(b.bIdent),
                            b.numdoc, b.cliente, b.valor.value_or(Currency()));
    return vinculos;
}

bool SincronizaRateioBaixa(db::Database& db, int bIdent)
{
    // The WHERE repeats the CASE so that a row already holding the right flag isn't updated, which
    // is what makes the affected count mean "changed". COALESCE turns a null flag into -1, which
    // differs from both 0 and 1: a payment with a null flag and no lines is set to 0 and answers
    // true.
    return db.exec(svb("UPDATE Rirod_ContPrBx SET Ident_Rate = CASE WHEN EXISTS (SELECT 1 FROM Rirod_Rateio_CB_Setor R "
                       "WHERE R.Rateio_Or = :baixa) THEN 1 ELSE 0 END WHERE B_Ident = :baixa AND COALESCE(Ident_Rate, -1) <> "
                       "CASE WHEN EXISTS (SELECT 1 FROM Rirod_Rateio_CB_Setor R WHERE R.Rateio_Or = :baixa) THEN 1 ELSE 0 END"),
                   {{svb("baixa"), bIdent}}) > 0;
}

// The entry type decides what the code in cliente refers to: with exactly "TRANSF" it is looked up
// as an account, otherwise as a client or supplier. An empty code gives an empty name without a
// lookup.
QString NomeParteBaixa(db::Database& db, const QString& tipolan, const QString& cliente)
{
    if (cliente.isEmpty()) return {};
    if (tipolan == QLatin1String("TRANSF")) return DescricaoDaConta(db, cliente);
    return RazaoClienteBaixa(db, cliente);
}

} // namespace lavrix::payables
