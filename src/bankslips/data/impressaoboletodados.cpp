/*
 * Fetches slips and beneficiary units as plain records, with no calculation and no writing. A slip
 * carries only the codes of its account and unit; the caller collects the unit codes, passes them
 * to LeUnidadesCedente and looks each slip's unit up in the returned hash. Codes are trimmed on
 * both sides of that lookup, in the slip and in the hash key.
 */
#include "bankslips/data/impressaoboletodados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace {
using text::s;
// Removes blanks at both ends, so a value padded by a fixed-width column prints and compares like
// an unpadded one.
QString textoImpresso(const db::Query& q, const char* nome) { return q.text(s(nome)).trimmed(); }
} // namespace

// The result follows the due date and not the order of ids, and an id without a slip is simply
// absent, so the two lists must not be matched by position. An id given twice still yields one
// slip, because IN tests rows and not requests.
QList<BoletoImpresso> LeBoletosImpressao(db::Database& db, const QList<int>& ids)
{
    QVariantList valores;
    for (int id : ids) valores << id;
    const db::SqlCondition c = db::SqlCondition::in(s("codigo_boleto"), valores);
    auto q = db.select(s("SELECT codigo_boleto, situacao, codigo_conta_bancaria, unidade, data_vencimento, data_emissao, num_doc, "
                         "especie_doc, aceite, carteira, nosso_numero, valor_liquido, CodigoMora, valor_juros, valor_desconto, "
                         "valor_abatimento, nome_sacado, cpfcnpj_sacado, endereco_sacado, numero_sacado, complemento_sacado, "
                         "bairro_sacado, cidade_sacado, uf_sacado, cep_sacado, instrucao, local_pagto, codigo_prconta "
                         "FROM Rirod_Boleto WHERE ")
                           + c.text() + s(" ORDER BY data_vencimento, codigo_boleto"),
                       c.params());
    QList<BoletoImpresso> r;
    while (q.next()) {
        BoletoImpresso b;
        b.codigo = q.toInt(s("codigo_boleto"));
        b.situacao = q.toInt(s("situacao"));
        b.conta = textoImpresso(q, "codigo_conta_bancaria");
        b.unidade = textoImpresso(q, "unidade");
        b.vencimento = q.dateTime(s("data_vencimento"));
        b.emissao = q.dateTime(s("data_emissao"));
        b.numDoc = textoImpresso(q, "num_doc");
        b.especieDoc = textoImpresso(q, "especie_doc");
        b.aceite = textoImpresso(q, "aceite");
        b.carteira = textoImpresso(q, "carteira");
        b.nossoNumero = textoImpresso(q, "nosso_numero");
        b.valorLiquido = q.money(s("valor_liquido"));
        b.codigoMora = textoImpresso(q, "CodigoMora");
        b.valorJuros = q.money(s("valor_juros"));
        b.valorDesconto = q.money(s("valor_desconto"));
        b.valorAbatimento = q.money(s("valor_abatimento"));
        b.nomeSacado = textoImpresso(q, "nome_sacado");
        b.cpfCnpjSacado = textoImpresso(q, "cpfcnpj_sacado");
        b.enderecoSacado = textoImpresso(q, "endereco_sacado");
        b.numeroSacado = textoImpresso(q, "numero_sacado");
        b.complementoSacado = textoImpresso(q, "complemento_sacado");
        b.bairroSacado = textoImpresso(q, "bairro_sacado");
        b.cidadeSacado = textoImpresso(q, "cidade_sacado");
        b.ufSacado = textoImpresso(q, "uf_sacado");
        b.cepSacado = textoImpresso(q, "cep_sacado");
        // The instruction text is the one text kept untrimmed, so its leading blanks and line ends
        // stay as stored.
        b.instrucao = q.text(s("instrucao"));
        b.localPagto = textoImpresso(q, "local_pagto");
        b.codigoPrConta = textoImpresso(q, "codigo_prconta");
        r.append(b);
    }
    return r;
}

QString LeContaDoBoleto(db::Database& db, int boleto)
{
    auto q = db.select(s("SELECT codigo_conta_bancaria FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{s("b"), boleto}});
    // A slip that does not exist and a slip with no account both give the empty string.
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

// A code without a unit has no entry, so the caller should test for the key; QHash::value would
// hand back a default unit with blank fields.
QHash<QString, UnidadeCedente> LeUnidadesCedente(db::Database& db, const QStringList& codigos)
{
    QHash<QString, UnidadeCedente> r;
    // With no codes the answer is known, and the query is spared.
    if (codigos.isEmpty()) return r;
    QVariantList valores;
    for (const QString& c : codigos) valores << c;
    const db::SqlCondition c = db::SqlCondition::in(s("Codigo"), valores);
    auto q = db.select(s("SELECT Codigo, Razao, CNPJ, Endereco, num_endereco, complemento_endereco, Bairro, Cidade, UF, Cep "
                         "FROM Rirod_Unidade WHERE ")
                           + c.text(),
                       c.params());
    while (q.next()) {
        UnidadeCedente u;
        u.razao = textoImpresso(q, "Razao");
        u.cnpj = textoImpresso(q, "CNPJ");
        u.endereco = textoImpresso(q, "Endereco");
        u.numero = textoImpresso(q, "num_endereco");
        u.complemento = textoImpresso(q, "complemento_endereco");
        u.bairro = textoImpresso(q, "Bairro");
        u.cidade = textoImpresso(q, "Cidade");
        u.uf = textoImpresso(q, "UF");
        u.cep = textoImpresso(q, "Cep");
        // The key is the trimmed stored code, the same form as BoletoImpresso::unidade: a code
        // stored as "01 " is found under "01".
        r.insert(textoImpresso(q, "Codigo"), u);
    }
    return r;
}

} // namespace lavrix::bankslips
