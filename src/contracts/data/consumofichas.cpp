#include "contracts/data/consumofichas.h"

#include "core/routines/datas.h"
#include "core/routines/fichasdaexecucao.h"
#include "core/routines/leiturasdaexecucao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QSet>

#include <algorithm>

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

struct CandidataPrecoFT {
    QString tipoServico;
    QString setor;
    LinhaPrecoFT linha;
};

QList<CandidataPrecoFT> candidatasPrecoFT(db::Database& db, const QString& contrato, const QString& tipo,
                                          const QString& advogado, bool aceitaVazio, const QString& tipoServico,
                                          const QString& setor)
{
    QString sql = s("SELECT Tipo_Servico, setor, Valor, Valor_Feri, valor_hora_carencia FROM Rirod_Ft_Contrato "
                    "WHERE Contrato = :c AND Tipo = :t AND ");
    sql += aceitaVazio ? s("(Advogado = :a OR Advogado IS NULL OR Advogado = '') ") : s("Advogado = :a ");
    sql += s("AND (Tipo_Servico = :ts OR Tipo_Servico IS NULL OR Tipo_Servico = '') "
             "AND (setor = :st OR setor IS NULL OR setor = '') ORDER BY Id");
    db::Query q = db.select(sql, {{s("c"), contrato},
                                  {s("t"), tipo},
                                  {s("a"), advogado},
                                  {s("ts"), tipoServico},
                                  {s("st"), setor}});
    QList<CandidataPrecoFT> l;
    while (q.next())
        l.append({q.text(s("Tipo_Servico")).trimmed(), q.text(s("setor")).trimmed(),
                  LinhaPrecoFT{q.money(s("Valor")), q.money(s("Valor_Feri")), q.money(s("valor_hora_carencia"))}});
    return l;
}

} // namespace

std::optional<LinhaPrecoFT> linhaPrecoFT(db::Database& db, const QString& contrato, const QString& advogado,
                                         const QString& tipoServico, const QString& setor)
{
    const QString chave = contrato + QChar(1) + advogado + QChar(1) + tipoServico + QChar(1) + setor;
    return core::lidoNaExecucao(db, "LinhaPrecoFT", chave, [&]() -> std::optional<LinhaPrecoFT> {
        QList<CandidataPrecoFT> l = candidatasPrecoFT(db, contrato, s("Advogado"), advogado, true, tipoServico, setor);
        if (l.isEmpty()) {
            const QString grupo =
                db.scalar(s("SELECT GrupoAdv FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), advogado}}).toString();
            if (grupo.trimmed().isEmpty()) return std::nullopt;
            l = candidatasPrecoFT(db, contrato, s("Grupo"), grupo, false, tipoServico, setor);
        }
        const QString vazio;
        const std::pair<const QString*, const QString*> preferencias[] = {
            {&tipoServico, &setor}, {&vazio, &setor}, {&tipoServico, &vazio}, {&vazio, &vazio}};
        for (const auto& [ts, st] : preferencias)
            for (const CandidataPrecoFT& c : l)
                if (c.tipoServico == *ts && c.setor == *st) return c.linha;
        return std::nullopt;
    });
}

namespace {

core::FichasDoCliente leFichasDoClienteConsumo(db::Database& db, const QString& cliente)
{
    core::FichasDoCliente r;
    db::Query q = db.select(s("SELECT Numero, %1 AS Dia, Tempo, Status, Setor, ValorT, ValorT_Se_Faturavel, contrato, Pasta "
                              "FROM Rirod_FichaT WHERE Cliente = :cli")
                                .arg(db.dialect().dateOf(s("Data"))),
                            {{s("cli"), cliente}});
    // By position, in the order selected (a client may hold thousands).
    while (q.next())
        r.push_back({q.value(0).toInt(), QDate::fromString(q.value(1).toString().left(10), Qt::ISODate), q.value(2).toString(),
                     q.value(3).toInt(), q.value(4).toString(), q.money(5), q.money(6), q.value(7).toString(),
                     q.value(8).toString()});
    return r;
}

// The statement's selection and grouping over the kept rows: the same
// filters (a row without a date passes no date bound), grouped by day,
// Tempo, Status and Setor, in that order. The rows come by day, so each
// day's groups are gathered and ordered on their own.
QList<FichaConsumo> consumoDasFichasGuardadas(const core::FichasDoCliente& fichas, const SelecaoFichas& sel)
{
    struct Grupo {
        const QString* tempo;
        int status;
        const QString* setor;
        int quantos = 0;
        Currency valorT, valorTF;
    };
    QList<FichaConsumo> l;
    std::vector<Grupo> doDia;
    QDate dia;
    bool temDia = false;
    const auto fechaDia = [&] {
        std::sort(doDia.begin(), doDia.end(), [](const Grupo& a, const Grupo& b) {
            if (*a.tempo != *b.tempo) return *a.tempo < *b.tempo;
            if (a.status != b.status) return a.status < b.status;
            return *a.setor < *b.setor;
        });
        for (const Grupo& g : doDia)
            l.append({dia, core::HoraEmMinutos(*g.tempo), g.quantos, g.status, g.setor->trimmed(), g.valorT, g.valorTF});
        doDia.clear();
    };
    auto it = fichas.begin();
    if (sel.de.isValid())
        it = std::lower_bound(fichas.begin(), fichas.end(), sel.de,
                              [](const core::FichaNaExecucao& f, const QDate& d) { return f.data < d; });
    for (; it != fichas.end(); ++it) {
        const core::FichaNaExecucao& f = *it;
        if (sel.de.isValid() && !f.data.isValid()) continue;
        if (sel.ate.isValid() && (!f.data.isValid() || f.data > sel.ate)) {
            if (f.data.isValid()) break;
            continue;
        }
        if (sel.filtro == FiltroContrato::SoContrato && f.contrato != sel.contrato) continue;
        if (sel.filtro == FiltroContrato::ContratoOuSem && f.contrato != sel.contrato && !f.contrato.isEmpty()) continue;
        if (sel.exceto > 0 && f.numero == sel.exceto) continue;
        if (sel.numeroLimite > 0 && f.numero >= sel.numeroLimite &&
            (!sel.diaLimite.isValid() || !f.data.isValid() || f.data == sel.diaLimite))
            continue;
        if (!sel.pastas.isEmpty() && !sel.pastas.contains(f.pasta)) continue;
        if (!temDia || f.data != dia) {
            if (temDia) fechaDia();
            dia = f.data;
            temDia = true;
        }
        auto g = std::find_if(doDia.begin(), doDia.end(),
                              [&](const Grupo& x) { return x.status == f.status && *x.tempo == f.tempo && *x.setor == f.setor; });
        if (g == doDia.end()) g = doDia.insert(doDia.end(), Grupo{&f.tempo, f.status, &f.setor});
        ++g->quantos;
        g->valorT += f.valorT;
        g->valorTF += f.valorTSeFaturavel;
    }
    if (temDia) fechaDia();
    return l;
}

} // namespace

QList<FichaConsumo> fichasConsumo(db::Database& db, const SelecaoFichas& sel)
{
    // A recalculation run keeps the client's sheets and follows its saves.
    if (const auto kept = core::fichasDoClienteNaExecucao(db, sel.cliente, [&] { return leFichasDoClienteConsumo(db, sel.cliente); }))
        return consumoDasFichasGuardadas(*kept, sel);
    core::enviaFichasPendentes(db);
    const QString dia = db.dialect().dateOf(s("Data"));
    QString sql = s("SELECT %1 AS Dia, Tempo, Status, Setor, COUNT(*) AS Quantos, SUM(ValorT) AS ValorT, "
                    "SUM(ValorT_Se_Faturavel) AS ValorTF FROM Rirod_FichaT WHERE Cliente = :cli")
                      .arg(dia);
    db::Params p{{s("cli"), sel.cliente}};
    if (sel.filtro == FiltroContrato::SoContrato) {
        sql += s(" AND contrato = :k");
        p.insert(s("k"), sel.contrato);
    } else if (sel.filtro == FiltroContrato::ContratoOuSem) {
        sql += s(" AND (contrato = :k OR contrato IS NULL OR contrato = '')");
        p.insert(s("k"), sel.contrato);
    }
    if (sel.de.isValid()) {
        sql += s(" AND Data >= :de");
        p.insert(s("de"), sel.de.startOfDay());
    }
    if (sel.ate.isValid()) {
        sql += s(" AND Data < :ate");
        p.insert(s("ate"), sel.ate.addDays(1).startOfDay());
    }
    if (sel.exceto > 0) {
        sql += s(" AND numero <> :ex");
        p.insert(s("ex"), sel.exceto);
    }
    if (sel.numeroLimite > 0) {
        p.insert(s("nl"), sel.numeroLimite);
        if (sel.diaLimite.isValid()) {
            sql += s(" AND (Data < :dl OR Data >= :dl1 OR numero < :nl)");
            p.insert(s("dl"), sel.diaLimite.startOfDay());
            p.insert(s("dl1"), sel.diaLimite.addDays(1).startOfDay());
        } else {
            sql += s(" AND numero < :nl");
        }
    }
    if (!sel.pastas.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < sel.pastas.size(); ++i) {
            marcas << s(":p%1").arg(i);
            p.insert(s("p%1").arg(i), sel.pastas.at(i));
        }
        sql += s(" AND Pasta IN (") + marcas.join(s(", ")) + s(")");
    }
    sql += s(" GROUP BY %1, Tempo, Status, Setor ORDER BY 1").arg(dia);
    db::Query q = db.select(sql, p);
    QList<FichaConsumo> l;
    while (q.next())
        l.append({QDate::fromString(q.text(s("Dia")).left(10), Qt::ISODate), core::HoraEmMinutos(q.text(s("Tempo"))),
                  q.toInt(s("Quantos")), q.toInt(s("Status")), q.text(s("Setor")).trimmed(), q.money(s("ValorT")),
                  q.money(s("ValorTF"))});
    return l;
}

QStringList grupoPastas(db::Database& db, const QString& pasta)
{
    QSet<QString> vistas{pasta};
    QStringList l{pasta};
    const auto junta = [&](const QString& p) {
        const QString t = p.trimmed();
        if (!t.isEmpty() && !vistas.contains(t)) {
            vistas.insert(t);
            l << t;
        }
    };
    db::Query q = db.select(s("SELECT Principal, Apenso FROM Rirod_ProcLink WHERE Principal = :p OR Apenso = :p"),
                            {{s("p"), pasta}});
    QStringList principais;
    while (q.next()) {
        junta(q.text(s("Principal")));
        junta(q.text(s("Apenso")));
        if (q.text(s("Apenso")).trimmed() == pasta) principais << q.text(s("Principal")).trimmed();
    }
    for (const QString& pr : principais) {
        db::Query a = db.select(s("SELECT Apenso FROM Rirod_ProcLink WHERE Principal = :p"), {{s("p"), pr}});
        while (a.next()) junta(a.text(s("Apenso")));
    }
    return l;
}

std::optional<ContadorPorMeses> leContadorPorMeses(db::Database& db, const QString& contrato)
{
    QString sql = s("SELECT HorasLancadas, Horas_Franquia_Periodo, Dt_FranquiaIni, Dt_FranquiaFim "
                    "FROM Rirod_Contratos WHERE Numero = :n");
    if (db.engine() == db::Engine::PostgreSQL) sql += s(" FOR UPDATE");
    db::Query q = db.select(sql, {{s("n"), contrato}});
    if (!q.next()) return std::nullopt;
    return ContadorPorMeses{q.toDouble(s("HorasLancadas")), q.toDouble(s("Horas_Franquia_Periodo")),
                            q.date(s("Dt_FranquiaIni")), q.date(s("Dt_FranquiaFim"))};
}

void gravaHorasLancadas(db::Database& db, const QString& contrato, double minutos)
{
    db.exec(s("UPDATE Rirod_Contratos SET HorasLancadas = :h WHERE Numero = :n"),
            {{s("h"), minutos}, {s("n"), contrato}});
    core::esqueceNaExecucao(db, "Contrato", contrato);
}

QList<MesFranquia> mesesDistribuidosTravados(db::Database& db, const QString& contrato)
{
    QString sql = s("SELECT Ident, IdPeriodo, Mes, Ano, UltimoMes, Consumo, Saldo FROM Rirod_Franquia_Distribuida "
                    "WHERE IdPeriodo IN (SELECT Ident FROM Rirod_Periodo_Franquia WHERE Numero_Contrato = :c) "
                    "ORDER BY Ano, Mes, Ident");
    if (db.engine() == db::Engine::PostgreSQL) sql += s(" FOR UPDATE");
    db::Query q = db.select(sql, {{s("c"), contrato}});
    QList<MesFranquia> l;
    while (q.next())
        l << MesFranquia{q.toInt(s("Ident")), q.toInt(s("IdPeriodo")), q.toInt(s("Mes")), q.toInt(s("Ano")),
                         q.toInt(s("UltimoMes")) != 0, q.toDouble(s("Consumo")), q.toDouble(s("Saldo"))};
    return l;
}

void gravaSaldoMes(db::Database& db, int ident, double consumo, double saldo)
{
    db.exec(s("UPDATE Rirod_Franquia_Distribuida SET Consumo = :c, Saldo = :s WHERE Ident = :i"),
            {{s("c"), consumo}, {s("s"), saldo}, {s("i"), ident}});
}

bool prazoGerado(db::Database& db, int idPeriodo)
{
    return db.scalar(s("SELECT GerouPrazo FROM Rirod_Periodo_Franquia WHERE Ident = :i"), {{s("i"), idPeriodo}})
               .toInt() != 0;
}

void marcaPrazoGerado(db::Database& db, int idPeriodo)
{
    db.exec(s("UPDATE Rirod_Periodo_Franquia SET GerouPrazo = 1 WHERE Ident = :i"), {{s("i"), idPeriodo}});
}

} // namespace lavrix::contracts::dados
