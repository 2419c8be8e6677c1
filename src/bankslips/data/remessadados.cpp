/*
 * Numbers and logs slip remittances, records which slips each one carried, and reads slips,
 * accounts and past remittances back for listing and sending. GeraNumeroRemessa comes first: the
 * log id it returns is the key that GravaArquivoRemessa and the two list writers store their data
 * under. The list rows then tell VencimentosUltimaRemessa which due date the bank was last sent
 * for a slip. No function here opens or commits a transaction, so number, log row and slip rows
 * stand or fall together only within the caller's. Readers taking a list of ids work in parts and
 * merge the results in memory.
 */
#include "bankslips/data/remessadados.h"

#include "bankslips/data/impressaoboletodados.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::bankslips {

namespace remessadados {
using text::s;

// Large selections are read in parts, within what either engine binds.
constexpr int ParteIds = 1000;

// Takes the half-open range from de up to but not including ate; the callers cap ate at the list's
// size, so the index stays in range.
QVariantList variantes(const QList<int>& ids, qsizetype de, qsizetype ate)
{
    QVariantList r;
    for (qsizetype i = de; i < ate; ++i) r << ids[i];
    return r;
}

// An empty text bound as empty, never as NULL (the log's texts are NOT NULL).
QString texto(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// Used for codes, keys and document numbers, where surrounding blanks would upset comparisons and
// fixed-width fields; names and address texts are read without it.
QString campo(const db::Query& q, const char* nome) { return q.text(s(nome)).trimmed(); }

// Drops the time of day, so due dates compare by the day alone. A missing or unreadable date
// becomes the null QDate, which the sort and the comparisons below treat as "no date".
QDate dia(const db::Query& q, const char* nome)
{
    const QDateTime d = q.dateTime(s(nome));
    return d.isValid() ? d.date() : QDate();
}
} // namespace remessadados

using text::s;

// Example: "C:\env\cb.rem" has its last separator at index 6, giving the name "cb.rem" and the
// folder "C:\env". Taking the larger of the two positions also handles paths that mix both
// separators.
CaminhoRemessa SeparaCaminhoRemessa(const QString& caminho)
{
    const qsizetype barra = std::max(caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char('/')));
    // Both searches give -1 when there is no separator: the whole text is the name and the folder
    // is a null string, which is why the writers pass it through texto before binding.
    if (barra < 0) return {caminho, QString()};
    return {caminho.mid(barra + 1), caminho.left(barra)};
}

// The number is taken before the log row is written, so a failure in between gives it back only if
// the caller rolls back. The insert leaves num_remessa_banco out; GravaArquivoRemessa fills it in
// later.
std::optional<RemessaNumerada> GeraNumeroRemessa(db::Database& db, const QString& conta, const QString& caminho, int quantidade,
                                                 Currency total, const QString& usuario)
{
    // One statement takes the number and stores the next: the row lock (or
    // the database's write lock) keeps two remittances from sharing it.
    auto q = db.select(s("UPDATE Rirod_Banco SET seq_remessa_boleto = seq_remessa_boleto + 1 "
                         "WHERE Codigo = :c AND seq_remessa_boleto > 0 RETURNING seq_remessa_boleto - 1"),
                       {{s("c"), conta.trimmed()}});
    // A NULL number fails the "> 0" test just as 0 does, so no row comes back and the function
    // leaves before logging anything.
    if (!q.next()) return std::nullopt;
    RemessaNumerada r;
    // RETURNING sees the row after the update, hence the "- 1" in the statement: with 41 stored,
    // the row now holds 42 and this remittance gets 41.
    r.numero = q.value(0).toInt();
    const CaminhoRemessa partes = SeparaCaminhoRemessa(caminho);
    auto ins = db.select(s("INSERT INTO Rirod_Boleto_Remessa (usuario, data, qtd_arquivos, valor_total, nome_arquivo, "
                           "diretorio_arquivo, codigo_conta_bancaria) VALUES (:u, ")
                             + db.dialect().now() + s(", :q, :v, :n, :d, :c) RETURNING codigo"),
                         {{s("u"), usuario},
                          {s("q"), quantidade},
                          {s("v"), total.toVariant()},
                          {s("n"), remessadados::texto(partes.nome)},
                          {s("d"), remessadados::texto(partes.diretorio)},
                          {s("c"), conta.trimmed()}});
    ins.next();
    r.codigo = ins.value(0).toInt();
    return r;
}

// Replaces the name and folder logged by GeraNumeroRemessa with those given here and stores the
// file's number; count, total and user stay as logged. An unknown id matches no row and is not
// reported.
void GravaArquivoRemessa(db::Database& db, int remessa, const QString& nome, const QString& diretorio, int numero)
{
    db.exec(s("UPDATE Rirod_Boleto_Remessa SET nome_arquivo = :n, diretorio_arquivo = :d, num_remessa_banco = :r "
              "WHERE codigo = :c"),
            {{s("n"), remessadados::texto(nome)}, {s("d"), remessadados::texto(diretorio)}, {s("r"), numero}, {s("c"), remessa}});
}

// A slip without a due date is stored with NULL, which dia reads back as a null date; a valid one
// is stored as the start of its day, since the column holds a timestamp.
bool GravaBoletoRemessaLista(db::Database& db, int remessa, int boleto, const QDate& vencimento, Currency valor)
{
    return db.exec(s("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, valor_boleto) "
                     "VALUES (:r, :b, :v, :valor)"),
                   {{s("r"), remessa},
                    {s("b"), boleto},
                    {s("v"), vencimento.isValid() ? QVariant(vencimento.startOfDay()) : QVariant()},
                    {s("valor"), valor.toVariant()}})
           == 1;
}

// Stores the same values as GravaBoletoRemessaLista, but reports no row count. The values in add
// must follow the order of the columns declared here, as nothing else ties them together.
void GravaBoletosRemessaLista(db::Database& db, int remessa, const QList<BoletoEnviado>& boletos)
{
    db::BulkInsert ins(db, s("Rirod_Boleto_Remessa_Lista"),
                       {{s("codigo_remessa"), s("INTEGER")},
                        {s("codigo_boleto"), s("INTEGER")},
                        {s("vencimento"), s("TIMESTAMP")},
                        {s("valor_boleto"), s("NUMERIC")}});
    for (const BoletoEnviado& b : boletos)
        ins.add({remessa, b.boleto, b.vencimento.isValid() ? QVariant(b.vencimento.startOfDay()) : QVariant(),
                 b.valor.toVariant()});
    // Has to stay after the last add, as it ends the batch.
    ins.finish();
}

// Compares the dates as text, where a null date gives an empty string: two missing dates count as
// unchanged, while a date added or removed since the last remittance counts as changed.
bool VencimentoAlteradoRemessa(db::Database& db, int boleto, const QDate& vencimento)
{
    const QHash<int, QDate> ultimos = VencimentosUltimaRemessa(db, {boleto});
    const auto it = ultimos.constFind(boleto);
    // Absence from the hash means never sent, which differs from being sent without a due date:
    // that slip is present with a null date.
    if (it == ultimos.cend()) return false;
    const QString formato = s("dd/MM/yyyy");
    return it->toString(formato) != vencimento.toString(formato);
}

// NOT EXISTS keeps a row only if no later one exists for the same slip. With rows (remittance 7,
// row 50), (9, 61) and (9, 64), only row 64 survives. An empty list runs no statement, and an id
// given twice just sets the same entry again.
QHash<int, QDate> VencimentosUltimaRemessa(db::Database& db, const QList<int>& boletos)
{
    QHash<int, QDate> r;
    for (qsizetype de = 0; de < boletos.size(); de += remessadados::ParteIds) {
        // With 2500 ids the parts are 0 to 1000, 1000 to 2000 and 2000 to 2500; the minimum keeps
        // the last one inside the list.
        const qsizetype ate = std::min<qsizetype>(boletos.size(), de + remessadados::ParteIds);
        const db::SqlCondition ids = db::SqlCondition::in(s("l.codigo_boleto"), remessadados::variantes(boletos, de, ate));
        // The row of each slip in its latest remittance (the highest
        // remittance id, and its last row there).
        auto q = db.select(s("SELECT l.codigo_boleto, l.vencimento FROM Rirod_Boleto_Remessa_Lista l WHERE ") + ids.text()
                               + s(" AND NOT EXISTS (SELECT 1 FROM Rirod_Boleto_Remessa_Lista m WHERE m.codigo_boleto = "
                                   "l.codigo_boleto AND (m.codigo_remessa > l.codigo_remessa OR (m.codigo_remessa = "
                                   "l.codigo_remessa AND m.codigo > l.codigo)))"),
                           ids.params());
        while (q.next()) r.insert(q.toInt(s("codigo_boleto")), remessadados::dia(q, "vencimento"));
    }
    return r;
}

// Ids whose situacao is neither 0 nor 2 drop out silently, so the result can be shorter than the
// request. The LEFT JOIN keeps a slip whose account has no row. Ids should be distinct: one
// repeated in two different parts would be listed twice.
QList<BoletoRemessa> LeBoletosRemessa(db::Database& db, const QList<int>& boletos)
{
    QList<BoletoRemessa> r;
    for (qsizetype de = 0; de < boletos.size(); de += remessadados::ParteIds) {
        const qsizetype ate = std::min<qsizetype>(boletos.size(), de + remessadados::ParteIds);
        const db::SqlCondition ids = db::SqlCondition::in(s("b.codigo_boleto"), remessadados::variantes(boletos, de, ate));
        auto q = db.select(
            s("SELECT b.codigo_boleto, b.situacao, b.codigo_conta_bancaria, c.b_agencia, c.b_conta, b.nome_sacado, "
              "b.cpfcnpj_sacado, b.nosso_numero, b.data_vencimento, b.data_emissao, b.data_protesto, b.valor_liquido, "
              "b.local_pagto, b.especie_doc, b.aceite, b.carteira, b.CodigoMora, b.perc_juros_dia, b.perc_multa, "
              "b.codigo_prconta, b.endereco_sacado, b.numero_sacado, b.complemento_sacado, b.bairro_sacado, b.cidade_sacado, "
              "b.uf_sacado, b.cep_sacado, b.cod_instrucao1, b.cod_instrucao2, b.instrucao FROM Rirod_Boleto b "
              "LEFT JOIN Rirod_Banco c ON c.Codigo = b.codigo_conta_bancaria WHERE b.situacao IN (0, 2) AND ")
                + ids.text(),
            ids.params());
        while (q.next()) {
            BoletoRemessa b;
            b.codigo = q.toInt(s("codigo_boleto"));
            b.situacao = q.toInt(s("situacao"));
            b.conta = remessadados::campo(q, "codigo_conta_bancaria");
            b.agencia = remessadados::campo(q, "b_agencia");
            b.contaCorrente = remessadados::campo(q, "b_conta");
            b.nomeSacado = q.text(s("nome_sacado"));
            b.cpfCnpjSacado = remessadados::campo(q, "cpfcnpj_sacado");
            b.nossoNumero = remessadados::campo(q, "nosso_numero");
            b.vencimento = remessadados::dia(q, "data_vencimento");
            b.emissao = remessadados::dia(q, "data_emissao");
            b.protesto = remessadados::dia(q, "data_protesto");
            b.valorLiquido = q.money(s("valor_liquido"));
            b.localPagto = q.text(s("local_pagto"));
            b.especieDoc = remessadados::campo(q, "especie_doc");
            b.aceite = remessadados::campo(q, "aceite");
            b.carteira = remessadados::campo(q, "carteira");
            b.codigoMora = remessadados::campo(q, "CodigoMora");
            b.percJurosDia = q.toDouble(s("perc_juros_dia"));
            b.percMulta = q.toDouble(s("perc_multa"));
            b.codigoPrConta = remessadados::campo(q, "codigo_prconta");
            b.endereco = q.text(s("endereco_sacado"));
            b.numero = remessadados::campo(q, "numero_sacado");
            b.complemento = q.text(s("complemento_sacado"));
            b.bairro = q.text(s("bairro_sacado"));
            b.cidade = q.text(s("cidade_sacado"));
            b.uf = remessadados::campo(q, "uf_sacado");
            b.cep = remessadados::campo(q, "cep_sacado");
            b.codInstrucao1 = remessadados::campo(q, "cod_instrucao1");
            b.codInstrucao2 = remessadados::campo(q, "cod_instrucao2");
            b.instrucao = q.text(s("instrucao"));
            r << b;
        }
    }
    // By due date (none first), then by id from the highest.
    std::sort(r.begin(), r.end(), [](const BoletoRemessa& a, const BoletoRemessa& b) {
        // Two null dates are equal and fall through to the id, so at most one is invalid inside
        // this branch. That keeps the ordering consistent, as std::sort requires. Sorting happens
        // here because the parts arrive from separate statements. Example: no date first, then 10
        // May id 9, 10 May id 7, 12 May.
        if (a.vencimento != b.vencimento) {
            if (!a.vencimento.isValid()) return true;
            if (!b.vencimento.isValid()) return false;
            return a.vencimento < b.vencimento;
        }
        return a.codigo > b.codigo;
    });
    return r;
}

// Trims the account code as GeraNumeroRemessa does, so both find the same row for the same input.
// Gives nothing when the account has no row.
std::optional<ContaRemessa> LeContaRemessa(db::Database& db, const QString& conta)
{
    auto q = db.select(s("SELECT Codigo, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, b_codigocedente, "
                         "cod_transmissao, b_convenio, cod_modalidade, cobranca_registrada, Unidade, protestar_dias_tipo, "
                         "dias_baixa, cod_instrucao1, cod_instrucao2 FROM Rirod_Banco WHERE Codigo = :c"),
                       {{s("c"), conta.trimmed()}});
    if (!q.next()) return std::nullopt;
    ContaRemessa c;
    c.codigo = remessadados::campo(q, "Codigo");
    c.numeroBanco = remessadados::campo(q, "b_numerobanco");
    c.agencia = remessadados::campo(q, "b_agencia");
    c.agenciaDv = remessadados::campo(q, "b_agencia_dv");
    c.conta = remessadados::campo(q, "b_conta");
    c.contaDv = remessadados::campo(q, "b_conta_dv");
    c.codigoCedente = remessadados::campo(q, "b_codigocedente");
    c.codTransmissao = remessadados::campo(q, "cod_transmissao");
    c.convenio = remessadados::campo(q, "b_convenio");
    c.modalidade = remessadados::campo(q, "cod_modalidade");
    c.cobrancaRegistrada = q.toInt(s("cobranca_registrada")) != 0;
    c.unidade = remessadados::campo(q, "Unidade");
    c.protestarDiasTipo = q.toInt(s("protestar_dias_tipo"));
    c.diasBaixa = q.toInt(s("dias_baixa"));
    c.codInstrucao1 = remessadados::campo(q, "cod_instrucao1");
    c.codInstrucao2 = remessadados::campo(q, "cod_instrucao2");
    return c;
}

// Reuses the reader for several units with a single code. The hash is searched with the same
// trimmed text that was asked for, and the match is exact, case included.
std::optional<UnidadeRemessa> LeUnidadeRemessa(db::Database& db, const QString& unidade)
{
    const QString codigo = unidade.trimmed();
    const QHash<QString, UnidadeCedente> unidades = LeUnidadesCedente(db, {codigo});
    const auto u = unidades.constFind(codigo);
    if (u == unidades.cend()) return std::nullopt;
    return *u;
}

// The LEFT JOIN still finds the remittance when its account row is gone. Branch and account number
// come from the account as it stands now, not from the time of sending.
std::optional<RemessaRegistrada> LeRemessa(db::Database& db, int remessa)
{
    auto q = db.select(s("SELECT r.codigo, r.usuario, r.data, r.nome_arquivo, r.diretorio_arquivo, r.codigo_conta_bancaria, "
                         "r.qtd_arquivos, r.valor_total, r.num_remessa_banco, c.b_agencia, c.b_conta FROM Rirod_Boleto_Remessa r "
                         "LEFT JOIN Rirod_Banco c ON c.Codigo = r.codigo_conta_bancaria WHERE r.codigo = :r"),
                       {{s("r"), remessa}});
    if (!q.next()) return std::nullopt;
    RemessaRegistrada r;
    r.codigo = q.toInt(s("codigo"));
    r.usuario = remessadados::campo(q, "usuario");
    r.data = q.dateTime(s("data"));
    r.nomeArquivo = remessadados::campo(q, "nome_arquivo");
    r.diretorio = remessadados::campo(q, "diretorio_arquivo");
    r.conta = remessadados::campo(q, "codigo_conta_bancaria");
    r.agencia = remessadados::campo(q, "b_agencia");
    r.contaCorrente = remessadados::campo(q, "b_conta");
    r.quantidade = q.toInt(s("qtd_arquivos"));
    r.valorTotal = q.money(s("valor_total"));
    // Stays unset while the column is NULL, so a remittance with no file number recorded is not
    // mistaken for number 0.
    if (!q.isNull(s("num_remessa_banco"))) r.numeroRemessa = q.toInt(s("num_remessa_banco"));
    return r;
}

// The inner join leaves out list rows whose slip no longer exists, so the result may hold fewer
// slips than the logged count. The due date and value sent remain in the list table and are not
// read here. Where slips without a due date fall is left to the database, unlike in
// LeBoletosRemessa.
QList<BoletoDaRemessa> LeBoletosDaRemessa(db::Database& db, int remessa)
{
    auto q = db.select(s("SELECT b.codigo_boleto, b.nome_sacado, b.nosso_numero, b.data_vencimento, b.valor_liquido "
                         "FROM Rirod_Boleto_Remessa_Lista l JOIN Rirod_Boleto b ON b.codigo_boleto = l.codigo_boleto "
                         "WHERE l.codigo_remessa = :r ORDER BY b.data_vencimento, b.codigo_boleto"),
                       {{s("r"), remessa}});
    QList<BoletoDaRemessa> r;
    while (q.next()) {
        BoletoDaRemessa b;
        b.codigo = q.toInt(s("codigo_boleto"));
        b.nomeSacado = q.text(s("nome_sacado"));
        b.nossoNumero = remessadados::campo(q, "nosso_numero");
        b.vencimento = remessadados::dia(q, "data_vencimento");
        b.valorLiquido = q.money(s("valor_liquido"));
        r << b;
    }
    return r;
}

} // namespace lavrix::bankslips
