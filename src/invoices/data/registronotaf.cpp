/*
 * Builds the INSERT and UPDATE of Rirod_NotaF from a single column list and attaches them, with
 * the derived fields, to a record set. Configuration comes before opening and is separate from the
 * query, so a single invoice and a search result behave alike when edited. Amounts reach the
 * calculation rules through one reader of the value columns. The remaining functions open an
 * invoice's items, turn lists of numbers or ids into conditions, and work out the transmission
 * state from the stored row and its current lot.
 */
#include "invoices/data/registronotaf.h"

#include "invoices/data/legendasnotaf.h"
#include "invoices/rules/valoresnotaf.h"

#include <QHash>

namespace lavrix::invoices {

namespace registro_notaf {

// The columns the register writes (Numero first).
const QStringList& colunasGravadas()
{
    // Both statements are generated from this list, so a name added here is inserted and updated
    // at once and must exist in the table. Each parameter is the column's name in lower case:
    // rps_NumRPS is bound as :rps_numrps.
    static const QStringList c = {
        "Numero", "Data", "Fatura", "ValorF", "Dup", "Vencimento", "Desconto", "Data_Desc", "Cliente",
        "Nome", "Endereco", "Endereco_Numero", "Endereco_Complemento", "Bairro", "Cidade", "UF", "CEP", "IE",
        "Pc_Pagamento", "cond_pagamento", "email_cliente", "email_unidade", "Unidade", "Codigo_Comp",
        "Valor", "Retencoes", "Valor_ISS", "Valor_CSLL", "Valor_COFINS", "Valor_PIS", "Valor_IR",
        "nfse_aliquota_iss", "IssRetidoCliente", "modo_calc_impo", "OBS", "Status", "nossonumero",
        "rps_tipo", "rps_natureza_operacao", "rps_regime_tributacao", "rps_optante_simples",
        "rps_incentivador_cultural", "rps_NL_Incentivo_Fiscal", "Processo_Suspensao", "rps_lista_servico",
        "tributacaom", "rps_CNAE", "codigo_municipio_IBGE", "Cidade_NFSe", "CodMunicIncISSQN",
        "nfse_semtomador", "rps_status", "rps_numero", "protocolo_numero", "protocolo_status", "rps_NumRPS",
        "rps_SerieRPS", "Numero_NFSE", "Numero_NFSE_Subst", "rps_CodVerificacao", "rps_DataEmissao",
        "rps_DataCompetencia", "rps_Homologacao", "rps_Enviada", "Erro_Conexao", "codigo_retorno_nfse",
        "mensagem_retorno_nfse", "data_cancelamento", "usuario_cancelamento", "codigo_cancelamento",
        "UsaPRConta", "PRConta", "ContratoPRConta", "CPFRespPRConta", "NomeRespPRConta", "EnderecoPRConta",
        "NumeroPRConta", "ComplementoPRConta", "BairroPRConta", "CidadePRConta", "UFPRConta", "CEPPRConta",
        "Fone1RespPRConta", "Fone2RespPRConta", "EmailRespPRConta", "IdProcessamentoNotazz", "StatusNotazz",
        "ExternalIdNotaz", "LinkXMLNotazz", "LinkPDFNotazz", "LinkPDFPrefeituraNotazz",
        "LinkXMLCancelamentoNotazz", "ChaveNFNotazz", "VendaNotazz", "RastreioNotazz", "DtEmissaoNotazz",
        "ErroEnvioNotazz", "AmbienteNotazz"};
    return c;
}

// The columns that never hold NULL: an empty value takes the column's default.
QString padraoColuna(const QString& coluna)
{
    // The defaults are SQL text placed inside COALESCE, not bound values: Cidade_NFSe becomes
    // COALESCE(:cidade_nfse, 1). A text default would need its own quotes.
    static const QHash<QString, QString> padroes = {
        {QStringLiteral("UsaPRConta"), QStringLiteral("0")},      {QStringLiteral("Cidade_NFSe"), QStringLiteral("1")},
        {QStringLiteral("nfse_semtomador"), QStringLiteral("0")}, {QStringLiteral("StatusNotazz"), QStringLiteral("0")},
        {QStringLiteral("ErroEnvioNotazz"), QStringLiteral("0")}, {QStringLiteral("AmbienteNotazz"), QStringLiteral("1")},
        {QStringLiteral("Status"), QStringLiteral("0")},          {QStringLiteral("rps_NL_Incentivo_Fiscal"), QStringLiteral("2")}};
    // A column not in the table gives an empty string, which both statement builders read as "no
    // default".
    return padroes.value(coluna);
}

QString insertSql()
{
    QStringList cols, valores;
    for (const QString& c : colunasGravadas()) {
        cols << c;
        const QString p = QLatin1Char(':') + c.toLower();
        // A new invoice starts as not sent and without connection error, whatever the record
        // holds, for instance after its fields were copied from another invoice. The update writes
        // the record's own values for these two.
        if (c == QLatin1String("rps_Enviada") || c == QLatin1String("Erro_Conexao"))
            valores << QStringLiteral("0");
        else if (const QString d = padraoColuna(c); !d.isEmpty())
            valores << QStringLiteral("COALESCE(%1, %2)").arg(p, d);
        else
            valores << p;
    }
    // RETURNING * is what makes the values settled by the database, such as the defaults above,
    // available to the record.
    return QStringLiteral("INSERT INTO Rirod_NotaF (%1) VALUES (%2) RETURNING *")
        .arg(cols.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

QString updateSql()
{
    QStringList sets;
    for (const QString& c : colunasGravadas()) {
        // The number is the key of the WHERE clause and is never among the assigned columns, so an
        // update cannot renumber an invoice.
        if (c == QLatin1String("Numero")) continue;
        if (const QString d = padraoColuna(c); !d.isEmpty())
            sets << QStringLiteral("%1 = COALESCE(:%2, %3)").arg(c, c.toLower(), d);
        else
            sets << QStringLiteral("%1 = :%2").arg(c, c.toLower());
    }
    return QStringLiteral("UPDATE Rirod_NotaF SET %1 WHERE Numero = :numero").arg(sets.join(QStringLiteral(", ")));
}

TotaisNotaF totais(const db::RecordView& r)
{
    return LeTotaisNotaF([&r](const QString& coluna) { return r.value(coluna); });
}

} // namespace registro_notaf

// Taking a function instead of a record lets the same column list serve any source of values. The
// source must answer for all eight names, so a query used here has to select them.
TotaisNotaF LeTotaisNotaF(const std::function<QVariant(const QString& coluna)>& valor)
{
    auto m = [&valor](const char* c) { return Currency::fromVariant(valor(QString::fromLatin1(c))); };
    TotaisNotaF t;
    t.valor = m("Valor");
    t.retencoes = m("Retencoes");
    t.desconto = m("Desconto");
    t.valorIss = m("Valor_ISS");
    t.valorCsll = m("Valor_CSLL");
    t.valorCofins = m("Valor_COFINS");
    t.valorPis = m("Valor_PIS");
    t.valorIr = m("Valor_IR");
    return t;
}

// The parameter and the configuration are set before opening; the number is trimmed as in the
// other lookups by number here.
std::unique_ptr<db::RecordSet> AbreNotaF(const db::Database& db, const QString& numero, const QString& perfil)
{
    auto rs = std::make_unique<db::RecordSet>(
        db, QStringLiteral("SELECT * FROM Rirod_NotaF WHERE Numero = :numero"));
    rs->setParam(QStringLiteral("numero"), numero.trimmed());
    ConfiguraRegistroNotaF(*rs, perfil);
    rs->open();
    return rs;
}

// Meant to run once per record set, since each call adds the derived fields again. The search
// recognises a configured set by the field Valor_liq, so renaming that field means changing the
// test there too.
void ConfiguraRegistroNotaF(db::RecordSet& registro, const QString& perfil)
{
    using db::ColumnType;
    using db::RecordView;
    db::RecordSet* rs = &registro;
    rs->setKeyFields({QStringLiteral("Numero")});
    rs->setInsertSql(registro_notaf::insertSql());
    rs->setUpdateSql(registro_notaf::updateSql());
    rs->setDeleteSql(QStringLiteral("DELETE FROM Rirod_NotaF WHERE Numero = :old_numero"));
    // The three amounts are worked out from the row's value columns. They are not in the list of
    // written columns, so neither statement stores them.
    rs->addCalculatedField(QStringLiteral("Valor_liq"), ColumnType::Numeric, [](const RecordView& r) {
        return ValorLiquido(registro_notaf::totais(r)).toVariant();
    });
    rs->addCalculatedField(QStringLiteral("Valor_TI"), ColumnType::Numeric, [](const RecordView& r) {
        return ValorTributos(registro_notaf::totais(r)).toVariant();
    });
    rs->addCalculatedField(QStringLiteral("Valor_Apagar"), ColumnType::Numeric, [](const RecordView& r) {
        return ValorARecolher(registro_notaf::totais(r)).toVariant();
    });
    // perfil is captured by value because the function is kept by the record set and runs after
    // this call has returned. A NULL status gives an empty caption; toInt alone would turn it into
    // 0 and show the caption of that status.
    rs->addCalculatedField(QStringLiteral("Status_ext"), ColumnType::Text, [perfil](const RecordView& r) {
        const QVariant s = r.value(QStringLiteral("Status"));
        return QVariant(s.isNull() ? QString() : LegendaStatus(s.toInt(), perfil));
    });
    // Here too a NULL must not pass for status 0.
    rs->addCalculatedField(QStringLiteral("calc_status"), ColumnType::Text, [](const RecordView& r) {
        const QVariant s = r.value(QStringLiteral("rps_status"));
        return QVariant(s.isNull() ? QString() : LegendaRpsStatus(s.toInt()));
    });
    rs->addCalculatedField(QStringLiteral("Nome_Resp_Fin"), ColumnType::Text,
                           [](const RecordView& r) { return r.value(QStringLiteral("Nome")); });
    // No NULL test here: a missing status reads as 0, which is also the column's default on
    // writing.
    rs->addCalculatedField(QStringLiteral("StatusNotazzDesc"), ColumnType::Text, [](const RecordView& r) {
        return QVariant(LegendaStatusGateway(r.value(QStringLiteral("StatusNotazz")).toInt()));
    });
    // The caption depends on the gateway status as well as on the environment, so both columns
    // must be in the query.
    rs->addCalculatedField(QStringLiteral("AmbienteNotazzDesc"), ColumnType::Text, [](const RecordView& r) {
        return QVariant(LegendaAmbienteGateway(r.value(QStringLiteral("AmbienteNotazz")).toInt(),
                                               r.value(QStringLiteral("StatusNotazz")).toInt()));
    });
    rs->addCalculatedField(QStringLiteral("ErroEnvioNotazzDesc"), ColumnType::Text, [](const RecordView& r) {
        return QVariant(LegendaSimNao(r.value(QStringLiteral("ErroEnvioNotazz")).toInt() != 0));
    });
}

// The record set may be showing another invoice's items, so it is closed before its query is
// replaced. Rows are written back by codigo, which identifies an item; Numero is shared by all
// items of the invoice.
void AbreItensNotaF(db::RecordSet& rs, const db::Database& db, const QString& numero)
{
    if (rs.isActive()) rs.close();
    rs.setDatabase(db);
    rs.setSql(QStringLiteral("SELECT * FROM Rirod_NotaFDet WHERE Numero = :numero ORDER BY codigo"));
    rs.setParam(QStringLiteral("numero"), numero.trimmed());
    rs.setUpdateTable(QStringLiteral("Rirod_NotaFDet"), {QStringLiteral("codigo")});
    rs.open();
    // Done after opening because the query selects * and its fields are known only then.
    rs.fieldByName(QStringLiteral("codigo")).setAutoIncrement();
}

// Numbers are trimmed to match the way single invoices are looked up. A repeated number does no
// harm in an IN list, and an empty list is handed to SqlCondition::in as it is.
db::SqlCondition CondicaoNotas(const QString& coluna, const QStringList& numeros)
{
    QVariantList valores;
    valores.reserve(numeros.size());
    for (const QString& n : numeros) valores << n.trimmed();
    return db::SqlCondition::in(coluna, valores);
}

db::SqlCondition CondicaoCPRs(const QString& coluna, const QList<qint64>& ids)
{
    QVariantList valores;
    valores.reserve(ids.size());
    for (qint64 id : ids) valores << id;
    return db::SqlCondition::in(coluna, valores);
}

// The highest lot code counts as the newest, and a NULL error mark counts as no error. With lots
// 9, 11 and 12, where 12 is marked with error, the result is lot 11.
std::optional<LoteAtual> LoteAtualDaNota(db::Database& db, const QString& numero)
{
    auto q = db.select(QStringLiteral("SELECT L.codigo_situacao_lote FROM Rirod_NFSe_Lote_NF N "
                                      "LEFT JOIN Rirod_NFSe_Lote L ON L.codigo = N.codigo_nfse_lote "
                                      "WHERE N.numero_nota = :numero AND COALESCE(N.lote_erro, 0) = 0 "
                                      "ORDER BY N.codigo_nfse_lote DESC LIMIT 1"),
                       {{QStringLiteral("numero"), numero.trimmed()}});
    if (!q.next()) return std::nullopt;
    LoteAtual lote;
    // The left join keeps a lot row whose lot is not found or has no situation. The result then
    // exists with its situation unset, which differs from nullopt, the answer for a note with no
    // lot.
    if (!q.isNull(QStringLiteral("codigo_situacao_lote")))
        lote.situacao = q.toInt(QStringLiteral("codigo_situacao_lote"));
    return lote;
}

EstadoNfse EstadoDaNotaGravada(db::Database& db, const QString& numero)
{
    auto q = db.select(QStringLiteral("SELECT Status, rps_status, rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = :numero"),
                       {{QStringLiteral("numero"), numero.trimmed()}});
    // For a number that is not stored, the defaults of NotaNfse go to the rule unchanged; no error
    // is raised.
    NotaNfse nota;
    if (q.next()) {
        nota.status = q.toInt(QStringLiteral("Status"));
        // -1 keeps an RPS status that was never set apart from a stored 0.
        nota.rpsStatus = q.isNull(QStringLiteral("rps_status")) ? -1 : q.toInt(QStringLiteral("rps_status"));
        nota.codVerificacao = q.text(QStringLiteral("rps_CodVerificacao"));
    }
    return EstadoDaNota(nota, LoteAtualDaNota(db, numero));
}

} // namespace lavrix::invoices
