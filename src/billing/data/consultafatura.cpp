/*
 * Turns an invoice request into one grouped SELECT with its bound values, then runs it and copies
 * each row into a LinhaFaturaCpr. AbreQuery only composes text and parameters; LeLinhasFatura
 * executes them and finds its fields by the column aliases AbreQuery gave, so an alias has to
 * change on both sides. ObservacoesFatura takes the same request and follows the same selection
 * modes with statements of its own, because the notes are not part of the grouped rows. The other
 * functions are small independent reads, and nothing is kept between calls.
 */
#include "billing/data/consultafatura.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

// One tax rate and the two unit columns it may come from. The alias is the same for both, so the
// reading side does not depend on which column was chosen.
struct ColunaAliquota {
    const char* nome;     // the name the row reads
    const char* padrao;   // the unit's default rate
    const char* exterior; // the unit's rate for clients abroad
};

// Every entry is also a term of AliquotaTotal: a rate added here enters the total at once, but
// LeLinhasFatura needs its own line to read it.
constexpr ColunaAliquota kAliquotas[] = {
    {"AliquotaISS", "aliquota_iss_padrao", "CliExtrAliqtISSPadrao"},
    {"AliquotaIRRF", "aliquota_irrf_padrao", "CliExtrAliqtIRRFPadrao"},
    {"AliquotaCSLL", "aliquota_csll_padrao", "CliExtrAliqtCSLLPadrao"},
    {"AliquotaCOFINS", "aliquota_cofins_padrao", "CliExtrAliqtCOFINSPadrao"},
    {"AliquotaPIS", "aliquota_pis_padrao", "CliExtrAliqtPISPadrao"},
    {"AliquotaINSS", "aliquota_inss_padrao", "CliExtrAliqtINSSPadrao"},
};

// Columns of the client, selected and grouped as they are.
constexpr const char* kColunasCliente[] = {
    "Razao",         "Endereco",   "Numero",     "Complemento", "Bairro",      "Cidade",
    "Cep",           "UF",         "Contato",    "Pais",        "Fone1",       "Fax",
    "Inscricao",     "InscricaoM", "Cob_Endereco", "Cob_Numero", "Cob_Complemento", "Cob_Bairro",
    "Cob_Cidade",    "Cob_Cep",    "Cob_UF",     "Cob_Pais",    "pessoa_fisica", "Ing",
};

// Each name serves both as the Contapr column and as the alias the row is read by.
constexpr const char* kImpostos[] = {"irrf", "INSS", "ISS", "PIS", "COFINS", "CSLL"};

// Keeps the SELECT and GROUP BY lists in step. SQL wants every selected expression that is neither
// constant nor aggregate to be grouped, so such a column must go in through grupo, which feeds
// both lists.
class ListaSelecao {
public:
    // A grouped column.
    void grupo(const QString& expr, const QString& nome)
    {
        m_select << expr + s(" AS ") + nome;
        // Groups by the whole expression, not by the alias: for Desconto under Todas that is the
        // COALESCE, where the bare name could also be taken for the raw column.
        m_group << expr;
    }
    // A constant or an aggregate.
    void valor(const QString& expr, const QString& nome) { m_select << expr + s(" AS ") + nome; }
    QString select() const { return m_select.join(s(", ")); }
    QString group() const { return m_group.join(s(", ")); }

private:
    QStringList m_select, m_group;
};

Currency dinheiroFatura(const db::Query& q, const char* nome) { return q.money(QString::fromLatin1(nome)); }

// Notes "A", "" and "B" give "A B ", with the final blank kept. With soPrimeira the loop ends
// after the first row whether or not it has a note, so an empty first note gives an empty memo.
QString juntaObservacoes(db::Query q, bool soPrimeira)
{
    QString memo;
    while (q.next()) {
        const QString obs = q.text(s("Obs"));
        if (!obs.isEmpty()) memo += obs + s(" ");
        if (soPrimeira) break;
    }
    return memo;
}

// The receivables a screen lists, by key.
db::SqlCondition condicaoListadasFatura(const QList<int>& ids)
{
    QVariantList v;
    for (int id : ids) v << id;
    // The column is qualified, so a statement using this condition must give Rirod_ContaPR the
    // alias Contapr.
    return db::SqlCondition::in(s("Contapr.Cpr_ident"), v);
}

} // namespace

// Each grouped column can split the result into more rows. Todas leaves the document number and
// the client's note out of the grouping, so two receivables of 100 and 50 from documents 10 and
// 11, alike in all other grouped columns, become one row of 150. With umaLinhaPorConta they stay
// apart.
ConsultaFatura AbreQuery(const PedidoConsultaFatura& p)
{
    const bool todas = p.selecao == SelecaoFatura::Todas;
    ListaSelecao l;
    for (const char* c : kColunasCliente) l.grupo(s("Clientes.") + QString::fromLatin1(c), QString::fromLatin1(c));
    // The constant keeps the ObsFatura column in the result, so the same reader works for every
    // selection.
    if (todas)
        l.valor(s("''"), s("ObsFatura"));
    else
        l.grupo(s("Clientes.ObsFatura"), s("ObsFatura"));
    // The client and the receivable both have a Desconto column; this alias keeps the two apart in
    // the row.
    l.grupo(s("Clientes.Desconto"), s("DescontoFatura"));
    for (const char* c : {"Cliente", "Tipo", "Portador", "moeda", "Unidade", "Dt_Vencim", "dt_aceite", "Dt_Progr"})
        l.grupo(s("Contapr.") + QString::fromLatin1(c), QString::fromLatin1(c));
    if (todas) {
        l.valor(s("''"), s("Numdoc"));
        // A NULL discount and a zero one fall into the same group here, while the other selections
        // keep them as separate groups.
        l.grupo(s("COALESCE(Contapr.Desconto, 0)"), s("Desconto"));
    } else {
        l.grupo(s("Contapr.Numdoc"), s("Numdoc"));
        l.grupo(s("Contapr.Desconto"), s("Desconto"));
    }
    // NULL and empty accounts are folded together, otherwise they would split a group in two.
    l.grupo(s("COALESCE(Contapr.PRConta, '')"), s("PRConta"));
    for (const char* c : {"Valor", "Valor_pg", "Valor_Or"})
        l.valor(s("SUM(Contapr.") + QString::fromLatin1(c) + s(")"), QString::fromLatin1(c));
    for (const char* c : kImpostos) {
        const QString coluna = s("Contapr.") + QString::fromLatin1(c);
        // SUM skips NULLs, so 10 and NULL give 10 either way. The COALESCE matters when a whole
        // group is NULL: the sum is then 0 instead of NULL.
        l.valor(s("SUM(") + (todas ? s("COALESCE(") + coluna + s(", 0)") : coluna) + s(")"), QString::fromLatin1(c));
    }
    // The entry type joins the grouping in Word mode even where its text is
    // not printed.
    if (p.descricaoTipoLancamento && !todas)
        l.grupo(s("TipoLan.Descricao"), s("Descricao"));
    else
        l.valor(s("''"), s("Descricao"));
    // Grouping by the folder means that receivables of one document in different folders come out
    // as separate rows.
    l.grupo(s("Pastas.Codigo_Comp"), s("Codigo_Comp"));
    l.grupo(s("Pastas.NumPrc1"), s("NumPrc1"));
    l.grupo(s("Pastas.Descricao"), s("DescPasta"));
    QStringList total;
    for (const ColunaAliquota& a : kAliquotas) {
        const QString coluna = s("Unidade.") + QString::fromLatin1(p.clienteExterior ? a.exterior : a.padrao);
        l.grupo(coluna, QString::fromLatin1(a.nome));
        // Each term needs its own COALESCE, since one NULL would make the whole sum NULL. Rates of
        // 5 and 1.5 with the other four NULL total 6.5.
        total << s("COALESCE(") + coluna + s(", 0)");
    }
    l.grupo(total.join(s(" + ")), s("AliquotaTotal"));
    // The receivable's key in the grouping is what stops the summing across receivables.
    // LeLinhasFatura recognises this mode by the presence of Cpr_ident.
    if (p.umaLinhaPorConta) {
        l.grupo(s("Contapr.Cpr_ident"), s("Cpr_ident"));
        l.grupo(s("Contapr.Dt_Digit"), s("Dt_Digit"));
    }

    ConsultaFatura c;
    QString where;
    // Each filter starts with " AND" because it is appended to WHERE 1 = 1. An empty filter
    // therefore still leaves a valid statement.
    switch (p.selecao) {
    case SelecaoFatura::Selecionada:
        where = s(" AND Contapr.Cpr_ident = :id");
        c.params.insert(s("id"), p.idCpr);
        break;
    case SelecaoFatura::Documento:
        where = s(" AND Contapr.Tipodoc = :Tipod AND Contapr.Numdoc = :Numd AND Contapr.Cliente = :Cli");
        c.params.insert(s("Tipod"), p.tipodoc);
        c.params.insert(s("Numd"), p.numdoc);
        c.params.insert(s("Cli"), p.cliente);
        break;
    case SelecaoFatura::Todas:
        // Listed keys take precedence over the document filter. With neither, no filter is added
        // and every receivable of type 'R' that passes the joins is read.
        if (!p.todas.ids.isEmpty()) {
            const db::SqlCondition listadas = condicaoListadasFatura(p.todas.ids);
            where = listadas.andClause(s("lst"));
            // The prefix must be the one given to andClause, so that the bound names match the
            // placeholders in the text.
            c.params.insert(listadas.params(s("lst")));
        } else if (!p.todas.vazio()) {
            where = s(" AND Contapr.Numdoc = :Numd AND Contapr.Cliente = :Cli AND Contapr.Centro = :Centro");
            c.params.insert(s("Numd"), p.todas.numdoc);
            c.params.insert(s("Cli"), p.todas.cliente);
            c.params.insert(s("Centro"), p.todas.centro);
        }
        break;
    }
    // The client and entry type joins are inner, so a receivable without either drops out. Folder
    // and unit are outer joins: a receivable lacking them stays, with NULL in their columns and a
    // total rate of 0. Rows with the same due date have no set order.
    c.sql = s("SELECT ") + l.select() +
            s(" FROM VW_Rirod_Clientes Clientes"
              " JOIN Rirod_ContaPR Contapr ON Contapr.Cliente = Clientes.Codigo AND Contapr.Tipo = 'R'"
              " JOIN Rirod_Tipolan TipoLan ON TipoLan.Codigo = Contapr.Tipolan"
              " LEFT JOIN Rirod_Pastas Pastas ON Pastas.Codigo_Comp = Contapr.cod_pasta"
              " LEFT JOIN Rirod_Unidade Unidade ON Unidade.Codigo = Contapr.Unidade"
              " WHERE 1 = 1") +
            where + s(" GROUP BY ") + l.group() + s(" ORDER BY Contapr.Dt_Vencim");
    return c;
}

std::vector<LinhaFaturaCpr> LeLinhasFatura(db::Database& db, const ConsultaFatura& consulta)
{
    std::vector<LinhaFaturaCpr> linhas;
    db::Query q = db.select(consulta.sql, consulta.params);
    // Looked up once before the loop, because the column exists only when the statement was built
    // with umaLinhaPorConta.
    const bool porConta = q.columnIndex(s("Cpr_ident")) >= 0;
    while (q.next()) {
        LinhaFaturaCpr l;
        const auto t = [&](const char* nome) { return q.text(QString::fromLatin1(nome)); };
        l.razao = t("Razao");
        l.endereco = t("Endereco");
        l.numero = t("Numero");
        l.complemento = t("Complemento");
        l.bairro = t("Bairro");
        l.cidade = t("Cidade");
        l.cep = t("Cep");
        l.uf = t("UF");
        l.contato = t("Contato");
        l.pais = t("Pais");
        l.fone1 = t("Fone1");
        l.fax = t("Fax");
        l.inscricao = t("Inscricao");
        l.inscricaoM = t("InscricaoM");
        l.cobEndereco = t("Cob_Endereco");
        l.cobNumero = t("Cob_Numero");
        l.cobComplemento = t("Cob_Complemento");
        l.cobBairro = t("Cob_Bairro");
        l.cobCidade = t("Cob_Cidade");
        l.cobCep = t("Cob_Cep");
        l.cobUF = t("Cob_UF");
        l.cobPais = t("Cob_Pais");
        l.obsFatura = t("ObsFatura");
        l.pessoaFisica = q.toInt(s("pessoa_fisica")) != 0;
        l.ing = q.toInt(s("Ing")) != 0;
        l.descontoFatura = dinheiroFatura(q, "DescontoFatura");
        l.cliente = t("Cliente");
        l.tipo = t("Tipo");
        l.portador = t("Portador");
        l.moeda = t("moeda");
        l.numdoc = t("Numdoc");
        l.prConta = t("PRConta");
        l.unidade = t("Unidade");
        l.dtVencim = q.dateTime(s("Dt_Vencim"));
        l.dtAceite = q.dateTime(s("dt_aceite"));
        l.dtProgr = q.dateTime(s("Dt_Progr"));
        l.desconto = dinheiroFatura(q, "Desconto");
        l.valor = dinheiroFatura(q, "Valor");
        l.valorPg = dinheiroFatura(q, "Valor_pg");
        l.valorOr = dinheiroFatura(q, "Valor_Or");
        l.irrf = dinheiroFatura(q, "irrf");
        l.inss = dinheiroFatura(q, "INSS");
        l.iss = dinheiroFatura(q, "ISS");
        l.pis = dinheiroFatura(q, "PIS");
        l.cofins = dinheiroFatura(q, "COFINS");
        l.csll = dinheiroFatura(q, "CSLL");
        l.descricao = t("Descricao");
        l.codigoComp = t("Codigo_Comp");
        l.numPrc1 = t("NumPrc1");
        l.descPasta = t("DescPasta");
        l.aliquotaISS = dinheiroFatura(q, "AliquotaISS");
        l.aliquotaIRRF = dinheiroFatura(q, "AliquotaIRRF");
        l.aliquotaCSLL = dinheiroFatura(q, "AliquotaCSLL");
        l.aliquotaCOFINS = dinheiroFatura(q, "AliquotaCOFINS");
        l.aliquotaPIS = dinheiroFatura(q, "AliquotaPIS");
        l.aliquotaINSS = dinheiroFatura(q, "AliquotaINSS");
        l.aliquotaTotal = dinheiroFatura(q, "AliquotaTotal");
        // Without one row per receivable these two fields keep their defaults, as a summed row may
        // stand for several receivables.
        if (porConta) {
            l.cprIdent = q.toInt(s("Cpr_ident"));
            l.dtDigit = q.dateTime(s("Dt_Digit"));
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<BancoFatura> LeBancosFatura(db::Database& db)
{
    std::vector<BancoFatura> bancos;
    // A NULL Daempresa counts as 0, so accounts that never had the flag set are listed too.
    db::Query q = db.select(s("SELECT Codigo, Descricao, Agencia, Conta FROM rirod_banco"
                              " WHERE COALESCE(Daempresa, 0) = 0 AND Status = 1 ORDER BY Codigo"));
    while (q.next())
        bancos.push_back({q.text(s("Codigo")), q.text(s("Descricao")), q.text(s("Agencia")), q.text(s("Conta"))});
    return bancos;
}

// The switch has to stay in line with the one in AbreQuery, or the memo would quote receivables
// other than the printed ones. umaObservacao has an effect only for Documento; the other modes
// join every note they find.
QString ObservacoesFatura(db::Database& db, const PedidoConsultaFatura& p, bool umaObservacao)
{
    switch (p.selecao) {
    case SelecaoFatura::Selecionada:
        return juntaObservacoes(db.select(s("SELECT Obs FROM Rirod_ContaPR WHERE Cpr_ident = :id"), {{s("id"), p.idCpr}}),
                                false);
    case SelecaoFatura::Documento:
        // The order by key decides which receivable is the first one when umaObservacao is set.
        return juntaObservacoes(db.select(s("SELECT Obs FROM Rirod_ContaPR WHERE Tipodoc = :t AND Numdoc = :n"
                                            " AND Cliente = :c ORDER BY Cpr_ident"),
                                          {{s("t"), p.tipodoc}, {s("n"), p.numdoc}, {s("c"), p.cliente}}),
                                umaObservacao);
    case SelecaoFatura::Todas:
        // Same precedence as in AbreQuery: listed keys first, then no filter at all, then
        // document, client and centre.
        if (!p.todas.ids.isEmpty()) {
            const db::SqlCondition listadas = condicaoListadasFatura(p.todas.ids);
            return juntaObservacoes(db.select(s("SELECT Obs FROM Rirod_ContaPR Contapr WHERE Contapr.Tipo = 'R'") +
                                                  listadas.andClause(s("lst")) + s(" ORDER BY Contapr.Cpr_ident"),
                                              listadas.params(s("lst"))),
                                    false);
        }
        if (p.todas.vazio())
            return juntaObservacoes(db.select(s("SELECT Obs FROM Rirod_ContaPR WHERE Tipo = 'R' ORDER BY Cpr_ident")),
                                    false);
        return juntaObservacoes(db.select(s("SELECT Obs FROM Rirod_ContaPR WHERE Tipo = 'R' AND Numdoc = :n"
                                            " AND Cliente = :c AND Centro = :k ORDER BY Cpr_ident"),
                                          {{s("n"), p.todas.numdoc}, {s("c"), p.todas.cliente}, {s("k"), p.todas.centro}}),
                                false);
    }
    // Reached only with a selecao outside the three cases.
    return {};
}

QString ObservacaoClienteFatura(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT OBSFatura FROM VW_Rirod_Clientes WHERE Codigo = :c"), {{s("c"), cliente}}).toString();
}

// Takes the note of the lowest key even when it is empty, without going on to a later receivable.
// Unlike ObservacoesFatura it adds no blank after the text.
QString ObservacaoContaFatura(db::Database& db, const QString& tipodoc, const QString& numdoc, const QString& cliente)
{
    db::Query q = db.select(s("SELECT Obs FROM Rirod_ContaPR WHERE Tipodoc = :t AND Numdoc = :n AND Cliente = :c "
                              "ORDER BY Cpr_ident"),
                            {{s("t"), tipodoc}, {s("n"), numdoc}, {s("c"), cliente}});
    return q.next() ? q.text(s("Obs")) : QString();
}

QString DescricaoContaCliente(db::Database& db, const QString& cliente, const QString& conta)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :p"),
                     {{s("c"), cliente}, {s("p"), conta}})
        .toString();
}

QString ObservacaoDaConta(db::Database& db, int idCpr)
{
    return db.scalar(s("SELECT Obs FROM Rirod_ContaPR WHERE Cpr_ident = :id"), {{s("id"), idCpr}}).toString();
}

// First means the lowest key, not the earliest date. The result is a null QDateTime when no
// receivable matches.
QDateTime DataDocumentoFatura(db::Database& db, const QString& numdoc, const QString& cliente)
{
    db::Query q = db.select(s("SELECT Dt_Digit FROM Rirod_ContaPR WHERE Numdoc = :n AND Tipodoc = 'FAT' AND Cliente = :c"
                              " ORDER BY Cpr_ident"),
                            {{s("n"), numdoc}, {s("c"), cliente}});
    return q.next() ? q.dateTime(s("Dt_Digit")) : QDateTime();
}

} // namespace lavrix::billing
