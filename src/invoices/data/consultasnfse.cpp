/*
 * Answers single questions about invoices, lots, providers and slips for the NFS-e operations. The
 * functions keep no state and do not call one another: each runs its own query, or two when the
 * second depends on the first, and returns a plain value. A missing row gives an empty text, false
 * or a default instead of an error.
 */
#include "invoices/data/consultasnfse.h"

#include "invoices/data/registronotaf.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::invoices {

QString NumeroNFSeNota(db::Database& db, const QString& numero)
{
    if (numero.trimmed().isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Numero_NFSE FROM Rirod_NotaF WHERE Numero = :n"),
                     {{QStringLiteral("n"), numero.trimmed()}})
        .toString();
}

// Both values are bound as given, without trimming. If several invoices match, the one with the
// lowest id_nf is returned, so the answer is the same on each call.
QString BuscaNotaPorNFSe(db::Database& db, const QString& nfse, const QString& codVerificacao)
{
    return db.scalar(QStringLiteral("SELECT Numero FROM Rirod_NotaF WHERE Numero_NFSE = :nfse "
                                    "AND rps_CodVerificacao = :cod ORDER BY id_nf LIMIT 1"),
                     {{QStringLiteral("nfse"), nfse}, {QStringLiteral("cod"), codVerificacao}})
        .toString();
}

SituacaoLoteNotaFiscal SituacaoLoteNota(db::Database& db, const QString& numero)
{
    db::Query q = db.select(QStringLiteral("SELECT L.codigo_situacao_lote, L.num_protocolo FROM Rirod_NFSe_Lote L "
                                           "JOIN Rirod_NFSe_Lote_NF N ON N.codigo_nfse_lote = L.codigo "
                                           "WHERE N.numero_nota = :n ORDER BY L.codigo DESC LIMIT 1"),
                            {{QStringLiteral("n"), numero.trimmed()}});
    SituacaoLoteNotaFiscal r;
    if (!q.next()) return r;
    const QString situacao = q.text(QStringLiteral("codigo_situacao_lote")).trimmed();
    // A blank situation keeps the default "0", so callers see the same value as for an invoice
    // with no lot; the protocol is still filled in.
    if (!situacao.isEmpty()) r.situacao = situacao;
    r.protocolo = q.text(QStringLiteral("num_protocolo"));
    return r;
}

QString RetornaProvedorNFSe(db::Database& db, const QString& codigoMunicipio, bool novaLima204)
{
    constexpr int kNovaLima = 3144805;
    bool ok = false;
    const int codigo = codigoMunicipio.trimmed().toInt(&ok);
    // Rejects text that is not a number, zero and negatives before any query.
    if (!ok || codigo <= 0) return QStringLiteral("Nenhum");
    // Tested before the table is read, so with the switch on, the provider stored for this
    // municipality does not matter.
    if (codigo == kNovaLima && novaLima204) return QStringLiteral("Abaco");
    const QString provedor = db.scalar(QStringLiteral("SELECT provedor FROM Rirod_NFSe_Provedor WHERE codigo_municipio = :c"),
                                       {{QStringLiteral("c"), codigo}})
                                 .toString()
                                 .trimmed();
    return provedor.isEmpty() ? QStringLiteral("Nenhum") : provedor;
}

// Blank codes are left out in the SQL because any text starts with an empty prefix, and such a row
// would match every entry type.
QString DescricaoServicoTipoLan(db::Database& db, const QString& unidade, const QString& tipoLan, Currency valor)
{
    // The prefix test runs here, so a code holding "%" or "_" is taken literally.
    db::Query q = db.select(QStringLiteral("SELECT codigo_tipo_lan, descricao_servico, mostra_valor_cpr "
                                           "FROM Rirod_NFSe_Assoc_Servico WHERE codigo_unidade = :u "
                                           "AND codigo_tipo_lan IS NOT NULL AND codigo_tipo_lan <> '' ORDER BY codigo"),
                            {{QStringLiteral("u"), unidade}});
    while (q.next()) {
        // The first match wins, not the longest. If "01." has codigo 3 and "01.02" has codigo 7,
        // the entry type "01.02" gets the text of "01.".
        if (!tipoLan.startsWith(q.text(QStringLiteral("codigo_tipo_lan")))) continue;
        QString texto = q.text(QStringLiteral("descricao_servico"));
        // A zero or negative value adds nothing, even when the association asks for it.
        if (q.toInt(QStringLiteral("mostra_valor_cpr")) != 0 && valor > Currency())
            texto += QStringLiteral(" - R$ ") + valor.toBr(2);
        return texto;
    }
    return {};
}

// Both status tests must pass: an invoice with Status 0 but rps_Status 2 does not count. The inner
// join also leaves out items whose invoice row does not exist.
bool CPREmNotaFiscalAtiva(db::Database& db, qint64 cprIdent)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaFDet D JOIN Rirod_NotaF F ON F.Numero = D.Numero "
                                    "WHERE D.Cpr_Ident = :cpr AND COALESCE(F.rps_Status, 0) NOT IN (2, 4) "
                                    "AND COALESCE(F.Status, 0) NOT IN (2, 3)"),
                     {{QStringLiteral("cpr"), cprIdent}})
               .toLongLong() > 0;
}

bool NFPossuiBoletoPago(db::Database& db, const QStringList& notas)
{
    // The condition is built on C.NumNf. Its text and its parameters are requested with the same
    // "nf" prefix, so the placeholders in the SQL match the bound names.
    const db::SqlCondition lista = CondicaoNotas(QStringLiteral("C.NumNf"), notas);
    db::Params params = lista.params(QStringLiteral("nf"));
    // Only existence matters: a found row makes the value valid, and LIMIT 1 stops at the first.
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_ContaPR C JOIN Rirod_Boleto B ON B.codigo_boleto = C.codigo_boleto "
                                    "WHERE B.situacao = 3 AND ") +
                         lista.text(QStringLiteral("nf")) + QStringLiteral(" LIMIT 1"),
                     params)
        .isValid();
}

QString ObservacaoNotaSocios(db::Database& db, const QString& numero, bool socios)
{
    db::Query q = db.select(QStringLiteral("SELECT Obs, Unidade FROM Rirod_NotaF WHERE Numero = :n"),
                            {{QStringLiteral("n"), numero.trimmed()}});
    if (!q.next()) return {};
    const QString obs = q.text(QStringLiteral("Obs"));
    if (!socios) return obs;
    // The unit comes from the invoice's own row, so the partners are those of its issuer. The
    // separator is added even when Obs or Rps_Socios is empty.
    db::Query u = db.select(QStringLiteral("SELECT Rps_Socios FROM Rirod_Unidade WHERE Codigo = :u"),
                            {{QStringLiteral("u"), q.text(QStringLiteral("Unidade"))}});
    if (!u.next()) return obs;
    return obs + QStringLiteral(" - ") + u.text(QStringLiteral("Rps_Socios"));
}

} // namespace lavrix::invoices
