#include "finance_reports/data/saldobancario.h"

#include "finance_reports/data/montagemsql.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <QHash>
#include <cstring>

namespace lavrix::finance_reports {

namespace {

using db::SqlCondition;

QString colunaDataSaldo(const FiltroSaldoBan& f) { return f.conciliacao ? QStringLiteral("C.DT_Concil") : QStringLiteral("C.Dt_baixa"); }

QString valorSaldo(const FiltroSaldoBan& f) { return f.arredonda ? QStringLiteral("ROUND(C.Valor, 2)") : QStringLiteral("C.Valor"); }

// The accounts of the chosen unit, kind and currency (alias B).
SqlCondition contasSaldo(const FiltroSaldoBan& f)
{
    SqlCondition c;
    if (!f.unidade.trimmed().isEmpty()) c &= SqlCondition::equals(QStringLiteral("B.Unidade"), f.unidade.trimmed());
    if (f.contas != ContasSaldo::Todas)
        c &= SqlCondition(QStringLiteral("COALESCE(B.Daempresa, 0) = ?"), {f.contas == ContasSaldo::DaEmpresa ? 0 : 1});
    if (!f.moeda.trimmed().isEmpty())
        c &= SqlCondition(QStringLiteral("COALESCE(B.moeda, '') LIKE ?"), {f.moeda.trimmed() + QLatin1Char('%')});
    return c;
}

SqlCondition periodoLinhas(const FiltroSaldoBan& f)
{
    const QString d = colunaDataSaldo(f);
    return SqlCondition(d + QStringLiteral(" >= ? AND ") + d + QStringLiteral(" < ?"),
                        {f.inicio.startOfDay(), f.base.addDays(1).startOfDay()});
}

// A row's own unit begins with the chosen one (a group takes in its
// members), or it has none.
SqlCondition unidadeLinhas(const FiltroSaldoBan& f)
{
    const QString u = f.unidade.trimmed();
    if (u.isEmpty()) return {};
    return SqlCondition::anyOf({SqlCondition::startsWith(QStringLiteral("C.Unidade"), u), SqlCondition(QStringLiteral("C.Unidade IS NULL")),
                                SqlCondition(QStringLiteral("C.Unidade = ''"))});
}

SqlCondition tipoContaLinhas(const FiltroSaldoBan& f)
{
    if (f.contas == ContasSaldo::Todas) return {};
    return SqlCondition(QStringLiteral("COALESCE(B.Daempresa, 0) = ?"), {f.contas == ContasSaldo::DaEmpresa ? 0 : 1});
}

const QString kTransfLinha = QStringLiteral("fold(TRIM(COALESCE(C.Tipolan, ''))) = 'transf'");

QList<LinhaSaldoExtrato> leLinhas(db::Database& db, const SqlCondition& sql)
{
    db::Query q = db.select(sql.text(QStringLiteral("sl")), sql.params(QStringLiteral("sl")));
    QList<LinhaSaldoExtrato> r;
    while (q.next()) {
        LinhaSaldoExtrato l;
        l.conta = q.text(QStringLiteral("conta")).trimmed();
        l.descricao = q.text(QStringLiteral("descricao")).trimmed();
        l.Valor = q.money(QStringLiteral("Valor"));
        l.TipoLan = q.text(QStringLiteral("TipoLan")).trimmed();
        l.Tipo = q.text(QStringLiteral("Tipo")).trimmed();
        l.Data = q.date(QStringLiteral("Data"));
        l.Cliente = q.text(QStringLiteral("Cliente")).trimmed();
        r << l;
    }
    return r;
}

} // namespace

QList<ContaSaldoLida> LeContasSaldo(db::Database& db, const FiltroSaldoBan& f)
{
    MontagemSql m;
    m << QStringLiteral("SELECT B.Codigo, B.Descricao, B.Agencia, B.Conta, COALESCE(B.Daempresa, 0) AS DaEmpresa, B.DataSdAnt, "
                        "B.ValorSdAnt FROM rirod_banco B");
    const SqlCondition c = contasSaldo(f);
    if (!c.isEmpty()) m << QStringLiteral(" WHERE") << c;
    m << QStringLiteral(" ORDER BY COALESCE(B.Daempresa, 0), B.Codigo");
    const SqlCondition sql = m.condicao();
    db::Query q = db.select(sql.text(QStringLiteral("cs")), sql.params(QStringLiteral("cs")));
    QList<ContaSaldoLida> r;
    while (q.next()) {
        ContaSaldoLida a;
        a.Codigo = q.text(QStringLiteral("Codigo")).trimmed();
        a.Descricao = q.text(QStringLiteral("Descricao")).trimmed();
        a.Agencia = q.text(QStringLiteral("Agencia")).trimmed();
        a.Conta = q.text(QStringLiteral("Conta")).trimmed();
        a.DaEmpresa = q.value(QStringLiteral("DaEmpresa")).toInt();
        a.dataSdAnt = q.dateTime(QStringLiteral("DataSdAnt"));
        a.valorSdAnt = q.money(QStringLiteral("ValorSdAnt"));
        r << a;
    }
    return r;
}

namespace {

// The rows in the target currency (`mesma`) or in another one: a blank
// currency is the real, and the symbols compare without regard to case or
// blanks; the plain comparison comes first, as most rows match it.
SqlCondition moedaAlvoSaldo(const FiltroSaldoBan& f, bool mesma)
{
    const QString alvo = f.moedaDestino.trimmed().isEmpty() ? QStringLiteral("R$") : f.moedaDestino.trimmed();
    QString t = QStringLiteral("(COALESCE(C.moeda, '') = ? OR UPPER(TRIM(COALESCE(C.moeda, ''))) = ?");
    if (alvo.compare(QLatin1String("R$"), Qt::CaseInsensitive) == 0) t += QStringLiteral(" OR TRIM(COALESCE(C.moeda, '')) = ''");
    t += QLatin1Char(')');
    if (!mesma) t = QStringLiteral("NOT ") + t;
    return SqlCondition(t, {alvo, alvo.toUpper()});
}

// The part of an account's rows by their stored currency symbol (SQLite,
// converting): exactly the target's, or below it, above it or none. Each
// part is a range of the account-and-currency index, so a converted run
// reads an account's rows in the target currency only to sum them and
// finds its other rows without going over the rest.
enum class ParteMoedaSaldo { Todas, Alvo, Menor, Maior, Nula };

QString alvoSaldo(const FiltroSaldoBan& f)
{
    return f.moedaDestino.trimmed().isEmpty() ? QStringLiteral("R$") : f.moedaDestino.trimmed();
}

SqlCondition parteMoedaSaldo(const FiltroSaldoBan& f, ParteMoedaSaldo p)
{
    switch (p) {
    case ParteMoedaSaldo::Alvo: return SqlCondition(QStringLiteral("C.moeda = ?"), {alvoSaldo(f)});
    case ParteMoedaSaldo::Menor: return SqlCondition(QStringLiteral("C.moeda < ?"), {alvoSaldo(f)});
    case ParteMoedaSaldo::Maior: return SqlCondition(QStringLiteral("C.moeda > ?"), {alvoSaldo(f)});
    case ParteMoedaSaldo::Nula: return SqlCondition(QStringLiteral("C.moeda IS NULL"));
    case ParteMoedaSaldo::Todas: break;
    }
    return {};
}

// The rows besides the target symbol's own, read part by part.
constexpr ParteMoedaSaldo kOutrasPartesSaldo[] = {ParteMoedaSaldo::Nula, ParteMoedaSaldo::Menor, ParteMoedaSaldo::Maior};

// The paying account's rows through the covering index of the account,
// launch type and type (or, by currency part, of the account and
// currency): SQLite would otherwise take the account-and-date index and
// read every row for its currency or reconciliation date.
QString fonteMovimentos(db::Database& db, bool recebidas, ParteMoedaSaldo parte = ParteMoedaSaldo::Todas)
{
    if (!recebidas && db.engine() == db::Engine::SQLite)
        return parte == ParteMoedaSaldo::Todas ? QStringLiteral(" FROM Rirod_ContPrBx C INDEXED BY IX_Rirod_ContPrBx_SaldoBan")
                                               : QStringLiteral(" FROM Rirod_ContPrBx C INDEXED BY IX_Rirod_ContPrBx_SaldoBanMoeda");
    return QStringLiteral(" FROM Rirod_ContPrBx C");
}

QString chaveMovimentos(bool recebidas) { return recebidas ? QStringLiteral("C.Cliente") : QStringLiteral("C.Portador"); }

// The rows of one account (`conta`, from `desde` when valid) or, with an
// empty `conta`, of every account of the filter (joined as B; in the
// single-currency form an account whose stored date is on or before `ate`
// counts only the rows after that date).
SqlCondition movimentosConta(db::Database& db, const FiltroSaldoBan& f, const QString& conta, const QDate& desde, const QDate& ate,
                             bool recebidas)
{
    const QString x = colunaDataSaldo(f);
    const QVariant fim = ate.addDays(1).startOfDay();
    SqlCondition c(x + QStringLiteral(" < ?"), {fim});
    if (!conta.isEmpty()) {
        c &= SqlCondition::equals(chaveMovimentos(recebidas), conta);
        if (desde.isValid()) c &= SqlCondition(x + QStringLiteral(" >= ?"), {desde.startOfDay()});
        return c;
    }
    if (!f.converte)
        c &= SqlCondition(QStringLiteral("(B.DataSdAnt IS NULL OR B.DataSdAnt >= ? OR ") + x + QStringLiteral(" >= ") +
                              db.dialect().addDays(QStringLiteral("B.DataSdAnt"), QStringLiteral("1")) + QLatin1Char(')'),
                          {fim});
    return c && contasSaldo(f);
}

// SQLite sums one account at a time, the index giving its groups in order;
// PostgreSQL sums every account in one statement (hashed).
bool umaContaPorVez(db::Database& db) { return db.engine() == db::Engine::SQLite; }

QList<GrupoMovimentoSaldo> leGrupos(db::Database& db, const FiltroSaldoBan& f, const QString& conta, const QDate& desde, const QDate& ate,
                                    bool recebidas, ParteMoedaSaldo parte = ParteMoedaSaldo::Todas)
{
    MontagemSql m;
    m << QStringLiteral("SELECT ") << chaveMovimentos(recebidas) << QStringLiteral(" AS conta, C.Tipolan AS tipolan, C.Tipo AS tipo, ")
      << (f.arredonda ? QStringLiteral("ROUND(SUM(ROUND(C.Valor, 2)), 2)") : QStringLiteral("SUM(C.Valor)"))
      << QStringLiteral(" AS soma") << fonteMovimentos(db, recebidas, parte);
    if (conta.isEmpty()) m << QStringLiteral(" JOIN rirod_banco B ON B.Codigo = ") << chaveMovimentos(recebidas);
    SqlCondition c = movimentosConta(db, f, conta, desde, ate, recebidas);
    // The target symbol's own rows are in the target currency as they are.
    if (parte != ParteMoedaSaldo::Todas) c &= parteMoedaSaldo(f, parte);
    if (f.converte && parte != ParteMoedaSaldo::Alvo) c &= moedaAlvoSaldo(f, true);
    m << QStringLiteral(" WHERE") << c << QStringLiteral(" GROUP BY ") << chaveMovimentos(recebidas) << QStringLiteral(", C.Tipolan, C.Tipo");
    const SqlCondition sql = m.condicao();
    db::Query q = db.select(sql.text(QStringLiteral("ms")), sql.params(QStringLiteral("ms")));
    QList<GrupoMovimentoSaldo> r;
    while (q.next()) {
        GrupoMovimentoSaldo g;
        g.conta = q.text(QStringLiteral("conta")).trimmed();
        g.tipolan = q.text(QStringLiteral("tipolan"));
        g.tipo = q.text(QStringLiteral("tipo")).trimmed().toUpper();
        g.soma = q.money(QStringLiteral("soma"));
        r << g;
    }
    return r;
}

// A text column whose value mostly repeats the previous row's: converted
// again only when the engine's text changes.
class TextoRepetidoSaldo {
public:
    template<typename Converte>
    QString le(db::Query& q, int c, Converte converte)
    {
        const QVariant bruto = q.qt().value(c);
        if (bruto.metaType().id() != QMetaType::QString || bruto.isNull()) return converte(q.value(c));
        const QString t = bruto.toString();
        if (!m_lido || t != m_bruto) {
            m_bruto = t;
            m_convertido = converte(q.value(c));
            m_lido = true;
        }
        return m_convertido;
    }

private:
    bool m_lido = false;
    QString m_bruto, m_convertido;
};

// The amounts of a numeric column, each distinct stored number converted once.
class ValoresRepetidosSaldo {
public:
    Currency le(db::Query& q, int c)
    {
        const QVariant bruto = q.qt().value(c);
        if (bruto.metaType().id() != QMetaType::Double) return q.money(c);
        const double d = bruto.toDouble();
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        auto it = m_valores.constFind(bits);
        if (it == m_valores.constEnd()) it = m_valores.insert(bits, q.money(c));
        return *it;
    }

private:
    QHash<quint64, Currency> m_valores;
};

QList<MovimentoEstrangeiroSaldo> leEstrangeiros(db::Database& db, const FiltroSaldoBan& f, const QString& conta, const QDate& ate,
                                                bool recebidas, ParteMoedaSaldo parte = ParteMoedaSaldo::Todas)
{
    MontagemSql m;
    m << QStringLiteral("SELECT ") << chaveMovimentos(recebidas)
      << QStringLiteral(" AS conta, C.Tipolan AS tipolan, C.Tipo AS tipo, TRIM(C.moeda) AS moeda, C.dataCambioBX, C.valorCambioBX, C.Valor")
      << fonteMovimentos(db, recebidas, parte);
    if (conta.isEmpty()) m << QStringLiteral(" JOIN rirod_banco B ON B.Codigo = ") << chaveMovimentos(recebidas);
    m << QStringLiteral(" WHERE")
      << (movimentosConta(db, f, conta, QDate(), ate, recebidas) && parteMoedaSaldo(f, parte) && moedaAlvoSaldo(f, false));
    const SqlCondition sql = m.condicao();
    db::Query q = db.select(sql.text(QStringLiteral("me")), sql.params(QStringLiteral("me")));
    // Read by position: a converted run reads every foreign settlement. The
    // account, types, currency, exchange dates and rates and the amounts
    // repeat from row to row: each value the engine gives is converted once.
    const int cConta = q.columnIndex(QStringLiteral("conta")), cTipolan = q.columnIndex(QStringLiteral("tipolan")),
              cTipo = q.columnIndex(QStringLiteral("tipo")), cMoeda = q.columnIndex(QStringLiteral("moeda")),
              cData = q.columnIndex(QStringLiteral("dataCambioBX")), cTaxa = q.columnIndex(QStringLiteral("valorCambioBX")),
              cValor = q.columnIndex(QStringLiteral("Valor"));
    TextoRepetidoSaldo lidaConta, lidoTipolan, lidoTipo, lidaMoeda;
    QHash<QString, QDate> datas;
    ValoresRepetidosSaldo taxas, valores;
    QList<MovimentoEstrangeiroSaldo> r;
    while (q.next()) {
        MovimentoEstrangeiroSaldo e;
        e.conta = lidaConta.le(q, cConta, [](const QVariant& v) { return v.toString().trimmed(); });
        e.tipolan = lidoTipolan.le(q, cTipolan, [](const QVariant& v) { return v.toString(); });
        e.tipo = lidoTipo.le(q, cTipo, [](const QVariant& v) { return v.toString().trimmed().toUpper(); });
        e.moeda = lidaMoeda.le(q, cMoeda, [](const QVariant& v) { return v.toString(); });
        const QVariant bruta = q.qt().value(cData);
        const auto converteData = [&q, cData] {
            const QVariant d = q.value(cData);
            return d.metaType().id() == QMetaType::QDate ? d.toDate() : d.toDateTime().date();
        };
        if (bruta.metaType().id() == QMetaType::QString && !bruta.isNull()) {
            const QString chave = bruta.toString();
            auto it = datas.constFind(chave);
            if (it == datas.constEnd()) it = datas.insert(chave, converteData());
            e.dataCambio = *it;
        } else {
            e.dataCambio = converteData();
        }
        e.taxa = taxas.le(q, cTaxa);
        e.valor = valores.le(q, cValor);
        r << e;
    }
    return r;
}

} // namespace

QList<GrupoMovimentoSaldo> LeMovimentosSaldo(db::Database& db, const FiltroSaldoBan& f, const QList<ContaSaldoLida>& contas,
                                             const QDate& ate, bool recebidas)
{
    if (!umaContaPorVez(db)) return leGrupos(db, f, QString(), QDate(), ate, recebidas);
    QList<GrupoMovimentoSaldo> r;
    for (const ContaSaldoLida& a : contas) {
        // The stored value already holds the movements of its own date.
        const QDate desde = !f.converte && a.dataSdAnt.isValid() && a.dataSdAnt.date() <= ate ? a.dataSdAnt.date().addDays(1) : QDate();
        if (!f.converte || recebidas) {
            r += leGrupos(db, f, a.Codigo, desde, ate, recebidas);
            continue;
        }
        r += leGrupos(db, f, a.Codigo, desde, ate, recebidas, ParteMoedaSaldo::Alvo);
        for (const ParteMoedaSaldo p : kOutrasPartesSaldo) r += leGrupos(db, f, a.Codigo, desde, ate, recebidas, p);
    }
    return r;
}

QList<MovimentoEstrangeiroSaldo> LeMovimentosEstrangeirosSaldo(db::Database& db, const FiltroSaldoBan& f,
                                                               const QList<ContaSaldoLida>& contas, const QDate& ate, bool recebidas)
{
    if (!umaContaPorVez(db)) return leEstrangeiros(db, f, QString(), ate, recebidas);
    QList<MovimentoEstrangeiroSaldo> r;
    for (const ContaSaldoLida& a : contas) {
        if (recebidas) {
            r += leEstrangeiros(db, f, a.Codigo, ate, recebidas);
            continue;
        }
        for (const ParteMoedaSaldo p : kOutrasPartesSaldo) r += leEstrangeiros(db, f, a.Codigo, ate, recebidas, p);
    }
    return r;
}

QList<LinhaSaldoExtrato> LeLinhasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta)
{
    MontagemSql m;
    m << QStringLiteral("SELECT C.Portador AS conta, B.Descricao AS descricao, ") << valorSaldo(f)
      << QStringLiteral(" AS Valor, TL.Descricao AS TipoLan, C.Tipo AS Tipo, ") << colunaDataSaldo(f)
      << QStringLiteral(" AS Data, (SELECT MIN(CF.Razao) FROM Rirod_CliFor CF WHERE CF.Codigo = C.Cliente) AS Cliente "
                        "FROM Rirod_ContPrBx C JOIN rirod_banco B ON B.Codigo = C.Portador "
                        "LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = C.Tipolan WHERE");
    SqlCondition c(QStringLiteral("NOT (") + kTransfLinha + QLatin1Char(')'));
    c &= periodoLinhas(f) && unidadeLinhas(f) && tipoContaLinhas(f);
    if (!conta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Portador"), conta);
    m << c;
    m << (conta.isEmpty() ? QStringLiteral(" ORDER BY C.Dt_baixa, C.B_Ident") : QStringLiteral(" ORDER BY B.Descricao, C.Dt_baixa, C.B_Ident"));
    return leLinhas(db, m.condicao());
}

QList<LinhaSaldoExtrato> LeTransferenciasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta)
{
    QList<LinhaSaldoExtrato> r;
    for (const bool recebida : {false, true}) {
        const QString chave = recebida ? QStringLiteral("C.Cliente") : QStringLiteral("C.Portador");
        MontagemSql m;
        m << QStringLiteral("SELECT ") << chave << QStringLiteral(" AS conta, B.Descricao AS descricao, ") << valorSaldo(f)
          << QStringLiteral(" AS Valor, TL.Descricao AS TipoLan, ") << (recebida ? QStringLiteral("'R'") : QStringLiteral("'P'"))
          << QStringLiteral(" AS Tipo, ") << colunaDataSaldo(f)
          << QStringLiteral(" AS Data, '' AS Cliente FROM Rirod_ContPrBx C JOIN rirod_banco B ON B.Codigo = ") << chave
          << QStringLiteral(" LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = C.Tipolan WHERE");
        SqlCondition c(kTransfLinha);
        c &= periodoLinhas(f) && unidadeLinhas(f) && tipoContaLinhas(f) && SqlCondition::equals(chave, conta);
        m << c << QStringLiteral(" ORDER BY ") << colunaDataSaldo(f) << QStringLiteral(", C.B_Ident");
        r += leLinhas(db, m.condicao());
    }
    return r;
}

} // namespace lavrix::finance_reports
