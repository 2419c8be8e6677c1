/*
 * Finds the NFS-e lots to consult and records the outcome on the lots and their notes. A unit is
 * read first; its digits-only CNPJ, and in one search its cleaned registration, then select the
 * lots, and a lot's number or row code leads to its notes. The lot situation steers the flow: 1
 * and 4 are pending, 3 means errors and 2 processed. Two shared helpers turn rows into structs,
 * each relying on the column list declared for it. Only the error update opens its own
 * transaction.
 */
#include "invoices/data/lotesnfse.h"

#include "core/routines/texto.h"
#include "platform/db/sqlcondition.h"

#include <QRegularExpression>

namespace lavrix::invoices {

namespace {

// Needs the columns of kColunasUnidade and a query already on a row. The CNPJ is cut to digits
// because the lot queries compare it with SoNumeros(cnpj), where any punctuation left would match
// nothing. The registration keeps its letters too: "12.345-X" becomes "12345X".
UnidadeConsultaNFSe unidadeDaConsulta(const db::Query& q)
{
    UnidadeConsultaNFSe u;
    u.codigo = q.text(QStringLiteral("Codigo")).trimmed();
    u.descricao = q.text(QStringLiteral("Descricao")).trimmed();
    u.cnpjDigitos = core::ApenasNumeros(q.text(QStringLiteral("CNPJ")));
    static const QRegularExpression naoAlfanumerico(QStringLiteral("[^A-Za-z0-9]"));
    u.inscricao = q.text(QStringLiteral("inscricaom")).remove(naoAlfanumerico);
    u.municipio = core::ApenasNumeros(q.text(QStringLiteral("codigo_municipio")));
    return u;
}

LoteConsultaNFSe loteDaConsulta(const db::Query& q)
{
    LoteConsultaNFSe l;
    l.codigo = q.toLongLong(QStringLiteral("codigo"));
    l.numero = q.text(QStringLiteral("numero_lote")).trimmed();
    l.protocolo = q.text(QStringLiteral("num_protocolo")).trimmed();
    l.situacao = q.toInt(QStringLiteral("codigo_situacao_lote"));
    l.prefeitura = q.toInt(QStringLiteral("codigo_prefeitura"));
    l.inscricao = q.text(QStringLiteral("inscricao")).trimmed();
    // A row has to say 1 to count as production; every other number falls to homologation.
    l.homologacao = q.toInt(QStringLiteral("ambiente")) != 1;
    return l;
}

// The trailing space is needed, since callers append WHERE directly, or the alias U in the unit's
// case. The names here must stay in step with those the two helpers read.
const char* const kColunasLote = "SELECT codigo, numero_lote, num_protocolo, codigo_situacao_lote, codigo_prefeitura, "
                                 "inscricao, ambiente FROM Rirod_NFSe_Lote ";
const char* const kColunasUnidade = "SELECT Codigo, Descricao, CNPJ, inscricaom, codigo_municipio FROM Rirod_Unidade ";

} // namespace

std::optional<UnidadeConsultaNFSe> LeUnidadeConsultaNFSe(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(QString::fromLatin1(kColunasUnidade) + QStringLiteral("WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return unidadeDaConsulta(q);
}

std::optional<LoteConsultaNFSe> LeLoteConsultaNFSe(db::Database& db, const QString& numero, const UnidadeConsultaNFSe& u,
                                                   bool qualquerSituacao)
{
    // Rows can share a lot number, so descending codigo with a single next() picks the latest: of
    // rows 10 and 15, 15 is returned. COALESCE makes a NULL registration comparable as empty text,
    // as a plain equality with NULL would never hold.
    db::Query q = db.select(QString::fromLatin1(kColunasLote) +
                                QStringLiteral("WHERE numero_lote = :n AND SoNumeros(cnpj) = :c AND COALESCE(inscricao, '') = :i "
                                               "AND num_protocolo IS NOT NULL") +
                                (qualquerSituacao ? QString() : QStringLiteral(" AND codigo_situacao_lote IN (1, 4)")) +
                                QStringLiteral(" ORDER BY codigo DESC"),
                            {{QStringLiteral("n"), numero}, {QStringLiteral("c"), u.cnpjDigitos}, {QStringLiteral("i"), u.inscricao}});
    if (!q.next()) return std::nullopt;
    return loteDaConsulta(q);
}

// DISTINCT matters because the number may belong to several lot rows: a note present in rows 10
// and 15 is listed once. The registration takes no part in the match, unlike in
// LeLoteConsultaNFSe. The numbers are gathered first and handed to LeNotasConsultaNFSe in a single
// call, even when the list is empty.
std::vector<NotaRecuperacaoNFSe> NotasDoLoteNFSe(db::Database& db, const QString& numero, const QString& cnpjDigitos)
{
    QStringList notas;
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT LN.numero_nota FROM Rirod_NFSe_Lote_NF LN "
                                           "JOIN Rirod_NFSe_Lote L ON L.codigo = LN.codigo_nfse_lote "
                                           "WHERE L.numero_lote = :n AND SoNumeros(L.cnpj) = :c ORDER BY LN.numero_nota"),
                            {{QStringLiteral("n"), numero}, {QStringLiteral("c"), cnpjDigitos}});
    while (q.next()) notas << q.text(QStringLiteral("numero_nota"));
    return LeNotasConsultaNFSe(db, notas);
}

QString NotaDoRpsNoLoteNFSe(db::Database& db, const QString& numero, const QString& unidade, const QString& numeroRps)
{
    // In Rirod_NotaF, rps_numero is the lot's number and rps_NumRPS the number of the RPS itself,
    // which are easy to swap. MIN yields one row in every case: NULL, read as empty text, when
    // nothing matches, and the lowest number when several notes do.
    return db.scalar(QStringLiteral("SELECT MIN(Numero) FROM Rirod_NotaF WHERE rps_numero = :n AND Unidade = :u "
                                    "AND rps_NumRPS = :r"),
                     {{QStringLiteral("n"), numero}, {QStringLiteral("u"), unidade}, {QStringLiteral("r"), numeroRps}})
        .toString();
}

void MarcaErroLoteNFSe(db::Database& db, const QString& numero, const QString& cnpjDigitos, bool processando,
                       bool enviadaProcessando, const QString& erros)
{
    db::Transaction t(db);
    const db::Params lote{{QStringLiteral("n"), numero}, {QStringLiteral("c"), cnpjDigitos}};
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET codigo_situacao_lote = :s, mensagem = :m "
                           "WHERE numero_lote = :n AND SoNumeros(cnpj) = :c"),
            {{QStringLiteral("n"), numero}, {QStringLiteral("c"), cnpjDigitos}, {QStringLiteral("s"), processando ? 4 : 3},
             {QStringLiteral("m"), erros.left(999)}});
    // Must run after the update above, because it reads the situation just written. With
    // processando that is 4, so the subquery finds no row and no note is marked in error.
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote_NF SET lote_erro = 1 WHERE codigo_nfse_lote IN (SELECT codigo FROM "
                           "Rirod_NFSe_Lote WHERE numero_lote = :n AND SoNumeros(cnpj) = :c AND codigo_situacao_lote = 3)"),
            lote);
    // A note that already has its verification code is skipped and keeps its flags. rps_Enviada
    // becomes 1 only when both booleans are true; with processando false, enviadaProcessando has
    // no effect.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = :e, Erro_Conexao = 0 WHERE (rps_CodVerificacao IS NULL OR "
                           "rps_CodVerificacao = '') AND Numero IN (SELECT LN.numero_nota FROM Rirod_NFSe_Lote_NF LN "
                           "JOIN Rirod_NFSe_Lote L ON L.codigo = LN.codigo_nfse_lote "
                           "WHERE L.numero_lote = :n AND SoNumeros(L.cnpj) = :c)"),
            {{QStringLiteral("n"), numero}, {QStringLiteral("c"), cnpjDigitos},
             {QStringLiteral("e"), processando && enviadaProcessando ? 1 : 0}});
    t.commit();
}

// Works by row code, so other rows with the same lot number stay as they are, unlike in
// MarcaErroLoteNFSe. The caller's transaction is what keeps the lot's situation and its notes'
// flags in agreement, as these are two separate statements. Without alerts the message is set to
// NULL, clearing an earlier error text. The prefix counts towards the 999 characters, leaving 990
// for the alerts.
void MarcaLoteProcessadoNFSe(db::Database& db, qint64 codigoLote, const QString& alertas, bool prodam)
{
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_Lote SET codigo_situacao_lote = 2, mensagem = :m WHERE codigo = :l"),
            {{QStringLiteral("l"), codigoLote},
             {QStringLiteral("m"), alertas.isEmpty() ? QVariant() : QVariant((QStringLiteral("ALERTA : ") + alertas).left(999))}});
    // One of two fixed texts, so the concatenation below carries no input. A note with a code but
    // no NFS-e number meets neither condition and keeps its flags.
    const QString quais = prodam ? QStringLiteral("COALESCE(Numero_NFSE, '') <> '' AND COALESCE(rps_CodVerificacao, '') <> ''")
                                 : QStringLiteral("COALESCE(rps_CodVerificacao, '') = ''");
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 0, Erro_Conexao = 0 WHERE ") + quais +
                QStringLiteral(" AND Numero IN (SELECT numero_nota FROM Rirod_NFSe_Lote_NF WHERE codigo_nfse_lote = :l)"),
            {{QStringLiteral("l"), codigoLote}});
}

void CompletaNotaProdamNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& codigo)
{
    // One blank column is enough to match, yet both are written: a note with a number and no code
    // has its number replaced as well. Once both are filled, a repeated call changes nothing.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = :f, rps_CodVerificacao = :c WHERE Numero = :n "
                           "AND (COALESCE(Numero_NFSE, '') = '' OR COALESCE(rps_CodVerificacao, '') = '')"),
            {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}, {QStringLiteral("c"), codigo}});
}

std::vector<UnidadeConsultaNFSe> UnidadesComLotesNFSe(db::Database& db, const QList<qint64>& codigos)
{
    QVariantList lista;
    for (qint64 c : codigos) lista << c;
    // The condition's text is built here and its values further down by a second, identical call.
    // List and prefix "lt" must be the same in both, or the placeholders and the bound values no
    // longer correspond.
    const QString lotes =
        codigos.isEmpty()
            ? QStringLiteral("L.codigo_situacao_lote IN (1, 4) AND L.num_protocolo IS NOT NULL")
            : db::SqlCondition::in(QStringLiteral("L.codigo"), lista).text(QStringLiteral("lt")) +
                  QStringLiteral(" AND L.num_protocolo IS NOT NULL");
    // EXISTS instead of a join returns a unit once, however many of its lots qualify. The
    // municipality filter is added only for pending lots; a unit reached through listed rows is
    // returned even with a blank municipality.
    db::Query q = db.select(QString::fromLatin1(kColunasUnidade) +
                                QStringLiteral("U WHERE EXISTS (SELECT 1 FROM Rirod_NFSe_Lote L WHERE SoNumeros(L.cnpj) = "
                                               "SoNumeros(U.CNPJ) AND ") +
                                lotes + QStringLiteral(")") +
                                (codigos.isEmpty() ? QStringLiteral(" AND COALESCE(U.codigo_municipio, '') <> ''") : QString()) +
                                QStringLiteral(" ORDER BY U.Codigo"),
                            codigos.isEmpty() ? db::Params{} : db::SqlCondition::in(QStringLiteral("L.codigo"), lista).params(QStringLiteral("lt")));
    std::vector<UnidadeConsultaNFSe> r;
    while (q.next()) r.push_back(unidadeDaConsulta(q));
    return r;
}

// Listed codes narrow the unit's own lots and do not replace the CNPJ test: the code of another
// unit's lot, or of one without a protocol, is left out silently. The key "c" joins the
// condition's own parameters, so it must not clash with names made from "lt". Rows sharing a
// number come oldest first.
std::vector<LoteConsultaNFSe> LotesDaUnidadeNFSe(db::Database& db, const UnidadeConsultaNFSe& u, const QList<qint64>& codigos)
{
    QVariantList lista;
    for (qint64 c : codigos) lista << c;
    const db::SqlCondition escolha = codigos.isEmpty() ? db::SqlCondition(QStringLiteral("codigo_situacao_lote IN (1, 4)"))
                                                       : db::SqlCondition::in(QStringLiteral("codigo"), lista);
    db::Params p = escolha.params(QStringLiteral("lt"));
    p.insert(QStringLiteral("c"), u.cnpjDigitos);
    db::Query q = db.select(QString::fromLatin1(kColunasLote) + QStringLiteral("WHERE SoNumeros(cnpj) = :c AND num_protocolo IS "
                                                                              "NOT NULL AND ") +
                                escolha.text(QStringLiteral("lt")) + QStringLiteral(" ORDER BY numero_lote, codigo"),
                            p);
    std::vector<LoteConsultaNFSe> r;
    while (q.next()) r.push_back(loteDaConsulta(q));
    return r;
}

QStringList NotasSemRetornoNFSe(db::Database& db, const UnidadeConsultaNFSe& u)
{
    QStringList notas;
    // Comparing numero_lote with rps_numero ties the note to the lot it now carries. A note listed
    // in processed lot 10 whose rps_numero has since become 12 is not returned on account of lot
    // 10. NULL and empty text both count as lacking.
    db::Query q = db.select(QStringLiteral("SELECT NF.Numero FROM Rirod_NotaF NF WHERE NF.Unidade = :u "
                                           "AND (COALESCE(NF.rps_CodVerificacao, '') = '' OR COALESCE(NF.rps_DataEmissao, '') = '') "
                                           "AND EXISTS (SELECT 1 FROM Rirod_NFSe_Lote L JOIN Rirod_NFSe_Lote_NF LN "
                                           "ON LN.codigo_nfse_lote = L.codigo WHERE LN.numero_nota = NF.Numero "
                                           "AND L.numero_lote = NF.rps_numero AND L.codigo_situacao_lote = 2) ORDER BY NF.Numero"),
                            {{QStringLiteral("u"), u.codigo}});
    while (q.next()) notas << q.text(QStringLiteral("Numero"));
    return notas;
}

} // namespace lavrix::invoices
