/*
 * Answers the questions of the sending wizard about invoices and their lots, nearly all with a
 * single SELECT. Functions that take a selection of invoices turn it into a bound condition with
 * CondicaoNotas and place its text and its values in the same statement. Lots are reached through
 * Rirod_NFSe_Lote_NF, which ties a lot's codigo to invoice numbers; an invoice can stand in
 * several lots, so the queries that want one lot say which. The only write is GravaProtocoloLote.
 * Nothing is kept between calls.
 */
#include "nfse_transmission/data/notasnfseenvio.h"

#include "invoices/data/registronotaf.h"
#include "invoices/nfse/limitesrespostanfse.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::nfse_transmission {

namespace {

// Prefix of the markers for the invoice list. It has to be the same in text() and params(), or the
// markers would find no values.
const QString kListaNotasEnvio = QStringLiteral("nf");

// Each piece starts with AND and uses the alias F, so the result can only follow an existing
// condition on Rirod_NotaF F. COALESCE with TRIM treats NULL, empty and blank columns alike.
QString condicaoExtraLista(ListaNFSe lista)
{
    const QString semCodigo = QStringLiteral(" AND COALESCE(TRIM(F.rps_CodVerificacao), '') = ''");
    const QString comCodigo = QStringLiteral(" AND COALESCE(TRIM(F.rps_CodVerificacao), '') <> ''");
    const QString comLote = QStringLiteral(" AND COALESCE(TRIM(F.rps_numero), '') <> ''");
    switch (lista) {
    case ListaNFSe::Enviar: return semCodigo;
    // An RPS is worth consulting when it went out in a batch but has no verification code yet.
    case ListaNFSe::ConsultaRps: return semCodigo + comLote;
    // Cancelling asks for Status 1 on top of what printing asks for, so an invoice with Status 3
    // is still printable but no longer offered here.
    case ListaNFSe::Cancelar: return comCodigo + comLote + QStringLiteral(" AND F.Status = 1");
    case ListaNFSe::Imprimir: return comCodigo + comLote;
    case ListaNFSe::Visualizar: return {};
    }
    return {};
}

// NULL becomes an invalid QDateTime, which callers can test with isValid().
QDateTime momentoEnvio(const db::Query& q, const char* coluna)
{
    return q.isNull(QString::fromLatin1(coluna)) ? QDateTime() : q.dateTime(QString::fromLatin1(coluna));
}

// Expects the columns of kColunasLote under these names and a query already standing on a row.
LoteNFSe loteDaConsulta(const db::Query& q)
{
    LoteNFSe l;
    l.codigo = q.toLongLong(QStringLiteral("codigo"));
    l.numeroLote = q.text(QStringLiteral("numero_lote")).trimmed();
    l.protocolo = q.text(QStringLiteral("num_protocolo")).trimmed();
    l.dataEnvio = momentoEnvio(q, "data_envio");
    l.dataResposta = momentoEnvio(q, "data_resposta");
    l.situacao = q.text(QStringLiteral("descricao")).trimmed();
    l.mensagem = q.text(QStringLiteral("mensagem"));
    return l;
}

// Shared by the two lot look-ups so that loteDaConsulta fits both. The trailing space lets them
// append a JOIN or a WHERE directly. The LEFT JOIN keeps a lot whose situation code has no
// description.
const QString kColunasLote = QStringLiteral(
    "SELECT L.codigo, L.numero_lote, L.num_protocolo, L.data_envio, L.data_resposta, S.descricao, L.mensagem "
    "FROM Rirod_NFSe_Lote L LEFT JOIN Rirod_NFSe_Lote_Situacao S ON S.codigo = L.codigo_situacao_lote ");

} // namespace

QList<NotaNFSeListada> NotasNFSeListadas(db::Database& db, const PedidoListaNFSe& pedido)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("F.Numero"), pedido.notas);
    db::Params params = lista.params(kListaNotasEnvio);
    // The subquery ties each invoice to one lot, the one with the greatest code: an invoice sent
    // in lots 12 and 15 appears once, with the situation of 15. A plain join to the lot rows would
    // list it twice. The LEFT JOINs keep invoices that never entered a lot, with an empty
    // situation.
    QString sql = QStringLiteral(
                      "SELECT F.Numero, F.rps_numero, F.Nome, F.Valor, F.Numero_NFSe, S.codigo AS situacao, "
                      "S.descricao AS descricao_situacao FROM Rirod_NotaF F "
                      "LEFT JOIN Rirod_NFSe_Lote L ON L.codigo = (SELECT MAX(N.codigo_nfse_lote) FROM Rirod_NFSe_Lote_NF N "
                      "WHERE N.numero_nota = F.Numero) "
                      "LEFT JOIN Rirod_NFSe_Lote_Situacao S ON S.codigo = L.codigo_situacao_lote WHERE ") +
                  lista.text(kListaNotasEnvio) + condicaoExtraLista(pedido.lista);
    // An empty status list means no filter. The other lists ignore pedido.status altogether.
    if (pedido.lista == ListaNFSe::Imprimir && !pedido.status.isEmpty()) {
        QVariantList st;
        for (int s : pedido.status) st << s;
        const db::SqlCondition status = db::SqlCondition::in(QStringLiteral("F.Status"), st);
        // The prefix "st" differs from that of the invoice list, as both sets of values end up in
        // the same params and equal names would collide.
        sql += QStringLiteral(" AND ") + status.text(QStringLiteral("st"));
        params.insert(status.params(QStringLiteral("st")));
    }
    QStringList ordem;
    // Column names cannot be bound, so an entry whose first word is not a column reference is
    // dropped without an error. Testing just that word lets a direction follow: for "F.Numero
    // DESC" the test sees "F.Numero" and the whole entry is used.
    for (const QString& c : pedido.ordem)
        if (db::SqlCondition::isColumnReference(c.section(QLatin1Char(' '), 0, 0))) ordem << c;
    // When no entry is left, the statement has no ORDER BY and the order is up to the database.
    if (!ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
    QList<NotaNFSeListada> r;
    db::Query q = db.select(sql, params);
    while (q.next()) {
        NotaNFSeListada n;
        n.numero = q.text(QStringLiteral("Numero")).trimmed();
        n.lote = q.text(QStringLiteral("rps_numero")).trimmed();
        n.cliente = q.text(QStringLiteral("Nome")).trimmed();
        n.valor = q.money(QStringLiteral("Valor"));
        n.numeroNFSe = q.text(QStringLiteral("Numero_NFSe")).trimmed();
        // Read as text and not as a number, so that no lot (empty) stays distinct from a numeric
        // code.
        n.situacao = q.text(QStringLiteral("situacao")).trimmed();
        n.descricaoSituacao = q.text(QStringLiteral("descricao_situacao")).trimmed();
        r << n;
    }
    return r;
}

QString LoteNaoProcessadoDasNotas(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("N.numero_nota"), notas);
    // A NULL lote_erro counts as not rejected. Ordering by codigo picks the oldest such lot when
    // the invoices are spread over several. toString() of an invalid value is empty, which is how
    // "none" reaches the caller.
    return db.scalar(QStringLiteral("SELECT L.numero_lote FROM Rirod_NFSe_Lote_NF N JOIN Rirod_NFSe_Lote L ON L.codigo = "
                                    "N.codigo_nfse_lote WHERE L.codigo_situacao_lote = 4 AND COALESCE(N.lote_erro, 0) = 0 AND ") +
                         lista.text(kListaNotasEnvio) + QStringLiteral(" ORDER BY L.codigo LIMIT 1"),
                     lista.params(kListaNotasEnvio))
        .toString()
        .trimmed();
}

QList<LotePendenteNFSe> LotesPendentesNFSe(db::Database& db)
{
    QList<LotePendenteNFSe> r;
    // The municipality's codigo is compared as text, hence the CAST. That join is an inner one and
    // drops lots with an unknown municipality, whereas the LEFT JOIN keeps a lot whose CNPJ
    // matches no unit, with the unit fields empty. The invoices are counted in a subquery, so the
    // other joins cannot change the number and a lot without rows shows 0.
    db::Query q = db.select(QStringLiteral(
        "SELECT L.codigo, L.numero_lote, M.nome, L.data_envio, S.descricao, U.Descricao AS unidade, U.Codigo AS cod_unidade, "
        "(SELECT COUNT(*) FROM Rirod_NFSe_Lote_NF N WHERE N.codigo_nfse_lote = L.codigo) AS qtd "
        "FROM Rirod_NFSe_Lote L JOIN Rirod_NFSe_Lote_Situacao S ON S.codigo = L.codigo_situacao_lote "
        "JOIN Rirod_Municipio_ibge M ON M.codigo = CAST(L.codigo_prefeitura AS VARCHAR(10)) "
        "LEFT JOIN Rirod_Unidade U ON U.CNPJ = L.cnpj WHERE L.codigo_situacao_lote IN (1, 4) ORDER BY L.codigo"));
    while (q.next()) {
        LotePendenteNFSe l;
        l.codigo = q.toLongLong(QStringLiteral("codigo"));
        l.numeroLote = q.text(QStringLiteral("numero_lote")).trimmed();
        l.prefeitura = q.text(QStringLiteral("nome")).trimmed();
        l.dataEnvio = momentoEnvio(q, "data_envio");
        l.situacao = q.text(QStringLiteral("descricao")).trimmed();
        l.unidade = q.text(QStringLiteral("unidade")).trimmed();
        l.codigoUnidade = q.text(QStringLiteral("cod_unidade")).trimmed();
        l.quantidade = q.toInt(QStringLiteral("qtd"));
        r << l;
    }
    return r;
}

QList<UnidadeNFSe> UnidadesComMunicipio(db::Database& db)
{
    QList<UnidadeNFSe> r;
    // Codigo as second key gives units with the same description a fixed order.
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao, CNPJ FROM Rirod_Unidade WHERE codigo_municipio IS NOT NULL "
                                           "ORDER BY Descricao, Codigo"));
    while (q.next())
        r << UnidadeNFSe{q.text(QStringLiteral("Codigo")).trimmed(), q.text(QStringLiteral("Descricao")).trimmed(),
                         q.text(QStringLiteral("CNPJ")).trimmed()};
    return r;
}

std::optional<LoteNFSe> LocalizaLoteNFSe(db::Database& db, const QString& numeroLote, const QString& cnpj)
{
    // The CNPJ is part of the search because the number alone does not say whose lot it is. If
    // both still match several lots, the greatest codigo wins.
    db::Query q = db.select(kColunasLote + QStringLiteral("WHERE L.numero_lote = :n AND L.cnpj = :c ORDER BY L.codigo DESC LIMIT 1"),
                            {{QStringLiteral("n"), numeroLote.trimmed()}, {QStringLiteral("c"), cnpj.trimmed()}});
    if (!q.next()) return std::nullopt;
    return loteDaConsulta(q);
}

std::optional<LoteNFSe> LoteDaNotaNFSe(db::Database& db, const QString& nota, const QString& numeroLote)
{
    // The JOIN follows the one at the end of kColunasLote, so it has to come before the WHERE.
    // Both conditions are needed: for an invoice in lots numbered 7 and 8, asking for 7 returns
    // that lot although 8 is newer.
    db::Query q = db.select(kColunasLote + QStringLiteral("JOIN Rirod_NFSe_Lote_NF N ON N.codigo_nfse_lote = L.codigo "
                                                          "WHERE N.numero_nota = :nota AND L.numero_lote = :n "
                                                          "ORDER BY L.codigo DESC LIMIT 1"),
                            {{QStringLiteral("nota"), nota.trimmed()}, {QStringLiteral("n"), numeroLote.trimmed()}});
    if (!q.next()) return std::nullopt;
    return loteDaConsulta(q);
}

QList<NotaDoLote> NotasDoLoteNFSe(db::Database& db, qint64 codigoLote)
{
    QList<NotaDoLote> r;
    // The inner join leaves out lot rows whose invoice is no longer in Rirod_NotaF, so the list
    // can be shorter than the quantity shown by LotesPendentesNFSe, which counts the lot rows.
    db::Query q = db.select(QStringLiteral("SELECT F.Numero, F.Nome, F.Valor, F.rps_NumRPS FROM Rirod_NFSe_Lote_NF N "
                                           "JOIN Rirod_NotaF F ON F.Numero = N.numero_nota WHERE N.codigo_nfse_lote = :c "
                                           "ORDER BY F.Numero DESC"),
                            {{QStringLiteral("c"), codigoLote}});
    while (q.next())
        r << NotaDoLote{q.text(QStringLiteral("Numero")).trimmed(), q.text(QStringLiteral("Nome")).trimmed(),
                        q.money(QStringLiteral("Valor")), q.text(QStringLiteral("rps_NumRPS")).trimmed()};
    return r;
}

bool GravaProtocoloLote(db::Database& db, qint64 codigoLote, const QString& protocolo)
{
    // Throws before the UPDATE when the protocol does not fit, so false is left to mean that no
    // lot has this code.
    invoices::ConfereColunasNFSe({{QStringLiteral("o protocolo"), protocolo, invoices::kColunaProtocoloNFSe}});
    return db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET num_protocolo = :p WHERE codigo = :c"),
                   {{QStringLiteral("p"), protocolo}, {QStringLiteral("c"), codigoLote}}) > 0;
}

int NotasDeUnidadeNotazz(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("F.Numero"), notas);
    // An invoice without a matching unit is not counted, because of the inner join. Comparing the
    // result with the size of the selection tells whether it is mixed.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF F JOIN Rirod_Unidade U ON U.Codigo = F.Unidade "
                                    "WHERE U.UsaNotazz = 1 AND ") +
                         lista.text(kListaNotasEnvio),
                     lista.params(kListaNotasEnvio))
        .toInt();
}

QList<XmlNFSeExportacao> XmlsParaExportar(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("X.codigo_nfse"), notas);
    QList<XmlNFSeExportacao> r;
    // In Rirod_NFSe_XML the column codigo_nfse holds the invoice's own number and numero_nfse that
    // of the NFS-e. An invoice yields one entry for each stored document, and none when nothing
    // was stored.
    db::Query q = db.select(QStringLiteral("SELECT X.numero_nfse, X.codigo_nfse, F.email_cliente, U.CNPJ, U.Razao "
                                           "FROM Rirod_NFSe_XML X JOIN Rirod_NotaF F ON F.Numero = X.codigo_nfse "
                                           "JOIN Rirod_Unidade U ON U.Codigo = F.Unidade WHERE ") +
                                lista.text(kListaNotasEnvio) + QStringLiteral(" ORDER BY X.codigo"),
                            lista.params(kListaNotasEnvio));
    while (q.next())
        r << XmlNFSeExportacao{q.text(QStringLiteral("numero_nfse")).trimmed(), q.text(QStringLiteral("codigo_nfse")).trimmed(),
                               q.text(QStringLiteral("email_cliente")).trimmed(), q.text(QStringLiteral("CNPJ")).trimmed(),
                               q.text(QStringLiteral("Razao")).trimmed()};
    return r;
}

QList<ItemRetencaoNFSe> ItensRetencaoNFSe(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("D.Numero"), notas);
    QList<ItemRetencaoNFSe> r;
    // One entry per invoice item, not per invoice. The retentions come from the item (D); the
    // value, discount, dates and party come from the receivable (C). An item without a matching
    // receivable is left out, and no order is set.
    db::Query q = db.select(
        QStringLiteral("SELECT COALESCE(C.Valor_Or, 0) AS valor_or, COALESCE(C.Desconto, 0) AS desconto, "
                       "COALESCE(D.R_IRRF, 0) AS irrf, COALESCE(D.R_CSLL, 0) AS csll, COALESCE(D.R_PIS, 0) AS pis, "
                       "COALESCE(D.R_COFINS, 0) AS cofins, COALESCE(D.R_ISS, 0) AS iss, COALESCE(D.R_INSS, 0) AS inss, "
                       "C.Cliente, C.Tipo, C.Dt_Digit, C.Cpr_ident, C.Dt_aceite, C.Unidade, C.Dt_Progr, C.Dt_Vencim "
                       "FROM Rirod_NotaFDet D JOIN Rirod_ContaPr C ON C.Cpr_ident = D.Cpr_Ident WHERE ") +
            lista.text(kListaNotasEnvio),
        lista.params(kListaNotasEnvio));
    while (q.next()) {
        ItemRetencaoNFSe i;
        i.valorOr = q.money(QStringLiteral("valor_or"));
        i.desconto = q.money(QStringLiteral("desconto"));
        i.irrf = q.money(QStringLiteral("irrf"));
        i.csll = q.money(QStringLiteral("csll"));
        i.pis = q.money(QStringLiteral("pis"));
        i.cofins = q.money(QStringLiteral("cofins"));
        i.iss = q.money(QStringLiteral("iss"));
        i.inss = q.money(QStringLiteral("inss"));
        i.cliente = q.text(QStringLiteral("Cliente")).trimmed();
        i.tipo = q.text(QStringLiteral("Tipo")).trimmed();
        i.unidade = q.text(QStringLiteral("Unidade")).trimmed();
        i.cprIdent = q.toLongLong(QStringLiteral("Cpr_ident"));
        i.dtDigit = q.date(QStringLiteral("Dt_Digit"));
        i.dtAceite = q.date(QStringLiteral("Dt_aceite"));
        i.dtProgr = q.date(QStringLiteral("Dt_Progr"));
        i.dtVencim = q.date(QStringLiteral("Dt_Vencim"));
        r << i;
    }
    return r;
}

bool RetemCRPelaEmissao(db::Database& db)
{
    // Without a settings row the scalar is invalid and toInt() gives 0, hence false. Any value
    // other than 0 counts as true.
    return db.scalar(QStringLiteral("SELECT COALESCE(RetemCRDtEmissao, 0) FROM Rirod_Default_ LIMIT 1")).toInt() != 0;
}

} // namespace lavrix::nfse_transmission
