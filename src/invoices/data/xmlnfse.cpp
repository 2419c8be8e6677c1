/*
 * Stores returned NFS-e documents in Rirod_NFSe_XML and brings the note and lot rows into line
 * with them. GravaDocumentoNFSe does all of it for one note, while GravaDocumentosNFSeEmLote
 * handles only notes that GuardaSoDocumentoNFSe accepts; both decisions rest on one shared
 * predicate, so a change there moves the single and the batch path together. The recovery readers
 * share one SELECT and hand out NotaRecuperacaoNFSe, whose lot situation MarcaConsultaRpsSemNFSe
 * later uses to choose which links and columns to reset. Writers take the caller's connection, so
 * they join a transaction already open on it.
 */
#include "invoices/data/xmlnfse.h"

#include "core/audit/audit.h"
#include "invoices/data/registronotaf.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <QHash>
#include <algorithm>

#include <optional>
#include <stdexcept>

namespace lavrix::invoices {

namespace {

// One document row, stamped with the server's time.
void insereXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& usuario, const QString& xml)
{
    // The time is an SQL expression, so it is spliced into the text; bound as a parameter it would
    // be stored as a plain value and not evaluated. The document itself is bound, so percent signs
    // or quotes in it cannot disturb the statement.
    db.exec(QStringLiteral("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, usuario, datahora, XML) "
                           "VALUES (:n, :f, :u, %1, :x)")
                .arg(db.dialect().now()),
            {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}, {QStringLiteral("u"), usuario}, {QStringLiteral("x"), xml}});
}

// Whether the store sets the note's number, code, status and dates: while it
// has no verification code (Prodam: while it has one and no issue date).
bool atualizaNotaAoGuardarNFSe(const QString& provedor, bool temCodigo, bool temEmissao)
{
    const bool prodam = provedor.compare(QLatin1String("Prodam"), Qt::CaseInsensitive) == 0;
    // A Prodam note with a code and a blank issue date gives true; once the update has written a
    // date, the same note gives false and a second store leaves it alone. For the other providers
    // the code plays that part: none yet gives true, one present gives false.
    return prodam ? (temCodigo && !temEmissao) : !temCodigo;
}

} // namespace

QString MunicipioNotaNFSe(db::Database& db, const QString& nota)
{
    db::Query q = db.select(QStringLiteral("SELECT codigo_municipio_IBGE, Cidade_NFSe FROM Rirod_NotaF WHERE Numero = :n"),
                            {{QStringLiteral("n"), nota}});
    // An unknown note gives an empty text, the same answer as a note with both columns blank, so
    // callers cannot tell the two apart.
    if (!q.next()) return {};
    const QString ibge = q.text(QStringLiteral("codigo_municipio_IBGE")).trimmed();
    // The IBGE code is trimmed before the test, so a column holding only spaces also falls back to
    // the city.
    return ibge.isEmpty() ? q.text(QStringLiteral("Cidade_NFSe")).trimmed() : ibge;
}


void GravaDocumentoNFSe(db::Database& db, const GravacaoXMLNFSe& g)
{
    std::optional<db::Transaction> t;
    // The caller's flag alone is not enough: with no transaction open on the connection, one is
    // started here anyway, so the delete, insert and updates below never run as separate units.
    if (!g.naUnidadeDoChamador || db.transactionDepth() == 0) t.emplace(db);
    db::Query nota = db.select(QStringLiteral("SELECT codigo_municipio_IBGE, Cidade_NFSe, rps_CodVerificacao, rps_DataEmissao, "
                                              "rps_numero, Retencoes, Valor_ISS, NFSe_Aliquota_ISS FROM Rirod_NotaF "
                                              "WHERE Numero = :n"),
                               {{QStringLiteral("n"), g.nota}});
    // Thrown before the first write. Everything read from this row is the state before the store,
    // and the decisions further down depend on that.
    if (!nota.next()) throw std::runtime_error("a nota fiscal não foi encontrada.");
    const QString ibge = nota.text(QStringLiteral("codigo_municipio_IBGE")).trimmed();
    const QString municipio = ibge.isEmpty() ? nota.text(QStringLiteral("Cidade_NFSe")).trimmed() : ibge;
    const bool temCodigo = !nota.text(QStringLiteral("rps_CodVerificacao")).trimmed().isEmpty();
    const bool temEmissao = !nota.text(QStringLiteral("rps_DataEmissao")).trimmed().isEmpty();
    const RetencoesNotaNFSe atuais{nota.money(QStringLiteral("Retencoes")), nota.money(QStringLiteral("Valor_ISS")),
                                   nota.toDouble(QStringLiteral("NFSe_Aliquota_ISS"))};
    QString rpsNumero = nota.text(QStringLiteral("rps_numero")).trimmed();

    const db::Params par{{QStringLiteral("n"), g.nota}, {QStringLiteral("f"), g.numeroNFSe}};
    // Keyed on note and number together: a document kept for the same note under another NFS-e
    // number stays. It must precede the insert, or the new row would be deleted too.
    db.exec(QStringLiteral("DELETE FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"), par);
    insereXMLNFSe(db, g.nota, g.numeroNFSe, g.usuario, QString::fromUtf8(AjustaXMLNFSe(g.xml, municipio, g.provedor)));

    const bool atualiza = atualizaNotaAoGuardarNFSe(g.provedor, temCodigo, temEmissao);
    // Follows the code the note will hold after this call: the existing one if the note is not
    // updated, the returned one if it is. A Prodam note updated with a blank code therefore ends
    // with false, and its lot is not moved.
    bool codigoAgora = temCodigo;
    if (atualiza) {
        db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = :f, rps_CodVerificacao = :c, Status = 1, "
                               "rps_DataEmissao = :e, rps_DataCompetencia = :k WHERE Numero = :n"),
                {{QStringLiteral("n"), g.nota},
                 {QStringLiteral("f"), g.numeroNFSe},
                 {QStringLiteral("c"), g.codVerificacao},
                 {QStringLiteral("e"), g.dataEmissao},
                 {QStringLiteral("k"), g.competencia.trimmed().isEmpty() ? QStringLiteral("0") : g.competencia}});
        codigoAgora = !g.codVerificacao.trimmed().isEmpty();
    }

    // The note's current lot is processed once the note has its code.
    if (codigoAgora && !rpsNumero.isEmpty()) {
        // A note without lot links makes MAX return NULL, which matches no lot. The IS NULL test
        // is needed because NULL <> 2 is not true in SQL; lots already at 2 are not written again.
        db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET codigo_situacao_lote = 2 WHERE codigo = "
                               "(SELECT MAX(LN.codigo_nfse_lote) FROM Rirod_NFSe_Lote_NF LN WHERE LN.numero_nota = :n) "
                               "AND (codigo_situacao_lote IS NULL OR codigo_situacao_lote <> 2)"),
                {{QStringLiteral("n"), g.nota}});
    }

    if (g.valores && CorrigeRetencoesNFSe(g.perfil)) {
        // The values in atuais were read before the update above, which does not touch these three
        // columns, so they are still current. When the rule returns nothing, neither the note nor
        // the audit is written.
        if (const std::optional<RetencoesNotaNFSe> novo = CorrecaoRetencoesNFSe(g.provedor, atuais, *g.valores)) {
            db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Retencoes = :r, Valor_ISS = :i, NFSe_Aliquota_ISS = :a "
                                   "WHERE Numero = :n"),
                    {{QStringLiteral("n"), g.nota},
                     {QStringLiteral("r"), novo->retencoes.toVariant()},
                     {QStringLiteral("i"), novo->valorIss.toVariant()},
                     {QStringLiteral("a"), novo->aliquota}});
            // Each audit row pairs the old value as text with the new one as Currency; the old
            // amounts carry two decimals and the old rate four. The rows go through the same
            // connection as the update they describe.
            const auto audita = [&](const char* operacao, const QString& anterior, Currency valor) {
                core::GravaSegNaConexao(db, g.usuario, QStringLiteral("NFSe"), QString::fromLatin1(operacao), g.nota, anterior,
                                        {}, valor);
            };
            audita("AlterarRet", atuais.retencoes.toString(2), novo->retencoes);
            audita("AlterarISS", atuais.valorIss.toString(2), novo->valorIss);
            audita("AlterarAliq", QString::number(atuais.aliquota, 'f', 4), Currency::fromDouble(novo->aliquota));
        }
    }
    // Empty when the caller owns the unit of work, which then commits or rolls back itself. An
    // exception on the way here skips the commit.
    if (t) t->commit();
}

bool GuardaSoDocumentoNFSe(const GravacaoXMLNFSe& g, const NotaEscritaNFSe& nota)
{
    const bool temCodigo = !nota.codVerificacao.trimmed().isEmpty();
    const bool temEmissao = !nota.dataEmissao.trimmed().isEmpty();
    // Asks only whether a correction could apply, not whether it would change a value: a note with
    // returned values under a correcting profile is refused even if its retentions already agree.
    // Such a note has to go through GravaDocumentoNFSe.
    return !atualizaNotaAoGuardarNFSe(g.provedor, temCodigo, temEmissao) && !(g.valores && CorrigeRetencoesNFSe(g.perfil));
}

void GravaDocumentosNFSeEmLote(db::Database& db, const QList<GravacaoXMLNFSe>& documentos, const QList<NotaEscritaNFSe>& notas)
{
    // The two lists are paired by position, so documentos[i] belongs to notas[i]. The sizes are
    // compared before the first statement, and a mismatch writes nothing.
    if (documentos.size() != notas.size()) throw std::invalid_argument("documentos e notas em número diferente");
    constexpr qsizetype kPorConsulta = 500;
    // The rows already kept for a note and its number (none for a new note)
    // are replaced: read for the whole list, deleted one by one.
    QHash<QString, QString> numeroDaNota;
    // Holds one number per note. A repeated note would keep only its last number here, and the old
    // row of its earlier number would not be found for deletion, hence the need for distinct
    // notes.
    for (const GravacaoXMLNFSe& g : documentos) numeroDaNota.insert(g.nota, g.numeroNFSe);
    QList<std::pair<QString, QString>> antigos;
    // Slicing keeps the IN list bounded: 1200 documents are read as 500, 500 and 200. An empty
    // list runs no query.
    for (qsizetype inicio = 0; inicio < documentos.size(); inicio += kPorConsulta) {
        QVariantList chaves;
        for (qsizetype i = inicio; i < std::min(documentos.size(), inicio + kPorConsulta); ++i) chaves << documentos[i].nota;
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("codigo_nfse"), chaves);
        db::Query q = db.select(QStringLiteral("SELECT codigo_nfse, numero_nfse FROM Rirod_NFSe_XML WHERE ") + c.text(), c.params());
        while (q.next()) {
            const QString nota = q.text(QStringLiteral("codigo_nfse")), numero = q.text(QStringLiteral("numero_nfse"));
            const auto it = numeroDaNota.constFind(nota);
            // The query filters by note only, so rows of other numbers come back as well. A note
            // stored under number 10 that now arrives with 12 keeps its row 10.
            if (it != numeroDaNota.constEnd() && *it == numero) antigos.append({nota, numero});
        }
    }
    for (const auto& [nota, numero] : antigos)
        db.exec(QStringLiteral("DELETE FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"),
                {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numero}});

    db::BulkInsert b(db, QStringLiteral("Rirod_NFSe_XML"),
                     {{QStringLiteral("codigo_nfse"), QStringLiteral("TEXT")}, {QStringLiteral("numero_nfse"), QStringLiteral("TEXT")},
                      {QStringLiteral("usuario"), QStringLiteral("TEXT")}, {QStringLiteral("XML"), QStringLiteral("TEXT")}},
                     kPorConsulta);
    // As in the single insert, the time is an SQL expression and not a value of each row, so it is
    // set apart from the columns that add() fills.
    b.fixedColumn(QStringLiteral("datahora"), db.dialect().now());
    QVariantList comLote;
    for (qsizetype i = 0; i < documentos.size(); ++i) {
        const GravacaoXMLNFSe& g = documentos[i];
        // A null text is NULL, as the single insert binds it.
        const auto texto = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
        b.add({texto(g.nota), texto(g.numeroNFSe), texto(g.usuario),
               texto(QString::fromUtf8(AjustaXMLNFSe(g.xml, notas[i].municipio.trimmed(), g.provedor)))});
        // The same condition as in GravaDocumentoNFSe. The code can be taken straight from the
        // note's columns because accepted notes are not updated here, so the code they have now is
        // the one they keep.
        if (!notas[i].codVerificacao.trimmed().isEmpty() && !notas[i].rpsNumero.trimmed().isEmpty()) comLote << g.nota;
    }
    b.finish();

    // Each note's current lot (its greatest linked lot) is processed.
    for (qsizetype inicio = 0; inicio < comLote.size(); inicio += kPorConsulta) {
        // GROUP BY gives one greatest lot per note; without it the whole slice would yield a
        // single maximum and only that lot would move. With note A in lots 3 and 7 and note B in
        // lot 5, lots 7 and 5 are updated.
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("LN.numero_nota"), comLote.mid(inicio, kPorConsulta));
        db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET codigo_situacao_lote = 2 WHERE codigo IN "
                               "(SELECT MAX(LN.codigo_nfse_lote) FROM Rirod_NFSe_Lote_NF LN WHERE ") +
                    c.text() +
                    QStringLiteral(" GROUP BY LN.numero_nota) AND (codigo_situacao_lote IS NULL OR codigo_situacao_lote <> 2)"),
                c.params());
    }
}

std::optional<XMLNFSeGuardado> LeXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe)
{
    // The LEFT JOIN keeps the document readable when its note row no longer exists; municipality,
    // unit and link then come back empty.
    db::Query q = db.select(QStringLiteral("SELECT X.codigo, X.XML, NF.codigo_municipio_IBGE, NF.Cidade_NFSe, NF.Unidade, "
                                           "NF.LinkPDFNotazz FROM Rirod_NFSe_XML X "
                                           "LEFT JOIN Rirod_NotaF NF ON NF.Numero = X.codigo_nfse "
                                           "WHERE X.codigo_nfse = :n AND X.numero_nfse = :f"),
                            {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}});
    if (!q.next()) return std::nullopt;
    XMLNFSeGuardado x;
    x.codigo = q.toLongLong(QStringLiteral("codigo"));
    x.xml = q.text(QStringLiteral("XML"));
    const QString ibge = q.text(QStringLiteral("codigo_municipio_IBGE")).trimmed();
    x.municipio = ibge.isEmpty() ? q.text(QStringLiteral("Cidade_NFSe")).trimmed() : ibge;
    x.unidade = q.text(QStringLiteral("Unidade")).trimmed();
    x.linkPDFNotazz = q.text(QStringLiteral("LinkPDFNotazz")).trimmed();
    return x;
}

QString NotaDoXMLEmBrancoNFSe(db::Database& db, const QString& numeroNFSe)
{
    // A NULL document and one of spaces both count as blank. MIN picks one note when several
    // qualify, and its NULL for no match becomes the empty text.
    return db.scalar(QStringLiteral("SELECT MIN(codigo_nfse) FROM Rirod_NFSe_XML WHERE numero_nfse = :f "
                                    "AND COALESCE(TRIM(XML), '') = ''"),
                     {{QStringLiteral("f"), numeroNFSe}})
        .toString()
        .trimmed();
}

bool InsereXMLNFSeSeAusente(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& xml,
                            const QString& usuario)
{
    db::Transaction t(db);
    const db::Params par{{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}};
    // The count and the insert share the transaction. The early return leaves it uncommitted,
    // which loses nothing since only a read has run.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"), par).toInt() > 0)
        return false;
    // The document is stored exactly as given: AjustaXMLNFSe is not applied on this path, unlike
    // in the two Grava functions.
    insereXMLNFSe(db, nota, numeroNFSe, usuario, xml);
    t.commit();
    return true;
}

namespace {

// One statement for one note or a list: the note, its unit and the
// situation of its lot (lot CNPJ and unit CNPJ compared as digits).
std::vector<NotaRecuperacaoNFSe> leNotasNFSe(db::Database& db, const db::SqlCondition& filtro)
{
    // MAX settles the case of several lots with the same number and CNPJ by taking the highest
    // situation. The LEFT JOIN keeps notes whose unit is not registered, with empty unit fields.
    // The "nr" prefix must be the same in text() and params(), or the placeholders and their
    // values would not meet.
    db::Query q = db.select(
        QStringLiteral("SELECT NF.Numero, NF.Numero_NFSE, NF.rps_NumRPS, NF.rps_SerieRPS, NF.rps_CodVerificacao, "
                       "NF.rps_DataEmissao, NF.LinkXMLNotazz, NF.Cidade_NFSe, NF.Unidade, NF.rps_numero, NF.rps_Homologacao, "
                       "U.CNPJ, U.inscricaom, U.codigo_municipio, U.Descricao, U.usar_rps_automatico, "
                       "(SELECT MAX(L.codigo_situacao_lote) FROM Rirod_NFSe_Lote L WHERE L.numero_lote = NF.rps_numero "
                       "   AND SoNumeros(L.cnpj) = SoNumeros(U.CNPJ)) AS SituacaoLote "
                       "FROM Rirod_NotaF NF LEFT JOIN Rirod_Unidade U ON U.Codigo = NF.Unidade WHERE ") +
            filtro.text(QStringLiteral("nr")) + QStringLiteral(" ORDER BY NF.Unidade, NF.Numero"),
        filtro.params(QStringLiteral("nr")));
    std::vector<NotaRecuperacaoNFSe> notas;
    while (q.next()) {
        NotaRecuperacaoNFSe r;
        const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)).trimmed(); };
        r.numero = t("Numero");
        r.numeroNFSe = t("Numero_NFSE");
        r.numRps = t("rps_NumRPS");
        r.serieRps = t("rps_SerieRPS");
        r.codVerificacao = t("rps_CodVerificacao");
        r.dataEmissao = t("rps_DataEmissao");
        r.linkXMLNotazz = t("LinkXMLNotazz");
        r.cidadeNFSe = t("Cidade_NFSe");
        r.unidade = t("Unidade");
        r.rpsNumero = t("rps_numero");
        // Only a stored 1 turns the flag on; another number leaves it off.
        r.homologacao = q.toInt(QStringLiteral("rps_Homologacao")) == 1;
        r.unidadeCnpj = t("CNPJ");
        r.unidadeInscricao = t("inscricaom");
        r.unidadeMunicipio = t("codigo_municipio");
        r.unidadeDescricao = t("Descricao");
        r.unidadeAutomatica = q.toInt(QStringLiteral("usar_rps_automatico")) == 1;
        r.situacaoLote = q.toInt(QStringLiteral("SituacaoLote"));
        notas.push_back(std::move(r));
    }
    return notas;
}

} // namespace

std::optional<NotaRecuperacaoNFSe> LeNotaRecuperacaoNFSe(db::Database& db, const QString& nota)
{
    std::vector<NotaRecuperacaoNFSe> v = leNotasNFSe(db, db::SqlCondition::equals(QStringLiteral("NF.Numero"), nota));
    if (v.empty()) return std::nullopt;
    return std::move(v.front());
}

std::vector<NotaRecuperacaoNFSe> LeNotasConsultaNFSe(db::Database& db, const QStringList& notas)
{
    // Returns before a condition is built from an empty list.
    if (notas.isEmpty()) return {};
    return leNotasNFSe(db, CondicaoNotas(QStringLiteral("NF.Numero"), notas));
}

void MarcaConsultaRpsSemNFSe(db::Database& db, const NotaRecuperacaoNFSe& n, const QString& mensagens, bool prodam,
                             bool rpsDesconhecido)
{
    // Works from the situation the note had when it was read, not from a fresh look at the lot.
    // With situation 2, an unknown RPS and messages, both blocks run: the links are first marked
    // and then deleted, and rps_numero is cleared even for Prodam.
    db::Transaction t(db);
    const db::Params nota{{QStringLiteral("n"), n.numero}};
    if (!mensagens.isEmpty() && n.situacaoLote != 4) {
        db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote_NF SET lote_erro = 1 WHERE numero_nota = :n"), nota);
        // The test for a missing code protects a note that has received its NFS-e since it was
        // read. Only the optional column assignment is spliced in; the messages are bound.
        db.exec(QStringLiteral("UPDATE Rirod_NotaF SET mensagem_retorno_nfse = :m, rps_status = 0%1 WHERE Numero = :n "
                               "AND (rps_CodVerificacao IS NULL OR rps_CodVerificacao = '')")
                    .arg(prodam ? QString() : QStringLiteral(", rps_numero = NULL")),
                {{QStringLiteral("n"), n.numero}, {QStringLiteral("m"), mensagens.left(200)}});
    }
    if (rpsDesconhecido && n.situacaoLote == 2) {
        db.exec(QStringLiteral("DELETE FROM Rirod_NFSe_Lote_NF WHERE numero_nota = :n"), nota);
        db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_numero = NULL, rps_Enviada = 0, mensagem_retorno_nfse = :m, "
                               "rps_status = 0 WHERE Numero = :n AND (rps_CodVerificacao IS NULL OR rps_CodVerificacao = '')"),
                {{QStringLiteral("n"), n.numero}, {QStringLiteral("m"), mensagens.left(200)}});
    }
    t.commit();
}

} // namespace lavrix::invoices
