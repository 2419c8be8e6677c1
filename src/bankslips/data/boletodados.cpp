/*
 * Holds the statements behind issuing, changing and cancelling a slip. Issuing reads the account's
 * settings, takes a number, inserts the slip and then ties it to receivables or an invoice. Those
 * ties live in two places, the association table and the codigo_boleto column of the receivable,
 * and separate routines write each, so the caller has to keep them in step. No transaction is
 * opened here: steps that must succeed together need one from the caller.
 */
#include "bankslips/data/boletodados.h"

#include "platform/text/texthelpers.h"
#include "platform/db/query.h"

namespace lavrix::bankslips {

namespace {
using text::s;

// Codes and account data are trimmed on reading, so padding in the stored columns doesn't reach
// comparisons.
QString campoConta(const db::Query& q, const char* nome) { return q.text(s(nome)).trimmed(); }

// Reads the first column of the first row. A missing row and a NULL value both come back as an
// empty string, so callers can't tell them apart.
QString textoOuVazio(db::Database& db, const char* sql, const db::Params& p)
{
    auto q = db.select(s(sql), p);
    return q.next() ? q.value(0).toString().trimmed() : QString();
}
} // namespace

namespace dadoscontaboleto {
// The one reading of an account's slip settings, for a single account and
// for the slip screen's list.
QList<ContaBoleto> leContas(db::Database& db, const QString& onde, const db::Params& p)
{
    // The condition is pasted into the SQL as it is: it must start with a space, use the aliases b
    // or u, and carry its values as parameters in p. The LEFT JOIN keeps accounts that have no
    // unit, whose cnpjUnidade and razaoUnidade are then empty.
    auto q = db.select(s("SELECT b.Codigo, b.Descricao, b.b_numerobanco, b.b_agencia, b.b_agencia_dv, b.b_conta, b.b_conta_dv, "
                         "b.b_carteira, b.b_moeda, b.b_aceite, b.b_convenio, b.b_codigocedente, b.b_especietitulo, "
                         "b.b_mensagem, b.b_layout, b.layoutRemessa, b.layoutImpressao, b.dir_remessa, b.dir_retorno, "
                         "b.cod_instrucao1, b.cod_instrucao2, b.local_pagto, b.CodigoMora, b.percentual_multa, b.Juros_Dias, "
                         "b.Unidade, b.cnpj_empresa, b.ger_boleto, u.CNPJ AS cnpj_unidade, u.Razao AS razao_unidade "
                         "FROM Rirod_Banco b LEFT JOIN Rirod_Unidade u ON u.Codigo = b.Unidade") +
                           onde + s(" ORDER BY b.Descricao, b.Codigo"),
                       p);
    QList<ContaBoleto> r;
    while (q.next()) {
        ContaBoleto c;
        c.codigo = campoConta(q, "Codigo");
        c.descricao = campoConta(q, "Descricao");
        c.numeroBanco = campoConta(q, "b_numerobanco");
        c.agencia = campoConta(q, "b_agencia");
        c.agenciaDv = campoConta(q, "b_agencia_dv");
        c.conta = campoConta(q, "b_conta");
        c.contaDv = campoConta(q, "b_conta_dv");
        c.carteira = campoConta(q, "b_carteira");
        c.moeda = campoConta(q, "b_moeda");
        c.aceite = campoConta(q, "b_aceite");
        c.convenio = campoConta(q, "b_convenio");
        c.codigoCedente = campoConta(q, "b_codigocedente");
        c.especieTitulo = campoConta(q, "b_especietitulo");
        // The message is free text and keeps its spacing, unlike the trimmed fields around it.
        c.mensagem = q.text(s("b_mensagem"));
        // Left unset on NULL, so that no layout isn't confused with layout 0.
        if (!q.value(s("b_layout")).isNull()) c.layout = q.toInt(s("b_layout"));
        c.layoutRemessa = campoConta(q, "layoutRemessa");
        c.layoutImpressao = campoConta(q, "layoutImpressao");
        c.dirRemessa = campoConta(q, "dir_remessa");
        c.dirRetorno = campoConta(q, "dir_retorno");
        c.codInstrucao1 = campoConta(q, "cod_instrucao1");
        c.codInstrucao2 = campoConta(q, "cod_instrucao2");
        c.localPagamento = campoConta(q, "local_pagto");
        c.codigoMora = campoConta(q, "CodigoMora");
        c.percentualMulta = q.money(s("percentual_multa"));
        c.jurosDias = q.money(s("Juros_Dias"));
        c.unidade = campoConta(q, "Unidade");
        c.cnpjEmpresa = campoConta(q, "cnpj_empresa");
        c.cnpjUnidade = campoConta(q, "cnpj_unidade");
        c.razaoUnidade = campoConta(q, "razao_unidade");
        c.geraBoleto = q.toInt(s("ger_boleto")) == 1;
        r.append(c);
    }
    return r;
}
} // namespace dadoscontaboleto

std::optional<ContaBoleto> LeContaBoleto(db::Database& db, const QString& codigo)
{
    // An account with a NULL or empty bank number is treated like one that doesn't exist.
    const QList<ContaBoleto> r = dadoscontaboleto::leContas(
        db, s(" WHERE b.Codigo = :c AND COALESCE(b.b_numerobanco, '') <> ''"), {{s("c"), codigo.trimmed()}});
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

// Without the filter the list holds every account, including those with no bank number, which
// LeContaBoleto would refuse.
QList<ContaBoleto> LeContasBoleto(db::Database& db, bool somenteGerenciadas)
{
    return dadoscontaboleto::leContas(db, somenteGerenciadas ? s(" WHERE b.ger_boleto = 1") : QString(), {});
}

// The column holds the next number to hand out. From NULL it becomes 1 + 1 = 2 and 2 - 1 = 1 is
// returned; the next call stores 3 and returns 2. RETURNING sees the updated value, hence the
// subtraction. An unknown account updates no row and gives nullopt. If the caller's transaction
// rolls back, the counter goes back too and the number can be given again.
std::optional<qint64> TomaNossoNumero(db::Database& db, const QString& conta)
{
    // One statement: the row lock (or the database's write lock) makes two
    // issuers take different numbers.
    auto q = db.select(s("UPDATE Rirod_Banco SET NossoNumeroGer = COALESCE(NossoNumeroGer, 1) + 1 WHERE Codigo = :c "
                         "RETURNING NossoNumeroGer - 1"),
                       {{s("c"), conta.trimmed()}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toLongLong();
}

// At most three characters are returned. The second trim removes a space left at the cut: "DM X"
// is cut to "DM " and returned as "DM".
QString LeEspecieDocConta(db::Database& db, const QString& conta)
{
    return textoOuVazio(db, "SELECT b_especietitulo FROM Rirod_Banco WHERE Codigo = :c", {{s("c"), conta.trimmed()}})
        .left(3)
        .trimmed();
}

// The two codes come back as stored, untrimmed, whereas leContas trims the same columns. An
// unknown account gives a pair of empty strings.
std::pair<QString, QString> LeInstrucoesConta(db::Database& db, const QString& conta)
{
    auto q = db.select(s("SELECT cod_instrucao1, cod_instrucao2 FROM Rirod_Banco WHERE Codigo = :c"), {{s("c"), conta.trimmed()}});
    if (!q.next()) return {};
    return {q.text(s("cod_instrucao1")), q.text(s("cod_instrucao2"))};
}

// A new slip always starts in situation 0 with no fine and no manual interest; those are literals
// in the statement and not fields of NovoBoleto. The percentages, CodigoMora and protest date
// aren't inserted here either: GravaRegrasContaNoBoleto fills them in later, by the key this
// returns.
int InsereBoleto(db::Database& db, const NovoBoleto& b)
{
    const db::Params p = {
        {s("conta"), b.contaBancaria},
        {s("nnDig"), b.nossoNumeroDig},
        {s("nn"), b.nossoNumero},
        {s("especie"), b.especieDoc},
        {s("carteira"), b.carteira},
        {s("numDoc"), b.numDoc},
        {s("local"), b.localPagto},
        {s("aceite"), b.aceite ? s("SIM") : s("NAO")},
        {s("valor"), b.valorBoleto.toVariant()},
        {s("juros"), b.valorJuros.toVariant()},
        {s("abatimento"), b.valorAbatimento.toVariant()},
        {s("desconto"), b.valorDesconto.toVariant()},
        {s("liquido"), b.valorLiquido.toVariant()},
        {s("emissao"), b.dataEmissao},
        {s("vencimento"), b.dataVencimento},
        {s("barras"), b.numeroCodigoBarras},
        {s("nome"), b.nomeSacado},
        {s("cpfcnpj"), b.cpfCnpjSacado},
        {s("email"), b.emailSacado},
        {s("endereco"), b.enderecoSacado},
        {s("numero"), b.numeroSacado},
        {s("complemento"), b.complementoSacado},
        {s("bairro"), b.bairroSacado},
        {s("cidade"), b.cidadeSacado},
        {s("cep"), b.cepSacado},
        {s("uf"), b.ufSacado},
        {s("layout"), int(b.layout)},
        {s("usuario"), b.usuario},
        {s("tipo"), b.tipoBoleto},
        {s("instrucao"), b.instrucao},
        {s("cliente"), b.codigoCliente},
        {s("prconta"), b.codigoPrConta},
        {s("unidade"), b.unidade},
        {s("instr1"), b.codInstrucao1},
        {s("instr2"), b.codInstrucao2},
    };
    // Run as a select because RETURNING gives back a row with the generated key. A column added
    // here needs its place in the column list, in VALUES and in the parameters above.
    auto q = db.select(
        s("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, nosso_numero_dig, nosso_numero, especie_doc, especie_moeda, aceite, "
          "carteira, num_doc, local_pagto, valor_boleto, valor_juros, valor_multa, valor_abatimento, valor_desconto, "
          "valor_liquido, data_emissao, data_vencimento, numero_codigo_barras, nome_sacado, cpfcnpj_sacado, email_sacado, "
          "endereco_sacado, numero_sacado, complemento_sacado, bairro_sacado, cidade_sacado, cep_sacado, uf_sacado, "
          "layout_impressao, usuario, situacao, tipo_boleto, instrucao, codigo_cliente, codigo_prconta, unidade, "
          "cod_instrucao1, cod_instrucao2, juros_manual) VALUES (:conta, :nnDig, :nn, :especie, 'R$', :aceite, :carteira, "
          ":numDoc, :local, :valor, :juros, 0, :abatimento, :desconto, :liquido, :emissao, :vencimento, :barras, :nome, "
          ":cpfcnpj, :email, :endereco, :numero, :complemento, :bairro, :cidade, :cep, :uf, :layout, :usuario, 0, :tipo, "
          ":instrucao, :cliente, :prconta, :unidade, :instr1, :instr2, 0) RETURNING codigo_boleto"),
        p);
    q.next();
    return q.value(0).toInt();
}

// Returns the number of rows changed, so 0 tells the caller that the slip doesn't exist.
int AtualizaNossoNumero(db::Database& db, int boleto, const QString& nossoNumero)
{
    return db.exec(s("UPDATE Rirod_Boleto SET nosso_numero = :nn WHERE codigo_boleto = :b"),
                   {{s("nn"), nossoNumero}, {s("b"), boleto}});
}

// The inner join needs both rows: nullopt means that the slip is missing or that its account is.
std::optional<RegrasContaBoleto> LeRegrasContaDoBoleto(db::Database& db, int boleto)
{
    auto q = db.select(s("SELECT c.juros_dias, c.percentual_multa, c.CodigoMora, c.protestar, c.dias_protestar, "
                         "c.protestar_dias_tipo, b.data_vencimento FROM Rirod_Boleto b "
                         "JOIN Rirod_Banco c ON c.Codigo = b.codigo_conta_bancaria WHERE b.codigo_boleto = :b"),
                       {{s("b"), boleto}});
    if (!q.next()) return std::nullopt;
    RegrasContaBoleto r;
    r.jurosDia = q.toDouble(s("juros_dias"));
    r.percMulta = q.toDouble(s("percentual_multa"));
    r.codigoMora = q.text(s("CodigoMora"));
    r.protestar = q.toInt(s("protestar")) != 0;
    // The protest settings are copied only when present, so "not configured" stays different from
    // zero days.
    if (!q.isNull(s("dias_protestar"))) r.diasProtestar = q.toInt(s("dias_protestar"));
    if (!q.isNull(s("protestar_dias_tipo"))) r.tipoDias = q.toInt(s("protestar_dias_tipo"));
    r.vencimento = q.dateTime(s("data_vencimento"));
    return r;
}

// Writes onto the slip the rules that LeRegrasContaDoBoleto read, so later changes to the account
// don't alter this slip's percentages. An invalid protest date goes in as NULL, and COALESCE then
// keeps the date already stored; this routine can set or replace that date but never clear it.
void GravaRegrasContaNoBoleto(db::Database& db, int boleto, const RegrasContaBoleto& r, const QDateTime& protesto)
{
    db.exec(s("UPDATE Rirod_Boleto SET perc_juros_dia = :j, perc_multa = :m, CodigoMora = :mora, "
              "data_protesto = COALESCE(:protesto, data_protesto) WHERE codigo_boleto = :b"),
            {{s("j"), r.jurosDia},
             {s("m"), r.percMulta},
             {s("mora"), r.codigoMora.isNull() ? QVariant() : QVariant(r.codigoMora)},
             {s("protesto"), protesto.isValid() ? QVariant(protesto) : QVariant(QMetaType(QMetaType::QDateTime))},
             {s("b"), boleto}});
}

// Pairs are day first, then month, so 25 December is {25, 12}. There is no year: each entry
// applies to every year.
QList<std::pair<int, int>> LeFeriados(db::Database& db)
{
    QList<std::pair<int, int>> r;
    auto q = db.select(s("SELECT Dia, Mes FROM Rirod_Feriados"));
    while (q.next()) r.append({q.toInt(s("Dia")), q.toInt(s("Mes"))});
    return r;
}

// An unknown slip gives an invalid date, so check isValid() before calculating with the result.
QDateTime LeVencimentoBoleto(db::Database& db, int boleto)
{
    auto q = db.select(s("SELECT data_vencimento FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{s("b"), boleto}});
    return q.next() ? q.dateTime(s("data_vencimento")) : QDateTime();
}

// Changes the slip alone. The receivables follow only through ProgramaCPRsDoBoleto and
// VenceCPRsDoBoleto.
void GravaVencimentoBoleto(db::Database& db, int boleto, const QDateTime& vencimento)
{
    db.exec(s("UPDATE Rirod_Boleto SET data_vencimento = :v WHERE codigo_boleto = :b"), {{s("v"), vencimento}, {s("b"), boleto}});
}

// Rows already on the date are skipped, so a second call with the same date returns 0 and adds no
// second history line. The IS NULL test is needed because NULL <> :v isn't true in SQL and would
// leave undated rows out. The line is appended without a separator.
int ProgramaCPRsDoBoleto(db::Database& db, int boleto, const QDateTime& vencimento, const QString& linha)
{
    return db.exec(s("UPDATE Rirod_ContaPR SET Dt_Progr = :v, Historico = COALESCE(Historico, '') || :linha "
                     "WHERE codigo_boleto = :b AND (Dt_Progr IS NULL OR Dt_Progr <> :v)"),
                   {{s("v"), vencimento}, {s("linha"), linha}, {s("b"), boleto}});
}

// Reaches receivables through either tie, their own codigo_boleto or the association table. It is
// one UPDATE, so a receivable tied both ways still gets a single history line and counts once.
// Association rows that hold only an invoice are left out by the codigo_cpr test.
int VenceCPRsDoBoleto(db::Database& db, int boleto, const QDateTime& vencimento, const QString& linha)
{
    return db.exec(s("UPDATE Rirod_ContaPR SET Dt_Vencim = :v, Historico = COALESCE(Historico, '') || :linha "
                     "WHERE (codigo_boleto = :b OR Cpr_ident IN (SELECT a.codigo_cpr FROM Rirod_Boleto_Assoc a "
                     "WHERE a.codigo_boleto = :b AND a.codigo_cpr IS NOT NULL)) AND (Dt_Vencim IS NULL OR Dt_Vencim <> :v)"),
                   {{s("v"), vencimento}, {s("linha"), linha}, {s("b"), boleto}});
}

// Writes only the association row; MarcaCPRComBoleto sets the receivable's own column. Searches
// that go by that column won't find the receivable until both have run.
void InsereVinculoCPR(db::Database& db, int boleto, int cpr)
{
    db.exec(s("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) VALUES (:b, :c)"), {{s("b"), boleto}, {s("c"), cpr}});
}

// Replaces whatever slip the receivable carried. CPRTemBoleto is the check to make beforehand if
// that matters.
void MarcaCPRComBoleto(db::Database& db, int boleto, int cpr)
{
    db.exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident = :c"), {{s("b"), boleto}, {s("c"), cpr}});
}

// BoletoDaNF finds an invoice's slip through this row. The number is trimmed here and there alike,
// so the two match.
void InsereVinculoNF(db::Database& db, int boleto, const QString& numeroNota)
{
    db.exec(s("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, :n)"),
            {{s("b"), boleto}, {s("n"), numeroNota.trimmed()}});
}

void MarcaBoletoDeNF(db::Database& db, int boleto)
{
    db.exec(s("UPDATE Rirod_Boleto SET tipo_boleto = 1 WHERE codigo_boleto = :b"), {{s("b"), boleto}});
}

// Copies the number as it stands at that moment, so it has to run after AtualizaNossoNumero when
// both are used. If the slip doesn't exist the subquery yields NULL and the invoice's number is
// cleared.
void CopiaNossoNumeroParaNF(db::Database& db, int boleto, const QString& numeroNota)
{
    db.exec(s("UPDATE Rirod_NotaF SET nossonumero = (SELECT b.nosso_numero FROM Rirod_Boleto b WHERE b.codigo_boleto = :b) "
              "WHERE Numero = :n"),
            {{s("b"), boleto}, {s("n"), numeroNota.trimmed()}});
}

// Limited to type 'R', so payables that quote the same invoice number aren't tied to the slip.
// Receivables that already carry another slip are moved to this one.
void MarcaCPRsDaNF(db::Database& db, int boleto, const QString& numeroNota)
{
    db.exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Numnf = :n AND Tipo = 'R'"),
            {{s("b"), boleto}, {s("n"), numeroNota.trimmed()}});
}

// The > 0 test treats both NULL and 0 as having no slip.
bool CPRTemBoleto(db::Database& db, int cpr)
{
    return db.select(s("SELECT 1 FROM Rirod_ContaPR WHERE Cpr_ident = :c AND codigo_boleto > 0"), {{s("c"), cpr}}).next();
}

// Here only NULL means no slip: a receivable holding 0 is listed, although CPRTemBoleto answers
// false for it.
QList<CPRComBoleto> CPRsDaNFComBoleto(db::Database& db, const QString& numeroNota)
{
    QList<CPRComBoleto> r;
    auto q = db.select(s("SELECT Numdoc, codigo_boleto FROM Rirod_ContaPR WHERE Numnf = :n AND codigo_boleto IS NOT NULL "
                         "ORDER BY Cpr_ident"),
                       {{s("n"), numeroNota.trimmed()}});
    while (q.next()) r.append({q.text(s("Numdoc")).trimmed(), q.toInt(s("codigo_boleto"))});
    return r;
}

bool ExisteContaGeraBoleto(db::Database& db)
{
    return db.select(s("SELECT 1 FROM Rirod_Banco WHERE ger_boleto = 1")).next();
}

QString LeEmailNFSeCliente(db::Database& db, const QString& cliente)
{
    return textoOuVazio(db, "SELECT email_nfse FROM Rirod_CliFor WHERE Codigo = :c", {{s("c"), cliente.trimmed()}});
}

// Slips in situation 2 don't count, so an invoice whose only slip is in that situation gives
// nullopt. A NULL situation is read as 0 and does count. With several candidates the lowest
// association code wins.
std::optional<int> BoletoDaNF(db::Database& db, const QString& numeroNota)
{
    auto q = db.select(s("SELECT a.codigo_boleto FROM Rirod_Boleto_Assoc a JOIN Rirod_Boleto b ON b.codigo_boleto = a.codigo_boleto "
                         "WHERE a.codigo_nf = :n AND COALESCE(b.situacao, 0) <> 2 ORDER BY a.codigo"),
                       {{s("n"), numeroNota.trimmed()}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toInt();
}

// nullopt means that the slip doesn't exist; an existing slip with a NULL situation reads as 0.
std::optional<int> LeSituacaoBoleto(db::Database& db, int boleto)
{
    auto q = db.select(s("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{s("b"), boleto}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toInt();
}

// Finds the invoices through the association rows, so those must still be there when this runs.
// The number becomes an empty string, not NULL, and the association rows themselves stay.
void LiberaNFsDoBoleto(db::Database& db, int boleto)
{
    db.exec(s("UPDATE Rirod_NotaF SET nossonumero = '' WHERE Numero IN (SELECT a.codigo_nf FROM Rirod_Boleto_Assoc a "
              "WHERE a.codigo_boleto = :b AND COALESCE(a.codigo_nf, '') <> '')"),
            {{s("b"), boleto}});
}

// After this the receivables can no longer be found by the slip's number in their own column, so
// anything that looks them up that way has to run first.
void LiberaCPRsDoBoleto(db::Database& db, int boleto)
{
    db.exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = NULL WHERE codigo_boleto = :b"), {{s("b"), boleto}});
}

// The situation is the caller's choice. The time is an SQL expression supplied by the dialect, so
// it is placed in the text with arg() instead of being bound as a parameter, and the date comes
// from the database's clock. Returns 0 when the slip isn't there. Invoices and receivables keep
// their ties until the two routines above are called.
int MarcaBoletoCancelado(db::Database& db, int boleto, int situacao, const QString& usuario)
{
    return db.exec(s("UPDATE Rirod_Boleto SET situacao = :s, usuario_cancela = :u, data_cancela = %1 WHERE codigo_boleto = :b")
                       .arg(db.dialect().now()),
                   {{s("s"), situacao}, {s("u"), usuario}, {s("b"), boleto}});
}

QString LeNomeCliente(db::Database& db, const QString& cliente)
{
    return textoOuVazio(db, "SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c", {{s("c"), cliente.trimmed()}});
}

QString LeDescricaoProjetoConta(db::Database& db, const QString& codigo)
{
    return textoOuVazio(db, "SELECT Descricao FROM Rirod_ProjetoConta WHERE Codigo = :c", {{s("c"), codigo.trimmed()}});
}

QString LeDescricaoBanco(db::Database& db, const QString& conta)
{
    return textoOuVazio(db, "SELECT Descricao FROM Rirod_Banco WHERE Codigo = :c", {{s("c"), conta.trimmed()}});
}

// The inner join gives an empty text for an account without a unit, the same answer as for an
// unknown account.
QString LeRazaoUnidadeDaConta(db::Database& db, const QString& conta)
{
    return textoOuVazio(db, "SELECT u.Razao FROM Rirod_Banco b JOIN Rirod_Unidade u ON u.Codigo = b.Unidade WHERE b.Codigo = :c",
                        {{s("c"), conta.trimmed()}});
}

QString LeUnidadeDaConta(db::Database& db, const QString& conta)
{
    // Equality: a code holding "_" or "%" names that account only.
    return textoOuVazio(db, "SELECT Unidade FROM Rirod_Banco WHERE Codigo = :c", {{s("c"), conta}});
}

// Takes the accounts that ExisteContaGeraBoleto tests for, so the list is empty exactly when that
// answers false on the same data. The texts are left untrimmed, unlike those of leContas, so
// compare codes from the two sources with care.
QList<ContaBancaria> LeContasGeraBoleto(db::Database& db)
{
    QList<ContaBancaria> r;
    auto q = db.select(s("SELECT Codigo, Descricao, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, b_codigocedente, "
                         "b_carteira, cnpj_empresa, b_convenio FROM Rirod_Banco WHERE ger_boleto = 1 ORDER BY Descricao, Codigo"));
    while (q.next()) {
        ContaBancaria c;
        c.codigo = q.text(s("Codigo"));
        c.descricao = q.text(s("Descricao"));
        c.numeroBanco = q.text(s("b_numerobanco"));
        // No separate bank name is read: the account's description serves for both fields.
        c.descricaoBanco = c.descricao;
        c.agencia = q.text(s("b_agencia"));
        c.agenciaDv = q.text(s("b_agencia_dv"));
        c.conta = q.text(s("b_conta"));
        c.contaDv = q.text(s("b_conta_dv"));
        c.codigoCedente = q.text(s("b_codigocedente"));
        c.carteira = q.text(s("b_carteira"));
        c.cnpjEmpresa = q.text(s("cnpj_empresa"));
        c.convenio = q.text(s("b_convenio"));
        r.append(c);
    }
    return r;
}

// Codes and descriptions are returned as stored, without trimming.
QList<TipoDocumento> LeTiposDocumento(db::Database& db)
{
    QList<TipoDocumento> r;
    auto q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Tipodoc ORDER BY Codigo"));
    while (q.next()) r.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return r;
}

} // namespace lavrix::bankslips
