/*
 * Loads one stored invoice with its items into a NotaFormulario, and separately looks up the form
 * template a unit names. LeNotaFormulario runs two selects on the same number, header first, and
 * returns before the items when there is no header row. Both functions only read, share no state
 * beyond the database passed in, and bind their search values.
 */
#include "invoices/data/formularionotaf.h"

#include "platform/db/query.h"

namespace lavrix::invoices {

namespace {

// Keeps a NULL column apart from a stored zero: NULL gives nullopt, 0 gives an amount of zero.
std::optional<Currency> valorOpcional(const db::Query& q, const QString& coluna)
{
    if (q.isNull(coluna)) return std::nullopt;
    return q.money(coluna);
}

} // namespace

std::optional<NotaFormulario> LeNotaFormulario(db::Database& db, const QString& numero)
{
    // One trimmed key serves both selects, so header and items are looked up under the same
    // number.
    const db::Params p = {{QStringLiteral("n"), numero.trimmed()}};
    NotaFormulario n;
    {
        // This q lives only inside the block; the items are read through a second q once it is
        // gone.
        auto q = db.select(
            QStringLiteral("SELECT Numero, Cliente, Dup, Fatura, Unidade, Nome, Endereco, Bairro, Cidade, CEP, UF, IE, OBS, "
                           "cond_pagamento, Data, Vencimento, Valor, ValorF, Retencoes, Desconto, Valor_ISS, UsaPRConta, "
                           "NomeRespPRConta, CPFRespPRConta, EnderecoPRConta, BairroPRConta, CidadePRConta, CEPPRConta, "
                           "UFPRConta FROM Rirod_NotaF WHERE Numero = :n"),
            p);
        if (!q.next()) return std::nullopt;
        n.numero = q.text(QStringLiteral("Numero"));
        n.cliente = q.text(QStringLiteral("Cliente"));
        n.dup = q.text(QStringLiteral("Dup"));
        n.fatura = q.text(QStringLiteral("Fatura"));
        n.unidade = q.text(QStringLiteral("Unidade"));
        n.nome = q.text(QStringLiteral("Nome"));
        n.endereco = q.text(QStringLiteral("Endereco"));
        n.bairro = q.text(QStringLiteral("Bairro"));
        n.cidade = q.text(QStringLiteral("Cidade"));
        n.cep = q.text(QStringLiteral("CEP"));
        n.uf = q.text(QStringLiteral("UF"));
        n.ie = q.text(QStringLiteral("IE"));
        n.obs = q.text(QStringLiteral("OBS"));
        n.condPagamento = q.text(QStringLiteral("cond_pagamento"));
        n.data = q.date(QStringLiteral("Data"));
        n.vencimento = q.date(QStringLiteral("Vencimento"));
        // The net value further down rests on these optionals: with Valor NULL it stays unset,
        // while NULL Retencoes count as 0. Valor 1000.00, Retencoes 50.00 and Desconto 10.00 give
        // 940.00.
        n.valor = valorOpcional(q, QStringLiteral("Valor"));
        n.valorFatura = valorOpcional(q, QStringLiteral("ValorF"));
        n.retencoes = valorOpcional(q, QStringLiteral("Retencoes"));
        n.valorIss = valorOpcional(q, QStringLiteral("Valor_ISS"));
        // Valor_liq: Valor - Retencoes - Desconto.
        if (n.valor)
            n.valorLiquido = *n.valor - n.retencoes.value_or(Currency()) -
                             q.money(QStringLiteral("Desconto"));
        // The responsible person's columns are loaded whatever this flag says, so a filled
        // nomeResp does not imply that it is set.
        n.usaPRConta = q.value(QStringLiteral("UsaPRConta")).toInt() == 1;
        n.nomeResp = q.text(QStringLiteral("NomeRespPRConta"));
        n.cpfResp = q.text(QStringLiteral("CPFRespPRConta"));
        n.enderecoResp = q.text(QStringLiteral("EnderecoPRConta"));
        n.bairroResp = q.text(QStringLiteral("BairroPRConta"));
        n.cidadeResp = q.text(QStringLiteral("CidadePRConta"));
        n.cepResp = q.text(QStringLiteral("CEPPRConta"));
        n.ufResp = q.text(QStringLiteral("UFPRConta"));
    }
    // An invoice without item rows is still returned, with an empty list.
    auto q = db.select(QStringLiteral("SELECT Quantidade, Descricao, Valor_Unit, Valor, R_PIS, R_COFINS, R_INSS, R_ISS, "
                                      "R_IRRF, R_CSLL FROM Rirod_NotaFDet WHERE Numero = :n ORDER BY codigo"),
                       p);
    while (q.next()) {
        ItemFormularioNotaF i;
        i.quantidade = q.value(QStringLiteral("Quantidade")).toDouble();
        i.descricao = q.text(QStringLiteral("Descricao"));
        i.valorUnitario = q.money(QStringLiteral("Valor_Unit"));
        i.valor = q.money(QStringLiteral("Valor"));
        i.rPis = q.money(QStringLiteral("R_PIS"));
        i.rCofins = q.money(QStringLiteral("R_COFINS"));
        i.rInss = q.money(QStringLiteral("R_INSS"));
        i.rIss = q.money(QStringLiteral("R_ISS"));
        i.rIrrf = q.money(QStringLiteral("R_IRRF"));
        i.rCsll = q.money(QStringLiteral("R_CSLL"));
        n.itens << i;
    }
    return n;
}

QString ModeloFormularioUnidade(db::Database& db, const QString& unidade)
{
    const QString u = unidade.trimmed();
    // Blank codes and those ending in "." never reach the database: "01.02." returns empty at
    // once, "01.02" is looked up.
    if (u.isEmpty() || u.endsWith(QLatin1Char('.'))) return {};
    // Trimming makes a path of blanks count as no template.
    return db.scalar(QStringLiteral("SELECT Pathnotaf FROM Rirod_Unidade WHERE Codigo = :u"), {{QStringLiteral("u"), u}})
        .toString()
        .trimmed();
}

} // namespace lavrix::invoices
