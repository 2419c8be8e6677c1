/*
 * Builds the statements behind the slip grid and reads the rows shown for one slip. The two
 * Consulta functions run nothing: they turn their filters into SqlConditions, and
 * montaConsultaGerenciador wraps these in one shared column list and join, returning the text with
 * its parameters. The Le functions take a database, run their SELECT at once and copy the rows
 * into records. Filter columns are written against the aliases of kOrigemGerenciador (b, cli), so
 * renaming an alias there means changing the filters and the calculated columns too.
 */
#include "bankslips/data/gerenciadorboletodados.h"

#include "bankslips/record/boleto.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace {

using text::s;
using db::SqlCondition;

// The columns of the list: the slip's own (but its remittance instruction
// and interest-mode codes) and the calculated ones, over the slip left-joined
// to its unit, its client and its bank account with that account's unit.
// "Número da NFSe": a slip of kind 1 takes the highest number among the
// invoices of value above 0 linked to it (while not cancelled); one of kind
// 0 among those its receivables were invoiced in. Numbers compare as
// numbers (longer is higher), not as text.
const char* const kColunasGerenciador =
    "b.codigo_boleto, b.codigo_conta_bancaria, b.nosso_numero, b.nosso_numero_dig, b.especie_doc, b.especie_moeda, "
    "b.aceite, b.carteira, b.num_doc, b.local_pagto, b.valor_boleto, b.valor_juros, b.valor_multa, b.valor_abatimento, "
    "b.valor_desconto, b.valor_liquido, b.juros_manual, b.perc_juros_dia, b.perc_multa, b.data_emissao, "
    "b.data_vencimento, b.data_quitacao, b.data_ler_retorno, b.data_protesto, b.data_cancela, b.usuario_cancela, "
    "b.numero_codigo_barras, b.codigo_cliente, b.codigo_prconta, b.nome_sacado, b.cpfcnpj_sacado, b.email_sacado, "
    "b.endereco_sacado, b.numero_sacado, b.complemento_sacado, b.bairro_sacado, b.cidade_sacado, b.cep_sacado, "
    "b.uf_sacado, b.layout_impressao, b.usuario, b.codigo_lote_remessa, b.situacao, b.tipo_boleto, b.tipo_baixa, "
    "b.instrucao, b.unidade, "
    "bco.Descricao AS Banco, "
    "CASE WHEN bco.Codigo IS NULL THEN NULL ELSE COALESCE(CAST(bco.b_agencia AS TEXT), '') || ' - ' || COALESCE(CAST(bco.b_conta AS TEXT), '') END "
    "AS ContaBancaria, "
    "u.Descricao AS DescUnidade, bco.Unidade AS UnidadeConta, UPPER(ub.Razao) AS Cedente, "
    "CASE WHEN COALESCE(b.tipo_boleto, 0) = 1 THEN "
    "  CASE WHEN COALESCE(b.situacao, 0) <> 2 THEN "
    "    (SELECT n.Numero_NFSE FROM Rirod_Boleto_Assoc a JOIN Rirod_NotaF n ON n.Numero = a.codigo_nf "
    "     WHERE a.codigo_boleto = b.codigo_boleto AND n.Valor > 0 AND COALESCE(n.Numero_NFSE, '') <> '' "
    "     ORDER BY LENGTH(n.Numero_NFSE) DESC, n.Numero_NFSE DESC LIMIT 1) END "
    "ELSE "
    "  (SELECT n.Numero_NFSE FROM Rirod_NotaF n WHERE n.Valor > 0 AND COALESCE(n.Numero_NFSE, '') <> '' "
    "   AND n.Numero IN (SELECT c.NumNf FROM Rirod_ContaPR c WHERE c.codigo_boleto = b.codigo_boleto) "
    "   ORDER BY LENGTH(n.Numero_NFSE) DESC, n.Numero_NFSE DESC LIMIT 1) "
    "END AS NumeroNFSe, "
    "(SELECT l.codigo_remessa FROM Rirod_Boleto_Remessa_Lista l WHERE l.codigo_boleto = b.codigo_boleto "
    " ORDER BY CASE WHEN l.vencimento IS NULL THEN 1 ELSE 0 END, l.vencimento DESC, l.codigo_remessa DESC LIMIT 1) "
    "AS NumeroRemessa, "
    "CASE COALESCE(b.situacao, 0) WHEN 1 THEN :sit1 WHEN 2 THEN :sit2 WHEN 3 THEN :sit3 WHEN 4 THEN :sit4 ELSE :sit0 END "
    "AS DescSituacao, "
    "CASE COALESCE(b.tipo_boleto, 0) WHEN 1 THEN :tip1 ELSE :tip0 END AS DescTipo, "
    "CASE b.tipo_baixa WHEN 0 THEN :bx0 WHEN 1 THEN :bx1 WHEN 2 THEN :bx2 ELSE NULL END AS DescTipoBaixa, "
    "COALESCE(b.valor_multa, 0) + COALESCE(b.valor_juros, 0) + COALESCE(b.juros_manual, 0) AS ValorMultaJuros";

// Left joins keep a slip in the list when its unit, client or account row does not exist. The cli
// alias feeds no column of the list; it is there for the client group filter. The ub join reads
// bco.Unidade and so has to follow the bco join.
const char* const kOrigemGerenciador =
    " FROM Rirod_Boleto b"
    " LEFT JOIN Rirod_Unidade u ON u.Codigo = b.unidade"
    " LEFT JOIN Rirod_CliFor cli ON cli.Codigo = b.codigo_cliente"
    " LEFT JOIN Rirod_Banco bco ON bco.Codigo = b.codigo_conta_bancaria"
    " LEFT JOIN Rirod_Unidade ub ON ub.Codigo = bco.Unidade";

// Binds the captions that the CASE expressions of kColunasGerenciador name, so the keys built here
// must match :sit0 to :sit4, :tip0, :tip1 and :bx0 to :bx2. A slip in situation 3, for example,
// shows the text bound as sit3.
db::Params legendasGerenciador()
{
    db::Params p;
    const QStringList& sit = NomesSituacaoBoleto();
    // The position in the list is the situation code. value(i) gives an empty string past the end
    // of the list, so all five placeholders get bound even if a caption is absent.
    for (int i = 0; i < 5; ++i) p.insert(s("sit%1").arg(i), sit.value(i));
    p.insert(s("tip0"), NomesTipoBoleto().value(0));
    p.insert(s("tip1"), NomesTipoBoleto().value(1));
    for (int i = 0; i < 3; ++i) p.insert(s("bx%1").arg(i), NomesTipoBaixa().value(i));
    return p;
}

// The list around the filter; Remessa marks a slip that some remittance
// carried.
ConsultaBoletos montaConsultaGerenciador(const SqlCondition& filtro, const QString& limite)
{
    ConsultaBoletos c;
    // The outer SELECT is needed because NumeroRemessa is an alias of the inner one and cannot be
    // used beside its own definition. A NULL number fails the > 0 test and gives 0. The limit sits
    // inside, after the inner ORDER BY, so it cuts the sorted rows; the order is repeated outside
    // because SQL does not promise that a subquery's order survives.
    c.sql = s("SELECT g.*, CASE WHEN g.NumeroRemessa > 0 THEN 1 ELSE 0 END AS Remessa FROM (SELECT ") +
            QLatin1String(kColunasGerenciador) + QLatin1String(kOrigemGerenciador) +
            (filtro.isEmpty() ? QString() : s(" WHERE ") + filtro.text(s("f"))) +
            s(" ORDER BY b.data_vencimento, b.codigo_boleto DESC") + limite + s(") g ORDER BY g.data_vencimento, g.codigo_boleto DESC");
    // Captions and filter values end up in one parameter set, so the filter's prefix must not
    // produce a name that the captions already use.
    c.params = legendasGerenciador();
    // The prefix has to be the same f given to filtro.text above, or the placeholders in the text
    // would find no values.
    const db::Params f = filtro.params(s("f"));
    for (auto it = f.cbegin(); it != f.cend(); ++it) c.params.insert(it.key(), it.value());
    return c;
}

// The column lies in [first day, the day after the second).
SqlCondition periodoGerenciador(const char* coluna, const PeriodoFiltro& p)
{
    // An unfilled period gives the empty condition, which stands for no restriction.
    if (!p.preenchido()) return {};
    // A period from 1 to 31 March becomes >= 1 March 00:00 and < 1 April 00:00, so a slip stamped
    // 31 March 23:59 is still found. Comparing with <= 31 March 00:00 would lose that whole last
    // day.
    return SqlCondition::halfOpen(s(coluna), p.de.startOfDay(), p.ate.addDays(1).startOfDay());
}

// A blank or all-space entry means no filter. Anything else is compared whole, trimmed and bound
// as text, so " 12 " looks for "12" and not for values that merely contain it.
SqlCondition igualSePreenchido(const char* coluna, const QString& valor)
{
    if (valor.trimmed().isEmpty()) return {};
    return SqlCondition::equals(s(coluna), valor.trimmed());
}

// The codes of a comma list; a list with no code matches nothing.
SqlCondition listaCodigosGerenciador(const char* coluna, const QString& lista)
{
    // A blank list and a list without a usable code differ: the first puts no restriction on the
    // column, the second goes on to an empty IN.
    if (lista.trimmed().isEmpty()) return {};
    QVariantList codigos;
    // Pieces that are not whole numbers are skipped, so "0, 2,x" keeps the codes 0 and 2.
    for (const QString& parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int codigo = parte.trimmed().toInt(&ok);
        if (ok) codigos << codigo;
    }
    return SqlCondition::in(s(coluna), codigos);
}

// The value taken to two decimals equals the one asked for (a value of 0
// is no filter).
SqlCondition valorGerenciador(const char* coluna, const Currency& v)
{
    // Negative values fall out here together with 0.
    if (!(v > Currency())) return {};
    // Both sides are rounded, so a stored 150.004 is found by 150.00. A NULL column compares as
    // unknown and is not matched.
    return SqlCondition(s("ROUND(%1, 2) = ?").arg(s(coluna)), {v.rounded(2).toDouble()});
}

// Text that is not a whole number gives a condition that is false for every row, so an entry such
// as "12a" empties the list instead of silently dropping the filter. Blank text fails to parse as
// well, which is why the callers test for it before calling.
SqlCondition inteiroGerenciador(const char* coluna, const QString& texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok) return SqlCondition(s("1 = 0"));
    return SqlCondition::equals(s(coluna), n);
}

// A NULL column becomes a null QDateTime, so a date that was not stored can be told apart with
// isNull().
QDateTime dataOuNula(const QVariant& v) { return v.isNull() ? QDateTime() : v.toDateTime(); }

} // namespace

// Reuses the manager's full column list, so the opening grid has the same columns as a search. The
// dialect plays no part in this statement.
ConsultaBoletos ConsultaAberturaBoletos(const db::Dialect& dialect, const QDate& hoje)
{
    (void)dialect;
    // Due today means from today's midnight up to, but not including, tomorrow's, whatever time of
    // day the due date carries.
    const SqlCondition filtro = SqlCondition::equals(s("b.situacao"), int(BoletoAberto)) &&
                                SqlCondition::halfOpen(s("b.data_vencimento"), hoje.startOfDay(), hoje.addDays(1).startOfDay());
    // With due dates that hold no time of day, the tie falls to the id: of 45 open slips due
    // today, the 30 with the highest ids are kept.
    return montaConsultaGerenciador(filtro, s(" LIMIT %1").arg(LimiteAberturaGerenciador));
}

// Gathers one condition per filter, empty for those left blank, and joins them at the end with
// AND. No limit is passed, so the search returns all the slips that match.
ConsultaBoletos ConsultaPesquisaBoletos(const db::Dialect& dialect, const FiltroBoletos& f, const QDate& hoje)
{
    QList<SqlCondition> c;
    // The client group is tested on the joined client row; a slip without one has a NULL there and
    // drops out as soon as a group is asked for.
    c << igualSePreenchido("b.codigo_cliente", f.codigoCliente) << igualSePreenchido("b.codigo_prconta", f.codigoProjetoConta)
      << igualSePreenchido("b.codigo_conta_bancaria", f.codigoBanco) << igualSePreenchido("cli.GrupoCli", f.grupoCliente)
      << periodoGerenciador("b.data_vencimento", f.vencimento) << periodoGerenciador("b.data_emissao", f.emissao)
      << periodoGerenciador("b.data_quitacao", f.quitacao) << periodoGerenciador("b.data_ler_retorno", f.leituraRetorno)
      << periodoGerenciador("b.data_cancela", f.cancelamento) << igualSePreenchido("b.num_doc", f.numDoc)
      << igualSePreenchido("b.nosso_numero", f.nossoNumero) << igualSePreenchido("b.nosso_numero_dig", f.nossoNumeroDig);
    // The check for what soNumeros leaves must come before inteiroGerenciador, which would turn an
    // empty text into a condition that matches nothing.
    const QString id = db::soNumeros(f.idBoleto);
    if (!id.isEmpty()) c << inteiroGerenciador("b.codigo_boleto", id);
    c << listaCodigosGerenciador("b.situacao", f.situacoes) << listaCodigosGerenciador("b.tipo_boleto", f.tipos)
      << listaCodigosGerenciador("b.tipo_baixa", f.baixas) << valorGerenciador("b.valor_boleto", f.valor)
      << valorGerenciador("b.valor_juros", f.juros) << valorGerenciador("b.valor_multa", f.multa)
      << valorGerenciador("b.valor_abatimento", f.abatimento) << valorGerenciador("b.valor_desconto", f.desconto)
      << valorGerenciador("b.valor_liquido", f.liquido);
    // With hoje at 10 March, an open slip due on the 9th is overdue and one due on the 10th is
    // not. The condition joins the situation list with AND, so a list that leaves out the open
    // situation yields nothing when this is set.
    if (f.emAtraso)
        c << (SqlCondition::equals(s("b.situacao"), int(BoletoAberto)) &&
              SqlCondition(s("b.data_vencimento < ?"), {hoje.startOfDay()}));
    if (f.email != EnvioEmailFiltro::Todos) {
        // The history row names the slip by its id, digits only (the index
        // on the digits form answers it; SQLite uses it only against a text
        // without affinity, hence the concatenation there).
        const QString idTexto = dialect.engine() == db::Engine::SQLite ? s("('' || b.codigo_boleto)")
                                                                       : dialect.toText(s("b.codigo_boleto"));
        // The module test keeps out history rows that another module wrote under the same number.
        // The id expression is spliced into the text because it is a column, while the module name
        // is bound.
        const SqlCondition enviado(
            s("EXISTS (SELECT 1 FROM Rirod_EnvioEmail e WHERE SoNumeros(e.identificacao) = %1 AND e.modulo = ?)").arg(idTexto),
            {OrigemGerenciadorBoleto()});
        // The negated form keeps the slips for which no such history row exists.
        c << (f.email == EnvioEmailFiltro::Enviados ? enviado : enviado.negated());
    }
    // This one condition serves both flags; setting both asks for a slip with and without a
    // remittance, and the list comes back empty.
    const SqlCondition temRemessa(s("EXISTS (SELECT 1 FROM Rirod_Boleto_Remessa_Lista lr WHERE lr.codigo_boleto = b.codigo_boleto)"));
    if (f.semRemessa) c << temRemessa.negated();
    if (f.comRemessa) c << temRemessa;
    // The remittance's date, file name and number go into a single EXISTS, so one and the same
    // remittance must meet them all. A slip carried by number 5 in March and number 8 in April is
    // not found by number 5 with an April period.
    if (f.remessa.preenchido() || !f.numeroRemessa.trimmed().isEmpty() || !f.arquivoRemessa.trimmed().isEmpty()) {
        SqlCondition r = periodoGerenciador("r.data", f.remessa);
        if (!f.arquivoRemessa.trimmed().isEmpty()) r &= SqlCondition::startsWith(s("r.nome_arquivo"), f.arquivoRemessa.trimmed());
        if (!f.numeroRemessa.trimmed().isEmpty()) r &= inteiroGerenciador("r.codigo", f.numeroRemessa);
        // The inner condition is embedded with positional marks and its values are handed over
        // alongside, so the two must come from the same r, unchanged in between. The parentheses
        // keep its own logic apart from the link to the slip.
        c << SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_Boleto_Remessa_Lista lr JOIN Rirod_Boleto_Remessa r ON r.codigo = "
                            "lr.codigo_remessa WHERE lr.codigo_boleto = b.codigo_boleto AND (") +
                              r.positionalSql() + s("))"),
                          r.values());
    }
    return montaConsultaGerenciador(SqlCondition::allOf(c), QString());
}

// Picks the link to the invoices by the slip's state. The situation is tested first, so a
// cancelled slip takes the first branch whatever its kind.
QList<NotaDoBoleto> LeNotasDoBoleto(db::Database& db, int boleto, int situacao, int tipoBoleto)
{
    // An XML counts only when it is stored for both the invoice and its present NFS-e number.
    // EXISTS keeps the invoice to one row even if several XML rows fit.
    const char* const colunas =
        "SELECT n.Numero, n.Numero_NFSE, n.rps_NumRPS, n.protocolo_numero, n.Vencimento, n.Valor, "
        "CASE WHEN EXISTS (SELECT 1 FROM Rirod_NFSe_XML x WHERE x.codigo_nfse = n.Numero AND x.numero_nfse = n.Numero_NFSE) "
        "THEN 1 ELSE 0 END AS TemXml FROM Rirod_NotaF n ";
    QString sql = QLatin1String(colunas);
    // Cancelled slips go through the association rows and list invoices of any value, by invoice
    // number. The other two branches want a value above 0 and put the highest NFS-e first by
    // length and then text: "1000" precedes "999", which plain text order would reverse.
    if (situacao == BoletoCancelado || situacao == BoletoCanceladoBanco)
        sql += s("WHERE n.Numero IN (SELECT a.codigo_nf FROM Rirod_Boleto_Assoc a WHERE a.codigo_boleto = :b) ORDER BY n.Numero");
    else if (tipoBoleto == BoletoDeNF)
        sql += s("WHERE n.Valor > 0 AND n.Numero IN (SELECT a.codigo_nf FROM Rirod_Boleto_Assoc a WHERE a.codigo_boleto = :b) "
                 "ORDER BY LENGTH(n.Numero_NFSE) DESC, n.Numero_NFSE DESC, n.Numero");
    else
        sql += s("WHERE n.Valor > 0 AND n.Numero IN (SELECT c.NumNf FROM Rirod_ContaPR c WHERE c.codigo_boleto = :b) "
                 "ORDER BY LENGTH(n.Numero_NFSE) DESC, n.Numero_NFSE DESC, n.Numero");
    QList<NotaDoBoleto> r;
    auto q = db.select(sql, {{s("b"), boleto}});
    while (q.next()) {
        NotaDoBoleto n;
        n.numero = q.text(s("Numero"));
        n.numeroNfse = q.text(s("Numero_NFSE"));
        n.numeroRps = q.text(s("rps_NumRPS"));
        n.protocolo = q.text(s("protocolo_numero"));
        n.vencimento = dataOuNula(q.value(s("Vencimento")));
        n.valor = q.money(s("Valor"));
        n.temXml = q.toInt(s("TemXml")) == 1;
        r.append(n);
    }
    return r;
}

// Lists the receivables by due date, and by document number within a day. Situation decides
// whether they are found through their own slip code or through the association rows.
QList<CPRDoBoleto> LeCPRsDoBoleto(db::Database& db, int boleto, int situacao)
{
    // A cancelled slip's receivables were unlinked: its link rows still name
    // them, directly or through the invoices' details.
    const QString quais = (situacao == BoletoCancelado || situacao == BoletoCanceladoBanco)
                              ? s("(c.Cpr_ident IN (SELECT a.codigo_cpr FROM Rirod_Boleto_Assoc a WHERE a.codigo_boleto = :b) "
                                  "OR c.Cpr_ident IN (SELECT d.Cpr_Ident FROM Rirod_NotaFDet d JOIN Rirod_Boleto_Assoc a "
                                  "ON a.codigo_nf = d.Numero WHERE a.codigo_boleto = :b))")
                              : s("c.codigo_boleto = :b");
    // ValorTotal adds six tax columns to Valor: 938.50 with ISS 15.00, CSLL 10.00, COFINS 30.00
    // and PIS 6.50 gives 1000.00. Without COALESCE, one NULL tax would make the whole sum NULL.
    // The cancelled form of quais brings its own parentheses, since its OR would otherwise escape
    // the Tipo = 'R' test.
    const QString sql =
        s("SELECT c.Cpr_ident, c.Tipodoc, c.Numdoc, c.Cliente, c.Centro, c.Contrato, c.Dt_Vencim, c.Valor, "
          "COALESCE(c.Valor, 0) + COALESCE(c.Irrf, 0) + COALESCE(c.INSS, 0) + COALESCE(c.ISS, 0) + COALESCE(c.CSLL, 0) + "
          "COALESCE(c.COFINS, 0) + COALESCE(c.PIS, 0) AS ValorTotal, c.Valor_pg, c.Dt_baixa, c.Status, "
          "t.Descricao AS DescTipolan, st.Descricao AS DescSetor, c.Unidade "
          "FROM Rirod_ContaPR c LEFT JOIN Rirod_Tipolan t ON t.Codigo = c.Tipolan LEFT JOIN Rirod_Setor st ON st.Codigo = c.Centro "
          "WHERE c.Tipo = 'R' AND ") +
        quais + s(" ORDER BY c.Dt_Vencim, c.Numdoc");
    QList<CPRDoBoleto> r;
    // The cancelled form names :b twice; the one bound value serves both places.
    auto q = db.select(sql, {{s("b"), boleto}});
    while (q.next()) {
        CPRDoBoleto c;
        c.id = q.toInt(s("Cpr_ident"));
        c.tipoDoc = q.text(s("Tipodoc"));
        c.numDoc = q.text(s("Numdoc"));
        c.cliente = q.text(s("Cliente"));
        c.centro = q.text(s("Centro"));
        c.contrato = q.text(s("Contrato"));
        c.vencimento = dataOuNula(q.value(s("Dt_Vencim")));
        c.valor = q.money(s("Valor"));
        c.valorTotal = q.money(s("ValorTotal"));
        c.valorRecebido = q.money(s("Valor_pg"));
        c.dataBaixa = dataOuNula(q.value(s("Dt_baixa")));
        c.status = q.toInt(s("Status"));
        c.tipoLancamento = q.text(s("DescTipolan"));
        c.setorCusto = q.text(s("DescSetor"));
        c.unidade = q.text(s("Unidade"));
        r.append(c);
    }
    return r;
}

// Lists the bank returns newest first. Cancelled ones and those with an error message are
// included, and the record carries both facts so that the reader of the list can tell them apart.
QList<RetornoDoBoleto> LeRetornosDoBoleto(db::Database& db, int boleto)
{
    QList<RetornoDoBoleto> r;
    auto q = db.select(s("SELECT codigo, data, usuario, seq_registro, nr_lote, valor_original, valor_jurosmulta, valor_desconto, "
                         "valor_tarifa, valor_recebido, nome_arquivo, diretorio_arquivo, conciliado, data_credito, cancelado, "
                         "msg_erro FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b ORDER BY data DESC, codigo DESC"),
                       {{s("b"), boleto}});
    while (q.next()) {
        RetornoDoBoleto t;
        t.codigo = q.toInt(s("codigo"));
        t.data = dataOuNula(q.value(s("data")));
        t.usuario = q.text(s("usuario"));
        t.seqRegistro = q.text(s("seq_registro"));
        t.nrLote = q.text(s("nr_lote"));
        t.valorOriginal = q.money(s("valor_original"));
        t.valorJurosMulta = q.money(s("valor_jurosmulta"));
        t.valorDesconto = q.money(s("valor_desconto"));
        t.valorTarifa = q.money(s("valor_tarifa"));
        t.valorRecebido = q.money(s("valor_recebido"));
        t.nomeArquivo = q.text(s("nome_arquivo"));
        t.diretorioArquivo = q.text(s("diretorio_arquivo"));
        // Only a stored 1 counts as true here and for cancelado below.
        t.conciliado = q.toInt(s("conciliado")) == 1;
        t.dataCredito = dataOuNula(q.value(s("data_credito")));
        t.cancelado = q.toInt(s("cancelado")) == 1;
        t.mensagemErro = q.text(s("msg_erro"));
        r.append(t);
    }
    return r;
}

// The id is bound as its decimal text, 1234 as "1234", because identificacao is compared as text.
// The module narrows the history to messages recorded under the slip manager's own origin.
QList<EmailDoBoleto> LeEmailsDoBoleto(db::Database& db, int boleto)
{
    QList<EmailDoBoleto> r;
    auto q = db.select(s("SELECT codigo, destinatario, assunto, mensagem, datahora, usuario, erro_envio, mensagem_erro "
                         "FROM Rirod_EnvioEmail WHERE identificacao = :i AND modulo = :m ORDER BY datahora DESC, codigo DESC"),
                       {{s("i"), QString::number(boleto)}, {s("m"), OrigemGerenciadorBoleto()}});
    while (q.next()) {
        EmailDoBoleto e;
        e.codigo = q.toInt(s("codigo"));
        e.destinatario = q.text(s("destinatario"));
        e.assunto = q.text(s("assunto"));
        e.mensagem = q.text(s("mensagem"));
        e.dataHora = dataOuNula(q.value(s("datahora")));
        e.usuario = q.text(s("usuario"));
        e.erroEnvio = q.toInt(s("erro_envio")) == 1;
        e.mensagemErro = q.text(s("mensagem_erro"));
        r.append(e);
    }
    return r;
}

// Joins the remittance with its line for this slip: valor_total and qtd_arquivos belong to the
// whole remittance, while vencimento and valor_boleto come from the line and can differ from what
// the slip holds now.
QList<RemessaDoBoleto> LeRemessasDoBoleto(db::Database& db, int boleto)
{
    QList<RemessaDoBoleto> r;
    auto q = db.select(s("SELECT r.codigo, r.usuario, r.data, r.qtd_arquivos, r.valor_total, r.nome_arquivo, r.diretorio_arquivo, "
                         "r.msg_erro, l.vencimento, l.valor_boleto FROM Rirod_Boleto_Remessa r JOIN Rirod_Boleto_Remessa_Lista l "
                         "ON l.codigo_remessa = r.codigo WHERE l.codigo_boleto = :b ORDER BY r.data DESC, r.codigo DESC"),
                       {{s("b"), boleto}});
    while (q.next()) {
        RemessaDoBoleto m;
        m.codigo = q.toInt(s("codigo"));
        m.usuario = q.text(s("usuario"));
        m.data = dataOuNula(q.value(s("data")));
        m.quantidade = q.toInt(s("qtd_arquivos"));
        m.valorTotal = q.money(s("valor_total"));
        m.nomeArquivo = q.text(s("nome_arquivo"));
        m.diretorioArquivo = q.text(s("diretorio_arquivo"));
        m.mensagemErro = q.text(s("msg_erro"));
        m.vencimento = dataOuNula(q.value(s("vencimento")));
        m.valorBoleto = q.money(s("valor_boleto"));
        r.append(m);
    }
    return r;
}

// Runs the five reads one after another. Situation and kind are taken from the caller and not read
// again, so they must match the slip's stored state; an outdated situation would send the invoice
// and receivable reads down the wrong link.
DetalhesBoleto LeDetalhesBoleto(db::Database& db, int boleto, int situacao, int tipoBoleto)
{
    DetalhesBoleto d;
    d.notas = LeNotasDoBoleto(db, boleto, situacao, tipoBoleto);
    d.cprs = LeCPRsDoBoleto(db, boleto, situacao);
    d.retornos = LeRetornosDoBoleto(db, boleto);
    d.emails = LeEmailsDoBoleto(db, boleto);
    d.remessas = LeRemessasDoBoleto(db, boleto);
    return d;
}

// The code breaks ties between groups of equal description, which keeps the order the same from
// one call to the next.
QList<QPair<QString, QString>> LeGruposClienteBoleto(db::Database& db)
{
    QList<QPair<QString, QString>> r;
    auto q = db.select(s("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao, Codigo"));
    while (q.next()) r.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return r;
}

} // namespace lavrix::bankslips
