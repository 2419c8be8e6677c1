/*
 * Builds the statements of the datasets CPR, Baixas and Baixas2 from one FiltroFinanceiro and
 * reads their rows into a TabelaGerador. The MontaSQL functions return a statement with its bound
 * values; LeDadosGerador runs it and then fills the fields that no column supplies. Select lists,
 * sort keys and reader all go by camposGerador, so a field's name is also its SQL alias and its
 * place in that list is its place in a row. Statement and reading must get the same filter and
 * environment, because both work out from them whether the database or the reader sorts.
 */
#include "finance_reports/data/dadosgerador.h"

#include "finance_reports/data/montagemsql.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace lavrix::finance_reports {

namespace {

using db::SqlCondition;

// %1 is the table alias and %2 the amount, used in both branches. For Bx and Bx.Valor, a value of
// 100 becomes -100 on side 'P' and stays 100 on the other.
const QString kAssinadoGerador = QStringLiteral("CASE WHEN %1.Tipo = 'P' THEN %2 * -1 ELSE %2 END");

QString assinadoGerador(const QString& alias, const QString& valor) { return kAssinadoGerador.arg(alias, valor); }

// The open amount: 0 when not positive, signed otherwise.
QString valorAtualGerador(const QString& valor, const QString& pago)
{
    // With 100 and 30 paid the result is 70, or -70 on side 'P'; with 120 paid it is 0. Callers
    // pass amounts already wrapped in COALESCE, since a null difference would miss the first test
    // and come out null.
    return QStringLiteral("CASE WHEN (%1 - %2) <= 0 THEN 0 WHEN CPR.Tipo = 'P' THEN (%1 - %2) * -1 ELSE (%1 - %2) END")
        .arg(valor, pago);
}

// The fields the program writes after reading (not selected).
bool escritoPeloProgramaGerador(const QString& n)
{
    // The names are in lower case because the lookup lowers n first. The select lists and
    // LeDadosGerador share this set: a name added here loses its column and stays null unless the
    // reader gets a branch that fills it.
    static const QSet<QString> s{QStringLiteral("desc_dt_aceite"), QStringLiteral("desc_dt_vencim"), QStringLiteral("desc_dt_progr"),
                                 QStringLiteral("desc_dt_baixa"), QStringLiteral("desc_dt_envio"), QStringLiteral("desc_dt_digit"),
                                 QStringLiteral("desc_dt_compet"), QStringLiteral("desc_dt_concil"), QStringLiteral("datainicial"),
                                 QStringLiteral("datafinal"), QStringLiteral("grupotipolan"), QStringLiteral("basedados"),
                                 QStringLiteral("historico_ext"), QStringLiteral("obs_ext"), QStringLiteral("dt_baixa_ext_cprbx")};
    return s.contains(n.toLower());
}

// Every condition of the records but the partial-payment split.
SqlCondition filtroCprGerador(const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    // g is a copy with some choices neutralised so that CondicoesFinanceiras does not apply them.
    // The status is not lost: condicaoStatusCpr adds it below from the untouched f.
    FiltroFinanceiro g = f;
    g.StatusBox = kStatusTodas;
    g.DBLookMoedaFiltro.clear();
    g.edtObs.clear();
    g.Cb_Filtro_Cliente = 0; // the generator always matches the code's beginning
    // A consolidated listing ignores the launch type, client and supplier lists, and without
    // acessoD6 tipobox becomes 2 whatever the filter holds.
    if (f.cbConsolidado) {
        g.ListaTipoLan.clear();
        g.ListaClientes.clear();
        g.ListaFornecedores.clear();
        g.Edit4.clear();
        if (!a.acessoD6) g.tipobox = 2;
    }
    return periodoCpr(f) && CondicoesFinanceiras(g, QStringLiteral("CPR"), FonteFinanceira::Registros, a.contas) &&
           condicaoStatusCpr(f.StatusBox) && condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), f.usuario);
}

SqlCondition baixaNoPeriodoGerador(const FiltroFinanceiro& f)
{
    // This reads the alias CPRBX, so it fits only a statement that joins the payments under that
    // name.
    return condicaoPeriodo(f, QStringLiteral("CPRBX.Dt_baixa")) && SqlCondition(QStringLiteral("CPR.Status IN (3, 4)"));
}

// One ORDER BY term over the outer select, nulls first on both engines.
// SQLite sorts them first anyway, and a bare column there would let it walk
// a whole table in that column's index order; PostgreSQL sorts them last by
// default, and an expression key would carry through its sort.
QString termoOrdemGerador(const QString& c, db::Engine motor)
{
    // For DT_VENCIM this gives "Q.DT_VENCIM NULLS FIRST" on PostgreSQL and "CASE WHEN Q.DT_VENCIM
    // IS NULL THEN 0 ELSE 1 END, Q.DT_VENCIM" elsewhere. ordenaLinhasGerador follows the same
    // nulls-first rule, so the two must change together.
    return motor == db::Engine::PostgreSQL ? QStringLiteral("Q.%1 NULLS FIRST").arg(c)
                                           : QStringLiteral("CASE WHEN Q.%1 IS NULL THEN 0 ELSE 1 END, Q.%1").arg(c);
}

QStringList chavesCprGerador(const FiltroFinanceiro& f, VarianteGerador v)
{
    // The keys are aliases of the inner select, not table columns, because the ORDER BY sits
    // outside it and reads them through Q.
    QStringList c;
    switch (f.OrdemBox) {
    case 1: c << QStringLiteral("DT_PROGR"); break;
    case 2:
    case 7: c << QStringLiteral("DT_ACEITE"); break;
    case 3: c << QStringLiteral("TIPODOC") << QStringLiteral("NUMDOC"); break;
    case 4: c << QStringLiteral("OrdemRazao"); break;
    case 5: c << QStringLiteral("TIPOLAN"); break;
    case 8:
        // The consolidated select gives CENTRO as a constant, so there the keys after it decide
        // the order.
        c << (f.cbDescricaoSetor && v != VarianteGerador::Consolidado ? QStringLiteral("DESC_CENTRO") : QStringLiteral("CENTRO"));
        break;
    default: c << QStringLiteral("DT_VENCIM"); break;
    }
    // A record has one row per payment in this variant; the date lists them in payment order.
    if (v == VarianteGerador::BaixasParciais) c << QStringLiteral("Dt_Baixa_CPRBx");
    c << QStringLiteral("CPR_IDENT");
    // CPR_IDENT is 0 in each consolidated row and cannot separate them, so the document and client
    // do.
    if (v == VarianteGerador::Consolidado) c << QStringLiteral("TIPODOC") << QStringLiteral("NUMDOC") << QStringLiteral("CLIENTE");
    return c;
}

// The select list of the records: parteBaixas is the partial variant's
// part with one row per payment of the period.
QString colunasCprGerador(VarianteGerador v, bool parteBaixas)
{
    const bool cons = v == VarianteGerador::Consolidado;
    // These are the GROUP BY columns of the consolidated statement in MontaSQLCPR, and the two
    // lists must stay equal. A column named here but not grouped there would be neither grouped
    // nor aggregated, which PostgreSQL rejects.
    static const QSet<QString> chave{QStringLiteral("TIPODOC"), QStringLiteral("NUMDOC"), QStringLiteral("CLIENTE"),
                                     QStringLiteral("TIPO"), QStringLiteral("MOEDA")};
    // Taxes are added up over the group; a column with no rule of its own takes the group's MAX,
    // which need not come from the same record as its neighbours.
    static const QSet<QString> somados{QStringLiteral("IRRF"), QStringLiteral("CSLL"), QStringLiteral("COFINS"),
                                       QStringLiteral("PIS"), QStringLiteral("ISS"), QStringLiteral("INSS")};
    // Consolidated DBValor and DBValor_Pg are plain sums without a sign, while DBValorAtual is
    // signed: on side 'P', values of 100 and 50 with 30 paid give 150, 30 and -120.
    const QString sValor = cons ? QStringLiteral("SUM(CPR.Valor)") : QStringLiteral("CPR.Valor");
    const QString sPago = cons ? QStringLiteral("SUM(CPR.Valor_pg)") : QStringLiteral("CPR.Valor_pg");
    QStringList l;
    for (const CampoGerador& c : camposGerador(DatasetGerador::CPR)) {
        const QString n = QString::fromUtf8(c.nome);
        if (c.calculado || escritoPeloProgramaGerador(n)) continue;
        QString e;
        // The first matching test wins, so the fields with a rule of their own must stay ahead of
        // the general SUM, MAX and plain column cases at the end.
        if (n == QLatin1String("DBValor")) e = cons ? sValor : assinadoGerador(QStringLiteral("CPR"), sValor);
        else if (n == QLatin1String("DBValor_Pg")) e = cons ? sPago : assinadoGerador(QStringLiteral("CPR"), sPago);
        else if (n == QLatin1String("DBValor_OR"))
            e = cons ? QStringLiteral("SUM(%1)").arg(assinadoGerador(QStringLiteral("CPR"), QStringLiteral("CPR.Valor_Or")))
                     : assinadoGerador(QStringLiteral("CPR"), QStringLiteral("CPR.Valor_Or"));
        else if (n == QLatin1String("DBValorAtual"))
            e = valorAtualGerador(cons ? QStringLiteral("SUM(COALESCE(CPR.Valor, 0))") : QStringLiteral("COALESCE(CPR.Valor, 0)"),
                                  cons ? QStringLiteral("SUM(COALESCE(CPR.Valor_pg, 0))") : QStringLiteral("COALESCE(CPR.Valor_pg, 0)"));
        else if (n == QLatin1String("DBValor_Baixa"))
            e = parteBaixas ? assinadoGerador(QStringLiteral("CPR"), QStringLiteral("CPRBX.Valor"))
                            : (cons ? QStringLiteral("SUM(%1)").arg(assinadoGerador(QStringLiteral("CPR"), QStringLiteral("CPR.Valor_pg")))
                                    : assinadoGerador(QStringLiteral("CPR"), QStringLiteral("CPR.Valor_pg")));
        else if (n == QLatin1String("IdBx")) e = parteBaixas ? QStringLiteral("CPRBX.B_Ident") : (cons ? QStringLiteral("0") : QStringLiteral("CAST(NULL AS INTEGER)"));
        else if (n == QLatin1String("Dt_Baixa_CPRBx")) e = parteBaixas ? QStringLiteral("CPRBX.Dt_baixa") : (cons ? QStringLiteral("MAX(CPR.Dt_baixa)") : QStringLiteral("CPR.Dt_baixa"));
        else if (cons && n == QLatin1String("CENTRO")) e = QStringLiteral("''");
        else if (cons && n == QLatin1String("DESC_CENTRO")) e = QStringLiteral("' '");
        else if (cons && (n == QLatin1String("HISTORICO") || n == QLatin1String("OBS"))) e = QStringLiteral("CAST(NULL AS TEXT)");
        else if (cons && n == QLatin1String("CPR_IDENT")) e = QStringLiteral("0");
        else if (cons && somados.contains(n)) e = QStringLiteral("SUM(CPR.%1)").arg(n);
        else if (cons && !chave.contains(n)) e = QStringLiteral("MAX(CPR.%1)").arg(n);
        else e = QStringLiteral("CPR.") + n;
        // The alias is the field's exact name, by which the outer select, the sort keys and
        // columnIndex find the column.
        l << e + QStringLiteral(" AS ") + n;
    }
    // The client's name is selected under its own alias so that OrdemBox 4 can sort by it from
    // outside the inner select.
    l << (cons ? QStringLiteral("MAX(Clientes.Razao)") : QStringLiteral("Clientes.Razao")) + QStringLiteral(" AS OrdemRazao");
    // The year and month (yyyymm) of the due and competence dates; no field takes them.
    for (const char* m : {"MesV", "MesA"})
        l << (cons ? QStringLiteral("MAX(CPR.%1)") : QStringLiteral("CPR.%1")).arg(QLatin1String(m)) + QStringLiteral(" AS ") + QLatin1String(m);
    return l.join(QStringLiteral(", "));
}

// The inner join drops a record whose launch type is not in Rirod_Tipolan; the left join keeps one
// whose client is unknown, with a null name.
const QString kDeCprGerador = QStringLiteral(
    " FROM VW_Rirod_ContaPr_Ext CPR JOIN Rirod_Tipolan Tipolan ON Tipolan.Codigo = CPR.Tipolan"
    " LEFT JOIN Rirod_CliFor Clientes ON Clientes.Codigo = CPR.Cliente");

// The records' selection for the payments: the records the rows come from.
// Its conditions read only the record's own columns, so the payments join
// the record table itself (each record once, its launch type known): the
// engines then go from the period's records to their payments by index
// instead of reading every payment.
SqlCondition selecaoCprGerador(const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    SqlCondition w = filtroCprGerador(f, a);
    // This mirrors the two halves of the partial variant in MontaSQLCPR: a record of Status 3 or 4
    // needs a payment in the period, the others pass as they are. Without it, Baixas could hold
    // payments of records that the CPR dataset does not show.
    if (varianteGerador(f) == VarianteGerador::BaixasParciais) {
        const SqlCondition p = condicaoPeriodo(f, QStringLiteral("SB.Dt_baixa"));
        // The period's text is embedded in a larger one, so its placeholders go in by position and
        // p.values() travels with them. With an empty period, one payment of whatever date is
        // enough.
        const SqlCondition comBaixa(QStringLiteral("CPR.Status IN (3, 4) AND EXISTS (SELECT 1 FROM Rirod_ContPrBx SB WHERE "
                                                   "SB.Ident_Cpr = CPR.Cpr_ident") +
                                        (p.isEmpty() ? QString() : QStringLiteral(" AND ") + p.positionalSql()) + QLatin1Char(')'),
                                    p.values());
        w = w && (comBaixa || SqlCondition(QStringLiteral("NOT (CPR.Status IN (3, 4))")));
    }
    return w;
}

// The payments' select list; periodo: the dataset of the period.
QString colunasBxGerador(DatasetGerador d, bool consolidado)
{
    // These must equal the GROUP BY columns in MontaSQLBaixasPeriodo, for the same reason as in
    // colunasCprGerador.
    static const QSet<QString> chave{QStringLiteral("TIPODOC"), QStringLiteral("NUMDOC"), QStringLiteral("CLIENTE"),
                                     QStringLiteral("TIPO"), QStringLiteral("DT_BAIXA"), QStringLiteral("PORTADOR")};
    QStringList l;
    for (const CampoGerador& c : camposGerador(d)) {
        const QString n = QString::fromUtf8(c.nome);
        if (c.calculado || escritoPeloProgramaGerador(n)) continue;
        QString e;
        // The sign is left out of the consolidated sum; TIPO is one of the group's keys, so a row
        // never mixes sides.
        if (n == QLatin1String("VALOR")) e = consolidado ? QStringLiteral("SUM(Bx.Valor)") : assinadoGerador(QStringLiteral("Bx"), QStringLiteral("Bx.Valor"));
        else if (consolidado && (n == QLatin1String("CENTRO") || n == QLatin1String("DESC_CENTRO"))) e = QStringLiteral("'          '");
        else if (consolidado && n == QLatin1String("OBS")) e = QStringLiteral("CAST(NULL AS TEXT)");
        else if (consolidado && (n == QLatin1String("B_IDENT") || n == QLatin1String("IDENT_CPR"))) e = QStringLiteral("0");
        else if (consolidado && !chave.contains(n)) e = QStringLiteral("MAX(Bx.%1)").arg(n);
        else e = QStringLiteral("Bx.") + n;
        l << e + QStringLiteral(" AS ") + n;
    }
    // ObsLonga carries the remark for obs_ext separately from OBS, which is null in a consolidated
    // row.
    if (d == DatasetGerador::Baixas2) l << (consolidado ? QStringLiteral("MAX(Bx.Obs)") : QStringLiteral("Bx.Obs")) + QStringLiteral(" AS ObsLonga");
    return l.join(QStringLiteral(", "));
}

QStringList chavesBxGerador(const FiltroFinanceiro& f, bool identCpr)
{
    QStringList c;
    switch (f.OrdemBox) {
    case 3: c << QStringLiteral("TIPODOC") << QStringLiteral("NUMDOC"); break;
    case 4: c << QStringLiteral("CLIENTE"); break;
    case 5: c << QStringLiteral("TIPOLAN"); break;
    case 7: c << QStringLiteral("DT_COMPET"); break;
    case 8: c << QStringLiteral("CENTRO"); break;
    default: c << QStringLiteral("DT_BAIXA"); break;
    }
    // Keeps the payments of one record together when the main key ties; the Baixas dataset asks
    // for it, Baixas2 does not.
    if (identCpr) c << QStringLiteral("IDENT_CPR");
    c << QStringLiteral("B_IDENT");
    return c;
}

// The sort keys of a dataset's rows.
QStringList chavesGerador(DatasetGerador d, const FiltroFinanceiro& f)
{
    switch (d) {
    case DatasetGerador::CPR: return chavesCprGerador(f, varianteGerador(f));
    case DatasetGerador::Baixas: return chavesBxGerador(f, true);
    default: return chavesBxGerador(f, false);
    }
}

// PostgreSQL sends no row of a sorted statement before it has sorted them
// all; keys of dates and numbers only (no collation to agree on) are sorted
// by the reader instead, while the rows arrive.
bool ordenadoPeloLeitorGerador(DatasetGerador d, const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    // Other engines keep their ORDER BY, so the checks below matter to PostgreSQL alone.
    if (a.motor != db::Engine::PostgreSQL) return false;
    for (const QString& k : chavesGerador(d, f)) {
        const int i = indiceCampoGerador(d, k);
        // A key that is no field, as OrdemRazao may be, has no place in the rows read, so the
        // reader could not sort by it.
        if (i < 0) return false;
        const TipoCampoGerador t = camposGerador(d).at(i).tipo;
        // One key of another type is enough to leave the whole sort to the database.
        if (t != TipoCampoGerador::DataHora && t != TipoCampoGerador::Inteiro) return false;
    }
    return true;
}

QString ordemGerador(DatasetGerador d, const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    // An empty text leaves the statement without ORDER BY; LeDadosGerador makes the same test
    // after reading and then sorts the rows itself. Changing one side alone would give unsorted
    // rows or sort them twice.
    if (ordenadoPeloLeitorGerador(d, f, a)) return {};
    QStringList t;
    for (const QString& x : chavesGerador(d, f)) t << termoOrdemGerador(x, a.motor);
    return QStringLiteral(" ORDER BY ") + t.join(QStringLiteral(", "));
}

// The outer select of a dataset's statement. PostgreSQL gives its dates
// as text (ISO, as its driver sets the session), which the reader turns
// into dates once per distinct text instead of once per value; the rows
// are still ordered by the inner select's dates.
QString externaGerador(DatasetGerador d, db::Engine motor, const QStringList& extras)
{
    if (motor != db::Engine::PostgreSQL) return QStringLiteral("*");
    QStringList l;
    for (const CampoGerador& c : camposGerador(d)) {
        const QString n = QString::fromUtf8(c.nome);
        // The inner select skips the same fields, so naming one of them here would ask Q for a
        // column it does not have.
        if (c.calculado || escritoPeloProgramaGerador(n)) continue;
        l << (c.tipo == TipoCampoGerador::DataHora ? QStringLiteral("CAST(Q.%1 AS TEXT) AS %1").arg(n) : QStringLiteral("Q.") + n);
    }
    // PostgreSQL gets a named list instead of *, so extra columns the reader or a caller wants
    // must be listed too.
    for (const QString& x : extras) l << QStringLiteral("Q.") + x;
    return l.join(QStringLiteral(", "));
}

// A field the reader writes: what from, and the source field's position.
struct DerivadoGerador {
    // Data writes the text of the date at origem, Inicial and Final the period's bounds, Base the
    // environment's baseDados, Grupo the launch type's prefix and Longo a text cut to 3000
    // characters. An origem of -1 means that no field is the source.
    enum Tipo { Data, Inicial, Final, Base, Grupo, Longo };
    int destino;
    Tipo tipo;
    int origem;
};

QString textoDataGerador(const QVariant& v)
{
    // A null or invalid date gives an empty text.
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// One column's values as the reader keeps them. A listing holds few
// distinct dates and amounts, each repeated over thousands of rows: each
// text the engine gives is turned into its date (and each date into its
// dd/mm/yyyy text, each stored number into its amount) once per statement.
class LeitorColunaGerador {
public:
    QVariant data(db::Query& q, int c)
    {
        const QVariant raw = q.qt().value(c);
        if (raw.isNull()) return {};
        // A timestamp the driver already made (PostgreSQL) is the value.
        if (raw.metaType().id() == QMetaType::QDateTime && q.columnType(c) != db::ColumnType::Date) return raw;
        // Only texts go through the cache; another type is converted afresh on each row.
        if (raw.metaType().id() != QMetaType::QString) return q.dateTime(c);
        const QString s = raw.toString();
        // The key is the text exactly as it arrived, so 5000 rows with the same date parse it
        // once. Each column has its own reader, because q.dateTime depends on the column as well
        // as on the text.
        auto it = m_datas.constFind(s);
        if (it == m_datas.constEnd()) it = m_datas.insert(s, q.dateTime(c));
        return *it;
    }
    QVariant valor(db::Query& q, int c)
    {
        const QVariant raw = q.qt().value(c);
        if (raw.isNull()) return {};
        // Only doubles are cached; integers and texts are converted directly.
        if (raw.metaType().id() != QMetaType::Double) return QVariant::fromValue(Currency::fromVariant(raw));
        const double d = raw.toDouble();
        quint64 bits;
        // The bit pattern is the key, so a hit means exactly the same stored number, with no
        // rounding or tolerance. memcpy is the defined way to read a double's bytes as an integer.
        std::memcpy(&bits, &d, sizeof bits);
        auto it = m_valores.constFind(bits);
        if (it == m_valores.constEnd()) it = m_valores.insert(bits, QVariant::fromValue(Currency::fromVariant(raw)));
        return *it;
    }

private:
    QHash<QString, QDateTime> m_datas;
    QHash<quint64, QVariant> m_valores;
};

// A whole number or flag as the driver gives it when it is one; anything
// else (a stored decimal, a text) as the query layer reads it.
QVariant inteiroGerador(db::Query& q, int c)
{
    // A null that the driver types as an integer comes back as it is, so the caller still has to
    // test isNull.
    const QVariant raw = q.qt().value(c);
    switch (raw.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool: return raw;
    default: return raw.isNull() ? QVariant() : q.value(c);
    }
}

// The dd/mm/yyyy texts of the dates read, each made once.
class TextosDataGerador {
public:
    QVariant texto(const QVariant& v)
    {
        if (v.metaType().id() != QMetaType::QDateTime) return textoDataGerador(v);
        const QDateTime d = v.toDateTime();
        if (!d.isValid()) return QString();
        // The day number is the key, so 15/03/2024 08:00 and 15/03/2024 17:30 share one text. One
        // object can serve all date columns, since the text depends on the day alone.
        const qint64 dia = d.date().toJulianDay();
        auto it = m_textos.constFind(dia);
        if (it == m_textos.constEnd()) it = m_textos.insert(dia, textoDataGerador(v));
        return *it;
    }

private:
    QHash<qint64, QString> m_textos;
};

// The rows in the order of their keys (nulls first, then dates and
// numbers ascending), as the engine would give them; rows of equal keys
// keep the order they came in.
void ordenaLinhasGerador(TabelaGerador& t, const FiltroFinanceiro& f)
{
    QList<int> pos;
    // Each key must be a field, as an index of -1 would break l.at below;
    // ordenadoPeloLeitorGerador has checked this before the call.
    for (const QString& k : chavesGerador(t.dataset, f)) pos << indiceCampoGerador(t.dataset, k);
    const size_t n = size_t(pos.size()) * 3;
    const size_t linhas = size_t(t.linhas.size());
    // Each key takes three slots: a flag for "has a value", the day or number, and the
    // milliseconds of the day. The slots start at 0, so a null is just skipped and its flag 0
    // sorts before 1. A date at 08:00 becomes 1, its Julian day, 28800000.
    std::vector<qint64> chaves(linhas * n, 0);
    for (size_t r = 0; r < linhas; ++r) {
        const QVariantList& l = t.linhas.at(qsizetype(r));
        for (qsizetype j = 0; j < pos.size(); ++j) {
            const QVariant& v = l.at(pos.at(j));
            qint64* c = chaves.data() + r * n + size_t(j) * 3;
            if (v.isNull()) continue;
            if (v.metaType().id() == QMetaType::QDateTime) {
                const QDateTime d = v.toDateTime();
                // An invalid date keeps the flag 0 and sorts among the nulls.
                if (!d.isValid()) continue;
                c[0] = 1;
                c[1] = d.date().toJulianDay();
                c[2] = d.time().msecsSinceStartOfDay();
            } else {
                c[0] = 1;
                // The third slot stays 0 for a number, so it never affects the comparison.
                c[1] = v.toLongLong();
            }
        }
    }
    std::vector<size_t> ordem(linhas);
    std::iota(ordem.begin(), ordem.end(), size_t(0));
    // Row numbers are sorted instead of rows, comparing slices of n slots in the flat array. With
    // two keys n is 6, and row 3 owns slots 18 to 23.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t x, size_t y) {
        return std::lexicographical_compare(chaves.begin() + qsizetype(x * n), chaves.begin() + qsizetype((x + 1) * n),
                                            chaves.begin() + qsizetype(y * n), chaves.begin() + qsizetype((y + 1) * n));
    });
    QList<QVariantList> ordenadas;
    ordenadas.reserve(qsizetype(linhas));
    // Each row number occurs once in ordem, so a row can be moved out without being needed again.
    for (size_t i : ordem) ordenadas << std::move(t.linhas[qsizetype(i)]);
    t.linhas = std::move(ordenadas);
}

} // namespace

QVariant TabelaGerador::valor(int linha, const QString& campo) const
{
    // An unknown field or a row out of range gives a null value instead of failing.
    const int i = indiceCampoGerador(dataset, campo);
    if (i < 0 || linha < 0 || linha >= linhas.size()) return {};
    return linhas.at(linha).value(i);
}

void TabelaGerador::define(int linha, const QString& campo, const QVariant& v)
{
    // The same bounds apply to writing: a wrong name or row is ignored without notice, so a
    // misspelt field leaves the table unchanged.
    const int i = indiceCampoGerador(dataset, campo);
    if (i >= 0 && linha >= 0 && linha < linhas.size()) linhas[linha][i] = v;
}

VarianteGerador varianteGerador(const FiltroFinanceiro& f)
{
    // Consolidation takes precedence when both options are set.
    if (f.cbConsolidado) return VarianteGerador::Consolidado;
    return f.cbBaixaParcial ? VarianteGerador::BaixasParciais : VarianteGerador::Simples;
}

QString grupoTipoLanGerador(const QString& tipoLan)
{
    // The prefix keeps its point: "1.02.003" gives "1.", and a code without a point gives an empty
    // text.
    const int p = tipoLan.indexOf(QLatin1Char('.'));
    return p < 0 ? QString() : tipoLan.left(p + 1);
}

SqlCondition MontaSQLCPR(const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    const VarianteGerador v = varianteGerador(f);
    const SqlCondition w = filtroCprGerador(f, a);
    MontagemSql m;
    m << QStringLiteral("SELECT ") +
             externaGerador(DatasetGerador::CPR, a.motor, {QStringLiteral("OrdemRazao"), QStringLiteral("MesV"), QStringLiteral("MesA")}) +
             QStringLiteral(" FROM (");
    // The two halves exclude each other by Status, so no record appears in both. A record of
    // Status 3 with two payments in the period gives two rows, one of another Status a single row.
    // Both lists come from colunasCprGerador because UNION ALL matches columns by position, not by
    // name.
    if (v == VarianteGerador::BaixasParciais) {
        m << QStringLiteral("SELECT ") + colunasCprGerador(v, true) + kDeCprGerador +
                 QStringLiteral(" JOIN VW_Rirod_ContPrBx_Ext CPRBX ON CPRBX.Ident_Cpr = CPR.Cpr_ident WHERE ")
          << (w && baixaNoPeriodoGerador(f))
          << QStringLiteral(" UNION ALL SELECT ") + colunasCprGerador(v, false) + kDeCprGerador + QStringLiteral(" WHERE ")
          << (w && SqlCondition(QStringLiteral("NOT (CPR.Status IN (3, 4))")));
    } else {
        // The simple and consolidated variants share this select; grouping gives one row per
        // document, client, side and currency.
        m << QStringLiteral("SELECT ") + colunasCprGerador(v, false) + kDeCprGerador + QStringLiteral(" WHERE ") << w;
        if (v == VarianteGerador::Consolidado)
            m << QStringLiteral(" GROUP BY CPR.Tipodoc, CPR.Numdoc, CPR.Cliente, CPR.Tipo, CPR.Moeda");
    }
    m << QStringLiteral(") Q") + ordemGerador(DatasetGerador::CPR, f, a);
    return m.condicao();
}

SqlCondition MontaSQLBaixas(const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    // A consolidated row stands for several records, so no payments are listed per record;
    // LeDadosGerador turns the empty condition into a table without rows.
    if (varianteGerador(f) == VarianteGerador::Consolidado) return {};
    MontagemSql m;
    // Does the work of the inner join in kDeCprGerador: records whose launch type is unknown stay
    // out of the payments too, and no name columns are joined.
    const QString tipoLan = QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Tipolan Tipolan WHERE Tipolan.Codigo = CPR.Tipolan) AND ");
    // The closing brackets at the end depend on the engine: the PostgreSQL text opens the
    // subselect, ANY and ARRAY, hence three, and the other one only the subselect.
    m << QStringLiteral("SELECT ") + externaGerador(DatasetGerador::Baixas, a.motor, {}) + QStringLiteral(" FROM (SELECT ") +
             colunasBxGerador(DatasetGerador::Baixas, false) +
             // PostgreSQL takes the records' ids first (one array, computed
             // once) and reads their payments by index; joined, it would
             // join the view's names to every payment, or repeat them per record.
             (a.motor == db::Engine::PostgreSQL
                  ? QStringLiteral(" FROM VW_Rirod_ContPrBx_Ext Bx WHERE Bx.Ident_Cpr = ANY (ARRAY(SELECT CPR.Cpr_ident FROM "
                                   "Rirod_ContaPR CPR WHERE ") + tipoLan
                  : QStringLiteral(" FROM Rirod_ContaPR CPR JOIN VW_Rirod_ContPrBx_Ext Bx ON Bx.Ident_Cpr = CPR.Cpr_ident WHERE ") + tipoLan)
      << selecaoCprGerador(f, a)
      << (a.motor == db::Engine::PostgreSQL ? QStringLiteral("))) Q") : QStringLiteral(") Q")) + ordemGerador(DatasetGerador::Baixas, f, a);
    return m.condicao();
}

SqlCondition MontaSQLBaixasPeriodo(const FiltroFinanceiro& f, const AmbienteGerador& a)
{
    // This dataset starts from the payments and not from the selected records, so the filter's
    // status, substatus and other choices reset here do not narrow it.
    FiltroFinanceiro g = f;
    g.StatusBox = kStatusTodas;
    g.DBLookupSubStatus = 0;
    g.Edit3.clear();
    g.Edit4.clear();
    g.localgroup = 2;
    g.nacionalgroup = 2;
    g.edtObs.clear();
    g.DBLookMoedaFiltro.clear();
    g.Cb_Filtro_Cliente = 0;
    if (f.cbConsolidado && !a.acessoD6) g.tipobox = 2;
    // dataUse 3 and 5 apply the period to the payment date, and other values to the competence
    // date.
    const QString data = f.dataUse == 3 || f.dataUse == 5 ? QStringLiteral("Bx.Dt_baixa") : QStringLiteral("Bx.Dt_Compet");
    // The period and the launch type block come from the original f, the remaining conditions from
    // the adjusted g.
    const SqlCondition w = condicaoPeriodo(f, data) && CondicoesFinanceiras(g, QStringLiteral("Bx"), FonteFinanceira::Baixas, a.contas) &&
                           condicaoBloqueioTipoLan(QStringLiteral("Bx.Tipolan"), f.usuario);
    MontagemSql m;
    m << QStringLiteral("SELECT ") + externaGerador(DatasetGerador::Baixas2, a.motor, {QStringLiteral("ObsLonga")}) +
             QStringLiteral(" FROM (SELECT ") + colunasBxGerador(DatasetGerador::Baixas2, f.cbConsolidado) +
             QStringLiteral(" FROM VW_Rirod_ContPrBx_Ext Bx JOIN Rirod_Tipolan Tipolan ON Tipolan.Codigo = Bx.Tipolan WHERE ")
      << w;
    // Each column of the select list is one of these, an aggregate or a constant; a change here
    // needs the same change in colunasBxGerador.
    if (f.cbConsolidado) m << QStringLiteral(" GROUP BY Bx.Tipodoc, Bx.Numdoc, Bx.Cliente, Bx.Tipo, Bx.Dt_baixa, Bx.Portador");
    m << QStringLiteral(") Q") + ordemGerador(DatasetGerador::Baixas2, f, a);
    return m.condicao();
}

TabelaGerador LeDadosGerador(db::Database& db, DatasetGerador d, const SqlCondition& sql, const FiltroFinanceiro& f,
                             const AmbienteGerador& a)
{
    TabelaGerador t;
    t.dataset = d;
    if (sql.isEmpty()) return t;
    const QList<CampoGerador>& campos = camposGerador(d);
    // Text and values get the same prefix, so each placeholder finds its value.
    db::Query q = db.select(sql.text(QStringLiteral("gf")), sql.params(QStringLiteral("gf")));
    QList<int> colunas;
    // A negative index marks a field without a column, either calculated or written below.
    for (const CampoGerador& c : campos) colunas << q.columnIndex(QString::fromUtf8(c.nome));
    const int obsLonga = q.columnIndex(QStringLiteral("ObsLonga"));
    QList<DerivadoGerador> derivados;
    for (int i = 0; i < campos.size(); ++i) {
        const QString n = QString::fromUtf8(campos.at(i).nome);
        if (!escritoPeloProgramaGerador(n)) continue;
        const QString low = n.toLower();
        const auto pos = [d](const char* c) { return indiceCampoGerador(d, QString::fromUtf8(c)); };
        // Dropping the first five characters turns DESC_DT_VENCIM into DT_VENCIM, the field that
        // holds the date. obs_ext gets -1 when the statement has an ObsLonga column, which tells
        // the row loop to read that column instead of OBS.
        if (low.startsWith(QLatin1String("desc_dt_"))) derivados.append({i, DerivadoGerador::Data, indiceCampoGerador(d, n.mid(5))});
        else if (low == QLatin1String("dt_baixa_ext_cprbx")) derivados.append({i, DerivadoGerador::Data, pos("Dt_Baixa_CPRBx")});
        else if (low == QLatin1String("datainicial")) derivados.append({i, DerivadoGerador::Inicial, -1});
        else if (low == QLatin1String("datafinal")) derivados.append({i, DerivadoGerador::Final, -1});
        else if (low == QLatin1String("basedados")) derivados.append({i, DerivadoGerador::Base, -1});
        else if (low == QLatin1String("grupotipolan")) derivados.append({i, DerivadoGerador::Grupo, pos("TIPOLAN")});
        else if (low == QLatin1String("historico_ext")) derivados.append({i, DerivadoGerador::Longo, pos("HISTORICO")});
        else if (low == QLatin1String("obs_ext")) derivados.append({i, DerivadoGerador::Longo, obsLonga >= 0 ? -1 : pos("OBS")});
    }
    // The period's texts are the same in each row, so they are made once; an open bound gives an
    // empty text.
    const QString ini = f.FiltroDataIni.isValid() ? f.FiltroDataIni.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const QString fim = f.FiltroDataFim.isValid() ? f.FiltroDataFim.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    // One reader per field keeps the cached values of different columns apart.
    QList<LeitorColunaGerador> leitores(campos.size());
    TextosDataGerador textos;
    while (q.next()) {
        QVariantList l;
        l.reserve(campos.size());
        for (int i = 0; i < campos.size(); ++i) {
            const int c = colunas.at(i);
            if (c < 0) {
                // The null holds the field's place; without it the later values would shift away
                // from their positions in camposGerador.
                l << QVariant();
                continue;
            }
            switch (campos.at(i).tipo) {
            case TipoCampoGerador::Numero:
            case TipoCampoGerador::Moeda: l << leitores[i].valor(q, c); break;
            case TipoCampoGerador::DataHora: l << leitores[i].data(q, c); break;
            case TipoCampoGerador::Inteiro: {
                const QVariant v = inteiroGerador(q, c);
                l << (v.isNull() ? QVariant() : QVariant(v.toInt()));
                break;
            }
            case TipoCampoGerador::Logico: {
                const QVariant v = inteiroGerador(q, c);
                // A non-zero number counts as true, and a null stays null instead of turning into
                // false.
                l << (v.isNull() ? QVariant() : QVariant(v.toInt() != 0));
                break;
            }
            default: {
                // A text as the driver gives it; anything else as the query layer reads it.
                const QVariant raw = q.qt().value(c);
                // Trimming removes the padding of fixed-width columns, so the blank CENTRO of a
                // consolidated payment row is read as an empty text.
                if (raw.isNull()) l << QVariant();
                else if (raw.metaType().id() == QMetaType::QString) l << QVariant(raw.toString().trimmed());
                else l << QVariant(q.value(c).toString().trimmed());
            }
            }
        }
        // The texts the program writes, by their positions worked out once.
        for (const DerivadoGerador& x : derivados) {
            QVariant v;
            switch (x.tipo) {
            case DerivadoGerador::Data: v = textos.texto(l.value(x.origem)); break;
            case DerivadoGerador::Inicial: v = ini; break;
            case DerivadoGerador::Final: v = fim; break;
            case DerivadoGerador::Base: v = a.baseDados; break;
            case DerivadoGerador::Grupo: v = grupoTipoLanGerador(l.value(x.origem).toString()); break;
            case DerivadoGerador::Longo:
                // An ObsLonga value is read straight from the query and, unlike the fields already
                // in l, has not been trimmed.
                v = (x.origem < 0 && obsLonga >= 0 ? q.value(obsLonga).toString() : l.value(x.origem).toString()).left(3000);
                break;
            }
            l[x.destino] = v;
        }
        t.linhas << std::move(l);
    }
    // The same test as in ordemGerador: when it left out the ORDER BY, the order is made here.
    if (ordenadoPeloLeitorGerador(d, f, a)) ordenaLinhasGerador(t, f);
    return t;
}

} // namespace lavrix::finance_reports

namespace lavrix::finance_reports {

QHash<int, QString> LeMoedasBaixasGerador(db::Database& db, const QList<int>& ids)
{
    QHash<int, QString> r;
    // The ids go in batches to limit the bound values per statement: 1200 ids make three queries
    // of 500, 500 and 200. An empty list runs none.
    constexpr int kLote = 500;
    for (int i = 0; i < ids.size(); i += kLote) {
        QVariantList v;
        for (int j = i; j < std::min<int>(i + kLote, int(ids.size())); ++j) v << ids.at(j);
        // An id that has no row is missing from the result, so a caller must allow for its
        // absence.
        const SqlCondition c = SqlCondition::in(QStringLiteral("B_Ident"), v);
        db::Query q = db.select(QStringLiteral("SELECT B_Ident, Moeda FROM Rirod_ContPrBx WHERE ") + c.text(QStringLiteral("mb")),
                                c.params(QStringLiteral("mb")));
        while (q.next()) r.insert(q.toInt(QStringLiteral("B_Ident")), q.text(QStringLiteral("Moeda")).trimmed());
    }
    return r;
}

} // namespace lavrix::finance_reports
