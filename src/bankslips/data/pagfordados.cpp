/*
 * Reads the choices and payables for a PagFor remittance and records the remittance made from
 * them. The lookups by bank and the accounts by currency fill the choices, LeCPRsCandidatas lists
 * what can be paid, and LeCPRsParaRemessa reads the chosen payables in full. NovaRemessa then
 * creates the header, and GravaRemessaCPR ties each payable to its code. Nothing here changes
 * status_envio_pagfor, the mark both payable reads test, so a link row alone does not take a
 * payable off the candidates.
 */
#include "bankslips/data/pagfordados.h"

#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/arquivos/tpagforutil.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::bankslips {

namespace {

QString pf(const char* t) { return QString::fromUtf8(t); }
// Used for bank, account, tax id and postal fields, whose stored punctuation has no place in the
// file's numeric positions.
QString digitosPagFor(const QString& t) { return TPagForUtil::SoNumeros(t); }

// Shared by the two payable reads so that both restrict by key in the same way. With no keys the
// condition matches nothing, so an empty selection never widens to all payables.
db::SqlCondition chavesCPR(const QString& coluna, const QList<int>& chaves)
{
    QVariantList v;
    v.reserve(chaves.size());
    for (int c : chaves) v << c;
    return db::SqlCondition::in(coluna, v);
}

} // namespace

// The left join keeps an occurrence whose type is not registered. tipo_ocorrencia is the key of
// the type row, while numero_tipo is the number kept in that row.
QList<OcorrenciaPagFor> LeOcorrenciasPagFor(db::Database& db, const QString& banco)
{
    QList<OcorrenciaPagFor> lista;
    db::Query r = db.select(pf("SELECT O.codigo, O.codigo_ocorrencia, O.descricao_ocorrencia, O.tipo_ocorrencia, "
                              "T.numero_tipo FROM Rirod_PagFor_Ocorrencia O "
                              "LEFT JOIN Rirod_PagFor_TipoOcorrencia T ON T.codigo = O.tipo_ocorrencia "
                              "WHERE O.numero_banco = :banco ORDER BY O.codigo_ocorrencia"),
                            {{pf("banco"), banco}});
    // The record is filled by position, so these values must stay in the order in which
    // OcorrenciaPagFor takes them.
    while (r.next())
        lista << OcorrenciaPagFor{r.toInt(pf("codigo")), r.text(pf("codigo_ocorrencia")).trimmed(),
                                  r.text(pf("descricao_ocorrencia")), r.toInt(pf("tipo_ocorrencia")),
                                  r.text(pf("numero_tipo")).trimmed()};
    return lista;
}

// Offers the accounts of that currency that are flagged for PagFor. The inner join leaves out an
// account whose unit does not exist, since the unit's name and address are part of the record.
QList<ContaPagamento> LeContasPagamento(db::Database& db, const QString& moeda)
{
    QList<ContaPagamento> contas;
    db::Query r = db.select(
        pf("SELECT B.Codigo, B.Descricao, B.b_numerobanco, B.b_agencia, B.b_agencia_dv, B.b_conta, B.b_conta_dv, "
          "B.Unidade, B.CodigoComunicacao, B.TextoReservado, B.InstrucoesChequeOp, B.IdDepositoJudicial, "
          "B.SugsPastaRemessa, B.IdTransferencia, B.CodAreaEmp, B.UsoEmpresa, B.ContaComplementar, B.cnpj_empresa, "
          "B.convenio_pagfor, B.pagfor_segm_b, B.PagForMultiPag, B.InstrucaoMovimento, U.Razao, U.Endereco, "
          "U.Bairro, U.Cidade, U.UF, U.num_endereco, U.Cep, U.complemento_endereco "
          "FROM Rirod_Banco B JOIN Rirod_Unidade U ON U.Codigo = B.Unidade "
          "WHERE B.Moeda = :moeda AND B.ger_CNABPagFor = 1 ORDER BY B.Descricao, B.Codigo"),
        {{pf("moeda"), moeda}});
    while (r.next()) {
        ContaPagamento c;
        c.codigo = r.text(pf("Codigo"));
        c.descricao = r.text(pf("Descricao"));
        // Number fields are reduced to digits here, once, so the code that uses the account need
        // not do it again. Descriptions, agreement and communication codes stay exactly as stored.
        c.numeroBanco = digitosPagFor(r.text(pf("b_numerobanco")));
        c.agencia = digitosPagFor(r.text(pf("b_agencia")));
        c.agenciaDv = digitosPagFor(r.text(pf("b_agencia_dv")));
        c.conta = digitosPagFor(r.text(pf("b_conta")));
        c.contaDv = digitosPagFor(r.text(pf("b_conta_dv")));
        c.unidade = r.text(pf("Unidade"));
        c.codigoComunicacao = r.text(pf("CodigoComunicacao"));
        c.textoReservado = r.text(pf("TextoReservado"));
        c.instrucoesCheque = r.text(pf("InstrucoesChequeOp"));
        c.idDepositoJudicial = r.text(pf("IdDepositoJudicial"));
        c.sugestaoPasta = r.text(pf("SugsPastaRemessa"));
        c.idTransferencia = r.text(pf("IdTransferencia"));
        c.codigoAreaEmpresa = r.text(pf("CodAreaEmp"));
        c.usoEmpresa = r.text(pf("UsoEmpresa"));
        c.contaComplementar = r.text(pf("ContaComplementar"));
        c.cnpjEmpresa = digitosPagFor(r.text(pf("cnpj_empresa")));
        c.convenio = r.text(pf("convenio_pagfor"));
        // Any value other than 0 switches the flag on, here and for multiPag.
        c.segmentoB = r.toInt(pf("pagfor_segm_b")) != 0;
        c.multiPag = r.toInt(pf("PagForMultiPag")) != 0;
        c.instrucaoMovimento = r.text(pf("InstrucaoMovimento"));
        // The unit's name and address pass through LimpaTexto on reading, unlike the account's own
        // texts above.
        c.razaoUnidade = LimpaTexto(r.text(pf("Razao")));
        c.enderecoUnidade = LimpaTexto(r.text(pf("Endereco")));
        c.bairroUnidade = LimpaTexto(r.text(pf("Bairro")));
        c.cidadeUnidade = LimpaTexto(r.text(pf("Cidade")));
        c.ufUnidade = LimpaTexto(r.text(pf("UF")));
        c.numeroEnderecoUnidade = digitosPagFor(r.text(pf("num_endereco")));
        c.cepUnidade = digitosPagFor(r.text(pf("Cep")));
        c.complementoUnidade = LimpaTexto(r.text(pf("complemento_endereco")));
        contas << c;
    }
    return contas;
}

// Here the number is read as an integer, whereas the launches and document types below keep theirs
// as text.
QList<ModalidadePagFor> LeModalidadesPagFor(db::Database& db, const QString& banco)
{
    QList<ModalidadePagFor> lista;
    db::Query r = db.select(pf("SELECT numero_modalidade, descricao_modalidade FROM Rirod_PagFor_Modalidade "
                              "WHERE numero_banco = :banco ORDER BY descricao_modalidade, codigo"),
                            {{pf("banco"), banco}});
    while (r.next()) lista << ModalidadePagFor{r.toInt(pf("numero_modalidade")), r.text(pf("descricao_modalidade"))};
    return lista;
}

// The number stays text, so a leading zero survives: "05" is not turned into 5. The credit
// description is not returned; it only orders launches that share a debit description.
QList<OpcaoPagFor> LeLancamentosPagFor(db::Database& db, const QString& banco)
{
    QList<OpcaoPagFor> lista;
    db::Query r = db.select(pf("SELECT numero_lancamento, descricao_debito FROM Rirod_PagFor_Lancamento "
                              "WHERE numero_banco = :banco ORDER BY descricao_debito, descricao_credito, codigo"),
                            {{pf("banco"), banco}});
    while (r.next()) lista << OpcaoPagFor{r.text(pf("numero_lancamento")).trimmed(), r.text(pf("descricao_debito"))};
    return lista;
}

// Has the same shape as the launches: a trimmed number kept as text beside its description, with
// the row's code settling equal descriptions.
QList<OpcaoPagFor> LeTiposDocPagFor(db::Database& db, const QString& banco)
{
    QList<OpcaoPagFor> lista;
    db::Query r = db.select(pf("SELECT numero_tipo, descricao_tipo FROM Rirod_PagFor_TipoDoc "
                              "WHERE numero_banco = :banco ORDER BY descricao_tipo, codigo"),
                            {{pf("banco"), banco}});
    while (r.next()) lista << OpcaoPagFor{r.text(pf("numero_tipo")).trimmed(), r.text(pf("descricao_tipo"))};
    return lista;
}

// Of the given keys, returns the payables (Tipo 'P') in that currency that have not been sent, a
// NULL status counting as not sent. The result can therefore be shorter than chaves.
QList<CPRCandidata> LeCPRsCandidatas(db::Database& db, const QList<int>& chaves, const QString& moeda)
{
    QList<CPRCandidata> lista;
    const db::SqlCondition c = chavesCPR(pf("C.Cpr_ident"), chaves);
    // A copy of the key parameters, to which the currency is added, because the statement takes a
    // single set.
    db::Params p = c.params();
    p.insert(pf("moeda"), moeda);
    db::Query r = db.select(pf("SELECT C.Cpr_ident, C.Numdoc, C.Dt_Vencim, F.Razao, C.Valor, C.codigo_barras "
                              "FROM Rirod_ContaPR C JOIN Rirod_CliFor F ON F.Codigo = C.Cliente "
                              "WHERE C.Tipo = 'P' AND C.Moeda = :moeda AND COALESCE(C.status_envio_pagfor, 0) < 1") +
                                c.andClause() + pf(" ORDER BY C.Dt_Vencim, C.Dt_Progr, F.Razao, C.Cpr_ident"),
                            p);
    while (r.next())
        lista << CPRCandidata{r.toInt(pf("Cpr_ident")), r.text(pf("Numdoc")), r.date(pf("Dt_Vencim")),
                              r.text(pf("Razao")), r.money(pf("Valor")), r.text(pf("codigo_barras"))};
    return lista;
}

// Repeats the unsent test and the order of LeCPRsCandidatas, so the file follows the sequence of
// the list and a payable marked as sent in the meantime drops out. Kind and currency are not
// tested again, so the keys should come from that list.
QList<CPRRemessa> LeCPRsParaRemessa(db::Database& db, const QList<int>& chaves)
{
    QList<CPRRemessa> lista;
    const db::SqlCondition c = chavesCPR(pf("C.Cpr_ident"), chaves);
    db::Query r = db.select(
        pf("SELECT F.Codigo AS CodCliente, F.Razao, F.Endereco, F.Numero, F.Complemento, F.CEP, F.Cidade, "
          "F.b_numerobanco, F.b_agencia, F.b_agencia_dv, F.b_conta, F.b_conta_dv, F.b_tipoconta, "
          "C.Cpr_ident AS CodCPR, C.Numdoc, C.Dt_Vencim, C.Dt_Progr, C.Dt_Digit, C.Valor, C.NumNf, "
          "C.codigo_barras, C.Status, C.status_envio_pagfor "
          "FROM Rirod_ContaPR C JOIN Rirod_CliFor F ON F.Codigo = C.Cliente "
          "WHERE COALESCE(C.status_envio_pagfor, 0) < 1") +
            c.andClause() + pf(" ORDER BY C.Dt_Vencim, C.Dt_Progr, F.Razao, C.Cpr_ident"),
        c.params());
    while (r.next()) {
        CPRRemessa p;
        p.codCliente = r.text(pf("CodCliente"));
        p.razao = r.text(pf("Razao"));
        p.endereco = r.text(pf("Endereco"));
        p.numero = r.text(pf("Numero"));
        p.complemento = r.text(pf("Complemento"));
        p.cep = r.text(pf("CEP"));
        p.banco = r.text(pf("b_numerobanco"));
        p.agencia = r.text(pf("b_agencia"));
        p.agenciaDv = r.text(pf("b_agencia_dv"));
        p.conta = r.text(pf("b_conta"));
        p.contaDv = r.text(pf("b_conta_dv"));
        p.tipoConta = r.text(pf("b_tipoconta"));
        p.cprIdent = r.toInt(pf("CodCPR"));
        p.numdoc = r.text(pf("Numdoc"));
        p.vencimento = r.date(pf("Dt_Vencim"));
        p.programada = r.date(pf("Dt_Progr"));
        p.digitacao = r.date(pf("Dt_Digit"));
        p.valor = r.money(pf("Valor"));
        p.numNf = r.text(pf("NumNf"));
        p.codigoBarras = r.text(pf("codigo_barras"));
        p.status = r.toInt(pf("Status"));
        // The raw value is kept, so NULL and 0 stay distinguishable.
        p.statusEnvio = r.value(pf("status_envio_pagfor"));
        lista << p;
    }
    return lista;
}

std::pair<QString, QString> LeUnidadePagadora(db::Database& db, const QString& unidade)
{
    db::Query r = db.select(pf("SELECT CNPJ, Razao FROM Rirod_Unidade WHERE Codigo = :u"), {{pf("u"), unidade}});
    // An unknown unit gives a pair of empty strings, tax id first and name second in the normal
    // case.
    if (!r.next()) return {};
    return {digitosPagFor(r.text(pf("CNPJ"))), r.text(pf("Razao")).trimmed()};
}

namespace {
// Bounds one day as [midnight, next midnight): for 10 March, from 10 March 00:00 up to but not
// including 11 March 00:00. PreveNumeroDia and NovaRemessa both use it, so the forecast and the
// real number count the same rows.
db::Params diaRemessa(const QString& banco, const QDate& dia)
{
    return {{pf("banco"), banco},
            {pf("inicio"), QDateTime(dia, QTime(0, 0))},
            {pf("fim"), QDateTime(dia.addDays(1), QTime(0, 0))}};
}
} // namespace

// Forecasts the number and reserves nothing: another remittance created for the bank before
// NovaRemessa runs moves it on. With 3 as the day's highest number it gives 4; with none, COALESCE
// makes it 0 + 1 = 1.
int PreveNumeroDia(db::Database& db, const QString& banco, const QDate& dia)
{
    return db.scalar(pf("SELECT COALESCE(MAX(num_remessa_dia), 0) + 1 FROM Rirod_PagFor_Remessa "
                       "WHERE numero_banco = :banco AND data_processamento >= :inicio AND data_processamento < :fim"),
                     diaRemessa(banco, dia))
        .toInt();
}

// Numbers and inserts in a single statement, so the caller need not pass in the forecast and
// learns the number actually given from the result.
RemessaCriada NovaRemessa(db::Database& db, const QString& banco, const QString& usuario, const QDateTime& momento)
{
    // The day comes from the same momento that is stored as the processing time, so the new row
    // falls inside the window it was numbered in and the next remittance of that day counts it.
    db::Params p = diaRemessa(banco, momento.date());
    p.insert(pf("agora"), momento);
    p.insert(pf("usuario"), usuario);
    // MAX without GROUP BY returns one row even when no remittance matches, so the first of the
    // day is inserted too, as number 1. RETURNING brings back the generated code along with the
    // number.
    db::Query r = db.select(
        pf("INSERT INTO Rirod_PagFor_Remessa (num_remessa_dia, data_processamento, numero_banco, user_create) "
          "SELECT COALESCE(MAX(num_remessa_dia), 0) + 1, :agora, :banco, :usuario FROM Rirod_PagFor_Remessa "
          "WHERE numero_banco = :banco AND data_processamento >= :inicio AND data_processamento < :fim "
          "RETURNING codigo, num_remessa_dia"),
        p);
    RemessaCriada criada;
    // If no row comes back, the default RemessaCriada is returned, so the caller should check it
    // before linking payables.
    if (r.next()) criada = {r.toInt(pf("codigo")), r.toInt(pf("num_remessa_dia"))};
    return criada;
}

// remessa is the codigo returned by NovaRemessa and not the number within the day, which starts
// again at 1. No transaction is opened here; header and links stand or fall together only when the
// caller holds one around them.
void GravaRemessaCPR(db::Database& db, int remessa, int cprIdent)
{
    db.exec(pf("INSERT INTO Rirod_PagFor_Remessa_ContaPr (ident_remessa, ident_cpr) VALUES (:remessa, :cpr)"),
            {{pf("remessa"), remessa}, {pf("cpr"), cprIdent}});
}

} // namespace lavrix::bankslips
