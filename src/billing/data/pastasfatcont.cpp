/*
 * Finds the folders behind one contract billing line by assembling a single SQL statement from
 * fixed pieces and the filter, then copying the rows out. The line's kind picks one of two
 * branches: kind 4 joins the contract's per-process conditions, the others filter on contract
 * state, dates and status. Both branches yield the same column names, so one loop reads either
 * result. The remaining functions are plain statements that open no transaction of their own.
 */
#include "billing/data/pastasfatcont.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::billing::dados {

using ::lavrix::text::s;

namespace {

QVariant diaPastasFatCont(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

// The contract join and the principal-folder rule both selections share.
const char* const kJuncaoPastasFatCont =
    " FROM Rirod_Pastas P JOIN Rirod_Contratos C ON (P.Contrato = C.Numero OR (COALESCE(P.Contrato, '') = '' AND "
    "C.Master = 1))";
// A contract with C_Fat_So_principal at 1 drops folders that some link names as Apenso; null
// counts as 0, which keeps them. The text begins with AND, so it must follow a WHERE.
const char* const kPrincipalPastasFatCont =
    " AND (COALESCE(C.C_Fat_So_principal, 0) = 0 OR (C.C_Fat_So_principal = 1 AND NOT EXISTS (SELECT 1 FROM "
    "Rirod_ProcLink L WHERE L.Apenso = P.Codigo_Comp)))";
// DISTINCT is needed because a folder without contract joins every contract with Master = 1: three
// of them give three equal rows and one comes out. Kind 4 adds the condition's columns, so there a
// folder repeats for conditions with different figures.
const char* const kColunasPastasFatCont =
    "SELECT DISTINCT P.Codigo_Comp, P.NumPrc1, P.Descricao, SUBSTR(P.OutraParte, 1, 200) AS OutraParte, P.Contrato, "
    "P.Cliente, P.PRConta, P.RefCliente";

} // namespace

std::vector<PastaFatCont> SelecionaPastasFatCont(db::Database& db, const FiltroPastasFatCont& f)
{
    QString sql = s(kColunasPastasFatCont);
    db::Params p;
    if (f.tipo == 4) {
        // Setor_Custo is a prefix: 10 also takes a folder in 10.2, and a blank one takes all. A
        // condition without rows in Rirod_Contrato_FP_UFComarca applies everywhere; otherwise the
        // folder's D_Origem = 1 record must match a listed capital by city and UF, or a listed UF
        // alone.
        sql += s(", F.Valor AS ValorF, F.Franquia, F.FaixaIni, F.FaixaFim") + s(kJuncaoPastasFatCont) +
               s(" JOIN rirod_contrato_fatprocesso F ON F.Contrato = C.Numero WHERE C.Status = 1 AND "
                 "P.Cliente = C.Cliente AND NOT EXISTS (SELECT 1 FROM rirod_contrato_fatprocesso_excecao E WHERE "
                 "E.fat_ident = F.ident AND E.acao = P.TipoP) AND (P.Setor LIKE COALESCE(F.Setor_Custo, '') || '%' OR "
                 "COALESCE(F.Setor_Custo, '') = '') AND (P.TipoP = F.Acao OR COALESCE(F.Acao, '') = '') AND "
                 "COALESCE(F.Valor, 0) > 0 AND ((COALESCE(F.FaixaIni, 0) = 0 AND COALESCE(F.FaixaFim, 0) = 0) OR "
                 "F.Tipo_FaixaSomada = 'Normal') AND P.Status = 'Ativa' AND (NOT EXISTS (SELECT 1 FROM "
                 "Rirod_Contrato_FP_UFComarca U WHERE U.Ident_FatProcesso = F.ident) OR EXISTS (SELECT 1 FROM "
                 "Rirod_Contrato_FP_UFComarca U JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND "
                 "D.D_Origem = 1 LEFT JOIN Rirod_Capitais K ON K.id = U.Id_Capitais WHERE U.Ident_FatProcesso = F.ident "
                 "AND ((U.Id_Capitais IS NOT NULL AND K.Cidade = D.D_Comarca AND K.UF = D.D_UF) OR "
                 "(COALESCE(U.UF, '') <> '' AND U.UF = D.D_UF))))") +
               s(kPrincipalPastasFatCont);
        if (!f.contrato.isEmpty()) {
            sql += s(" AND C.Numero = :contrato");
            p.insert(s("contrato"), f.contrato);
        }
        if (!f.cliente.isEmpty()) {
            sql += s(" AND C.Cliente = :cliente");
            p.insert(s("cliente"), f.cliente);
        }
        if (!f.setor.isEmpty()) {
            sql += s(" AND P.Setor = :setor");
            p.insert(s("setor"), f.setor);
        }
    } else {
        sql += s(", NULL AS ValorF, NULL AS Franquia, NULL AS FaixaIni, NULL AS FaixaFim") + s(kJuncaoPastasFatCont) +
               s(" WHERE 1 = 1") + s(kPrincipalPastasFatCont);
        if (f.tipo >= 1 && f.tipo <= 3) sql += s(" AND C.Status = 1 AND COALESCE(C.Fat_Proj_Ativo, 0) > 0");
        if (f.tipo == 2 || f.tipo == 3) {
            sql += f.tipo == 2 ? s(" AND P.Dt_Saida >= :ini AND P.Dt_Saida < :fim")
                               : s(" AND P.Dt_Cad >= :ini AND P.Dt_Cad < :fim");
            // Both ends are midnights and the end is the next day's, excluded: a period ending on
            // 31 January stops before 1 February 00:00 and so keeps what was recorded during the
            // 31st.
            p.insert(s("ini"), diaPastasFatCont(f.inicio));
            p.insert(s("fim"), diaPastasFatCont(f.fim.addDays(1)));
        }
        if (!f.contrato.isEmpty()) {
            sql += s(" AND (P.Contrato = :contrato OR COALESCE(P.Contrato, '') = '')");
            // Without this test a folder with no contract passes through any master contract; with
            // it the asked contract must itself be the master. The one bound value serves both
            // places.
            if (f.exigeContrato) sql += s(" AND C.Numero = :contrato");
            p.insert(s("contrato"), f.contrato);
        }
        if (!f.cliente.isEmpty()) {
            // The second half matters for folders without contract, which the join pairs with
            // master contracts whatever their client: only those of the folder's own client are
            // left.
            sql += s(" AND P.Cliente = :cliente AND C.Cliente = P.Cliente");
            p.insert(s("cliente"), f.cliente);
        }
        if (!f.prConta.isEmpty()) {
            sql += s(" AND P.PRConta = :conta AND C.PRConta = P.PRConta");
            p.insert(s("conta"), f.prConta);
        }
        if (!f.pasta.isEmpty()) {
            sql += s(" AND P.Codigo_Comp = :pasta");
            p.insert(s("pasta"), f.pasta);
        }
        if (!f.setor.isEmpty()) {
            sql += s(" AND P.Setor = :setor");
            p.insert(s("setor"), f.setor);
        }
        if (!f.unidade.isEmpty()) {
            // The unit is a prefix, so 01 also takes 01.02, and folders without unit pass too.
            sql += s(" AND (P.Unidade LIKE :unidade OR COALESCE(P.Unidade, '') = '')");
            p.insert(s("unidade"), f.unidade + s("%"));
        }
        if (f.tipo == 2)
            sql += f.statusProcesso ? s(" AND P.StatusPrc = 'Encerrado'") : s(" AND P.Status IN ('Inativa', 'Devolvida Cli.')");
        else
            sql += f.statusProcesso ? s(" AND P.StatusPrc = 'Ativo'") : s(" AND P.Status = 'Ativa'");
    }
    sql += s(" ORDER BY P.Codigo_Comp");
    std::vector<PastaFatCont> out;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        PastaFatCont r;
        r.codigoComp = q.text(s("Codigo_Comp"));
        r.processo = q.isNull(s("NumPrc1")) ? s("Não informado") : q.text(s("NumPrc1"));
        r.semDescricao = q.isNull(s("Descricao"));
        r.descricao = q.text(s("Descricao"));
        r.semOutraParte = q.isNull(s("OutraParte"));
        r.outraParte = q.text(s("OutraParte"));
        r.contrato = q.text(s("Contrato"));
        r.cliente = q.text(s("Cliente"));
        r.prConta = q.text(s("PRConta"));
        r.proprio = q.isNull(s("RefCliente")) ? s("Não informado") : q.text(s("RefCliente"));
        if (!q.isNull(s("ValorF"))) r.valor = q.money(s("ValorF"));
        r.franquia = q.toInt(s("Franquia"));
        r.faixaIni = q.toInt(s("FaixaIni"));
        r.faixaFim = q.toInt(s("FaixaFim"));
        out.push_back(std::move(r));
    }
    return out;
}

QString DescricaoContratoFatCont(db::Database& db, const QString& contrato)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), contrato}}).toString();
}

QString PastaDoMovimentoFatCont(db::Database& db, int identProcMov)
{
    return db.scalar(s("SELECT Codigo_Comp FROM Rirod_ProcMov WHERE Ident = :id"), {{s("id"), identProcMov}}).toString();
}

void AnotaPastasFatCont(db::Database& db, const QStringList& pastas, const QString& nota)
{
    // One UPDATE per entry, so a folder listed twice gets the note twice. COALESCE keeps a null
    // annotation from turning the whole concatenation into null, and no separator is added, so the
    // note must carry its own.
    for (const QString& pasta : pastas)
        db.exec(s("UPDATE Rirod_Pastas SET Anotacao_relatorio = COALESCE(Anotacao_relatorio, '') || :nota "
                  "WHERE Codigo_Comp = :pasta"),
                {{s("nota"), nota}, {s("pasta"), pasta}});
}

} // namespace lavrix::billing::dados
