#include "case_intake/data/retornowendaldados.h"

#include "case_intake/rules/arquivoretornowendal.h"
#include "platform/db/query.h"

#include <algorithm>

namespace lavrix::case_intake {

namespace {

using ::lavrix::db::Query;

QString rw(const char* t) { return QString::fromUtf8(t); }

QDate dataRetorno(const Query& q, const char* c) { return q.isNull(rw(c)) ? QDate() : q.dateTime(rw(c)).date(); }

// The list's conditions over the payment B, its receivable C, the folder P
// and the detail row D; :cli the client, :ini and :fim the period as
// [start, end + 1 day).
const char* const kCondicoesRetorno =
    "FROM Rirod_ContPrBx B "
    "JOIN Rirod_ContaPR C ON C.Numdoc = B.NumDocOr AND C.Tipodoc = B.TipodocOr "
    "JOIN Rirod_Pastas P ON P.Codigo_Comp = C.Codigo_Comp "
    "JOIN Rirod_Imp_Wendal_Detail D ON D.Codigo = (SELECT MIN(D2.Codigo) FROM Rirod_Imp_Wendal_Detail D2 "
    "  WHERE D2.Contrato = C.NumDocOr AND D2.Codigo_Comp = C.Codigo_Comp) "
    "WHERE B.TipodocOr = 'COM' AND C.Cliente = :cli AND C.Status IN (3, 4) "
    "AND P.ContratoWendal IS NOT NULL AND P.ContratoWendal <> '' "
    "AND B.Dt_baixa >= :ini AND B.Dt_baixa < :fim "
    "AND NOT EXISTS (SELECT 1 FROM Rirod_ContaPR X WHERE X.Numdoc = C.Numdoc AND X.NumDocOr = C.NumDocOr "
    "  AND X.Cliente = C.Cliente AND X.TipoDocOr = C.TipoDocOr AND X.Tipodoc <> 'BOL' "
    "  AND COALESCE(X.Status, 0) NOT IN (3, 4)) "
    "AND B.Tipolan <> :jpg ";

db::Params parametrosRetorno(const ConfigRetornoWendal& cfg, const PeriodoRetornoWendal& p)
{
    return {{rw("cli"), cfg.cliente},
            {rw("ini"), QDateTime(p.inicio, QTime(0, 0))},
            {rw("fim"), QDateTime(p.fim.addDays(1), QTime(0, 0))},
            {rw("jpg"), cfg.tipoLanJurosPagar}};
}

Currency somaRetorno(db::Database& db, const QString& sql, const db::Params& p)
{
    return Currency::fromVariant(db.scalar(sql, p));
}

} // namespace

std::vector<ClienteConfigWendal> LeClientesConfigWendal(db::Database& db)
{
    std::vector<ClienteConfigWendal> r;
    Query q = db.select(rw("SELECT C.Codigo, C.Nome, G.codigo AS codigoconf FROM Rirod_CliFor C "
                           "JOIN Rirod_ConfigWendal G ON G.cliente = C.Codigo ORDER BY C.Nome, G.codigo"));
    while (q.next()) {
        ClienteConfigWendal c;
        c.codigo = q.text(rw("Codigo"));
        c.nome = q.text(rw("Nome"));
        c.codigoConf = q.toLongLong(rw("codigoconf"));
        r.push_back(c);
    }
    return r;
}

ConfigRetornoWendal LeConfigRetornoWendal(db::Database& db, qint64 codigoConf)
{
    ConfigRetornoWendal c;
    Query q = db.select(rw("SELECT cliente, ident_servico, associado, codigo_Keltra, unidade_negocio, cpfcnpj, "
                           "tipo_lan_juros_repasse, tipo_lan_juros_pagar FROM Rirod_ConfigWendal WHERE codigo = :c"),
                        {{rw("c"), codigoConf}});
    if (!q.next()) return c;
    c.cliente = q.text(rw("cliente"));
    c.identServico = q.text(rw("ident_servico"));
    c.associado = q.text(rw("associado"));
    c.codigoKeltra = q.text(rw("codigo_Keltra"));
    c.unidadeNegocio = q.text(rw("unidade_negocio"));
    c.cpfcnpj = q.text(rw("cpfcnpj"));
    c.tipoLanJurosRepasse = q.text(rw("tipo_lan_juros_repasse"));
    c.tipoLanJurosPagar = q.text(rw("tipo_lan_juros_pagar"));
    return c;
}

bool ExisteRetornoExportado(db::Database& db, const ConfigRetornoWendal& cfg, const PeriodoRetornoWendal& periodo)
{
    const QString sql = rw("SELECT COUNT(*) ") + rw(kCondicoesRetorno) + rw("AND COALESCE(B.Exportado_Keltra, 0) = 1");
    return db.scalar(sql, parametrosRetorno(cfg, periodo)).toLongLong() > 0;
}

std::vector<ParcelaPagaWendal> LeParcelasPagasWendal(db::Database& db, const ConfigRetornoWendal& cfg,
                                                     const PeriodoRetornoWendal& periodo)
{
    std::vector<ParcelaPagaWendal> r;
    const QString sql = rw("SELECT B.B_Ident, B.DT_Concil, B.Valor AS Vlpg, B.Tipolan, B.Exportado_Keltra, "
                           "C.Numdoc, C.NumDocOr, C.Obs, C.Dt_Baixa AS Dt_BaixaCpr, C.Valor_pg, C.CodAcordo, "
                           "C.Honorarios_Keltra, D.DataVencimento, D.ValorDebito, D.Nome ")
                      + rw(kCondicoesRetorno);
    {
        Query q = db.select(sql, parametrosRetorno(cfg, periodo));
        while (q.next()) {
            ParcelaPagaWendal p;
            p.identBaixa = q.toLongLong(rw("B_Ident"));
            p.dtConcil = dataRetorno(q, "DT_Concil");
            p.vlpg = q.money(rw("Vlpg"));
            p.tipolan = q.text(rw("Tipolan"));
            p.exportado = q.toInt(rw("Exportado_Keltra")) == 1;
            p.numDoc = q.text(rw("Numdoc"));
            p.numDocOr = q.text(rw("NumDocOr"));
            p.obs = q.text(rw("Obs"));
            p.dtBaixa = dataRetorno(q, "Dt_BaixaCpr");
            p.valorPg = q.money(rw("Valor_pg"));
            p.temAcordo = !q.isNull(rw("CodAcordo"));
            p.codAcordo = q.toLongLong(rw("CodAcordo"));
            p.honorariosKeltra = q.money(rw("Honorarios_Keltra"));
            p.dataVencimento = dataRetorno(q, "DataVencimento");
            p.valorDebito = q.money(rw("ValorDebito"));
            p.nome = q.text(rw("Nome")).left(40);
            r.push_back(p);
        }
    }
    for (ParcelaPagaWendal& p : r) {
        const ParcelaObs parcela = ParcelaDaObs(p.obs);
        p.numeroParcelaPaga = parcela.numero;
        p.totalParcelasAcordadas = parcela.total;
        if (p.temAcordo) {
            const db::Params a{{rw("a"), p.codAcordo}};
            p.descontoKeltra = somaRetorno(db, rw("SELECT SUM(Desconto) FROM Rirod_Imp_Wendal_Acordos WHERE CodAcordo = :a"), a);
            p.jurosKeltra = somaRetorno(db, rw("SELECT SUM(Juros) FROM Rirod_Imp_Wendal_Acordos WHERE CodAcordo = :a"), a);
            p.custasProcessuaisKeltra =
                somaRetorno(db, rw("SELECT MIN(CustasProcessuais) FROM Rirod_Imp_Wendal_Acordos WHERE CodAcordo = :a"), a);
            p.jurosParcelaTotal = somaRetorno(
                db, rw("SELECT SUM(B2.Valor) FROM Rirod_ContPrBx B2 JOIN Rirod_ContaPR C2 ON C2.Cpr_ident = B2.Ident_Cpr "
                       "WHERE B2.Cliente = :cli AND B2.Tipolan = :t AND C2.CodAcordo = :a"),
                {{rw("cli"), cfg.cliente}, {rw("t"), cfg.tipoLanJurosRepasse}, {rw("a"), p.codAcordo}});
        }
        p.jurosParcela = somaRetorno(
            db, rw("SELECT SUM(Valor) FROM Rirod_ContPrBx WHERE Cliente = :cli AND Tipolan = :t AND NumDocOr = :n"),
            {{rw("cli"), cfg.cliente}, {rw("t"), cfg.tipoLanJurosRepasse}, {rw("n"), p.numDoc}});
        p.valor = p.vlpg + p.jurosParcela;
        p.jurosTot = p.jurosParcelaTotal + p.jurosKeltra;
    }
    std::stable_sort(r.begin(), r.end(), [](const ParcelaPagaWendal& a, const ParcelaPagaWendal& b) {
        if (a.nome != b.nome) return a.nome < b.nome;
        const int na = a.numeroParcelaPaga.toInt(), nb = b.numeroParcelaPaga.toInt();
        if (na != nb) return na < nb;
        return a.numDocOr < b.numDocOr;
    });
    return r;
}

int MarcaExportadoKeltra(db::Database& db, const QList<qint64>& baixas)
{
    int n = 0;
    for (qint64 b : baixas) n += db.exec(rw("UPDATE Rirod_ContPrBx SET Exportado_Keltra = 1 WHERE B_Ident = :b"), {{rw("b"), b}});
    return n;
}

} // namespace lavrix::case_intake
