#include "billing/data/faturamentominimodados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace lavrix::billing::dados {

using ::lavrix::text::s;

namespace {

// The governing contract of a folder (the same rule as the fee kinds).
const char* const kFmGoverno = "C.Status = 1 AND P.Cliente = C.Cliente AND (P.Contrato = C.Numero OR "
                               "(COALESCE(P.Contrato, '') = '' AND C.Master = 1))";

// The rule's five filters over P and the rule R; a filter without rows
// passes. comLinhas names the filter tables that hold rows: a filter whose
// table is empty passes every pair, so its tests are left out (each is two
// subqueries per folder and rule).
struct FmFiltro {
    const char* tabela;
    const char* teste;
};
const FmFiltro kFmFiltros[] = {
    {"Rirod_FatMinimo_Setor", "WHERE x.Id_FatMinimo = R.Id AND x.Setor = P.Setor"},
    {"Rirod_FatMinimo_TipoP", "JOIN Rirod_TipoP t ON t.Id_TipoProcesso = x.Id_TipoProcesso "
                              "WHERE x.Id_FatMinimo = R.Id AND t.Codigo = P.TipoP"},
    {"Rirod_FatMinimo_Capitais", "JOIN Rirod_Capitais cap ON cap.Id = x.Id_Capitais "
                                 "WHERE x.Id_FatMinimo = R.Id AND cap.Cidade = P.Comarca"},
    {"Rirod_FatMinimo_UF", "WHERE x.Id_FatMinimo = R.Id AND x.UF = P.UF"},
    {"Rirod_FatMinimo_Tribunais", "WHERE x.Id_FatMinimo = R.Id AND x.Codigo_Tribunal = P.Tribunal"},
};
constexpr int kFmNumFiltros = int(sizeof(kFmFiltros) / sizeof(kFmFiltros[0]));

QString fmFiltrosRegra(const bool* comLinhas = nullptr)
{
    QStringList partes;
    for (int i = 0; i < kFmNumFiltros; ++i) {
        if (comLinhas && !comLinhas[i]) continue;
        partes << s("(NOT EXISTS (SELECT 1 FROM %1 x WHERE x.Id_FatMinimo = R.Id) OR EXISTS (SELECT 1 FROM %1 x %2))")
                      .arg(s(kFmFiltros[i].tabela), s(kFmFiltros[i].teste));
    }
    return partes.isEmpty() ? s("1 = 1") : partes.join(s(" AND "));
}

// Which of the filter tables hold rows, in one statement.
void fmFiltrosComLinhas(db::Database& db, bool* comLinhas)
{
    QStringList colunas;
    for (int i = 0; i < kFmNumFiltros; ++i)
        colunas << s("CASE WHEN EXISTS (SELECT 1 FROM %1) THEN 1 ELSE 0 END").arg(s(kFmFiltros[i].tabela));
    db::Query q = db.select(s("SELECT ") + colunas.join(s(", ")));
    const bool leu = q.next();
    for (int i = 0; i < kFmNumFiltros; ++i) comLinhas[i] = !leu || q.value(i).toInt() != 0;
}

} // namespace

QList<CandidatoFatMinimo> CandidatosFatMinimo(db::Database& db, const db::SqlCondition& filtroPainel)
{
    bool comLinhas[kFmNumFiltros];
    fmFiltrosComLinhas(db, comLinhas);
    const QString sql =
        s("SELECT P.id_pasta, R.Id AS Id_FatMinimo, CASE WHEN P.StatusPrc = 'Ativo' THEN 0 ELSE 1 END AS Encerrada, "
          "P.Codigo_Comp, P.Cliente, P.Setor, P.NumPrc1, P.Varas, P.Comarca, P.UF, "
          "COALESCE((SELECT MAX(pc.Descricao) FROM Rirod_ProjetoConta pc WHERE pc.Codigo = P.PRConta "
          "AND pc.Cliente = P.Cliente), 'Nenhuma informada') AS DescConta, "
          "FP.MesAnoIni, COALESCE(FP.MesesFaturados, 0) AS MesesFaturados, COALESCE(FP.ValorFaturado, 0) AS ValorFaturado "
          "FROM Rirod_FatMinimo_Pastas FP JOIN Rirod_Pastas P ON P.id_pasta = FP.Id_Pasta "
          "JOIN Rirod_Contratos C ON %1 JOIN Rirod_FatMinimo R ON R.Numero_Contrato = C.Numero "
          "WHERE (P.StatusPrc = 'Ativo' OR (P.StatusPrc = 'Encerrado' AND COALESCE(FP.ParticipaFatMinimo, 0) <> 0)) "
          "AND %2%3")
            .arg(s(kFmGoverno), fmFiltrosRegra(comLinhas), filtroPainel.andClause(s("fm")));
    // Every other column follows from the folder and the rule, so one row
    // per pair is what DISTINCT kept. The pairs are put in order here (active
    // first, then by folder and rule: three integers), equal ones side by
    // side, and the engine is spared sorting the whole rows.
    QList<CandidatoFatMinimo> lidos;
    db::Query q = db.select(sql, filtroPainel.params(s("fm")));
    const auto texto = [&](int i) { return q.value(i).toString(); };
    while (q.next()) {
        CandidatoFatMinimo c;
        c.idPasta = q.value(0).toInt();
        c.idFatMinimo = q.value(1).toInt();
        c.encerrada = q.value(2).toInt() != 0;
        c.codigoComp = texto(3);
        c.cliente = texto(4);
        c.setor = texto(5);
        c.numPrc1 = texto(6);
        c.varas = texto(7);
        c.comarca = texto(8);
        c.uf = texto(9);
        c.descricaoConta = texto(10);
        c.mesAnoIni = texto(11);
        c.mesesFaturados = q.value(12).toInt();
        c.valorFaturado = q.money(13);
        lidos << std::move(c);
    }
    const auto chave = [](const CandidatoFatMinimo& c) { return std::make_tuple(c.encerrada, c.idPasta, c.idFatMinimo); };
    std::stable_sort(lidos.begin(), lidos.end(),
                     [&](const CandidatoFatMinimo& a, const CandidatoFatMinimo& b) { return chave(a) < chave(b); });
    QList<CandidatoFatMinimo> out;
    out.reserve(lidos.size());
    for (CandidatoFatMinimo& c : lidos) {
        if (!out.isEmpty() && out.back().idPasta == c.idPasta && out.back().idFatMinimo == c.idFatMinimo) continue;
        out << std::move(c);
    }
    return out;
}

bool AtendeFiltrosFatMinimo(db::Database& db, int idPasta, int idFatMinimo)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Pastas P JOIN Rirod_FatMinimo R ON R.Id = :r "
                       "WHERE P.id_pasta = :p AND ") + fmFiltrosRegra(),
                     {{s("p"), idPasta}, {s("r"), idFatMinimo}})
               .toInt() > 0;
}

QHash<int, RegraFatMinimo> RegrasFatMinimo(db::Database& db)
{
    QHash<int, RegraFatMinimo> out;
    db::Query q = db.select(s("SELECT Id, COALESCE(TipoMinimo, -1) AS TipoMinimo, COALESCE(ValorMinimoFat, 0) AS ValorMinimoFat, "
                              "COALESCE(PeriodoMinimoFat, 0) AS PeriodoMinimoFat, COALESCE(Acumulado, 0) AS Acumulado, "
                              "COALESCE(Desconto, 0) AS Desconto FROM Rirod_FatMinimo"));
    while (q.next()) {
        RegraFatMinimo r;
        r.id = q.toInt(s("Id"));
        r.tipoMinimo = q.toInt(s("TipoMinimo"));
        r.valorMinimo = q.money(s("ValorMinimoFat"));
        r.periodoMinimo = q.toInt(s("PeriodoMinimoFat"));
        r.acumulado = q.toInt(s("Acumulado")) != 0;
        r.desconto = q.value(s("Desconto")).toDouble();
        out.insert(r.id, r);
    }
    db::Query v = db.select(s("SELECT Id_FatMinimo, COALESCE(FaixaIni, 0) AS FaixaIni, COALESCE(FaixaFim, 0) AS FaixaFim, "
                              "COALESCE(Valor, 0) AS Valor FROM Rirod_FatMinimo_Valores ORDER BY Id_FatMinimo, FaixaIni, Id"));
    while (v.next()) {
        auto it = out.find(v.toInt(s("Id_FatMinimo")));
        if (it == out.end()) continue;
        it->faixas << FaixaFatMinimo{v.toInt(s("FaixaIni")), v.toInt(s("FaixaFim")), v.money(s("Valor"))};
    }
    return out;
}

std::map<ChaveFatMinimo, HistoricoFatMinimo> HistoricosFatMinimo(db::Database& db, const QString& mesAno)
{
    std::map<ChaveFatMinimo, HistoricoFatMinimo> out;
    db::Query q = db.select(s("SELECT m.Id_Pasta, m.Id_FatMinimo, COUNT(*) AS Meses, SUM(COALESCE(m.ValorOr, 0)) AS ValorOr, "
                              "MAX(CASE WHEN SUBSTR(m.MesAnoFat, 1, 2) = :mm AND SUBSTR(m.MesAnoFat, 4, 4) = :aaaa "
                              "THEN 1 ELSE 0 END) AS NoMes, MAX(CASE WHEN m.FatSaldo <> 0 THEN 1 ELSE 0 END) AS Saldo "
                              "FROM Rirod_FatMinimo_CPR m JOIN Rirod_FatMinimo_Pastas FP ON FP.Id_Pasta = m.Id_Pasta "
                              "WHERE m.Cancelada = 0 GROUP BY m.Id_Pasta, m.Id_FatMinimo"),
                            {{s("mm"), mesAno.left(2)}, {s("aaaa"), mesAno.mid(3, 4)}});
    while (q.next()) {
        HistoricoFatMinimo h;
        h.meses = q.toInt(s("Meses"));
        h.valorOr = q.money(s("ValorOr"));
        h.faturadoNoMes = q.toInt(s("NoMes")) != 0;
        h.faturouSaldo = q.toInt(s("Saldo")) != 0;
        out.emplace(ChaveFatMinimo{q.toInt(s("Id_Pasta")), q.toInt(s("Id_FatMinimo"))}, h);
    }
    return out;
}

QHash<int, QStringList> ContratosPastasFatMinimo(db::Database& db, const db::SqlCondition& filtroPainel)
{
    QHash<int, QStringList> out;
    db::Query q = db.select(s("SELECT P.id_pasta, C.Numero FROM Rirod_FatMinimo_Pastas FP "
                              "JOIN Rirod_Pastas P ON P.id_pasta = FP.Id_Pasta JOIN Rirod_Contratos C ON %1 "
                              "WHERE 1 = 1%2 ORDER BY P.id_pasta, C.Numero")
                                .arg(s(kFmGoverno), filtroPainel.andClause(s("fm"))),
                            filtroPainel.params(s("fm")));
    // In order, so an equal pair (what DISTINCT dropped) is the last one kept.
    while (q.next()) {
        QStringList& contratos = out[q.toInt(s("id_pasta"))];
        const QString numero = q.text(s("Numero"));
        if (contratos.isEmpty() || contratos.back() != numero) contratos << numero;
    }
    return out;
}

} // namespace lavrix::billing::dados
