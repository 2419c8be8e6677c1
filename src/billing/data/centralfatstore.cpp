#include "billing/data/centralfatstore.h"

#include "core/money/valormoeda.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::billing::dados {

using ::lavrix::text::s;
using db::SqlCondition;

namespace centralfat {

// The own-day columns of a kind.
QString sufixoDia(const QString& tipo)
{
    if (tipo == QLatin1String("T")) return s("FT");
    if (tipo == QLatin1String("D")) return s("Deb");
    if (tipo == QLatin1String("P")) return s("Proc");
    return s("Fixo");
}

QVariantList variantes(const QList<int>& dias)
{
    QVariantList out;
    for (int d : dias) out.append(d);
    return out;
}

// The contract filter over alias c: client, contract, unit and the due day.
SqlCondition condicaoContratos(const QString& tipo, const FiltroContratosCentral& f)
{
    const QString k = sufixoDia(tipo);
    SqlCondition cond;
    if (!f.cliente.isEmpty()) cond &= SqlCondition::equals(s("c.Cliente"), f.cliente);
    if (!f.contrato.isEmpty()) cond &= SqlCondition::equals(s("c.Numero"), f.contrato);
    if (!f.unidade.isEmpty())
        cond &= SqlCondition::startsWith(s("c.Unidade"), f.unidade) || SqlCondition(s("c.Unidade IS NULL OR c.Unidade = ''"));
    const QVariantList b = variantes(f.diasUteis);
    const QVariantList c = variantes(f.diasCorridos);
    // The flags tested on the plain columns (a NULL flag is 0), which
    // PostgreSQL estimates from their statistics: through COALESCE it expects
    // a contract or two and probes every folder of each.
    const SqlCondition geral(s("c.UsaDataFatGeral = 1 AND (c.UsaDataFat%1 IS NULL OR c.UsaDataFat%1 = 0)").arg(k));
    const SqlCondition proprio(s("c.UsaDataFat%1 = 1").arg(k));
    cond &= SqlCondition::anyOf({
        geral && SqlCondition(s("c.TipoDataFatGeral = 0")) && SqlCondition::in(s("c.DataFatGeral"), b),
        geral && SqlCondition(s("c.TipoDataFatGeral = 1")) && SqlCondition::in(s("c.DataFatGeral"), c),
        proprio && SqlCondition(s("c.TipoDataFat%1 = 0").arg(k)) && SqlCondition::in(s("c.DataFat%1").arg(k), b),
        proprio && SqlCondition(s("c.TipoDataFat%1 = 1").arg(k)) && SqlCondition::in(s("c.DataFat%1").arg(k), c),
    });
    return cond;
}

QString colunasDia(const QString& tipo)
{
    return s("COALESCE(c.UsaDataFat%1, 0) AS UsaProprio, COALESCE(c.DataFat%1, 0) AS DiaProprio, "
             "COALESCE(c.TipoDataFat%1, 0) AS TipoProprio, COALESCE(c.UsaDataFatGeral, 0) AS UsaGeral, "
             "COALESCE(c.DataFatGeral, 0) AS DiaGeral, COALESCE(c.TipoDataFatGeral, 0) AS TipoGeral")
        .arg(sufixoDia(tipo));
}

DiaFaturamentoContrato leDia(const db::Query& q)
{
    DiaFaturamentoContrato d;
    d.proprio = q.toInt(s("UsaProprio")) == 1;
    d.diaProprio = q.toInt(s("DiaProprio"));
    d.tipoProprio = q.toInt(s("TipoProprio"));
    d.usaGeral = q.toInt(s("UsaGeral")) == 1;
    d.diaGeral = q.toInt(s("DiaGeral"));
    d.tipoGeral = q.toInt(s("TipoGeral"));
    return d;
}

QVariant inicioDia(const QDate& d) { return d.startOfDay(); }

// from 01/01/2000 up to the day (inclusive).
SqlCondition ateODia(const QString& coluna, const QDate& ate)
{
    return SqlCondition::halfOpen(coluna, inicioDia(QDate(2000, 1, 1)), inicioDia(ate.addDays(1)));
}

SqlCondition unidadeIniciaCom(const QString& coluna, const QString& unidade)
{
    if (unidade.isEmpty()) return {};
    return SqlCondition::startsWith(coluna, unidade) || SqlCondition(s("%1 IS NULL OR %1 = ''").arg(coluna));
}

Currency somaConvertida(db::Database& db, const QString& sql, const db::Params& params, const QString& destino)
{
    Currency total;
    db::Query q = db.select(sql, params);
    while (q.next()) {
        const Currency valor = q.money(s("Valor"));
        if (destino.isEmpty()) {
            total += valor;
            continue;
        }
        const std::optional<Currency> v = core::dbfunctions::ConverteValorMoeda(
            db, q.text(s("Moeda")), destino, valor, q.date(s("DataCambio")), Currency(), Currency());
        if (v) total += *v;
    }
    return total;
}

LinhaCentralFat leLinha(const db::Query& q)
{
    LinhaCentralFat l;
    l.data = q.date(s("Data"));
    l.contrato = q.text(s("Contrato"));
    l.cliente = q.text(s("Cliente"));
    l.nomeCliente = q.text(s("Nome"));
    l.tipo = q.text(s("Tipo"));
    l.faturado = q.toInt(s("Faturado")) != 0;
    l.parcial = q.toInt(s("Parcial")) != 0;
    l.diaUtil = q.toInt(s("DiaUtil")) != 0;
    l.conta = q.text(s("Conta"));
    l.descConta = q.text(s("DescConta"));
    l.saldo = q.money(s("Saldo"));
    l.valorSaldoFaturaDebiteAberto = q.money(s("ValorSaldoFaturaDebiteAberto"));
    l.valorSaldoDebite = q.money(s("ValorSaldoDebite"));
    l.moeda = q.text(s("Moeda"));
    return l;
}

} // namespace centralfat

std::vector<ContratoDevido> contratosDevidos(db::Database& db, const QString& tipo, const FiltroContratosCentral& f)
{
    const SqlCondition cond = centralfat::condicaoContratos(tipo, f);
    db::Query q = db.select(s("SELECT c.Numero, c.Cliente, COALESCE(c.Master, 0) AS Master, %1 FROM Rirod_Contratos c "
                              "WHERE %2 ORDER BY c.Cliente, c.Numero")
                                .arg(centralfat::colunasDia(tipo), cond.text()),
                            cond.params());
    std::vector<ContratoDevido> out;
    while (q.next())
        out.push_back({q.text(s("Numero")), q.text(s("Cliente")), q.toInt(s("Master")) == 1, centralfat::leDia(q)});
    return out;
}

QSet<QString> contratosComItens(db::Database& db, const FiltroContratosCentral& f, const ItensAbertos& itens)
{
    const bool ficha = itens.tipo == QLatin1String("T");
    const QString tabela = ficha ? s("Rirod_FichaT") : s("Rirod_Debite");
    // The open items of the contract's client, and a stage's own test.
    SqlCondition base = SqlCondition(s("i.Status = 0 AND i.Cliente = c.Cliente")) && centralfat::ateODia(s("i.Data"), itens.ate);
    if (!itens.unidade.isEmpty()) base &= SqlCondition::equals(s("i.Unidade"), itens.unidade);
    if (!ficha && itens.somentePagos) base &= SqlCondition(s("i.DebPago = 'S'"));
    const auto existe = [&](const QString& teste) {
        const SqlCondition w = base && SqlCondition(teste);
        return SqlCondition(s("EXISTS (SELECT 1 FROM %1 i WHERE %2)").arg(tabela, w.positionalSql()), w.values());
    };
    const SqlCondition semPasta = existe(s("i.Pasta IS NULL OR i.Pasta = ''"));
    const SqlCondition pastasSemContrato =
        existe(s("EXISTS (SELECT 1 FROM Rirod_Pastas p WHERE p.Codigo_Comp = i.Pasta AND p.Cliente = c.Cliente "
                 "AND (p.Contrato IS NULL OR p.Contrato = ''))"));
    const SqlCondition doContrato =
        existe(ficha ? s("i.contrato = c.Numero")
                     : s("EXISTS (SELECT 1 FROM Rirod_Pastas p WHERE p.Codigo_Comp = i.Pasta AND p.Cliente = c.Cliente "
                         "AND p.Contrato = c.Numero)"));
    const SqlCondition cond = centralfat::condicaoContratos(itens.tipo, f) &&
                              ((SqlCondition(s("COALESCE(c.Master, 0) = 1")) && (semPasta || pastasSemContrato)) || doContrato);
    db::Query q = db.select(s("SELECT c.Numero FROM Rirod_Contratos c WHERE %1").arg(cond.text()), cond.params());
    QSet<QString> out;
    while (q.next()) out.insert(q.text(s("Numero")));
    return out;
}

SaldoDebite saldoDebite(db::Database& db, const ConsultaSaldo& c)
{
    SqlCondition comum = centralfat::unidadeIniciaCom(s("b.Unidade"), c.unidade);
    if (!c.contrato.isEmpty()) comum &= SqlCondition::equals(s("b.Contrato"), c.contrato);
    comum &= SqlCondition::halfOpen(s("b.Dt_baixa"), QVariant(), centralfat::inicioDia(c.corte.addDays(1)));
    const SqlCondition entradas =
        comum && SqlCondition(s("(b.Portador = ? AND b.Tipo = 'R' AND COALESCE(b.Tipolan, '') <> 'TRANSF') "
                                "OR (b.Cliente = ? AND b.Tipolan = 'TRANSF')"),
                              {c.conta, c.conta});
    const SqlCondition saidas =
        comum && SqlCondition(s("b.Portador = ? AND (b.Tipolan = 'TRANSF' OR b.Tipo = 'P')"), {c.conta});
    const QString baixas = s("SELECT b.Valor AS Valor, b.moeda AS Moeda, b.Dt_baixa AS DataCambio FROM Rirod_ContPrBx b WHERE ");

    SqlCondition aberto = SqlCondition::equals(s("b.Cliente"), c.cliente) &&
                          SqlCondition(s("b.Tipolan = (SELECT MAX(LanIpi) FROM Rirod_Default_) AND b.Tipo = 'R' AND b.Status < 4")) &&
                          centralfat::unidadeIniciaCom(s("b.Unidade"), c.unidade);
    if (!c.contrato.isEmpty()) aberto &= SqlCondition::equals(s("b.Contrato"), c.contrato);
    if (!c.portadorAberto.isEmpty()) aberto &= SqlCondition::equals(s("b.Portador"), c.portadorAberto);

    SaldoDebite out;
    out.valor = centralfat::somaConvertida(db, baixas + entradas.text(), entradas.params(), c.moedaDestino) -
                centralfat::somaConvertida(db, baixas + saidas.text(), saidas.params(), c.moedaDestino);
    out.valorAberto = centralfat::somaConvertida(
        db,
        s("SELECT COALESCE(b.Valor, 0) - COALESCE(b.Valor_pg, 0) AS Valor, b.Moeda AS Moeda, b.Dt_Digit AS DataCambio "
          "FROM Rirod_ContaPR b WHERE ") +
            aberto.text(),
        aberto.params(), c.moedaDestino);
    return out;
}

std::vector<ContaBanco> contasCliente(db::Database& db, const QString& cliente, const QString& somente)
{
    SqlCondition cond = SqlCondition::equals(s("codCliente"), cliente);
    if (!somente.isEmpty()) cond &= SqlCondition::equals(s("Codigo"), somente);
    db::Query q = db.select(s("SELECT Codigo, Descricao, moeda FROM rirod_banco WHERE %1 ORDER BY Codigo").arg(cond.text()),
                            cond.params());
    std::vector<ContaBanco> out;
    while (q.next()) out.push_back({q.text(s("Codigo")), q.text(s("Descricao")), q.text(s("moeda"))});
    return out;
}

ContaBanco contaBanco(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(s("SELECT Codigo, Descricao, moeda FROM rirod_banco WHERE Codigo = :c"), {{s("c"), codigo}});
    if (!q.next()) return {codigo, {}, {}};
    return {q.text(s("Codigo")), q.text(s("Descricao")), q.text(s("moeda"))};
}

QString contaBancariaCliente(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT ContaBancaria FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString();
}

std::vector<CandidatoProjeto> candidatosProjetos(db::Database& db, const FiltroContratosCentral& f, const QDate& de,
                                                 const QDate& ate)
{
    const SqlCondition cond = centralfat::condicaoContratos(s("P"), f);
    // A folder of the contract, or of the client without contract when the
    // contract is the client's master contract: two joins, each by an index.
    const QString colunas = s("SELECT c.Numero, c.Cliente, %1 FROM Rirod_Contratos c ").arg(centralfat::colunasDia(s("P")));
    const QString daPasta[2] = {
        s("JOIN Rirod_Pastas p ON p.Contrato = c.Numero "),
        s("JOIN Rirod_Pastas p ON p.Cliente = c.Cliente AND (p.Contrato IS NULL OR p.Contrato = '') "
          "AND c.Master = 1 "),
    };
    const SqlCondition movimento =
        SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_Proc_Contrato r WHERE r.Contrato = c.Numero)")) &&
        SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_ProcMov m WHERE m.Codigo_Comp = p.Codigo_Comp AND m.Data >= ? AND m.Data < ?)"),
                     {centralfat::inicioDia(de), centralfat::inicioDia(ate.addDays(1))});
    const SqlCondition grupos(s("c.Fat_Proj_Ativo > 0 OR c.Fat_Proj_Novos > 0 OR c.Fat_Proj_Encer > 0"));
    std::vector<CandidatoProjeto> out;
    for (const bool porCondicoes : {true, false}) {
        const SqlCondition w = cond && (porCondicoes ? movimento : grupos);
        db::Params params = w.params(s("a"));
        params.insert(w.params(s("b")));
        db::Query q = db.select(s("SELECT * FROM (%1 WHERE %2 UNION %3 WHERE %4) u ORDER BY u.Cliente, u.Numero")
                                    .arg(colunas + daPasta[0], w.text(s("a")), colunas + daPasta[1], w.text(s("b"))),
                                params);
        while (q.next())
            out.push_back({q.text(s("Numero")), q.text(s("Cliente")), porCondicoes, centralfat::leDia(q)});
    }
    return out;
}

std::vector<ContratoDevido> fixosAbertos(db::Database& db, const FiltroContratosCentral& f, const QDate& ate,
                                         const QString& unidade)
{
    SqlCondition cond = centralfat::condicaoContratos(s("X"), f) && centralfat::ateODia(s("r.Dt_aceite"), ate);
    if (!unidade.isEmpty()) cond &= SqlCondition::equals(s("r.Unidade"), unidade);
    db::Query q = db.select(
        s("SELECT DISTINCT c.Numero, c.Cliente, r.Dt_aceite, %1 FROM Rirod_Contratos c "
          "JOIN Rirod_Fixo_Contrato x ON x.Contrato = c.Numero "
          "JOIN Rirod_ContaPR r ON r.Contrato = c.Numero AND r.Tipodoc = 'FAT' AND r.Tipolan = x.Tipolan "
          "AND r.Centro = x.Setor AND r.Status = 0 WHERE %2 ORDER BY c.Cliente, c.Numero")
            .arg(centralfat::colunasDia(s("X")), cond.text()),
        cond.params());
    std::vector<ContratoDevido> out;
    while (q.next()) out.push_back({q.text(s("Numero")), q.text(s("Cliente")), false, centralfat::leDia(q)});
    return out;
}

QString chaveProjeto(const QDate& data, const QString& contrato, const QString& cliente)
{
    return data.toString(Qt::ISODate) + QChar(0) + contrato + QChar(0) + cliente;
}

QSet<QString> projetosFaturados(db::Database& db)
{
    QSet<QString> out;
    db::Query q = db.select(s("SELECT Data, Contrato, Cliente FROM Rirod_CentralFat WHERE Tipo = 'P' AND Faturado = 1"));
    while (q.next()) {
        // The rows are written at midnight; a row of another hour never matched.
        const QDateTime data = q.dateTime(s("Data"));
        if (data.time() != QTime(0, 0)) continue;
        out.insert(chaveProjeto(data.date(), q.text(s("Contrato")), q.text(s("Cliente"))));
    }
    return out;
}

void insereLinhaCentral(db::Database& db, const LinhaCentralFat& l)
{
    db.exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Conta, DescConta, "
              "Saldo, ValorSaldoFaturaDebiteAberto, ValorSaldoDebite, Moeda, Usuario) VALUES "
              "(:d, :k, :c, :t, 0, 0, :u, :conta, :desc, :saldo, :aberto, :valor, :moeda, :usuario)"),
            {{s("d"), centralfat::inicioDia(l.data)},
             {s("k"), l.contrato},
             {s("c"), l.cliente},
             {s("t"), l.tipo},
             {s("u"), l.diaUtil ? 1 : 0},
             {s("conta"), l.conta.isEmpty() ? QVariant() : QVariant(l.conta)},
             {s("desc"), l.descConta},
             {s("saldo"), l.saldo.toVariant()},
             {s("aberto"), l.valorSaldoFaturaDebiteAberto.toVariant()},
             {s("valor"), l.valorSaldoDebite.toVariant()},
             {s("moeda"), l.moeda},
             {s("usuario"), l.usuario}});
}

void insereLinhasCentral(db::Database& db, const std::vector<LinhaCentralFat>& linhas)
{
    const QString texto = s("TEXT");
    const QString numero = s("NUMERIC");
    const QString inteiro = s("INTEGER");
    db::BulkInsert lote(db, s("Rirod_CentralFat"),
                        {{s("Data"), s("TIMESTAMP")}, {s("Contrato"), texto}, {s("Cliente"), texto}, {s("Tipo"), texto},
                         {s("Faturado"), inteiro}, {s("Parcial"), inteiro}, {s("DiaUtil"), inteiro}, {s("Conta"), texto},
                         {s("DescConta"), texto}, {s("Saldo"), numero}, {s("ValorSaldoFaturaDebiteAberto"), numero},
                         {s("ValorSaldoDebite"), numero}, {s("Moeda"), texto}, {s("Usuario"), texto}});
    // A null text goes in as NULL, as a bound one does.
    const auto nulo = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
    for (const LinhaCentralFat& l : linhas)
        lote.add({centralfat::inicioDia(l.data), l.contrato, l.cliente, l.tipo, 0, 0, l.diaUtil ? 1 : 0,
                  l.conta.isEmpty() ? QVariant() : QVariant(l.conta), nulo(l.descConta), l.saldo.toVariant(),
                  l.valorSaldoFaturaDebiteAberto.toVariant(), l.valorSaldoDebite.toVariant(), nulo(l.moeda),
                  nulo(l.usuario)});
    lote.finish();
}

int apagaLinhasPendentes(db::Database& db, const QString& usuario)
{
    return db.exec(s("DELETE FROM Rirod_CentralFat WHERE Faturado = 0 AND (Usuario = :u OR Usuario IS NULL)"),
                   {{s("u"), usuario}});
}

std::vector<LinhaCentralFat> linhasCentral(db::Database& db, const QString& usuario)
{
    db::Query q = db.select(
        s("SELECT DISTINCT f.Data, f.Contrato, f.Cliente, n.Nome, f.Tipo, f.Faturado, COALESCE(f.Parcial, 0) AS Parcial, "
          "f.DiaUtil, f.Conta, f.DescConta, f.Saldo, f.ValorSaldoFaturaDebiteAberto, f.ValorSaldoDebite, f.Moeda "
          "FROM Rirod_CentralFat f LEFT JOIN Rirod_CliFor n ON n.Codigo = f.Cliente "
          "WHERE (f.Faturado = 0 AND (f.Usuario = :u OR f.Usuario IS NULL)) OR (f.Faturado = 1 AND f.Parcial = 1) "
          "ORDER BY f.Data, n.Nome, f.Contrato"),
        {{s("u"), usuario}});
    std::vector<LinhaCentralFat> out;
    while (q.next()) out.push_back(centralfat::leLinha(q));
    return out;
}

DocumentosFatura documentosFatura(db::Database& db, const QString& numero)
{
    const db::Params p{{s("n"), numero}};
    DocumentosFatura d;
    d.fichas = db.select(s("SELECT 1 FROM Rirod_FichaT WHERE Fatura = :n AND Status = 1"), p).next();
    d.debites = db.select(s("SELECT 1 FROM Rirod_Debite WHERE Fatura = :n AND Status = 1"), p).next();
    d.receber = db.select(s("SELECT 1 FROM Rirod_ContaPR WHERE Numdoc = :n AND Status BETWEEN 0 AND 2 AND Tipo = 'R'"), p).next();
    d.projetos = db.select(s("SELECT 1 FROM Rirod_ProcMov WHERE Fatura = :n"), p).next();
    return d;
}

bool clienteIngles(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT Ing FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() != 0;
}

} // namespace lavrix::billing::dados
