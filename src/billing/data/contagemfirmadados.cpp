/*
 * Loads the folder counts and the active contracts with their conditions in a few grouped reads,
 * so that the kinds can work in memory. LePastasFirma numbers the sectors as it meets them, and
 * its counts refer to them by index. LeContratosFirma reads contracts first and then hangs each
 * condition on its contract by number. The two SQL helpers supply the band test and description
 * tails used in that second read, and expect the condition table under the alias f.
 */
#include "billing/data/contagemfirmadados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::billing::dados {

using ::lavrix::text::s;

// One non-zero limit is enough to make a band: 0 to 50 is one, while NULL or 0 on both sides is
// none.
QString FaixaCondicaoSql() { return s("(COALESCE(f.FaixaIni, 0) <> 0 OR COALESCE(f.FaixaFim, 0) <> 0)"); }

// Starts with " || ", so it must follow a text expression. A franchise of 3 and a band of 10 to 50
// append " sendo 3 Processo(s) em Franquia. na faixa entre 10 e 50"; with neither, nothing is
// added.
QString CaudasCondicaoSql()
{
    return s(" || CASE WHEN COALESCE(f.Franquia, 0) > 0 THEN ' sendo ' || CAST(f.Franquia AS VARCHAR(12)) || "
             "' Processo(s) em Franquia.' ELSE '' END || CASE WHEN %1 THEN ' na faixa entre ' || "
             "CAST(COALESCE(f.FaixaIni, 0) AS VARCHAR(12)) || ' e ' || CAST(COALESCE(f.FaixaFim, 0) AS VARCHAR(12)) "
             "ELSE '' END")
        .arg(FaixaCondicaoSql());
}

PastasFirma LePastasFirma(db::Database& db, const PedidoPastasFirma& p)
{
    QString sql = s("SELECT P.Setor, P.Cliente, P.Contrato, COUNT(*)");
    if (p.comApensos)
        sql += s(", SUM(CASE WHEN EXISTS (SELECT 1 FROM Rirod_ProcLink lk WHERE lk.Apenso = P.Codigo_Comp) THEN 1 "
                 "ELSE 0 END)");
    sql += s(" FROM Rirod_Pastas P WHERE ") + (p.statusProcesso ? s("P.StatusPrc = 'Ativo'") : s("P.Status = 'Ativa'"));
    if (p.naoCobra) sql += s(" AND COALESCE(P.naocobra, 0) = 0");
    // The sectors' order is the engine's: the kinds order and take the
    // greatest sector by it.
    sql += s(" GROUP BY P.Cliente, P.Contrato, P.Setor ORDER BY P.Setor");
    PastasFirma out;
    db::Query q = db.select(sql);
    QVariant anterior;
    bool primeira = true;
    while (q.next()) {
        const QVariant setor = q.value(0);
        // Relies on ORDER BY P.Setor to bring equal sectors together, so a change of value means a
        // new sector. Nullness is compared as well, because NULL and '' both read as empty text.
        // Rows '', 'A', 'A', 'B' get indexes 0, 1, 1, 2.
        if (primeira || setor.isNull() != anterior.isNull() || setor.toString() != anterior.toString()) {
            out.setores.append(setor.isNull() ? QString() : setor.toString());
            anterior = setor;
            primeira = false;
        }
        ContagemPastasFirma c;
        const QVariant cliente = q.value(1), contrato = q.value(2);
        if (!cliente.isNull()) c.cliente = cliente.toString();
        if (!contrato.isNull()) c.contrato = contrato.toString();
        c.setor = int(out.setores.size()) - 1;
        c.total = q.value(3).toInt();
        // The fifth column is selected only with comApensos; the condition must match the one that
        // built the statement.
        if (p.comApensos) c.apensos = q.value(4).toInt();
        out.contagens.append(std::move(c));
    }
    return out;
}

QList<ContratoFirma> LeContratosFirma(db::Database& db, bool faixaSempreFixa)
{
    QList<ContratoFirma> out;
    // Holds positions in out rather than pointers, which could dangle when the list grows.
    QHash<QString, int> porNumero;
    {
        db::Query q = db.select(
            s("SELECT C.Numero, C.Cliente, CASE WHEN C.Master = 1 THEN 1 ELSE 0 END, "
              "CASE WHEN COALESCE(C.Fat_Proj_Ativo, 0) > 0 THEN C.Fat_Proj_Ativo END, "
              "CASE WHEN COALESCE(C.C_Fat_So_principal, 0) = 0 THEN 0 WHEN C.C_Fat_So_principal = 1 THEN 1 ELSE 2 END, "
              "CASE WHEN COALESCE(C.NaoAgrupaSetorFatFaixa, 0) <> 1 THEN 1 ELSE 0 END "
              "FROM Rirod_Contratos C WHERE C.Status = 1 ORDER BY C.Numero"));
        while (q.next()) {
            ContratoFirma k;
            k.numero = q.value(0).toString();
            if (!q.value(1).isNull()) k.cliente = q.value(1).toString();
            k.master = q.value(2).toInt() == 1;
            if (!q.value(3).isNull()) k.fatProjAtivo = q.money(3);
            k.soPrincipal = q.value(4).toInt();
            k.agrupaSetorFaixa = q.value(5).toInt() == 1;
            porNumero.insert(k.numero, int(out.size()));
            out.append(std::move(k));
        }
    }
    const QString faixa = FaixaCondicaoSql();
    // With faixaSempreFixa the test is only that a band exists. Otherwise a condition without a
    // band passes, and one with a band needs the type 'Faixa de Processos'.
    const QString tipo5 = faixaSempreFixa ? faixa : s("(NOT %1 OR f.Tipo_FaixaSomada = 'Faixa de Processos')").arg(faixa);
    db::Query q = db.select(
        s("SELECT f.Contrato, f.Franquia, f.FaixaIni, f.FaixaFim, f.Valor, "
          "CASE WHEN NOT %1 OR f.Tipo_FaixaSomada = 'Normal' THEN 1 ELSE 0 END, "
          "CASE WHEN %2 THEN 1 ELSE 0 END, "
          "CASE WHEN %1 AND f.Tipo_FaixaSomada = 'Faixa Acumulativa' THEN 1 ELSE 0 END, "
          "CASE WHEN COALESCE(f.Setor_Custo, '') = '' AND COALESCE(f.Acao, '') = '' THEN 0 ELSE 1 END, "
          "ValorTexto(f.Valor), ''%3 "
          "FROM rirod_contrato_fatprocesso f JOIN Rirod_Contratos C ON C.Numero = f.Contrato "
          "WHERE C.Status = 1 AND f.Valor > 0")
            .arg(faixa, tipo5, CaudasCondicaoSql()));
    // Reads the current row of q and keeps NULL apart from 0.
    const auto inteiro = [&](int i) { return q.value(i).isNull() ? std::nullopt : std::optional<int>(q.value(i).toInt()); };
    while (q.next()) {
        const auto it = porNumero.constFind(q.value(0).toString());
        // Contracts and conditions come from separate statements, so a condition whose contract
        // was not in the first read is skipped.
        if (it == porNumero.cend()) continue;
        CondicaoFirma f;
        f.franquia = inteiro(1);
        f.faixaIni = inteiro(2);
        f.faixaFim = inteiro(3);
        f.valor = q.money(4);
        f.doTipo4 = q.value(5).toInt() == 1;
        f.doTipo5 = q.value(6).toInt() == 1;
        f.doTipo6 = q.value(7).toInt() == 1;
        f.restrita = q.value(8).toInt() == 1;
        f.valorTexto = q.value(9).toString();
        f.caudas = q.value(10).toString();
        out[*it].condicoes.append(std::move(f));
    }
    return out;
}

} // namespace lavrix::billing::dados
