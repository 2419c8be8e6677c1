/*
 * Builds and runs the SQL that fills a billing worksheet, a temporary table of charge lines for
 * one period. montaContexto comes first: it fixes the worksheet's shape, the bound values and
 * whether lines stay in memory, and the other steps read these from the context. Each kind's
 * function gathers SQL pieces, many from blocos, and tiposInsereAgrupada runs them as an
 * insert-select or reads the rows into memory. guardaLinhas routes lines that are already
 * computed, and insereGruposMemoria later writes one table row per group of lines in memory. Kind
 * 3 may update rows of kind 1, so kind 1 must run before it.
 */
#include "billing/rules/tiposfaturamento.h"

#include "billing/data/contagemfirmadados.h"
#include "billing/rules/ajustefaturamento.h"
#include "billing/rules/contagemfirma.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Bound texts inside the statements: the period as "dd/mm/yyyy" and the
// carriage return of the multi-line descriptions.
const char* const kTiposTi = "CAST(:txti AS VARCHAR(10))";
const char* const kTiposTf = "CAST(:txtf AS VARCHAR(10))";
const char* const kTiposCr = "CAST(:cr AS VARCHAR(1))";
const char* const kTiposContagem = "CAST(COUNT(*) AS VARCHAR(12))";

bool tiposPerfil(const ContextoTipos& ctx, DiferencaFaturamento d) { return TemAjusteFaturamento(ctx.c.perfil, d); }

// blocos::A reads P.PRConta outside an aggregate when the account identifies the invoice, so the
// column has to be grouped as well. The text starts with a comma because it follows a non-empty
// group list.
QString tiposGrupoConta(const ContextoTipos& ctx) { return ctx.c.contaIdentificadora ? s(", P.PRConta") : QString(); }

// One grouped insert-select of the kinds 1 to 5 and 8.
struct InsercaoAgrupada {
    // The text members hold SQL expressions, not values: a literal needs its own quotes, and the
    // default NULL is the SQL word.
    QString setor = s("P.Setor");
    QString descricao = s("NULL");
    QString valor;
    // tipo and tipoFat are stored separately and can differ: kind 5 writes 4 and 5, kind 8 writes
    // 5 and 8. tipoFat also decides which group SemLinhaDoGrupo looks in.
    int tipo = 0;
    int tipoFat = 0;
    QString processo = s("NULL");
    QString movimentacao = s("NULL");
    // Must end inside an open WHERE, because further conditions starting with " AND" are appended
    // straight after it.
    QString origem; // FROM ... WHERE ...
    QString grupo;
    QString flag;       // printing flag, grouped with the per-folder columns
    QString grupoPasta; // more per-folder grouping (kind 3's registration date)
    QString having;
    QString semProcesso = s("Processo não informado");
};

// Has two outcomes for one set of pieces: rows inserted by the database itself, or rows read back
// and handed to guardaLinhas. A change to the first SELECT normally has to be repeated in the
// second.
void tiposInsereAgrupada(ContextoTipos& ctx, const InsercaoAgrupada& a)
{
    QString pastaSel;
    QString pastaGrp;
    // Each column added to the select list needs its partner in the group list, and the select
    // order has to follow the extra columns of colunasPlanilha.
    if (ctx.porPasta) {
        pastaSel = s(", P.Codigo_Comp");
        pastaGrp = s(", P.Codigo_Comp");
        if (ctx.detalhe) {
            pastaSel += s(", COALESCE(P.NumPrc1, '%1'), P.Varas, P.Comarca, P.UF").arg(a.semProcesso);
            pastaGrp += s(", P.NumPrc1, P.Varas, P.Comarca, P.UF");
        }
        // The descriptions of single folders test the flag outside an aggregate, so it must be
        // grouped. They arise only with umPorProcesso, which implies porPasta, so the other
        // worksheets can leave it out.
        if (!a.flag.isEmpty()) pastaGrp += s(", ") + a.flag;
        pastaGrp += a.grupoPasta;
    }
    // The co-litigation's contract is another client's: its line is the folder's client's.
    const QString semLinha = blocos::SemLinhaDoGrupo(ctx, a.tipoFat, a.tipoFat == 8 ? s("P.Cliente") : s("C.Cliente"));
    // The values stand in the order of colunasPlanilha. The two NULLs after the description are
    // Descricao2 and Descricao3, the two at the end datamov and IdentProcMov. The chained arg
    // calls fill the lowest markers still open: the first takes %1 to %5, then the two numbers
    // take %6 and %7, and the last takes %8 to %10.
    const QString sql = s("INSERT INTO %1 (%2) SELECT P.Cliente, %3, %4, NULL, NULL, %5, C.Numero, %6, %7, %8, %9, %10, "
                          "NULL, NULL")
                            .arg(ctx.tabela, colunasPlanilha(ctx), a.setor, a.descricao, a.valor)
                            .arg(a.tipo)
                            .arg(a.tipoFat)
                            .arg(blocos::A(ctx), a.processo, a.movimentacao) +
                        pastaSel + s(" ") + a.origem + semLinha + s(" GROUP BY ") + a.grupo + tiposGrupoConta(ctx) + pastaGrp +
                        (a.having.isEmpty() ? QString() : s(" HAVING ") + a.having);
    // Only rows written by the database are counted here; lines kept in memory are counted by the
    // size of ctx.memoria.
    if (!ctx.emMemoria) {
        ctx.linhasInseridas += ctx.db.exec(sql, ctx.params);
        return;
    }
    // The same rows read as the worksheet's columns would hold them (only
    // those of a worksheet neither per folder nor of the minimum).
    const QString selecao = s("SELECT P.Cliente, %1, %2, %3, C.Numero, %4, %5, %6 ")
                                .arg(a.setor, a.descricao, a.valor, blocos::A(ctx), a.processo, a.movimentacao) +
                            a.origem + semLinha + s(" GROUP BY ") + a.grupo + tiposGrupoConta(ctx) +
                            (a.having.isEmpty() ? QString() : s(" HAVING ") + a.having);
    db::Query q = ctx.db.select(selecao, ctx.params);
    const auto texto = [&](int i) { return q.value(i).toString(); };
    QList<LinhaPlanilha> linhas;
    while (q.next()) {
        LinhaPlanilha l;
        l.cliente = texto(0);
        l.setor = texto(1);
        l.descricao1 = texto(2);
        // A NULL amount leaves valor unset, which insereLinhas would write as NULL again rather
        // than as zero.
        if (!q.value(3).isNull()) l.valor = q.money(3);
        l.contrato = texto(4);
        // The two kind numbers are constants of the call, so the SELECT leaves them out and the
        // column indexes run from 0 to 7 without them.
        l.tipo = a.tipo;
        l.tipoFat = a.tipoFat;
        l.prConta = texto(5);
        l.processo = texto(6);
        l.movimentacao = texto(7);
        linhas.append(std::move(l));
    }
    guardaLinhas(ctx, std::move(linhas));
}

// "Fatura referente a <n> processos ativos no período de <i> a <f>" and its kin.
QString tiposResumoPeriodo(const QString& qualidade)
{
    return s("'Fatura referente a ' || %1 || ' processos %2 no período de ' || %3 || ' a ' || %4")
        .arg(s(kTiposContagem), qualidade, s(kTiposTi), s(kTiposTf));
}

QString tiposData(const ContextoTipos& ctx, const QString& coluna) { return ctx.db.dialect().dateOf(coluna); }

// Both ends of the period are included. The comparison is made on the dialect's date expression
// for the column, not on the raw column.
QString tiposDentroPeriodo(const ContextoTipos& ctx, const QString& coluna)
{
    return tiposData(ctx, coluna) + s(" BETWEEN :datai AND :dataf");
}

// Keeps a group only if something is left after the free quantity and, for a banded condition, if
// the whole count lies in the band. With Franquia 10 and a band of 1 to 50, 10 folders give no
// line, 11 to 50 give one and 51 give none: the free quantity is not taken off before the band
// test.
QString tiposHavingCondicao()
{
    return s("COUNT(*) - COALESCE(f.Franquia, 0) > 0 AND (NOT %1 OR COUNT(*) BETWEEN COALESCE(f.FaixaIni, 0) "
             "AND COALESCE(f.FaixaFim, 0))")
        .arg(dados::FaixaCondicaoSql());
}

} // namespace

// ---------------------------------------------------------------- context

VarianteDescricao ContextoTipos::variante() const
{
    // Without per-process detail, from the profile or from the criteria, the line gets the total
    // text A. With detail it gets the folder text B if there is one line per process, and
    // otherwise none, so Descricao1 stays NULL.
    if (!TemAjusteFaturamento(c.perfil, DiferencaFaturamento::DetalheProcessos) && !c.detalharProcessos)
        return VarianteDescricao::A;
    return c.umPorProcesso ? VarianteDescricao::B : VarianteDescricao::Nenhuma;
}

// Takes the earlier of the two dates. With inicio on 01/03, a dataFatMov of 20/02 moves the start
// back to 20/02, while 10/03 or an invalid date leaves 01/03.
QDate ContextoTipos::inicioMovimentos() const
{
    return dataFatMov.isValid() && dataFatMov < inicio ? dataFatMov : inicio;
}

ContextoTipos montaContexto(db::Database db, const CriteriosFatCont& c, const QString& tabela, QDate inicio,
                            QDate fim)
{
    ContextoTipos ctx;
    ctx.db = db;
    ctx.c = c;
    ctx.tabela = tabela;
    ctx.inicio = inicio;
    ctx.fim = fim;
    ctx.minimo = c.fatMinimo;
    // The minimum forces both the folder columns and the detail columns, whatever the criteria
    // say. Detail without a folder column cannot occur.
    ctx.porPasta = c.umPorProcesso || ctx.minimo;
    ctx.detalhe = ctx.minimo || (ctx.porPasta && (c.detalharProcessos ||
                                                  TemAjusteFaturamento(c.perfil, DiferencaFaturamento::DetalheProcessos)));
    // One set of bound values serves the statements of all kinds, even where a statement uses only
    // some names. Client, sector and unit get a trailing % for prefix search; the folder does not,
    // so its LIKE matches more than one folder only if the criterion itself contains wildcards.
    ctx.params = {{s("datai"), inicio},
                  {s("dataf"), fim},
                  {s("txti"), inicio.toString(s("dd/MM/yyyy"))},
                  {s("txtf"), fim.toString(s("dd/MM/yyyy"))},
                  {s("cr"), s("\r")},
                  {s("fcli"), c.cliente},
                  {s("fclip"), c.cliente + s("%")},
                  {s("fcon"), c.conta},
                  {s("fpas"), c.pasta},
                  {s("fset"), c.setor + s("%")},
                  {s("funi"), c.unidade + s("%")},
                  {s("fvinc"), c.clienteVinculado}};
    // Only worksheets without folder columns keep their lines in memory. Kind 3's update relies on
    // this, since it needs kind 1's rows in the table.
    ctx.emMemoria = !ctx.porPasta && !ctx.minimo;
    ctx.soContratos = false;
    // The default conversion returns the amount unchanged, so converte can be called without first
    // testing whether it is set.
    ctx.converte = [](const QString&, const QString&, Currency v) { return v; };
    // Asks once whether the two restriction tables hold any row. If one is empty, its correlated
    // subquery could not exclude anything, and R and Condicao leave it out of the kinds'
    // statements.
    db::Query q = db.select(s("SELECT CASE WHEN EXISTS (SELECT 1 FROM Rirod_Contrato_FP_UFComarca) THEN 1 ELSE 0 END, "
                              "CASE WHEN EXISTS (SELECT 1 FROM rirod_contrato_fatprocesso_excecao) THEN 1 ELSE 0 END"));
    if (q.next()) {
        ctx.comLocaisCondicao = q.value(0).toInt() != 0;
        ctx.comExcecoesCondicao = q.value(1).toInt() != 0;
    }
    return ctx;
}

// This order is a contract with the SELECT in tiposInsereAgrupada. Ordem is left out although
// criacaoPlanilha may create it, so an insert-select leaves it NULL.
QString colunasPlanilha(const ContextoTipos& ctx)
{
    QString cols = s("Cliente, Setor, Descricao1, Descricao2, Descricao3, Valor, Contrato, Tipo, TipoFat, PRConta, "
                     "processo, movimentacao, datamov, IdentProcMov");
    if (ctx.porPasta) cols += s(", Codigo_pasta");
    if (ctx.detalhe) cols += s(", NumPrc1, vara_, comarca, uf");
    if (ctx.minimo) cols += s(", Id_Pasta, FatSaldo, Id_FatMinimo, ValorOr");
    return cols;
}

// Adds its optional columns under the same flags as colunasPlanilha and insereLinhas; a column
// added in one place needs the others changed too. The table is temporary, so it has to be created
// and used on the same database session.
QString criacaoPlanilha(const ContextoTipos& ctx)
{
    // Widths follow the folder columns they copy, so no value is cut.
    QString sql = s("CREATE TEMP TABLE %1 (Cliente VARCHAR(20) NOT NULL, Setor VARCHAR(25), Descricao1 TEXT, "
                    "Descricao2 TEXT, Descricao3 TEXT, Valor NUMERIC(19,4), Contrato VARCHAR(30), Tipo INTEGER, "
                    "TipoFat INTEGER, PRConta VARCHAR(50), processo VARCHAR(50), movimentacao VARCHAR(255), "
                    "datamov TIMESTAMP, IdentProcMov INTEGER")
                      .arg(ctx.tabela);
    if (ctx.porPasta) sql += s(", Codigo_pasta VARCHAR(50)");
    if (ctx.detalhe) sql += s(", NumPrc1 VARCHAR(50), vara_ VARCHAR(25), comarca VARCHAR(40), uf VARCHAR(3)");
    // The guaranteed minimum's rows hold only what insereLinhasMinimo writes
    // (one per client, account and contract).
    if (ctx.minimo)
        sql += s(", Id_Pasta INTEGER NOT NULL, FatSaldo SMALLINT, Id_FatMinimo INTEGER NOT NULL, "
                 "ValorOr NUMERIC(19,4), Ordem INTEGER");
    // A row of lines kept in memory (see insereGruposMemoria); NULL on a line.
    else if (ctx.emMemoria)
        sql += s(", Ordem INTEGER");
    return sql + s(")");
}

// ---------------------------------------------------------------- blocks

namespace blocos {

// Joins a folder to the contract it names, or to its client's master contract if it names none; an
// empty text counts as none. The contract must have Status 1 in both cases. A client with two such
// masters would have each folder without a contract counted twice.
QString G()
{
    return s("C.Status = 1 AND P.Cliente = C.Cliente AND (P.Contrato = C.Numero OR "
             "(COALESCE(P.Contrato, '') = '' AND C.Master = 1))");
}

// With C_Fat_So_principal at 1, folders listed as Apenso in Rirod_ProcLink are left out, so only
// the main folder is charged. NULL or 0 lets both through.
QString M1()
{
    return s("(COALESCE(C.C_Fat_So_principal, 0) = 0 OR (C.C_Fat_So_principal = 1 AND NOT EXISTS "
             "(SELECT 1 FROM Rirod_ProcLink lk WHERE lk.Apenso = P.Codigo_Comp)))");
}

// Turns the criteria that are filled in into conditions, each starting with " AND", so the result
// can follow any existing condition and may be empty. The Filtro says which criteria the calling
// kind wants applied at this place.
QString F(const ContextoTipos& ctx, const Filtro& f)
{
    const CriteriosFatCont& c = ctx.c;
    QString w;
    if (!c.cliente.isEmpty())
        w += c.clienteIgual ? s(" AND C.Cliente = :fcli AND P.Cliente = :fcli")
                            : s(" AND C.Cliente LIKE :fclip AND P.Cliente LIKE :fclip");
    // A user bound to one client sees that client's lines only.
    if (!c.clienteVinculado.isEmpty()) w += s(" AND P.Cliente = :fvinc");
    if (f.conta && !c.conta.isEmpty()) w += s(" AND C.PRConta = :fcon AND P.PRConta = :fcon");
    // Pasta::Nenhuma matches neither test, so the folder criterion is then ignored. The two others
    // bind the same value and differ only in the operator.
    if (!c.pasta.isEmpty()) {
        if (f.pasta == Pasta::Igual) w += s(" AND P.Codigo_Comp = :fpas");
        if (f.pasta == Pasta::Like) w += s(" AND P.Codigo_Comp LIKE :fpas");
    }
    if (f.setor && !c.setor.isEmpty()) w += s(" AND P.Setor LIKE :fset");
    // A folder without a unit passes whatever unit was asked for.
    if (f.unidade && !c.unidade.isEmpty()) w += s(" AND (P.Unidade LIKE :funi OR COALESCE(P.Unidade, '') = '')");
    return w;
}

QString S(const ContextoTipos& ctx)
{
    return ctx.c.statusProcesso ? s("P.StatusPrc = 'Ativo'") : s("P.Status = 'Ativa'");
}

// NULL counts as chargeable, so only folders marked with a non-zero naocobra drop out, and only
// under this profile difference.
QString E(const ContextoTipos& ctx)
{
    return tiposPerfil(ctx, DiferencaFaturamento::NaoCobra) ? s(" AND COALESCE(P.naocobra, 0) = 0") : QString();
}

// A condition with no listed places applies everywhere. Otherwise the folder's distribution with
// D_Origem 1 must match a listed city with its state, or a listed state: a row with UF 'SP' admits
// any folder distributed in SP. The LEFT JOIN keeps rows that name only a state, and EXISTS keeps
// a folder matching several places from being counted more than once.
QString R()
{
    return s("(NOT EXISTS (SELECT 1 FROM Rirod_Contrato_FP_UFComarca u WHERE u.Ident_FatProcesso = f.ident) OR EXISTS "
             "(SELECT 1 FROM Rirod_Contrato_FP_UFComarca u JOIN Rirod_Distribuicao d ON d.Codigo_Comp = P.Codigo_Comp "
             "AND d.D_Origem = 1 LEFT JOIN Rirod_Capitais cap ON cap.Id = u.Id_Capitais "
             "WHERE u.Ident_FatProcesso = f.ident AND ((cap.Cidade = d.D_Comarca AND cap.UF = d.D_UF) "
             "OR u.UF = d.D_UF)))");
}

// Callers put " AND " before this block, so it has to return a condition even when there is
// nothing to test.
QString R(const ContextoTipos& ctx) { return ctx.comLocaisCondicao ? R() : s("1 = 1"); }

// MAX guarantees a single value, which a subquery used as a column must have, even if an account
// code is repeated for the client. An account without a description gets the fixed text.
QString A(const ContextoTipos& ctx)
{
    return ctx.c.contaIdentificadora
               ? s("COALESCE((SELECT MAX(pc.Descricao) FROM Rirod_ProjetoConta pc WHERE pc.Codigo = P.PRConta "
                   "AND pc.Cliente = P.Cliente), 'Nenhuma informada')")
               : s("NULL");
}

// Restricts a condition f to the folders it covers. An empty sector or action means no
// restriction, and the sector is a prefix: 'CIV' covers 'CIVEL'. Conditions with a zero or NULL
// price are skipped.
QString Condicao()
{
    return s(" AND NOT EXISTS (SELECT 1 FROM rirod_contrato_fatprocesso_excecao x WHERE x.fat_ident = f.ident "
             "AND x.acao = P.TipoP)"
             " AND (COALESCE(f.Setor_Custo, '') = '' OR P.Setor LIKE f.Setor_Custo || '%')"
             " AND (COALESCE(f.Acao, '') = '' OR f.Acao = P.TipoP) AND f.Valor > 0");
}

// Repeats the tests of the overload above except the exception table's. A change to the shared
// tests has to be made in both.
QString Condicao(const ContextoTipos& ctx)
{
    if (ctx.comExcecoesCondicao) return Condicao();
    return s(" AND (COALESCE(f.Setor_Custo, '') = '' OR P.Setor LIKE f.Setor_Custo || '%')"
             " AND (COALESCE(f.Acao, '') = '' OR f.Acao = P.TipoP) AND f.Valor > 0");
}

// With soContratos set, a contract and client get a line only if the worksheet has none in the
// same group. Kinds 1 to 3 form one group and the rest the other, so an existing line of kind 1
// blocks kind 2 but not kind 4. The test reads the table only: lines in ctx.memoria count once
// insereGruposMemoria has written their rows.
QString SemLinhaDoGrupo(const ContextoTipos& ctx, int tipoFat, const QString& cliente)
{
    if (!ctx.soContratos) return {};
    return s(" AND NOT EXISTS (SELECT 1 FROM %1 x WHERE x.Contrato = C.Numero AND x.Cliente = %2 AND x.TipoFat %3)")
        .arg(ctx.tabela, cliente, tipoFat >= 1 && tipoFat <= 3 ? s("BETWEEN 1 AND 3") : s("NOT BETWEEN 1 AND 3"));
}

// Takes the last filled process number: with NumPrc3 empty and NumPrc2 'B' the result is 'B'.
// NumPrc1 is returned as it is, even if empty or NULL.
QString L()
{
    return s("COALESCE(NULLIF(P.NumPrc3, ''), NULLIF(P.NumPrc2, ''), P.NumPrc1)");
}

} // namespace blocos

// ---------------------------------------------------------------- kinds 1 to 3

void tipo1Ativos(ContextoTipos& ctx)
{
    // A list from LinhasDaContagem replaces the statement below, even an empty one; only the
    // absence of a list leads on to the SQL.
    if (std::optional<QList<LinhaPlanilha>> l = LinhasDaContagem(ctx, 1)) {
        guardaLinhas(ctx, std::move(*l));
        return;
    }
    using namespace blocos;
    // Kept apart from the other filters because, with earlier months included, it belongs to just
    // one side of the OR.
    const QString unidadeE = F(ctx, {.conta = false, .pasta = Pasta::Nenhuma, .setor = false, .unidade = true}) + E(ctx);
    QString periodo;
    // In this mode the folder's present status decides and no date is compared.
    if (!ctx.c.projetoProcessoMesesAnteriores) {
        // A period that ends before it starts bills nothing.
        periodo = S(ctx) + (ctx.inicio > ctx.fim ? s(" AND 1 = 0") : QString()) + unidadeE;
    } else {
        // Takes folders registered in the period that pass the status and unit tests, or older
        // ones that had not left before it began. For March, a folder registered on 10/01 counts
        // if it left on 05/03 but not if it left on 20/02. The outer parentheses keep the OR from
        // undoing the conditions joined before it.
        periodo = s("((%1%2 AND %3) OR (%4 < :datai AND (P.Dt_Saida IS NULL OR %5 >= :datai)))")
                      .arg(S(ctx), unidadeE, tiposDentroPeriodo(ctx, s("P.Dt_Cad")), tiposData(ctx, s("P.Dt_Cad")),
                           tiposData(ctx, s("P.Dt_Saida")));
    }
    InsercaoAgrupada a;
    a.tipo = 1;
    a.tipoFat = 1;
    // The fee belongs to the contract but the join repeats it for each folder, so the sum is fee
    // times folders: 12 folders at 50.00 give 600.00.
    a.valor = s("SUM(C.Fat_Proj_Ativo)");
    a.flag = s("C.ImpAtivos");
    const QString valorTexto = s("ValorTexto(SUM(C.Fat_Proj_Ativo))");
    switch (ctx.variante()) {
    case VarianteDescricao::A:
        a.descricao = tiposResumoPeriodo(s("ativos")) + s(" || ' - Contrato: ' || C.Numero || '.'");
        break;
    case VarianteDescricao::B:
        // The CASE has no ELSE: with the flag off the description is NULL, but the line and its
        // amount are still written.
        a.descricao = tiposPerfil(ctx, DiferencaFaturamento::DetalheProcessos)
                          ? s("CASE WHEN C.ImpAtivos = 1 THEN 'Processos ativos no período de ' || %1 || ' a ' || %2 "
                              "|| ' R$ ' || %3 END")
                                .arg(s(kTiposTi), s(kTiposTf), valorTexto)
                          : s("CASE WHEN C.ImpAtivos = 1 THEN 'Processo número ' || COALESCE(P.NumPrc1, ' ') || "
                              "', ativo no período de ' || %1 || ' a ' || %2 || ', R$ ' || %3 END")
                                .arg(s(kTiposTi), s(kTiposTf), valorTexto);
        break;
    case VarianteDescricao::Nenhuma:
        break;
    }
    if (tiposPerfil(ctx, DiferencaFaturamento::ColunasResumo)) a.movimentacao = tiposResumoPeriodo(s("ativos"));
    a.origem = s("FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") + G() +
               s(" WHERE COALESCE(C.Fat_Proj_Ativo, 0) > 0 AND ") + M1() +
               F(ctx, {.conta = true, .pasta = Pasta::Like, .setor = true, .unidade = false}) + s(" AND ") + periodo;
    a.grupo = s("C.Numero, P.Setor, P.Cliente");
    tiposInsereAgrupada(ctx, a);
}

void tipo2Encerrados(ContextoTipos& ctx)
{
    using namespace blocos;
    InsercaoAgrupada a;
    a.tipo = 2;
    a.tipoFat = 2;
    a.valor = s("SUM(C.Fat_Proj_Encer)");
    a.flag = s("C.ImpEncerrados");
    const QString valorTexto = s("ValorTexto(SUM(C.Fat_Proj_Encer))");
    switch (ctx.variante()) {
    case VarianteDescricao::A:
        a.descricao = tiposResumoPeriodo(s("Encerrados"));
        break;
    case VarianteDescricao::B:
        a.descricao = tiposPerfil(ctx, DiferencaFaturamento::DetalheProcessos)
                          ? s("CASE WHEN C.ImpEncerrados = 1 THEN 'Processos encerrados no período de ' || %1 || ' a ' "
                              "|| %2 || ' R$ ' || %3 || %4 END")
                                .arg(s(kTiposTi), s(kTiposTf), valorTexto, s(kTiposCr))
                          : s("CASE WHEN C.ImpEncerrados = 1 THEN 'Processo número ' || COALESCE(P.NumPrc1, '') || "
                              "' encerrado no período de ' || %1 || ' a ' || %2 || ' R$ ' || %3 || %4 END")
                                .arg(s(kTiposTi), s(kTiposTf), valorTexto, s(kTiposCr));
        break;
    case VarianteDescricao::Nenhuma:
        break;
    }
    if (tiposPerfil(ctx, DiferencaFaturamento::ColunasResumo)) a.movimentacao = tiposResumoPeriodo(s("Encerrados"));
    // The status is tested along with the exit date, so a folder with an exit date in the period
    // that is active again is not charged as closed.
    const QString encerrado = ctx.c.statusProcesso ? s("P.StatusPrc = 'Encerrado'")
                                                   : s("P.Status IN ('Inativa', 'Devolvida Cli.')");
    a.origem = s("FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") + G() +
               s(" WHERE COALESCE(C.Fat_Proj_Encer, 0) > 0 AND ") + tiposDentroPeriodo(ctx, s("P.Dt_Saida")) +
               s(" AND ") + M1() + F(ctx, {}) + s(" AND ") + encerrado + E(ctx);
    a.grupo = s("P.Setor, P.Cliente, C.Numero");
    tiposInsereAgrupada(ctx, a);
}

void tipo3Novos(ContextoTipos& ctx)
{
    using namespace blocos;
    const bool ulvest = tiposPerfil(ctx, DiferencaFaturamento::DetalheProcessos);
    // The same date expression is grouped and, formatted, printed. If the two differed, the
    // description would use a column that is not grouped.
    const QString cadastro = tiposData(ctx, s("P.Dt_Cad"));
    const QString dataCadastro = ctx.db.dialect().formatDateBr(cadastro);
    // This mode inserts no lines. It works because umPorProcesso keeps the worksheet out of memory
    // and, with this profile, gives it the NumPrc1 column that the updates search by. Contracts
    // without an active fee are left out, as kind 1 wrote no line for them to extend.
    if (ulvest && ctx.c.umPorProcesso && ctx.c.fatAtivos) {
        // The new folders extend the active lines of their process number.
        db::Query q = ctx.db.select(
            s("SELECT P.NumPrc1, %1 AS DataCad, C.ImpNovos, SUM(C.Fat_Proj_Novos) AS Soma FROM Rirod_Pastas P "
              "JOIN Rirod_Contratos C ON ")
                    .arg(dataCadastro) +
                G() + s(" WHERE COALESCE(C.Fat_Proj_Ativo, 0) > 0 AND ") + tiposDentroPeriodo(ctx, s("P.Dt_Cad")) +
                s(" AND ") + M1() + F(ctx, {}) + s(" AND ") + S(ctx) + s(" GROUP BY P.NumPrc1, %1, C.ImpNovos").arg(cadastro),
            ctx.params);
        struct Extensao {
            QVariant numero, texto;
            Currency soma;
        };
        QList<Extensao> extensoes; // read whole before the updates run
        while (q.next()) {
            const Currency soma = q.money(s("Soma"));
            const QVariant texto = q.toInt(s("ImpNovos")) == 1
                                       ? QVariant(s("\rProcessos novos indicados na data ") + q.text(s("DataCad")) +
                                                  s(" R$ ") + soma.toString(2))
                                       : QVariant();
            // The query groups by number, date and flag, so one number may give several entries.
            // Their updates add up: an active line of 100.00 with new folders of 30.00 and 20.00
            // on two dates ends at 150.00.
            extensoes.append({q.value(0), texto, soma});
        }
        // One update per process number: the worksheet indexed by it first.
        if (!extensoes.isEmpty())
            ctx.db.exec(s("CREATE INDEX %1_numprc ON %1 (NumPrc1)").arg(ctx.tabela));
        for (const Extensao& e : extensoes)
            ctx.db.exec(s("UPDATE %1 SET Descricao1 = Descricao1 || CAST(:ext AS TEXT), Valor = Valor + :soma "
                          "WHERE NumPrc1 = :num")
                            .arg(ctx.tabela),
                        {{s("ext"), e.texto}, {s("soma"), QVariant::fromValue(e.soma)}, {s("num"), e.numero}});
        return;
    }
    InsercaoAgrupada a;
    a.tipo = 3;
    a.tipoFat = 3;
    a.valor = s("SUM(C.Fat_Proj_Novos)");
    a.flag = s("C.ImpNovos");
    // The folder description prints the registration date, so it must be grouped there. The comma
    // is included because the text is appended directly to the group list.
    a.grupoPasta = s(", ") + cadastro;
    a.semProcesso = s("Processo Não informado");
    const QString valorTexto = s("ValorTexto(SUM(C.Fat_Proj_Novos))");
    switch (ctx.variante()) {
    case VarianteDescricao::A:
        a.descricao = tiposResumoPeriodo(s("Novos"));
        break;
    case VarianteDescricao::B:
        a.descricao = ulvest ? s("CASE WHEN C.ImpNovos = 1 THEN 'Processos novos indicados na data ' || %1 || ' R$ ' "
                                 "|| %2 || %3 END")
                                   .arg(dataCadastro, valorTexto, s(kTiposCr))
                             : s("CASE WHEN C.ImpNovos = 1 THEN 'Processo novo ' || COALESCE(P.NumPrc1, '') || "
                                 "' indicado na data ' || %1 || ' R$ ' || %2 || %3 END")
                                   .arg(dataCadastro, valorTexto, s(kTiposCr));
        break;
    case VarianteDescricao::Nenhuma:
        break;
    }
    if (tiposPerfil(ctx, DiferencaFaturamento::ColunasResumo)) a.movimentacao = tiposResumoPeriodo(s("Novos"));
    a.origem = s("FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") + G() +
               s(" WHERE COALESCE(C.Fat_Proj_Novos, 0) > 0 AND ") + tiposDentroPeriodo(ctx, s("P.Dt_Cad")) + s(" AND ") +
               M1() + F(ctx, {.conta = true, .pasta = Pasta::Like, .setor = true, .unidade = false}) + s(" AND ") +
               S(ctx) + F(ctx, {.conta = false, .pasta = Pasta::Nenhuma, .setor = false, .unidade = true}) + E(ctx);
    a.grupo = s("P.Setor, P.Cliente, C.Numero");
    tiposInsereAgrupada(ctx, a);
}

// ---------------------------------------------------------------- kinds 4, 5 and 8

namespace {

// The folders under a contract's per-process conditions (kinds 4 and 5):
// the band test and the folder filter are the kind's.
QString tiposOrigemCondicao(const ContextoTipos& ctx, const QString& faixa, blocos::Pasta pasta)
{
    using namespace blocos;
    // A folder covered by two conditions of its contract comes out once for each and counts
    // towards both.
    return s("FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") + G() +
           s(" JOIN rirod_contrato_fatprocesso f ON f.Contrato = C.Numero WHERE ") + M1() + Condicao(ctx) + s(" AND ") +
           faixa + F(ctx, {.conta = true, .pasta = pasta, .setor = true, .unidade = false}) + s(" AND ") + S(ctx) +
           E(ctx) + s(" AND ") + R(ctx);
}

} // namespace

void tipo4Condicoes(ContextoTipos& ctx)
{
    if (std::optional<QList<LinhaPlanilha>> l = LinhasDaContagem(ctx, 4)) {
        guardaLinhas(ctx, std::move(*l));
        return;
    }
    using namespace blocos;
    InsercaoAgrupada a;
    a.tipo = 4;
    a.tipoFat = 4;
    // Only folders beyond the free quantity are charged: 12 folders with Franquia 5 at 20.00 give
    // 7 * 20.00 = 140.00. The HAVING keeps the factor above zero.
    a.valor = s("(COUNT(*) - COALESCE(f.Franquia, 0)) * f.Valor");
    // This arg fills only %1, the lowest marker. %2 stays open for the word that each description
    // variant supplies below.
    const QString corpo = s(" || %1 || ' processo(s) condicionado(s) ao valor %2 de ' || ValorTexto(f.Valor)")
                              .arg(s(kTiposContagem));
    if (ctx.variante() == VarianteDescricao::A)
        a.descricao = s("'Fatura referente ao total de  '") + corpo.arg(s("unitário")) + dados::CaudasCondicaoSql();
    else if (ctx.variante() == VarianteDescricao::B)
        a.descricao = s("'Referente ao total de '") + corpo.arg(s("unitario")) + dados::CaudasCondicaoSql();
    // Banded conditions are split by type: 'Normal' ones are charged per folder here, 'Faixa de
    // Processos' ones at a fixed price by kind 5.
    a.origem = tiposOrigemCondicao(ctx, s("(NOT %1 OR f.Tipo_FaixaSomada = 'Normal')").arg(dados::FaixaCondicaoSql()),
                                   blocos::Pasta::Igual);
    // The condition's own key is not grouped, so conditions of one contract with equal price, band
    // and free quantity form one line. With 6 and 4 folders and Franquia 3, 10 - 3 = 7 are
    // charged.
    a.grupo = s("P.Cliente, P.Setor, f.Franquia, f.Valor, f.FaixaIni, f.FaixaFim, C.Numero");
    a.having = tiposHavingCondicao();
    tiposInsereAgrupada(ctx, a);
}

void tipo5FaixaFixa(ContextoTipos& ctx)
{
    if (std::optional<QList<LinhaPlanilha>> l = LinhasDaContagem(ctx, 5)) {
        guardaLinhas(ctx, std::move(*l));
        return;
    }
    using namespace blocos;
    InsercaoAgrupada a;
    a.tipo = 4;
    a.tipoFat = 5;
    // The sector is aggregated so that it does not split the group. Outside per-folder worksheets,
    // 12 folders in two sectors then give one line at the fixed price; grouping by sector would
    // charge it twice.
    a.setor = s("MAX(P.Setor)");
    a.valor = s("f.Valor");
    a.semProcesso = s("Processo Não informado");
    const QString corpo = s(" || %1 || ' processo(s) no valor total de ' || ValorTexto(f.Valor)").arg(s(kTiposContagem));
    if (ctx.variante() == VarianteDescricao::A)
        a.descricao = s("'Fatura referente ao total de  '") + corpo + dados::CaudasCondicaoSql();
    else if (ctx.variante() == VarianteDescricao::B)
        a.descricao = s("'Referente ao total de  '") + corpo + dados::CaudasCondicaoSql();
    // Under FaixaSempreFixa every banded condition is charged here whatever its type, and
    // conditions without a band are left out.
    const QString faixa = tiposPerfil(ctx, DiferencaFaturamento::FaixaSempreFixa)
                              ? dados::FaixaCondicaoSql()
                              : s("(NOT %1 OR f.Tipo_FaixaSomada = 'Faixa de Processos')").arg(dados::FaixaCondicaoSql());
    a.origem = tiposOrigemCondicao(ctx, faixa, blocos::Pasta::Like);
    a.grupo = s("P.Cliente, f.Franquia, f.Valor, f.FaixaIni, f.FaixaFim, C.Numero");
    a.having = tiposHavingCondicao();
    tiposInsereAgrupada(ctx, a);
}

void tipo8Litis(ContextoTipos& ctx)
{
    using namespace blocos;
    InsercaoAgrupada a;
    a.tipo = 5;
    a.tipoFat = 8;
    // Counts co-litigation rows, not contracts: 3 rows at 15.00 give 45.00. Usa_litis decides
    // whether a contract takes part, without a test for a positive fee as in the other kinds.
    a.valor = s("COUNT(*) * C.fat_proj_litis");
    a.flag = s("C.ImpLitis");
    const QString corpo = s("%1 || ' processo(s) condicionado(s) ao valor unitário de ' || ValorTexto(C.fat_proj_litis) "
                            "|| ' pertencentes a LitisConsórcio.'")
                              .arg(s(kTiposContagem));
    if (ctx.variante() == VarianteDescricao::A)
        a.descricao = s("'Fatura referente ao total de ' || ") + corpo;
    else if (ctx.variante() == VarianteDescricao::B)
        a.descricao = s("CASE WHEN C.ImpLitis = 1 THEN 'Referente ao total de ' || ") + corpo + s(" END");
    // The contract is the co-litigant's master contract; the line stays the
    // folder's client's.
    a.origem = s("FROM Rirod_Pastas P JOIN Rirod_Litis l ON l.Codigo_Comp = P.Codigo_Comp JOIN Rirod_Contratos C ON "
                 "l.Cliente = C.Cliente AND C.Master = 1 AND C.Status = 1 WHERE ") +
               M1() + s(" AND C.usa_litis = 1") +
               F(ctx, {.conta = false, .pasta = Pasta::Like, .setor = true, .unidade = false}) + s(" AND ") + S(ctx) +
               E(ctx);
    // The fee appears outside an aggregate in the amount and in the text, so it has to be grouped,
    // unlike the summed fees of kinds 1 to 3.
    a.grupo = s("P.Cliente, P.Setor, C.Numero, C.fat_proj_litis");
    tiposInsereAgrupada(ctx, a);
}

// ---------------------------------------------------------------- computed lines

void insereLinhas(ContextoTipos& ctx, const QList<LinhaPlanilha>& linhas)
{
    // A firm's month has hundreds of thousands of computed lines: they go in
    // as a bulk insert, not a statement each.
    const QString texto = s("TEXT");
    // The values of each line below are added by position, so both lists must keep the same order
    // and the same conditional parts.
    QList<db::BulkInsert::Column> colunas = {{s("Cliente"), texto},      {s("Setor"), texto},
                                             {s("Descricao1"), texto},   {s("Descricao2"), texto},
                                             {s("Descricao3"), texto},   {s("Valor"), s("NUMERIC")},
                                             {s("Contrato"), texto},     {s("Tipo"), s("INTEGER")},
                                             {s("TipoFat"), s("INTEGER")}, {s("PRConta"), texto},
                                             {s("processo"), texto},     {s("movimentacao"), texto},
                                             {s("datamov"), s("TIMESTAMP")}, {s("IdentProcMov"), s("INTEGER")}};
    if (ctx.porPasta) colunas.append({s("Codigo_pasta"), texto});
    if (ctx.detalhe)
        colunas.append({{s("NumPrc1"), texto}, {s("vara_"), texto}, {s("comarca"), texto}, {s("uf"), texto}});
    if (ctx.minimo)
        colunas.append({{s("Id_Pasta"), s("INTEGER")}, {s("FatSaldo"), s("INTEGER")}, {s("Id_FatMinimo"), s("INTEGER")},
                        {s("ValorOr"), s("NUMERIC")}, {s("Ordem"), s("INTEGER")}});
    // Only a null text becomes NULL; an empty one is stored as empty. Cliente bypasses this
    // because its column does not accept NULL.
    auto nulo = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
    db::BulkInsert lote(ctx.db, ctx.tabela, colunas);
    int ordem = 0;
    for (const LinhaPlanilha& l : linhas) {
        QVariantList v = {l.cliente,
                          nulo(l.setor),
                          nulo(l.descricao1),
                          nulo(l.descricao2),
                          nulo(l.descricao3),
                          l.valor ? QVariant::fromValue(*l.valor) : QVariant(),
                          nulo(l.contrato),
                          l.tipo,
                          l.tipoFat,
                          nulo(l.prConta),
                          nulo(l.processo),
                          nulo(l.movimentacao),
                          l.datamov.isValid() ? QVariant(l.datamov) : QVariant(),
                          l.identProcMov ? QVariant(*l.identProcMov) : QVariant()};
        if (ctx.porPasta) v.append(nulo(l.codigoPasta));
        if (ctx.detalhe) v.append({nulo(l.numPrc1), nulo(l.vara), nulo(l.comarca), nulo(l.uf)});
        // Id_Pasta and Id_FatMinimo do not accept NULL, so a missing one becomes 0. ValorOr falls
        // back to the line's amount and then to zero, and Ordem records the place in the list,
        // from 0.
        if (ctx.minimo)
            v.append({l.idPasta.value_or(0), l.fatSaldo ? 1 : 0, l.idFatMinimo.value_or(0),
                      QVariant::fromValue(l.valorOr.value_or(l.valor.value_or(Currency()))), ordem++});
        lote.add(v);
    }
    lote.finish();
}

void guardaLinhas(ContextoTipos& ctx, QList<LinhaPlanilha> linhas)
{
    if (!ctx.emMemoria) {
        insereLinhas(ctx, linhas);
        return;
    }
    // An empty batch leaves no entry, so each entry in lotesMemoria marks the start of at least
    // one line.
    if (linhas.isEmpty()) return;
    // Must come before the append, while the size is still the index of the batch's first line.
    // With 30 lines in memory, a batch of 12 is noted at 30 and fills 30 to 41. The count of
    // inserted rows records how far the table had got by then.
    ctx.lotesMemoria.append({ctx.linhasInseridas, ctx.memoria.size()});
    ctx.memoria.append(std::move(linhas));
}

namespace {

// The groups of the worksheet's lines that share one row of the session's
// table: each key's line indexes, in the order of their first lines.
struct GruposDeLinhas {
    // Maps a key to its group number, which is the index into both lists below; they always grow
    // together.
    QHash<QString, int> porChave;
    QList<QList<int>> grupos;
    QList<int> primeiras;

    int adiciona(const QString& chave, int linha)
    {
        auto it = porChave.constFind(chave);
        if (it == porChave.cend()) {
            // The size is read before the lists grow, so it is the number the new group is about
            // to get.
            it = porChave.insert(chave, int(grupos.size()));
            grupos.append(QList<int>());
            primeiras.append(linha);
        }
        grupos[*it].append(linha);
        return *it;
    }

    // One row per group, from its first line (the group's number in Ordem);
    // the minimum's rows also name the folder and the rule.
    template <class Linhas>
    QList<QList<int>> escreve(ContextoTipos& ctx, const Linhas& linhas, bool doMinimo) const
    {
        const QString texto = s("TEXT");
        const QString inteiro = s("INTEGER");
        // Columns not named here stay NULL. A row carries just what selects and orders it;
        // descriptions and amounts remain with the lines.
        QList<db::BulkInsert::Column> colunas{
            {s("Cliente"), texto}, {s("Contrato"), texto}, {s("TipoFat"), inteiro}, {s("PRConta"), texto}};
        if (doMinimo) colunas << db::BulkInsert::Column{s("Id_Pasta"), inteiro} << db::BulkInsert::Column{s("Id_FatMinimo"), inteiro};
        colunas << db::BulkInsert::Column{s("Ordem"), inteiro};
        db::BulkInsert lote(ctx.db, ctx.tabela, colunas);
        auto nulo = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
        // The group number goes into Ordem and is also the index into the returned list, so a row
        // read back from the table leads to its lines.
        for (int g = 0; g < primeiras.size(); ++g) {
            const LinhaPlanilha& l = linhas[primeiras[g]];
            QVariantList valores{l.cliente, nulo(l.contrato), l.tipoFat, nulo(l.prConta)};
            if (doMinimo) valores << l.idPasta.value_or(0) << l.idFatMinimo.value_or(0);
            valores << g;
            lote.add(valores);
        }
        lote.finish();
        return grupos;
    }
};

} // namespace

// Returns the line indexes of each row written, leaving the lines themselves in ctx.memoria. Rows
// are split by client, account, contract and group of kinds, which covers what SemLinhaDoGrupo
// compares.
QList<QList<int>> insereGruposMemoria(ContextoTipos& ctx)
{
    // Null and empty texts need different keys: null gives \x01, empty gives \x02. The zero
    // characters between the parts keep 'ab' with 'c' apart from 'a' with 'bc'.
    const auto parte = [](const QString& t) { return t.isNull() ? s("\x01") : s("\x02") + t; };
    const LinhasEmMemoria& linhas = ctx.memoria;
    GruposDeLinhas grupos;
    // Uses the same split as SemLinhaDoGrupo. A row stores only its first line's TipoFat, so
    // mixing the groups would hide one of them from that test.
    const auto doGrupoA = [](const LinhaPlanilha& l) { return l.tipoFat >= 1 && l.tipoFat <= 3; };
    // A kind gives a contract's lines one after another: a line of the
    // previous line's row is known without building its key.
    const auto mesmaLinha = [&](const LinhaPlanilha& a, const LinhaPlanilha& b) {
        // Has to compare exactly what the key holds, or a line would land in the wrong row. The
        // isNull tests are needed because Qt treats a null and an empty QString as equal.
        return a.cliente == b.cliente && a.prConta.isNull() == b.prConta.isNull() && a.prConta == b.prConta &&
               a.contrato.isNull() == b.contrato.isNull() && a.contrato == b.contrato && doGrupoA(a) == doGrupoA(b);
    };
    int anterior = -1;
    const LinhaPlanilha* primeiraAnterior = nullptr; // the first line of the previous line's row
    // Counts across batches without restarting, matching the index used by linhas[...]. Each line
    // must advance it exactly once, on either path.
    int i = 0;
    for (const QList<LinhaPlanilha>& lote : linhas.lotes())
        for (const LinhaPlanilha& l : lote) {
            if (primeiraAnterior && mesmaLinha(l, *primeiraAnterior)) {
                grupos.grupos[anterior].append(i++);
                continue;
            }
            const QString chave = l.cliente + QChar(0) + parte(l.prConta) + QChar(0) + parte(l.contrato) + QChar(0) +
                                  (doGrupoA(l) ? QLatin1Char('A') : QLatin1Char('M'));
            anterior = grupos.adiciona(chave, i++);
            // Points into ctx.memoria, which must not change during this loop.
            primeiraAnterior = &linhas[grupos.primeiras[anterior]];
        }
    return grupos.escreve(ctx, linhas, false);
}

// Groups by client, account and contract only, so unlike insereGruposMemoria one row may hold
// lines of kinds from both groups. The returned list is indexed by Ordem.
QList<QList<int>> insereLinhasMinimo(ContextoTipos& ctx, const QList<LinhaPlanilha>& linhas)
{
    // One row per client, account and contract: the lines of a row share
    // what the final selection orders and filters by.
    // The key is built in one text (a firm's month has 100 000 lines); a
    // null part is told from an empty one.
    GruposDeLinhas grupos;
    QString chave;
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaPlanilha& l = linhas[i];
        chave.resize(0); // keeps its room
        // The mark before each part is 1 for null and 2 otherwise, and a zero character closes it,
        // so neighbouring parts cannot run together.
        for (const QString* parte : {&l.cliente, &l.prConta, &l.contrato})
            chave.append(QChar(parte->isNull() ? 1 : 2)).append(*parte).append(QChar(0));
        grupos.adiciona(chave, i);
    }
    // Also writes the folder and rule of each group's first line, since the minimum's table
    // requires both; a missing one is stored as 0.
    return grupos.escreve(ctx, linhas, true);
}

} // namespace lavrix::billing
