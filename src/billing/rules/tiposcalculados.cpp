// The kinds the program computes: the accumulative bands (6, 7), the fees
// per movement (9), the percentage bands per movement (10) and the fees per
// phase (11), and the per-folder descriptions. Each reads its qualifying
// rows with bound values and keeps or inserts its lines (guardaLinhas).
#include "billing/rules/ajustefaturamento.h"
#include "billing/rules/contagemfirma.h"
#include "billing/rules/tiposfaturamento.h"
#include "platform/money/exactamount.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

bool calcPerfil(const ContextoTipos& ctx, DiferencaFaturamento d) { return TemAjusteFaturamento(ctx.c.perfil, d); }

// The folder columns a computed kind reads: the folder's code and
// description only where a line names its folder, the process detail only
// for the detailed per-folder lines, the other party only where the
// description tells it, the currencies only with several currencies, and
// the process type and registration date only for the kinds that test them
// after the statement (a firm's month reads tens of thousands of rows).
QString calcColunasPasta(const ContextoTipos& ctx, bool comTipoCadastro, bool comOutraParte)
{
    QString out = s("P.Cliente, P.Setor, P.ValorCausa, ");
    if (ctx.porPasta || ctx.c.substituirPorPastas) out += s("P.Codigo_Comp, P.Descricao AS DescPasta, ");
    if (comOutraParte) out += s("P.OutraParte, ");
    if (ctx.detalhe) out += s("P.NumPrc1, P.Varas, P.Comarca, P.UF, ");
    if (comTipoCadastro) out += s("P.TipoP, P.Dt_Cad, ");
    if (ctx.c.multiplasMoedas) out += s("COALESCE(P.Moeda, 'R$') AS MoedaPasta, COALESCE(C.Moeda, 'R$') AS MoedaContrato, ");
    return out + s("C.Numero, ") + blocos::L() + s(" AS Ultimo");
}

// The positions of the folder columns and the movement columns a kind's
// rows are read by, found once per statement (a row read by name would
// build and look up every name again on each of hundreds of thousands of
// rows). A column the statement lacks is -1 and is never read.
struct CalcColunas {
    int cliente, setor, numero, codigoComp, numPrc1, varas, comarca, uf, outraParte, descPasta;
    int moedaPasta, moedaContrato, ultimo, descMov, dataMov, conta;

    explicit CalcColunas(const db::Query& q)
        : cliente(q.columnIndex(s("Cliente"))), setor(q.columnIndex(s("Setor"))), numero(q.columnIndex(s("Numero"))),
          codigoComp(q.columnIndex(s("Codigo_Comp"))), numPrc1(q.columnIndex(s("NumPrc1"))),
          varas(q.columnIndex(s("Varas"))), comarca(q.columnIndex(s("Comarca"))), uf(q.columnIndex(s("UF"))),
          outraParte(q.columnIndex(s("OutraParte"))), descPasta(q.columnIndex(s("DescPasta"))),
          moedaPasta(q.columnIndex(s("MoedaPasta"))), moedaContrato(q.columnIndex(s("MoedaContrato"))),
          ultimo(q.columnIndex(s("Ultimo"))), descMov(q.columnIndex(s("DescMov"))),
          dataMov(q.columnIndex(s("DataMov"))), conta(q.columnIndex(s("Conta")))
    {
    }
};

QString calcTexto(const db::Query& q, int i) { return q.value(i).toString(); }
bool calcNulo(const db::Query& q, int i) { return q.value(i).isNull(); }
QString calcConta(const db::Query& q, const CalcColunas& k) { return calcNulo(q, k.conta) ? QString() : calcTexto(q, k.conta); }

// A line of the folder of the current row, the per-folder columns filled
// when the worksheet has them.
LinhaPlanilha calcLinhaPasta(const ContextoTipos& ctx, const db::Query& q, const CalcColunas& k,
                             const QString& semProcesso)
{
    LinhaPlanilha l;
    l.cliente = calcTexto(q, k.cliente);
    l.setor = calcTexto(q, k.setor);
    l.contrato = calcTexto(q, k.numero);
    if (ctx.porPasta) {
        l.codigoPasta = calcTexto(q, k.codigoComp);
        if (ctx.detalhe) {
            const QVariant prc = q.value(k.numPrc1);
            l.numPrc1 = prc.isNull() ? semProcesso : prc.toString();
            l.vara = calcTexto(q, k.varas);
            l.comarca = calcTexto(q, k.comarca);
            l.uf = calcTexto(q, k.uf);
        }
    }
    return l;
}

Currency calcConvertido(const ContextoTipos& ctx, const db::Query& q, const CalcColunas& k, Currency v)
{
    if (!ctx.c.multiplasMoedas) return v;
    return ctx.converte(calcTexto(q, k.moedaPasta), calcTexto(q, k.moedaContrato), v);
}

Currency calcPercentual(Currency base, Currency percentual)
{
    return mulDiv(base, percentual, Currency(100));
}

// " Ocorrida no processo <L>, Outra parte: <...>", empty without a process.
QString calcCaudaProcesso(const db::Query& q, const CalcColunas& k, bool comOutraParte)
{
    const QVariant ultimo = q.value(k.ultimo);
    if (ultimo.isNull()) return {};
    QString t = s(" Ocorrida no processo ") + ultimo.toString();
    if (comOutraParte) {
        const QString outra = calcTexto(q, k.outraParte);
        t += s(", Outra parte: ") + (outra.isEmpty() ? s("Não informada") : outra);
    }
    return t;
}

QString calcCaudaPasta(const db::Query& q, const CalcColunas& k)
{
    return s(" Ocorrida na Pasta/projeto ") + calcTexto(q, k.codigoComp) + s(" ") + calcTexto(q, k.descPasta);
}

// "dd/MM/yyyy" of a date (empty when invalid), without the locale's
// formatter: a firm's month describes tens of thousands of movements.
QString calcDataBr(const QDate& d)
{
    if (!d.isValid()) return {};
    const int y = d.year();
    if (y < 1000 || y > 9999) return d.toString(s("dd/MM/yyyy"));
    char b[10] = {char('0' + d.day() / 10), char('0' + d.day() % 10), '/', char('0' + d.month() / 10),
                  char('0' + d.month() % 10), '/', char('0' + y / 1000), char('0' + y / 100 % 10),
                  char('0' + y / 10 % 10), char('0' + y % 10)};
    return QString::fromLatin1(b, 10);
}

QString calcDescricaoMovimento(const ContextoTipos& ctx, const db::Query& q, const CalcColunas& k,
                               VarianteDescricao v)
{
    if (v == VarianteDescricao::Nenhuma) return {};
    const QString base = s(" Movimentação: ") + calcTexto(q, k.descMov) + s(" na data de ") +
                         calcDataBr(q.dateTime(k.dataMov).date());
    if (v == VarianteDescricao::A)
        return s("Fatura Referente a") + base +
               (ctx.c.substituirPorPastas ? calcCaudaPasta(q, k) : calcCaudaProcesso(q, k, true));
    return s("Referente a") + base + calcCaudaProcesso(q, k, true);
}

// Whether a fee code covers a movement code: equal, or a group code ending
// in "." of which the movement code is an extension.
bool calcCodigoCobre(const QString& codigoTaxa, const QString& codMov)
{
    if (codigoTaxa.endsWith(QLatin1Char('.'))) return codMov.startsWith(codigoTaxa);
    return codigoTaxa == codMov;
}

// The movements of the period: a range over the stored date and time, so
// the movement date index serves it (a date taken of every row would read
// all movements). The day after the end bounds it, whatever the hour.
QString calcPeriodoMovimentos() { return s("M.Data >= :movi AND M.Data < :movf"); }
// The movement kinds join the movements last ("CROSS JOIN", which the
// embedded engine keeps in order and the server still reorders): read
// folder by folder through the folder and date index, one client's
// contract reads its folders' movements instead of every movement. A
// firm's worksheet (no client or folder asked) reads the period's movements
// first, through the date index, and only those whose code a fee covers go
// on to their folders (see calcCodigosCobertos).

// calcCodigoCobre in the statement (fee CT, movement M), so the movements
// no fee of theirs covers are never read.
QString calcCodigoCobreSql()
{
    return s("(COALESCE(CT.Codigo, '') = COALESCE(M.CodMov, '') OR (SUBSTR(CT.Codigo, LENGTH(CT.Codigo), 1) = '.' "
             "AND SUBSTR(M.CodMov, 1, LENGTH(CT.Codigo)) = CT.Codigo))");
}

// The movement codes the active contracts' movement fees cover, as a test
// of M alone that calcCodigoCobreSql implies: a code, a group code ending
// in "." and the codes beginning with it, no code for the movements without
// one. Empty (no test) past a hundred codes.
QString calcCodigosCobertos(ContextoTipos& ctx, db::Params& p)
{
    db::Query q = ctx.db.select(s("SELECT DISTINCT CT.Codigo FROM Rirod_Proc_Contrato CT JOIN Rirod_Contratos C ON "
                                  "C.Numero = CT.Contrato WHERE CT.Tipo = 'Movimentacao' AND C.Status = 1"));
    QStringList exatos, testes;
    bool semCodigo = false;
    int n = 0;
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        if (codigo.isEmpty()) {
            semCodigo = true;
            continue;
        }
        if (++n > 100) return {};
        const QString nome = s("cob%1").arg(n);
        p.insert(nome, codigo);
        if (codigo.endsWith(QLatin1Char('.')))
            testes << s("SUBSTR(M.CodMov, 1, LENGTH(:%1)) = :%1").arg(nome);
        else
            exatos << s(":") + nome;
    }
    if (!exatos.isEmpty()) testes.prepend(s("M.CodMov IN (%1)").arg(exatos.join(s(", "))));
    if (semCodigo) testes << s("COALESCE(M.CodMov, '') = ''");
    return testes.isEmpty() ? s("1 = 0") : s("(") + testes.join(s(" OR ")) + s(")");
}

db::Params calcParamsMovimentos(const ContextoTipos& ctx)
{
    db::Params p = ctx.params;
    p.insert(s("movi"), ctx.inicioMovimentos());
    p.insert(s("movf"), ctx.fim.addDays(1));
    return p;
}

bool calcFaixaValor(Currency inicial, Currency final, Currency valor)
{
    if (inicial + final <= Currency()) return true;
    return valor >= inicial && valor <= final;
}

// Kinds 6 and 7 share the query and the walk.
void calcFaixaAcumulativa(ContextoTipos& ctx, bool porContrato)
{
    using namespace blocos;
    const VarianteDescricao v = porContrato ? VarianteDescricao::A : ctx.variante();
    QString descricao = s("NULL");
    const QString corpo = s(" || CAST(COUNT(*) AS VARCHAR(12)) || ' processo(s) condicionado(s) ao valor %1 de ' || "
                            "ValorTexto(f.Valor) || CASE WHEN COALESCE(f.Franquia, 0) > 0 THEN ' sendo ' || "
                            "CAST(f.Franquia AS VARCHAR(12)) || ' Processo(s) em Franquia.' ELSE '' END || "
                            "' na faixa entre ' || CAST(COALESCE(f.FaixaIni, 0) AS VARCHAR(12)) || ' e ' || "
                            "CAST(COALESCE(f.FaixaFim, 0) AS VARCHAR(12))");
    if (v == VarianteDescricao::A) descricao = s("'Fatura referente ao total de  '") + corpo.arg(s("unitário"));
    if (v == VarianteDescricao::B) descricao = s("'Referente ao total de  '") + corpo.arg(s("unitario"));
    QString pastaSel;
    QString pastaGrp;
    if (ctx.porPasta) {
        pastaSel = s(", P.Codigo_Comp, P.NumPrc1, P.Varas, P.Comarca, P.UF");
        pastaGrp = pastaSel;
    }
    const QString conta = ctx.c.contaIdentificadora ? s(", P.PRConta") : QString();
    const QString sql =
        s("SELECT P.Cliente, %1 AS Setor, %2 AS Descricao, COUNT(*) AS Total, COALESCE(f.Franquia, 0) AS Franquia, "
          "f.Valor AS ValorFaixa, C.Numero, COALESCE(f.FaixaIni, 0) AS Ini, COALESCE(f.FaixaFim, 0) AS Fim, %3 AS Conta")
            .arg(porContrato ? s("MAX(P.Setor)") : s("P.Setor"), descricao, A(ctx)) +
        pastaSel +
        s(" FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") + G() +
        s(" JOIN rirod_contrato_fatprocesso f ON f.Contrato = C.Numero WHERE 1 = 1") + Condicao(ctx) +
        SemLinhaDoGrupo(ctx, porContrato ? 7 : 6) +
        s(" "
          "AND (COALESCE(f.FaixaIni, 0) <> 0 OR COALESCE(f.FaixaFim, 0) <> 0) "
          "AND f.Tipo_FaixaSomada = 'Faixa Acumulativa' AND ") +
        (porContrato ? s("C.NaoAgrupaSetorFatFaixa = 1") : s("COALESCE(C.NaoAgrupaSetorFatFaixa, 0) <> 1")) +
        F(ctx, {}) + s(" AND ") + S(ctx) + (porContrato ? QString() : E(ctx)) + s(" AND ") + R(ctx) +
        s(" GROUP BY P.Cliente%1, f.Franquia, f.Valor, C.Numero, f.FaixaIni, f.FaixaFim")
            .arg(porContrato ? QString() : s(", P.Setor")) +
        conta + pastaGrp +
        s(" HAVING COUNT(*) - COALESCE(f.Franquia, 0) > 0 AND COUNT(*) >= COALESCE(f.FaixaIni, 0) ORDER BY C.Numero") +
        (porContrato ? QString() : s(", 2")) + s(", Ini");
    db::Query q = ctx.db.select(sql, ctx.params);
    // Rows are read whole before any insert: a statement run while a query
    // is being read would cut it short on PostgreSQL.
    const CalcColunas k(q);
    const int cTotal = q.columnIndex(s("Total"));
    const int cFranquia = q.columnIndex(s("Franquia"));
    const int cIni = q.columnIndex(s("Ini"));
    const int cFim = q.columnIndex(s("Fim"));
    const int cValorFaixa = q.columnIndex(s("ValorFaixa"));
    const int cDescricao = q.columnIndex(s("Descricao"));
    const QString semProcesso = s("Processo Não informado");
    QList<LinhaPlanilha> novas;
    QString chaveAnterior;
    CaminhoFaixas caminho;
    while (q.next()) {
        const QString chave = calcTexto(q, k.numero) + (porContrato ? QString() : s("\x1f") + calcTexto(q, k.setor));
        if (chave != chaveAnterior) {
            caminho.inicia(q.value(cTotal).toInt(), q.value(cFranquia).toInt());
            chaveAnterior = chave;
        }
        const auto [n, valor] = caminho.passo(q.value(cIni).toInt(), q.value(cFim).toInt(), q.money(cValorFaixa));
        LinhaPlanilha l = calcLinhaPasta(ctx, q, k, semProcesso);
        l.descricao1 = calcTexto(q, cDescricao) + s(", sendo ") + QString::number(n) + s(" nesta faixa.");
        l.valor = valor;
        l.tipo = 0;
        l.tipoFat = porContrato ? 7 : 6;
        l.prConta = calcConta(q, k);
        novas.append(std::move(l));
    }
    guardaLinhas(ctx, std::move(novas));
}

} // namespace

Currency acumulaFaixas(Currency v, const QList<FaixaPercentual>& faixas)
{
    Currency total;
    for (const FaixaPercentual& f : faixas) {
        if (v >= f.valorFinal)
            total += calcPercentual(f.valorFinal > Currency() ? f.valorFinal : v, f.percentual);
        else
            total += calcPercentual(v - f.valorInicial, f.percentual);
    }
    return total;
}

void tipo6FaixaAcumulativaSetor(ContextoTipos& ctx)
{
    if (std::optional<QList<LinhaPlanilha>> l = LinhasDaContagem(ctx, 6)) {
        guardaLinhas(ctx, std::move(*l));
        return;
    }
    calcFaixaAcumulativa(ctx, false);
}

void tipo7FaixaAcumulativaContrato(ContextoTipos& ctx) { calcFaixaAcumulativa(ctx, true); }

void tipo9Movimentos(ContextoTipos& ctx)
{
    using namespace blocos;
    db::Params p = calcParamsMovimentos(ctx);
    // The central's run leaves out the contracts that have a line already:
    // read folder by folder, it skips their movements unread.
    const QString cobertos = ctx.c.cliente.isEmpty() && ctx.c.clienteVinculado.isEmpty() && ctx.c.pasta.isEmpty() &&
                                     !ctx.soContratos
                                 ? calcCodigosCobertos(ctx, p)
                                 : QString();
    const QString pastaContrato = s("Rirod_Pastas P JOIN Rirod_Contratos C ON ") + G() +
                                  s(" JOIN Rirod_Proc_Contrato CT ON CT.Contrato = C.Numero AND CT.Tipo = 'Movimentacao'");
    QString sql = s("SELECT ") + calcColunasPasta(ctx, false, true) + s(", ") + A(ctx) +
                  s(" AS Conta, M.Ident, M.Data AS DataMov, M.Valor AS ValorMov, cm.Descricao AS DescMov, "
                    "CT.Valor AS Taxa, CT.Tipo_Valor, CT.Sobre, CT.ValorInicial, CT.ValorFinal FROM ") +
                  (cobertos.isEmpty() ? pastaContrato + s(" CROSS JOIN Rirod_ProcMov M")
                                      : s("Rirod_ProcMov M CROSS JOIN ") + pastaContrato) +
                  s(" LEFT JOIN Rirod_CodMov cm ON cm.Codigo = M.CodMov "
                    "WHERE M.Codigo_Comp = P.Codigo_Comp AND COALESCE(M.Faturada, 0) = 0 AND ") +
                  calcPeriodoMovimentos() + (cobertos.isEmpty() ? QString() : s(" AND ") + cobertos) +
                  s(" AND ") + calcCodigoCobreSql() +
                  s(" AND (COALESCE(CT.Decisao, '') = '' OR CT.Decisao = M.Descisao) "
                    "AND (COALESCE(CT.Codigo_TipoP, '') = '' OR CT.Codigo_TipoP = P.TipoP)") +
                  F(ctx, {}) + E(ctx) + SemLinhaDoGrupo(ctx, 9);
    if (calcPerfil(ctx, DiferencaFaturamento::FaixasPercentuais)) sql += s(" AND COALESCE(CT.DiasF, 0) = 0");
    sql += s(" ORDER BY M.Ident, CT.ident");
    db::Query q = ctx.db.select(sql, p);
    const bool guardaIdent = calcPerfil(ctx, DiferencaFaturamento::IdentMovimento) || ctx.dataFatMov.isValid();
    const bool resumo = calcPerfil(ctx, DiferencaFaturamento::ColunasResumo);
    const CalcColunas k(q);
    const int cValorMov = q.columnIndex(s("ValorMov"));
    const int cValorCausa = q.columnIndex(s("ValorCausa"));
    const int cSobre = q.columnIndex(s("Sobre"));
    const int cValorInicial = q.columnIndex(s("ValorInicial"));
    const int cValorFinal = q.columnIndex(s("ValorFinal"));
    const int cTaxa = q.columnIndex(s("Taxa"));
    const int cTipoValor = q.columnIndex(s("Tipo_Valor"));
    const int cIdent = q.columnIndex(s("Ident"));
    const QString semProcesso = s("Processo não informado");
    const VarianteDescricao variante = ctx.variante();
    QList<LinhaPlanilha> novas;
    while (q.next()) {
        const Currency valorMov = calcConvertido(ctx, q, k, q.money(cValorMov));
        const Currency causa = calcConvertido(ctx, q, k, q.money(cValorCausa));
        const QString sobre = calcTexto(q, cSobre);
        const Currency base = sobre == QLatin1String("Mov/Faixa_Sob_Mov") ? valorMov : causa;
        if (!calcFaixaValor(q.money(cValorInicial), q.money(cValorFinal), base)) continue;
        const Currency taxa = q.money(cTaxa);
        Currency valor = taxa;
        if (calcTexto(q, cTipoValor) == QLatin1String("Percentual")) {
            if (sobre == QLatin1String("Movimentacao") || sobre == QLatin1String("Mov/Faixa_Sob_Mov"))
                valor = calcPercentual(valorMov, taxa);
            else if (sobre == QLatin1String("Projeto Pedido"))
                valor = calcPercentual(causa, taxa);
        }
        LinhaPlanilha l = calcLinhaPasta(ctx, q, k, semProcesso);
        l.descricao1 = calcDescricaoMovimento(ctx, q, k, variante);
        l.valor = valor;
        l.tipo = 6;
        l.tipoFat = 9;
        l.prConta = calcConta(q, k);
        if (guardaIdent) l.identProcMov = q.value(cIdent).toInt();
        if (resumo) {
            l.processo = calcNulo(q, k.ultimo) ? s("") : calcTexto(q, k.ultimo);
            l.movimentacao = calcTexto(q, k.descMov);
            l.datamov = q.dateTime(k.dataMov);
        }
        novas.append(std::move(l));
    }
    guardaLinhas(ctx, std::move(novas));
}

void tipo10FaixasPercentuais(ContextoTipos& ctx)
{
    using namespace blocos;
    // The client filter of this kind: the contract's client when "Igual",
    // the folder's otherwise.
    const QString sql = s("SELECT ") + calcColunasPasta(ctx, true, true) + s(", ") + A(ctx) +
                        s(" AS Conta, M.Ident, M.Data AS DataMov, M.Valor AS ValorMov, M.CodMov, M.Descisao, "
                          "cm.Descricao AS DescMov, CT.Codigo AS CodigoTaxa, CT.Decisao, CT.Valor AS Taxa, CT.Sobre, "
                          "CT.ValorInicial, CT.ValorFinal, CT.DiasI, CT.DiasF, COALESCE(CT.Codigo_TipoP, '') AS TipoTaxa "
                          "FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") +
                        G() +
                        s(" JOIN Rirod_Proc_Contrato CT ON CT.Contrato = C.Numero AND CT.Tipo = 'Movimentacao' "
                          "AND CT.Tipo_Valor = 'Percentual' CROSS JOIN Rirod_ProcMov M "
                          "LEFT JOIN Rirod_CodMov cm ON cm.Codigo = M.CodMov WHERE M.Codigo_Comp = P.Codigo_Comp "
                          "AND COALESCE(M.Faturada, 0) = 0 AND ") +
                        calcPeriodoMovimentos() +
                        s(" AND (COALESCE(CT.Codigo_TipoP, '') = '' OR CT.Codigo_TipoP = P.TipoP)") +
                        F(ctx, {}) + SemLinhaDoGrupo(ctx, 10) + s(" ORDER BY M.Ident, CT.ValorInicial");
    db::Params p = calcParamsMovimentos(ctx);

    struct LinhaQm {
        LinhaPlanilha linha;
        int ident = 0;
        QString contrato;
        QString tipoTaxa;
        QString tipoPasta;
        Currency valor;
        FaixaPercentual faixa;
        bool contaFaixa = false; // qualifies for the accumulation
        bool geraLinha = false;  // qualifies for a worksheet line
    };
    QList<LinhaQm> linhas;
    QSet<QString> chavesEspecificas;
    db::Query q = ctx.db.select(sql, p);
    const CalcColunas k(q);
    while (q.next()) {
        LinhaQm r;
        r.ident = q.toInt(s("Ident"));
        r.contrato = q.text(s("Numero")).trimmed();
        r.tipoTaxa = q.text(s("TipoTaxa")).trimmed();
        r.tipoPasta = q.text(s("TipoP")).trimmed();
        r.valor = calcConvertido(ctx, q, k, q.money(s("ValorMov")));
        r.faixa = {q.money(s("ValorInicial")), q.money(s("ValorFinal")), q.money(s("Taxa"))};
        const QDate data = q.dateTime(s("DataMov")).date();
        const QDate cadastro = q.dateTime(s("Dt_Cad")).date();
        const int dias = cadastro.isValid() ? int(cadastro.daysTo(data)) : 0;
        const bool noPrazo = dias >= q.toInt(s("DiasI")) && dias <= q.toInt(s("DiasF"));
        const bool naFaixa = r.valor >= r.faixa.valorFinal ||
                             (r.valor >= r.faixa.valorInicial && r.valor <= r.faixa.valorFinal);
        r.contaFaixa = noPrazo && naFaixa;
        r.geraLinha = noPrazo && data >= ctx.inicio && calcCodigoCobre(q.text(s("CodigoTaxa")), q.text(s("CodMov"))) &&
                      (q.text(s("Decisao")).isEmpty() || q.text(s("Decisao")) == q.text(s("Descisao"))) &&
                      q.text(s("Sobre")) == QLatin1String("Movimentacao") &&
                      ((r.valor >= r.faixa.valorInicial && r.valor <= r.faixa.valorFinal) ||
                       r.faixa.valorFinal.isZero());
        if (!r.tipoTaxa.isEmpty())
            chavesEspecificas.insert(r.contrato + s(";") + QString::number(r.ident) + s(";") + r.tipoTaxa);
        if (r.geraLinha) {
            r.linha = calcLinhaPasta(ctx, q, k, s("Processo não informado"));
            r.linha.descricao1 = calcDescricaoMovimento(ctx, q, k, VarianteDescricao::A);
            r.linha.prConta = q.isNull(s("Conta")) ? QString() : q.text(s("Conta"));
        }
        linhas.append(r);
    }

    // The accumulated percentage of each movement: a fee for the folder's
    // process type replaces the generic fees of its contract and movement.
    QHash<int, Currency> porMovimento;
    for (const LinhaQm& r : linhas) {
        if (!r.contaFaixa) continue;
        const bool especifica =
            chavesEspecificas.contains(r.contrato + s(";") + QString::number(r.ident) + s(";") + r.tipoPasta);
        if (especifica == r.tipoTaxa.isEmpty()) continue;
        porMovimento[r.ident] += acumulaFaixas(r.valor, {r.faixa});
    }

    QSet<QString> inseridas;
    QList<LinhaPlanilha> novas;
    for (const LinhaQm& r : linhas) {
        if (!r.geraLinha) continue;
        const QString chave = QString::number(r.ident) + s(";") + r.contrato;
        if (inseridas.contains(chave)) continue;
        inseridas.insert(chave);
        LinhaPlanilha l = r.linha;
        if (porMovimento.contains(r.ident)) l.valor = porMovimento.value(r.ident);
        l.tipo = 6;
        l.tipoFat = 10;
        l.identProcMov = r.ident;
        novas.append(std::move(l));
    }
    guardaLinhas(ctx, std::move(novas));
}

void tipo11Fases(ContextoTipos& ctx)
{
    using namespace blocos;
    const QString sql = s("SELECT ") + calcColunasPasta(ctx, false, false) + s(", ") + A(ctx) +
                        s(" AS Conta, fp.Descricao AS Fase, CT.Valor AS Taxa, CT.Tipo_Valor, CT.Sobre, CT.ValorInicial, "
                          "CT.ValorFinal FROM Rirod_Pastas P JOIN Rirod_Contratos C ON ") +
                        G() +
                        s(" JOIN Rirod_Proc_Contrato CT ON CT.Contrato = C.Numero AND CT.Tipo = 'Fase Projeto' "
                          "AND CT.Codigo = P.FaseP JOIN Rirod_FaseP fp ON fp.Codigo = P.FaseP "
                          "WHERE (COALESCE(CT.Codigo_TipoP, '') = '' OR CT.Codigo_TipoP = P.TipoP)") +
                        F(ctx, {}) + E(ctx) + SemLinhaDoGrupo(ctx, 11) + s(" ORDER BY P.Codigo_Comp, CT.ident");
    db::Query q = ctx.db.select(sql, ctx.params);
    const CalcColunas k(q);
    const bool resumo = calcPerfil(ctx, DiferencaFaturamento::ColunasResumo);
    // Columns by position, found once (a firm's month has a row per folder).
    const int cValorCausa = q.columnIndex(s("ValorCausa")), cValorInicial = q.columnIndex(s("ValorInicial")),
              cValorFinal = q.columnIndex(s("ValorFinal")), cTaxa = q.columnIndex(s("Taxa")),
              cTipoValor = q.columnIndex(s("Tipo_Valor")), cSobre = q.columnIndex(s("Sobre")),
              cFase = q.columnIndex(s("Fase"));
    const QString semProcesso = s("Processo não informado");
    QList<LinhaPlanilha> novas;
    while (q.next()) {
        const Currency causa = calcConvertido(ctx, q, k, q.money(cValorCausa));
        if (!calcFaixaValor(q.money(cValorInicial), q.money(cValorFinal), causa)) continue;
        const Currency taxa = q.money(cTaxa);
        const bool percentual = calcTexto(q, cTipoValor) == QLatin1String("Percentual") &&
                                calcTexto(q, cSobre) == QLatin1String("Projeto Pedido");
        LinhaPlanilha l = calcLinhaPasta(ctx, q, k, semProcesso);
        const QString fase = calcTexto(q, cFase);
        switch (ctx.variante()) {
        case VarianteDescricao::A:
            l.descricao1 = s("Fatura referente a processo em fase de: ") + fase +
                           (ctx.c.substituirPorPastas ? calcCaudaPasta(q, k) : calcCaudaProcesso(q, k, false));
            break;
        case VarianteDescricao::B:
            l.descricao1 = s("Referente a processo em fase de: ") + fase + s(" Ocorrida no processo ") + calcTexto(q, k.ultimo);
            break;
        case VarianteDescricao::Nenhuma:
            break;
        }
        l.valor = percentual ? calcPercentual(causa, taxa) : taxa;
        l.tipo = 0;
        l.tipoFat = 11;
        l.prConta = calcConta(q, k);
        if (resumo) {
            l.processo = calcNulo(q, k.ultimo) ? s("") : calcTexto(q, k.ultimo);
            l.movimentacao = fase;
        }
        novas.append(std::move(l));
    }
    guardaLinhas(ctx, std::move(novas));
}

void descricoesPorPasta(ContextoTipos& ctx)
{
    if (!ctx.porPasta) return;
    const bool detalhada = ctx.variante() != VarianteDescricao::A;
    // The configurable folder field captioned "observação", from a fixed list.
    const QString campoObs = QStringList{s("Config1"), s("Config2"), s("Config3")}.contains(ctx.c.campoObservacao)
                                 ? ctx.c.campoObservacao
                                 : QString();
    QString nomeCliente;
    if (detalhada && !ctx.c.cliente.isEmpty())
        nomeCliente = ctx.db.scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), ctx.c.cliente}}).toString();
    const QString sql = s("SELECT DISTINCT t.Codigo_pasta, P.NumPrc1, P.Descricao, P.OutraParte, P.RefCliente%1%2 "
                          "FROM %3 t JOIN Rirod_Pastas P ON P.Codigo_Comp = t.Codigo_pasta")
                            .arg(detalhada ? s(", t.vara_, t.comarca, t.uf, v.Descricao AS DescVara") : QString(),
                                 campoObs.isEmpty() ? QString() : s(", P.") + campoObs + s(" AS Obs"), ctx.tabela) +
                        (detalhada ? s(" LEFT JOIN Rirod_Varas v ON v.Codigo = t.vara_") : QString());
    struct Texto {
        QString pasta, d2, d3, vara, comarca, uf;
    };
    QList<Texto> textos;
    db::Query q = ctx.db.select(sql);
    while (q.next()) {
        Texto t;
        t.pasta = q.text(s("Codigo_pasta"));
        const QString num = q.text(s("NumPrc1"));
        const QString outra = q.text(s("OutraParte"));
        if (!detalhada) {
            const QString ref = q.text(s("RefCliente"));
            t.d2 = (num.isEmpty() ? s("Processo Não informado") : num) + s(" ") + q.text(s("Descricao")) +
                   (outra.isEmpty() ? s("Outra Parte Não informada") : outra) + s(" ") +
                   (ref.isEmpty() ? s("Numero Cli.Não informado") : ref);
        } else {
            t.d2 = s("Número do Processo: ") + (num.isEmpty() ? s("Não informado") : num) + s("\rCliente: ") +
                   nomeCliente + s("\rNome da Parte Autora: ") + (outra.isEmpty() ? s("Não informada") : outra);
            t.vara = q.text(s("vara_"));
            t.comarca = q.text(s("comarca"));
            t.uf = q.text(s("uf"));
            if (t.vara.isEmpty())
                t.d3 = s("Vara/comarca: Não informada");
            else
                t.d3 = s("Vara/comarca: ") + q.text(s("DescVara")) +
                       (t.comarca.isEmpty() ? s("(comarca não informada)")
                                            : s(" da comarca de ") + t.comarca + s("/") + t.uf);
            if (!campoObs.isEmpty()) {
                const QString obs = q.text(s("Obs"));
                t.d3 += s("\rObservação: ") + (obs.isEmpty() ? s("Não informado") : obs);
            }
        }
        textos.append(t);
    }
    // One update per folder: the worksheet indexed by folder first, so each
    // finds its lines instead of reading the whole table.
    if (!textos.isEmpty()) ctx.db.exec(s("CREATE INDEX %1_pasta ON %1 (Codigo_pasta)").arg(ctx.tabela));
    for (const Texto& t : textos) {
        if (!detalhada) {
            ctx.db.exec(s("UPDATE %1 SET Descricao2 = :d2 WHERE Codigo_pasta = :p").arg(ctx.tabela),
                        {{s("d2"), t.d2}, {s("p"), t.pasta}});
        } else {
            ctx.db.exec(s("UPDATE %1 SET Descricao2 = :d2, Descricao3 = :d3 WHERE Codigo_pasta = :p "
                          "AND COALESCE(vara_, '') = COALESCE(CAST(:v AS VARCHAR(25)), '')")
                            .arg(ctx.tabela),
                        {{s("d2"), t.d2}, {s("d3"), t.d3}, {s("p"), t.pasta}, {s("v"), t.vara}});
        }
    }
}

} // namespace lavrix::billing
