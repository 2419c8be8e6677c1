#include "billing/data/faturamentominimodados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <tuple>
#include <vector>

namespace lavrix::billing::dados {

using ::lavrix::text::s;

namespace {

// The governing contract of a folder (the same rule as the fee kinds).
const char* const kFmGoverno = "C.Status = 1 AND P.Cliente = C.Cliente AND (P.Contrato = C.Numero OR "
                               "(COALESCE(P.Contrato, '') = '' AND C.Master = 1))";

// The folders taking part: an active process, or a closed one still taking part.
const char* const kFmParticipa =
    "(P.StatusPrc = 'Ativo' OR (P.StatusPrc = 'Encerrado' AND COALESCE(FP.ParticipaFatMinimo, 0) <> 0))";

// The account's description of the folder.
const char* const kFmDescConta = "COALESCE((SELECT MAX(pc.Descricao) FROM Rirod_ProjetoConta pc WHERE pc.Codigo = P.PRConta "
                                 "AND pc.Cliente = P.Cliente), 'Nenhuma informada')";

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

// The folder's texts of a candidate, from the column at `de` on: Codigo_Comp,
// Cliente, Setor, NumPrc1, Varas, Comarca, UF, in that order.
void fmLeTextosPasta(const db::Query& q, int de, CandidatoFatMinimo& c)
{
    c.codigoComp = q.value(de).toString();
    c.cliente = q.value(de + 1).toString();
    c.setor = q.value(de + 2).toString();
    c.numPrc1 = q.value(de + 3).toString();
    c.varas = q.value(de + 4).toString();
    c.comarca = q.value(de + 5).toString();
    c.uf = q.value(de + 6).toString();
}

} // namespace

QList<CandidatoFatMinimo> CandidatosFatMinimo(db::Database& db, const db::SqlCondition& filtroPainel)
{
    bool comLinhas[kFmNumFiltros];
    fmFiltrosComLinhas(db, comLinhas);
    const QString sql =
        s("SELECT P.id_pasta, R.Id AS Id_FatMinimo, CASE WHEN P.StatusPrc = 'Ativo' THEN 0 ELSE 1 END AS Encerrada, "
          "P.Codigo_Comp, P.Cliente, P.Setor, P.NumPrc1, P.Varas, P.Comarca, P.UF, %4 AS DescConta, "
          "FP.MesAnoIni, COALESCE(FP.MesesFaturados, 0) AS MesesFaturados, COALESCE(FP.ValorFaturado, 0) AS ValorFaturado "
          "FROM Rirod_FatMinimo_Pastas FP JOIN Rirod_Pastas P ON P.id_pasta = FP.Id_Pasta "
          "JOIN Rirod_Contratos C ON %1 JOIN Rirod_FatMinimo R ON R.Numero_Contrato = C.Numero "
          "WHERE %5 AND %2%3")
            .arg(s(kFmGoverno), fmFiltrosRegra(comLinhas), filtroPainel.andClause(s("fm")), s(kFmDescConta),
                 s(kFmParticipa));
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
        fmLeTextosPasta(q, 3, c);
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
                              "COALESCE(Desconto, 0) AS Desconto, Numero_Contrato, "
                              "CASE WHEN Numero_Contrato IS NULL THEN 0 ELSE 1 END AS ComContrato FROM Rirod_FatMinimo"));
    out.reserve(q.size() > 0 ? q.size() : 0);
    while (q.next()) {
        RegraFatMinimo r;
        r.id = q.value(0).toInt();
        r.tipoMinimo = q.value(1).toInt();
        r.valorMinimo = q.money(2);
        r.periodoMinimo = q.value(3).toInt();
        r.acumulado = q.value(4).toInt() != 0;
        r.desconto = q.value(5).toDouble();
        r.numeroContrato = q.value(6).toString();
        r.comContrato = q.value(7).toInt() != 0;
        out.insert(r.id, r);
    }
    db::Query v = db.select(s("SELECT Id_FatMinimo, COALESCE(FaixaIni, 0) AS FaixaIni, COALESCE(FaixaFim, 0) AS FaixaFim, "
                              "COALESCE(Valor, 0) AS Valor FROM Rirod_FatMinimo_Valores ORDER BY Id_FatMinimo, FaixaIni, Id"));
    while (v.next()) {
        auto it = out.find(v.value(0).toInt());
        if (it == out.end()) continue;
        it->faixas << FaixaFatMinimo{v.value(1).toInt(), v.value(2).toInt(), v.money(3)};
    }
    return out;
}

std::map<ChaveFatMinimo, HistoricoFatMinimo> HistoricosFatMinimo(db::Database& db, const QString& mesAno)
{
    std::map<ChaveFatMinimo, HistoricoFatMinimo> out;
    db::Query q = db.select(s("SELECT m.Id_Pasta, m.Id_FatMinimo, COUNT(*) AS Meses, SUM(COALESCE(m.ValorOr, 0)) AS ValorOr, "
                              "MAX(CASE WHEN SUBSTR(m.MesAnoFat, 1, 2) = :mm AND SUBSTR(m.MesAnoFat, 4, 4) = :aaaa "
                              "THEN 1 ELSE 0 END) AS NoMes, MAX(CASE WHEN m.FatSaldo <> 0 THEN 1 ELSE 0 END) AS Saldo "
                              "FROM Rirod_FatMinimo_CPR m WHERE m.Cancelada = 0 GROUP BY m.Id_Pasta, m.Id_FatMinimo"),
                            {{s("mm"), mesAno.left(2)}, {s("aaaa"), mesAno.mid(3, 4)}});
    while (q.next()) {
        HistoricoFatMinimo h;
        h.meses = q.value(2).toInt();
        h.valorOr = q.money(3);
        h.faturadoNoMes = q.value(4).toInt() != 0;
        h.faturouSaldo = q.value(5).toInt() != 0;
        out.emplace_hint(out.end(), ChaveFatMinimo{q.value(0).toInt(), q.value(1).toInt()}, h);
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

QList<CandidatoFatMinimo> LeCandidatosFatMinimo(db::Database& db, const db::SqlCondition& filtroPastas,
                                                const db::SqlCondition& filtroContratos,
                                                const QHash<int, RegraFatMinimo>& regras)
{
    // The active contracts with a client, in the engine's order of their
    // numbers (a folder's contracts follow it), each with its rules.
    struct FmContrato {
        QString numero;
        QString cliente;
        bool master = false;
        QList<int> regras;
    };
    std::vector<FmContrato> contratos;
    QHash<QString, QList<int>> porNumero;
    QHash<QString, QList<int>> mastersPorCliente;
    {
        db::Query q = db.select(s("SELECT C.Numero, C.Cliente, CASE WHEN C.Master = 1 THEN 1 ELSE 0 END AS Master "
                                  "FROM Rirod_Contratos C WHERE C.Status = 1 AND C.Cliente IS NOT NULL%1 ORDER BY C.Numero")
                                    .arg(filtroContratos.andClause(s("fc"))),
                                filtroContratos.params(s("fc")));
        while (q.next()) {
            FmContrato k{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0, {}};
            const int i = int(contratos.size());
            porNumero[k.numero].append(i);
            if (k.master) mastersPorCliente[k.cliente].append(i);
            contratos.push_back(std::move(k));
        }
    }
    if (contratos.empty()) return {};
    for (const RegraFatMinimo& r : regras) {
        if (!r.comContrato) continue;
        if (const auto k = porNumero.constFind(r.numeroContrato); k != porNumero.cend())
            for (const int i : *k) contratos[size_t(i)].regras.append(r.id);
    }

    // The rules whose filter tables hold rows for them pass a folder only
    // when the engine says so; the others pass every folder.
    bool comLinhas[kFmNumFiltros];
    fmFiltrosComLinhas(db, comLinhas);
    QSet<int> regrasFiltradas;
    QSet<qint64> paresAprovados;
    if (std::find(std::begin(comLinhas), std::end(comLinhas), true) != std::end(comLinhas)) {
        QStringList comRegra;
        for (int i = 0; i < kFmNumFiltros; ++i)
            if (comLinhas[i])
                comRegra << s("SELECT Id_FatMinimo FROM %1 WHERE Id_FatMinimo IS NOT NULL").arg(s(kFmFiltros[i].tabela));
        const QString regrasComFiltro = comRegra.join(s(" UNION "));
        db::Query r = db.select(regrasComFiltro);
        while (r.next()) regrasFiltradas.insert(r.value(0).toInt());
        const db::SqlCondition painel = filtroPastas && filtroContratos;
        db::Query q = db.select(s("SELECT FP.Id_Pasta, R.Id FROM Rirod_FatMinimo_Pastas FP "
                                  "JOIN Rirod_Pastas P ON P.id_pasta = FP.Id_Pasta JOIN Rirod_Contratos C ON %1 "
                                  "JOIN Rirod_FatMinimo R ON R.Numero_Contrato = C.Numero "
                                  "WHERE %2 AND R.Id IN (%3) AND %4%5")
                                    .arg(s(kFmGoverno), s(kFmParticipa), regrasComFiltro, fmFiltrosRegra(comLinhas),
                                         painel.andClause(s("fm"))),
                                painel.params(s("fm")));
        while (q.next()) paresAprovados.insert((qint64(q.value(0).toInt()) << 32) | quint32(q.value(1).toInt()));
    }

    // The folders taking part, with what tells their governing contracts:
    // the contract (0 none, 1 one, 2 an empty text) and the client. The
    // accounts' descriptions are joined grouped (a subquery per folder costs
    // PostgreSQL more than the folders' read).
    struct FmPasta {
        CandidatoFatMinimo dados;
        QString contrato;
        int tipoContrato = 0;
    };
    // In blocks: the rows are not moved as they come (the count is not known).
    std::deque<FmPasta> pastas;
    {
        db::Query q = db.select(
            s("SELECT P.id_pasta, CASE WHEN P.StatusPrc = 'Ativo' THEN 0 ELSE 1 END AS Encerrada, P.Codigo_Comp, P.Cliente, "
              "P.Setor, P.NumPrc1, P.Varas, P.Comarca, P.UF, PC.Descricao AS DescConta, "
              "FP.MesAnoIni, COALESCE(FP.MesesFaturados, 0) AS MesesFaturados, "
              "COALESCE(FP.ValorFaturado, 0) AS ValorFaturado, P.Contrato, "
              "CASE WHEN P.Contrato IS NULL THEN 0 WHEN P.Contrato = '' THEN 2 ELSE 1 END AS TipoContrato "
              "FROM Rirod_FatMinimo_Pastas FP JOIN Rirod_Pastas P ON P.id_pasta = FP.Id_Pasta "
              "LEFT JOIN (SELECT Codigo, Cliente, MAX(Descricao) AS Descricao FROM Rirod_ProjetoConta "
              "GROUP BY Codigo, Cliente) PC ON PC.Codigo = P.PRConta AND PC.Cliente = P.Cliente "
              "WHERE %1 AND P.Cliente IS NOT NULL%2")
                .arg(s(kFmParticipa), filtroPastas.andClause(s("fp"))),
            filtroPastas.params(s("fp")));
        const auto texto = [&](int i) { return q.value(i).toString(); };
        const QString nenhumaConta = s("Nenhuma informada");
        while (q.next()) {
            FmPasta& p = pastas.emplace_back();
            CandidatoFatMinimo& c = p.dados;
            c.idPasta = q.value(0).toInt();
            c.encerrada = q.value(1).toInt() != 0;
            fmLeTextosPasta(q, 2, c);
            // No account's description: the one text, not one per folder.
            const QVariant conta = q.value(9);
            c.descricaoConta = conta.isNull() ? nenhumaConta : conta.toString();
            c.mesAnoIni = texto(10);
            c.mesesFaturados = q.value(11).toInt();
            c.valorFaturado = q.money(12);
            p.contrato = texto(13);
            p.tipoContrato = q.value(14).toInt();
        }
    }
    // Active folders first, then by folder (each folder's rules follow in order).
    std::vector<int> ordem(pastas.size());
    for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = int(i);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const CandidatoFatMinimo& x = pastas[size_t(a)].dados;
        const CandidatoFatMinimo& y = pastas[size_t(b)].dados;
        return std::make_pair(x.encerrada, x.idPasta) < std::make_pair(y.encerrada, y.idPasta);
    });

    QList<CandidatoFatMinimo> out;
    out.reserve(qsizetype(pastas.size()));
    std::vector<int> governam;
    std::vector<int> ids;
    bool primeira = true;
    int anterior = 0;
    for (const int i : ordem) {
        FmPasta& p = pastas[size_t(i)];
        // A folder has one settings row (a unique index): a second is left out.
        if (!primeira && anterior == p.dados.idPasta) continue;
        primeira = false;
        anterior = p.dados.idPasta;
        // Its own contract of its client, or (no contract or an empty one)
        // each master contract of its client.
        governam.clear();
        if (p.tipoContrato != 0)
            if (const auto proprio = porNumero.constFind(p.contrato); proprio != porNumero.cend())
                for (const int k : *proprio)
                    if (contratos[size_t(k)].cliente == p.dados.cliente) governam.push_back(k);
        if (p.tipoContrato != 1)
            if (const auto masters = mastersPorCliente.constFind(p.dados.cliente); masters != mastersPorCliente.cend())
                governam.insert(governam.end(), masters->cbegin(), masters->cend());
        if (governam.empty()) continue;
        std::sort(governam.begin(), governam.end());
        governam.erase(std::unique(governam.begin(), governam.end()), governam.end());
        ids.clear();
        for (const int k : governam)
            for (const int r : std::as_const(contratos[size_t(k)].regras))
                if (!regrasFiltradas.contains(r) || paresAprovados.contains((qint64(p.dados.idPasta) << 32) | quint32(r)))
                    ids.push_back(r);
        if (ids.empty()) continue;
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QStringList numeros;
        numeros.reserve(qsizetype(governam.size()));
        for (const int k : governam)
            if (numeros.isEmpty() || numeros.back() != contratos[size_t(k)].numero) numeros << contratos[size_t(k)].numero;
        p.dados.contratos = numeros;
        // The last rule takes the folder's row itself.
        for (size_t j = 0; j + 1 < ids.size(); ++j) {
            CandidatoFatMinimo c = p.dados;
            c.idFatMinimo = ids[j];
            out << std::move(c);
        }
        p.dados.idFatMinimo = ids.back();
        out << std::move(p.dados);
    }
    return out;
}

} // namespace lavrix::billing::dados
