/*
 * Keeps the Notazz side of an invoice in the database: reading all that a submission needs,
 * recording its outcome, and listing invoices by state. StatusNotazz steers the flow:
 * GravaEnvioNotazz sets 1, consultation replies write later states through GravaConsultaNotazz,
 * and both cancellation functions set 5. ListaNotasNotazz chooses by that state together with
 * AmbienteNotazz, so a change to either value also changes which screens show the invoice. Single
 * invoices are mostly addressed by id_nf, selections by invoice number.
 */
#include "nfse_transmission/data/notasnotazz.h"

#include "invoices/data/registronotaf.h"
#include "platform/db/dialect.h"
#include "platform/db/nullvalue.h"
#include "platform/db/sqlcondition.h"

#include <QSet>

#include <stdexcept>

namespace lavrix::nfse_transmission {

namespace {

// Written as ":id" in the statements; the functions with more values add this key to their own
// list instead of calling idNotazz.
const QString kIdNotazz = QStringLiteral("id");

db::Params idNotazz(qint64 id) { return {{kIdNotazz, id}}; }

// For codes and identifiers, where outer spaces carry no meaning. Free texts such as OBS are read
// without it.
QString textoNotazz(const db::Query& q, const char* coluna) { return q.text(QString::fromLatin1(coluna)).trimmed(); }

// The columns a consultation reply may write.
const QSet<QString>& colunasConsultaNotazz()
{
    // GravaConsultaNotazz puts column names into the SQL text, where they cannot be bound, so this
    // set decides which ones may appear. The match is exact, including upper and lower case. A new
    // reply column has to be added here first or the write throws.
    static const QSet<QString> c = {QStringLiteral("Numero_NFSE"),   QStringLiteral("ChaveNFNotazz"),
                                    QStringLiteral("LinkPDFNotazz"), QStringLiteral("LinkXMLNotazz"),
                                    QStringLiteral("LinkXMLCancelamentoNotazz"), QStringLiteral("rps_DataEmissao"),
                                    QStringLiteral("StatusNotazz"),  QStringLiteral("Status"),
                                    QStringLiteral("VendaNotazz"),   QStringLiteral("RastreioNotazz"),
                                    QStringLiteral("rps_CodVerificacao"), QStringLiteral("LinkPDFPrefeituraNotazz")};
    return c;
}

} // namespace

// Runs five queries, the invoice first because its client, service code, municipality and unit are
// the keys of the others. Only a missing invoice gives nullopt; a missing row in one of the other
// tables leaves the fields it would fill at their initial values, apart from the person type.
std::optional<NotaNotazz> LeNotaNotazz(db::Database& db, qint64 id)
{
    db::Query q = db.select(QStringLiteral("SELECT id_nf, Numero, Cliente, Unidade, Valor, OBS, Data, rps_CNAE, rps_lista_servico, "
                                           "IssRetidoCliente, Valor_ISS, Valor_CSLL, Valor_COFINS, Valor_PIS, Valor_IR, "
                                           "Numero_NFSE, ContadorEnviosNotazz, IdProcessamentoNotazz, ExternalIdNotaz, "
                                           "StatusNotazz, AmbienteNotazz, codigo_municipio_IBGE FROM Rirod_NotaF WHERE id_nf = :id"),
                            idNotazz(id));
    if (!q.next()) return std::nullopt;
    NotaNotazz n;
    n.id = q.toLongLong(QStringLiteral("id_nf"));
    n.numero = textoNotazz(q, "Numero");
    // Kept as stored, since it is the key bound in the client query below.
    n.cliente = q.text(QStringLiteral("Cliente"));
    n.unidade = textoNotazz(q, "Unidade");
    // NULL leaves the field untouched, so an invoice without a value is not given one by the
    // conversion. IssRetidoCliente is handled the same way.
    if (!q.isNull(QStringLiteral("Valor"))) n.valor = q.money(QStringLiteral("Valor"));
    n.obs = q.text(QStringLiteral("OBS"));
    n.data = q.dateTime(QStringLiteral("Data")).date();
    n.cnae = q.text(QStringLiteral("rps_CNAE"));
    n.listaServico = q.text(QStringLiteral("rps_lista_servico"));
    if (!q.isNull(QStringLiteral("IssRetidoCliente"))) n.issRetido = q.toInt(QStringLiteral("IssRetidoCliente")) != 0;
    n.valorISS = q.money(QStringLiteral("Valor_ISS"));
    n.valorCSLL = q.money(QStringLiteral("Valor_CSLL"));
    n.valorCOFINS = q.money(QStringLiteral("Valor_COFINS"));
    n.valorPIS = q.money(QStringLiteral("Valor_PIS"));
    n.valorIR = q.money(QStringLiteral("Valor_IR"));
    n.numeroNFSe = textoNotazz(q, "Numero_NFSE");
    n.contadorEnvios = q.toInt(QStringLiteral("ContadorEnviosNotazz"));
    n.idProcessamento = textoNotazz(q, "IdProcessamentoNotazz");
    n.externalId = textoNotazz(q, "ExternalIdNotaz");
    n.statusNotazz = q.toInt(QStringLiteral("StatusNotazz"));
    // NULL reads as environment 1, the same rule that ListaNotasNotazz applies with COALESCE. The
    // two have to agree, or an invoice would be listed in one environment and handled in the
    // other.
    n.ambienteNotazz = q.isNull(QStringLiteral("AmbienteNotazz")) ? 1 : q.toInt(QStringLiteral("AmbienteNotazz"));
    // Needed only to find the service entry and the municipality, so it stays a local value.
    const QString ibge = textoNotazz(q, "codigo_municipio_IBGE");

    db::Query c = db.select(QStringLiteral("SELECT Razao, Inscricao, InscricaoM, Ing, pessoa_fisica, Endereco, Numero, Complemento, "
                                           "Bairro, Cidade, UF, CEP, Fone1, email_nfse FROM Rirod_CliFor WHERE Codigo = :c"),
                            {{QStringLiteral("c"), n.cliente}});
    if (c.next()) {
        n.razaoCli = c.text(QStringLiteral("Razao"));
        n.ieCli = c.text(QStringLiteral("Inscricao"));
        n.imCli = c.text(QStringLiteral("InscricaoM"));
        // The order of the tests matters: Ing = 1 wins over pessoa_fisica, so a client with both
        // set is "E". With neither set to 1 it is "J".
        n.tipoPessoaCli = c.toInt(QStringLiteral("Ing")) == 1 ? QStringLiteral("E")
                          : c.toInt(QStringLiteral("pessoa_fisica")) == 1 ? QStringLiteral("F")
                                                                          : QStringLiteral("J");
        n.ruaCli = c.text(QStringLiteral("Endereco"));
        n.numeroCli = c.text(QStringLiteral("Numero"));
        n.complementoCli = c.text(QStringLiteral("Complemento"));
        n.bairroCli = c.text(QStringLiteral("Bairro"));
        n.cidadeCli = c.text(QStringLiteral("Cidade"));
        n.ufCli = c.text(QStringLiteral("UF"));
        n.cepCli = c.text(QStringLiteral("CEP"));
        n.telefoneCli = c.text(QStringLiteral("Fone1"));
        n.emailCli = c.text(QStringLiteral("email_nfse"));
    } else {
        // Without a client row the type is still set, to the same "J" that a client with no flags
        // gets.
        n.tipoPessoaCli = QStringLiteral("J");
    }

    // The service entry of the invoice's municipality (codigo_municipio is a number).
    db::Query s = db.select(QStringLiteral("SELECT descricao_servico, codigo_municipio FROM rirod_lista_servico WHERE codigo_servico = :s"),
                            {{QStringLiteral("s"), n.listaServico}});
    // A service code can have an entry for several municipalities, so the rows are searched for
    // the invoice's own. The numeric column is turned into text for the comparison: 1234567
    // matches "1234567". The first match ends the search; with no match, or no municipality on the
    // invoice, the description stays unset.
    while (s.next())
        if (!ibge.isEmpty() && QString::number(s.toLongLong(QStringLiteral("codigo_municipio"))) == ibge) {
            n.descricaoServico = s.text(QStringLiteral("descricao_servico"));
            break;
        }
    db::Query m = db.select(QStringLiteral("SELECT nome, uf FROM Rirod_Municipio_ibge WHERE codigo = :m"), {{QStringLiteral("m"), ibge}});
    if (m.next()) {
        n.nomeMunicipio = m.text(QStringLiteral("nome"));
        n.ufMunicipio = m.text(QStringLiteral("uf"));
    }

    db::Query u = db.select(QStringLiteral("SELECT CNPJ, UsaNFe, destaque_impostos, aliquota_iss_padrao, aliquota_irrf_padrao, "
                                           "aliquota_csll_padrao, aliquota_cofins_padrao, aliquota_pis_padrao, aliquota_inss_padrao, "
                                           "CliExtrAliqtISSPadrao, CliExtrAliqtIRRFPadrao, CliExtrAliqtCSLLPadrao, "
                                           "CliExtrAliqtCOFINSPadrao, CliExtrAliqtPISPadrao FROM Rirod_Unidade WHERE Codigo = :u"),
                            {{QStringLiteral("u"), n.unidade}});
    // The two flags are read differently: UsaNFe has to be exactly 1, while any non-zero
    // destaque_impostos counts.
    if (u.next()) {
        n.cnpjUnidade = textoNotazz(u, "CNPJ");
        n.usaNFeUnidade = u.toInt(QStringLiteral("UsaNFe")) == 1;
        n.destaqueImpostos = u.toInt(QStringLiteral("destaque_impostos")) != 0;
        n.aliquotaISS = u.toDouble(QStringLiteral("aliquota_iss_padrao"));
        n.aliquotaIRRF = u.toDouble(QStringLiteral("aliquota_irrf_padrao"));
        n.aliquotaCSLL = u.toDouble(QStringLiteral("aliquota_csll_padrao"));
        n.aliquotaCOFINS = u.toDouble(QStringLiteral("aliquota_cofins_padrao"));
        n.aliquotaPIS = u.toDouble(QStringLiteral("aliquota_pis_padrao"));
        n.aliquotaINSS = u.toDouble(QStringLiteral("aliquota_inss_padrao"));
        // A second set of rates, from the CliExtr columns. It has no INSS rate, unlike the set
        // above.
        n.extISS = u.toDouble(QStringLiteral("CliExtrAliqtISSPadrao"));
        n.extIRRF = u.toDouble(QStringLiteral("CliExtrAliqtIRRFPadrao"));
        n.extCSLL = u.toDouble(QStringLiteral("CliExtrAliqtCSLLPadrao"));
        n.extCOFINS = u.toDouble(QStringLiteral("CliExtrAliqtCOFINSPadrao"));
        n.extPIS = u.toDouble(QStringLiteral("CliExtrAliqtPISPadrao"));
    }
    return n;
}

ItensNotazz LeItensNotazz(db::Database& db, const QString& numero)
{
    // Aggregates without GROUP BY return one row even when the invoice has no items, and COALESCE
    // then turns their NULLs into 0. The retentions are summed but the ISS rate is the largest
    // one: items at 2 and 5 give 5, not 7.
    db::Query q = db.select(QStringLiteral("SELECT COALESCE(SUM(R_COFINS), 0) AS cofins, COALESCE(SUM(R_CSLL), 0) AS csll, "
                                           "COALESCE(SUM(R_INSS), 0) AS inss, COALESCE(SUM(R_IRRF), 0) AS irrf, "
                                           "COALESCE(SUM(R_PIS), 0) AS pis, COALESCE(SUM(R_ISS), 0) AS iss, "
                                           "COALESCE(MAX(A_ISS), 0) AS aiss FROM Rirod_NotaFDet WHERE Numero = :n"),
                            {{QStringLiteral("n"), numero}});
    ItensNotazz r;
    if (q.next()) {
        r.cofins = q.money(QStringLiteral("cofins"));
        r.csll = q.money(QStringLiteral("csll"));
        r.inss = q.money(QStringLiteral("inss"));
        r.irrf = q.money(QStringLiteral("irrf"));
        r.pis = q.money(QStringLiteral("pis"));
        r.iss = q.money(QStringLiteral("iss"));
        r.maiorAliquotaISS = q.money(QStringLiteral("aiss"));
    }
    return r;
}

int AvancaContadorNotazz(db::Database& db, qint64 id)
{
    // Raising and reading the counter in one statement keeps two simultaneous sends from getting
    // the same number. NULL counts as 0, so the first send gets 1 and a stored 3 returns 4.
    db::Query q = db.select(QStringLiteral("UPDATE Rirod_NotaF SET ContadorEnviosNotazz = COALESCE(ContadorEnviosNotazz, 0) + 1 "
                                           "WHERE id_nf = :id RETURNING ContadorEnviosNotazz"),
                            idNotazz(id));
    // No returned row means that the id does not exist, and there is no number to hand out.
    if (!q.next()) throw std::runtime_error("a nota fiscal não foi encontrada.");
    return q.toInt(QStringLiteral("ContadorEnviosNotazz"));
}

void LimpaHomologacaoNotazz(db::Database& db, qint64 id)
{
    // The condition on AmbienteNotazz makes this a no-op for an invoice in environment 1, and also
    // for one where the column is NULL. The state goes back to 0, which puts the invoice in the
    // sending list again. ContadorEnviosNotazz is not reset, so the next send continues the count
    // instead of repeating a number.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET IdProcessamentoNotazz = NULL, ExternalIdNotaz = NULL, DtEmissaoNotazz = NULL, "
                           "Numero_NFSE = NULL, ChaveNFNotazz = NULL, LinkPDFNotazz = NULL, LinkXMLNotazz = NULL, "
                           "LinkXMLCancelamentoNotazz = NULL, rps_DataEmissao = NULL, VendaNotazz = NULL, RastreioNotazz = NULL, "
                           "rps_CodVerificacao = NULL, LinkPDFPrefeituraNotazz = NULL, StatusNotazz = 0, Status = 0 "
                           "WHERE id_nf = :id AND AmbienteNotazz = 0"),
            idNotazz(id));
}

void GravaErroEnvioNotazz(db::Database& db, qint64 id, int ambiente)
{
    // StatusNotazz is left alone, so an invoice in state 0 or 3 remains in the sending list after
    // the error. The flag is cleared by the next successful GravaEnvioNotazz.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET ErroEnvioNotazz = 1, AmbienteNotazz = :a WHERE id_nf = :id"),
            {{kIdNotazz, id}, {QStringLiteral("a"), ambiente}});
}

void GravaEnvioNotazz(db::Database& db, qint64 id, const QString& idProcessamento, const QString& externalId,
                      const QDateTime& emissao, int ambiente)
{
    // State 1 takes the invoice into the range that the consultation list selects. An invalid
    // emission date is bound as a null QVariant, so the column becomes NULL. The environment is
    // stored with the identifiers because the later lists and LimpaHomologacaoNotazz depend on it.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET IdProcessamentoNotazz = :p, StatusNotazz = 1, ExternalIdNotaz = :e, "
                           "DtEmissaoNotazz = :d, AmbienteNotazz = :a, ErroEnvioNotazz = 0 WHERE id_nf = :id"),
            {{kIdNotazz, id},
             {QStringLiteral("p"), idProcessamento},
             {QStringLiteral("e"), externalId},
             {QStringLiteral("d"), emissao.isValid() ? QVariant(emissao) : QVariant()},
             {QStringLiteral("a"), ambiente}});
}

void GravaConsultaNotazz(db::Database& db, qint64 id, const QList<QPair<QString, QVariant>>& colunas)
{
    // With no columns the SET clause would be empty and the statement invalid.
    if (colunas.isEmpty()) return;
    QStringList sets;
    db::Params p = idNotazz(id);
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        // Thrown while the statement is still being built, so one unknown name stops the whole
        // update, including the accepted columns before it.
        if (!colunasConsultaNotazz().contains(colunas.at(i).first))
            throw std::invalid_argument("coluna de consulta desconhecida: " + colunas.at(i).first.toStdString());
        // Numbered markers keep the values apart from each other and from "id". Numero_NFSE and
        // StatusNotazz, for example, give "SET Numero_NFSE = :v0, StatusNotazz = :v1 WHERE id_nf =
        // :id".
        const QString nome = QStringLiteral("v%1").arg(i);
        sets << colunas.at(i).first + QStringLiteral(" = :") + nome;
        p.insert(nome, colunas.at(i).second);
    }
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id_nf = :id"), p);
}

void GravaCancelamentoConfirmadoNotazz(db::Database& db, qint64 id, const QString& numero, const QString& usuario,
                                       const QString& motivo)
{
    // Releases the receivables from the cancelled invoice. They refer to it by number while the
    // next statement uses the id, so numero and id must belong to the same invoice.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE NumNf = :n"), {{QStringLiteral("n"), numero}});
    // COALESCE keeps the date and user already stored by GravaCancelamentoPedidoNotazz: a request
    // on the 3rd confirmed on the 5th stays dated the 3rd. The reason has no such guard and is
    // replaced, cut to 200 characters.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 3, rps_status = 2, "
                           "data_cancelamento = COALESCE(data_cancelamento, %1), "
                           "usuario_cancelamento = COALESCE(usuario_cancelamento, :u), codigo_cancelamento = '1', "
                           "motivo_cancelamento = :m, StatusNotazz = 5 WHERE id_nf = :id")
                .arg(db.dialect().now()),
            {{kIdNotazz, id}, {QStringLiteral("u"), usuario}, {QStringLiteral("m"), motivo.left(200)}});
}

void GravaCancelamentoPedidoNotazz(db::Database& db, qint64 id, const QString& usuario, const QString& motivo)
{
    // Records the request only: Status and rps_status do not change and the receivables keep their
    // invoice number until GravaCancelamentoConfirmadoNotazz runs. Here the date and user are
    // overwritten. State 5 takes the invoice out of the cancellation list, which wants state 2,
    // but leaves it within the consultation range.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET data_cancelamento = %1, usuario_cancelamento = :u, codigo_cancelamento = '1', "
                           "motivo_cancelamento = :m, StatusNotazz = 5 WHERE id_nf = :id")
                .arg(db.dialect().now()),
            {{kIdNotazz, id}, {QStringLiteral("u"), usuario}, {QStringLiteral("m"), motivo.left(200)}});
}

void GravaAuditoriaNotazz(db::Database& db, qint64 id, const QString& metodo, int ambiente, const QString& envio,
                          const QString& retorno, const QString& usuario)
{
    // Adds a row on each call and changes none, so the exchanges of an invoice accumulate. The
    // time is the application's clock, not the database's.
    db.exec(QStringLiteral("INSERT INTO Rirod_NotaFAuditNotazz (NF_ID, DataAuditoria, Usuario, Metodo, Envio, Retorno, Ambiente) "
                           "VALUES (:id, :d, :u, :m, :e, :r, :a)"),
            {{kIdNotazz, id},
             {QStringLiteral("d"), QDateTime::currentDateTime()},
             {QStringLiteral("u"), usuario},
             {QStringLiteral("m"), metodo},
             {QStringLiteral("e"), envio},
             {QStringLiteral("r"), retorno},
             {QStringLiteral("a"), ambiente}});
}

void GravaXMLNotazzNaBase(db::Database& db, const QString& numero, const QString& numeroNFSe, const QString& xml,
                          const QString& usuario)
{
    // The UPDATE and the possible INSERT belong to one transaction, which takes effect with the
    // commit at the end.
    db::Transaction t(db);
    const db::Params p{{QStringLiteral("n"), numero}, {QStringLiteral("f"), numeroNFSe}, {QStringLiteral("u"), usuario},
                       {QStringLiteral("x"), xml}};
    // The pair of invoice number and NFS-e number identifies a document. A new NFS-e number for
    // the same invoice therefore adds a document and does not replace the earlier one.
    const int alteradas = db.exec(QStringLiteral("UPDATE Rirod_NFSe_XML SET usuario = :u, datahora = %1, XML = :x "
                                                 "WHERE codigo_nfse = :n AND numero_nfse = :f")
                                      .arg(db.dialect().today()),
                                  p);
    // The affected row count tells whether the document exists, with no SELECT beforehand. The
    // marker :d is added to a copy, as the UPDATE has no such marker.
    if (alteradas == 0) {
        db::Params i = p;
        i.insert(QStringLiteral("d"), QDateTime::currentDateTime());
        db.exec(QStringLiteral("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, usuario, datahora, XML) "
                               "VALUES (:n, :f, :u, :d, :x)"),
                i);
    }
    t.commit();
}

QList<NotaNotazzListada> ListaNotasNotazz(db::Database& db, ListaNotazz lista, const QStringList& notas, int ambiente)
{
    // Answered without a query, so an empty selection can never widen to all invoices.
    if (notas.isEmpty()) return {};
    // Invoices that never went through Notazz have NULL here and count as state 0 in environment
    // 1.
    const QString estado = QStringLiteral("COALESCE(N.StatusNotazz, 0)");
    const QString amb = QStringLiteral("COALESCE(N.AmbienteNotazz, 1)");
    QString condicao;
    db::Params p;
    switch (lista) {
    case ListaNotazz::Envio:
        // For environment 1 an invoice last sent in environment 0 qualifies whatever its state:
        // one in state 2 there is offered for 1 but not for 0. The parentheses are required,
        // because further conditions are joined to this OR with AND.
        condicao = ambiente == 1 ? QStringLiteral("(%1 IN (0, 3) OR %2 = 0)").arg(estado, amb) : QStringLiteral("%1 IN (0, 3)").arg(estado);
        break;
    case ListaNotazz::Consulta:
        condicao = QStringLiteral("%1 BETWEEN 1 AND 7 AND %2 = :amb").arg(estado, amb);
        // Bound only in the cases whose text contains :amb, so that markers and values match.
        p.insert(QStringLiteral("amb"), ambiente);
        break;
    case ListaNotazz::Cancelamento:
        // Ignores the ambiente argument: only invoices in state 2 of environment 1 can be
        // cancelled.
        condicao = QStringLiteral("%1 = 2 AND %2 = 1").arg(estado, amb);
        break;
    case ListaNotazz::Links:
        // Starts at 2, unlike the consultation range, so invoices in state 1 are left out.
        condicao = QStringLiteral("%1 BETWEEN 2 AND 7 AND %2 = :amb").arg(estado, amb);
        p.insert(QStringLiteral("amb"), ambiente);
        break;
    }
    const db::SqlCondition nums = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    p.insert(nums.params());
    // condicao had its own %1 and %2 filled in above, so its finished text goes in as %3. The
    // invoice list is appended after arg() and takes no part in the replacement. The test
    // UsaNotazz = 1 also removes invoices without a unit, despite the LEFT JOIN.
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT N.Numero, N.Nome, N.Valor, N.Numero_NFSE, %1 AS estado, %2 AS ambiente, "
                                           "U.UsaNotazz FROM Rirod_NotaF N LEFT JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                                           "WHERE U.UsaNotazz = 1 AND %3")
                                .arg(estado, amb, condicao) +
                                nums.andClause() + QStringLiteral(" ORDER BY N.Numero"),
                            p);
    QList<NotaNotazzListada> r;
    while (q.next()) {
        NotaNotazzListada n;
        n.numero = q.text(QStringLiteral("Numero")).trimmed();
        n.nome = q.text(QStringLiteral("Nome"));
        n.valor = q.money(QStringLiteral("Valor"));
        n.numeroNFSe = q.text(QStringLiteral("Numero_NFSE")).trimmed();
        n.status = q.toInt(QStringLiteral("estado"));
        n.ambiente = q.toInt(QStringLiteral("ambiente"));
        n.usaNotazz = q.toInt(QStringLiteral("UsaNotazz")) == 1;
        r << n;
    }
    return r;
}

bool NotasForaDaNotazz(db::Database& db, const QStringList& notas)
{
    if (notas.isEmpty()) return false;
    const db::SqlCondition nums = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    // The LEFT JOIN and COALESCE make an invoice without a unit, or with a NULL flag, count as
    // outside Notazz. Numbers that match no invoice are not counted, so a selection of unknown
    // numbers gives false.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF N LEFT JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                                    "WHERE COALESCE(U.UsaNotazz, 0) <> 1") +
                         nums.andClause(),
                     nums.params())
               .toInt() > 0;
}

QList<NotaIdNotazzTela> IdsNotasNotazz(db::Database& db, const QStringList& notas)
{
    if (notas.isEmpty()) return {};
    const db::SqlCondition nums = invoices::CondicaoNotas(QStringLiteral("Numero"), notas);
    // "1 = 1" is there because andClause() supplies a text that continues an existing WHERE.
    db::Query q = db.select(QStringLiteral("SELECT id_nf, Numero FROM Rirod_NotaF WHERE 1 = 1") + nums.andClause(), nums.params());
    QHash<QString, qint64> ids;
    while (q.next()) ids.insert(q.text(QStringLiteral("Numero")).trimmed(), q.toLongLong(QStringLiteral("id_nf")));
    QList<NotaIdNotazzTela> r;
    // Walks the request and not the query result, so the answer keeps the caller's order. Numbers
    // without an invoice are skipped and a number given twice comes back twice. Both sides are
    // trimmed, or padded numbers would not be found in the map.
    for (const QString& n : notas)
        if (ids.contains(n.trimmed())) r.push_back({ids.value(n.trimmed()), n.trimmed()});
    return r;
}

QList<LinkNotazz> LinksNotazz(db::Database& db, const QList<qint64>& ids)
{
    if (ids.isEmpty()) return {};
    QVariantList valores;
    for (qint64 id : ids) valores << id;
    // The ids are bound as a list of values, like the invoice numbers elsewhere.
    const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("N.id_nf"), valores);
    // Invoices of units that do not use Notazz drop out even when their id was asked for, so the
    // result can be shorter than ids. It is ordered by invoice number, not by the order of the
    // ids.
    db::Query q = db.select(QStringLiteral("SELECT N.Numero, N.Nome, COALESCE(N.StatusNotazz, 0) AS estado, N.LinkPDFNotazz, "
                                           "N.LinkXMLNotazz FROM Rirod_NotaF N JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                                           "WHERE U.UsaNotazz = 1") +
                                c.andClause() + QStringLiteral(" ORDER BY N.Numero"),
                            c.params());
    QList<LinkNotazz> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("Numero")).trimmed(), q.text(QStringLiteral("Nome")), q.toInt(QStringLiteral("estado")),
                     q.text(QStringLiteral("LinkPDFNotazz")).trimmed(), q.text(QStringLiteral("LinkXMLNotazz")).trimmed()});
    return r;
}

} // namespace lavrix::nfse_transmission
