/*
 * Serves the issue of NFS-e with the data around it: e-mail recipients, stored XML, lot marks on
 * invoices, and the default codes of a unit, its service associations and the Rirod_Default_ row.
 * The functions share no state and each works on the database passed in. ExisteXMLNFSe and
 * AtualizaXMLNFSe use the same key pair, so the first tells whether the second has a row to
 * change. The two lot updates commit a transaction of their own, while the XML update opens none.
 */
#include "invoices/data/nfsenotaf.h"

#include "invoices/data/registronotaf.h"
#include "platform/db/sqlcondition.h"
#include "registries/rules/unidade_regras.h"

#include <algorithm>

namespace lavrix::invoices {

std::vector<DocumentoEmailNFSe> LeDocumentosEmailNFSe(db::Database& db, const QStringList& notas)
{
    std::vector<DocumentoEmailNFSe> r;
    // Returning here means an empty selection gives no documents, without depending on what
    // CondicaoNotas makes of an empty list.
    if (notas.isEmpty()) return r;
    const db::SqlCondition filtro = CondicaoNotas(QStringLiteral("NF.Numero"), notas);
    // The join starts from the stored XML: an invoice without any yields nothing, and one with two
    // XML rows yields two documents. The LEFT JOIN keeps an invoice whose client row is missing,
    // with an empty name. Ordering by client puts each client's documents next to each other.
    db::Query q = db.select(QStringLiteral("SELECT X.codigo_nfse, X.numero_nfse, NF.Cliente, C.Nome, NF.email_cliente, C.email_nfse "
                                           "FROM Rirod_NFSe_XML X JOIN Rirod_NotaF NF ON NF.Numero = X.codigo_nfse "
                                           "LEFT JOIN Rirod_CliFor C ON C.Codigo = NF.Cliente WHERE ") +
                                filtro.text(QStringLiteral("nr")) + QStringLiteral(" ORDER BY NF.Cliente, NF.Numero_NFSE, X.numero_nfse"),
                            filtro.params(QStringLiteral("nr")));
    while (q.next()) {
        DocumentoEmailNFSe d;
        d.nota = q.text(QStringLiteral("codigo_nfse")).trimmed();
        d.numeroNFSe = q.text(QStringLiteral("numero_nfse")).trimmed();
        d.cliente = q.text(QStringLiteral("Cliente")).trimmed();
        d.nome = q.text(QStringLiteral("Nome")).trimmed();
        const QString propria = q.text(QStringLiteral("email_cliente")).trimmed();
        // The invoice's own address wins over the client's. It is trimmed before the test, so an
        // address of blanks alone also falls back to email_nfse.
        d.email = propria.isEmpty() ? q.text(QStringLiteral("email_nfse")).trimmed() : propria;
        r.push_back(d);
    }
    return r;
}

std::optional<NotaIdNotazz> LeNotaPorIdNf(db::Database& db, const QString& idNf)
{
    bool ok = false;
    const qlonglong id = idNf.trimmed().toLongLong(&ok);
    // Text that is not wholly a number, such as "12a" or an empty string, is answered without a
    // query, while " 123 " passes thanks to the trim.
    if (!ok) return std::nullopt;
    db::Query q = db.select(QStringLiteral("SELECT Numero, Numero_NFSE FROM Rirod_NotaF WHERE id_nf = :i"), {{QStringLiteral("i"), id}});
    if (!q.next()) return std::nullopt;
    return NotaIdNotazz{q.text(QStringLiteral("Numero")).trimmed(), q.text(QStringLiteral("Numero_NFSE")).trimmed()};
}

bool ExisteXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"),
                     {{QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}})
               .toInt() > 0;
}

// Changes an existing row and never inserts one; if the pair of invoice and NFS-e number is
// absent, nothing is written and the caller is not told. The current time is an SQL expression of
// the dialect, which cannot be bound as a value, so it enters through arg while the user and the
// XML stay bound.
void AtualizaXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& xml, const QString& usuario)
{
    db.exec(QStringLiteral("UPDATE Rirod_NFSe_XML SET usuario = :u, datahora = %1, XML = :x WHERE codigo_nfse = :n AND numero_nfse = :f")
                .arg(db.dialect().now()),
            {{QStringLiteral("u"), usuario}, {QStringLiteral("x"), xml}, {QStringLiteral("n"), nota}, {QStringLiteral("f"), numeroNFSe}});
}

// Detaches the invoices from the lot, leaving the rows of Rirod_NFSe_Lote alone. Number and
// protocol go in one statement, so no invoice keeps the protocol of a lot it has left. The lot is
// bound as text, 57 as "57". Afterwards ValidaLoteNotaF finds no invoice for that lot, since it
// searches by the column cleared here.
int EliminaLoteNotaF(db::Database& db, qint64 lote)
{
    db::Transaction t(db);
    const int n = db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_numero = NULL, protocolo_numero = NULL WHERE rps_numero = :l"),
                          {{QStringLiteral("l"), QString::number(lote)}});
    t.commit();
    return n;
}

int ValidaLoteNotaF(db::Database& db, qint64 lote)
{
    db::Transaction t(db);
    // The lot number is the sole filter, so every invoice of the lot goes to status 1, which
    // LegendaRpsStatus shows as "Validado", whatever its status was.
    const int n = db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_status = 1 WHERE rps_numero = :l"),
                          {{QStringLiteral("l"), QString::number(lote)}});
    t.commit();
    return n;
}

std::optional<UnidadeDadosNFSe> LeUnidadeDadosNFSe(db::Database& db, const QString& unidade)
{
    db::Query q = db.select(QStringLiteral("SELECT nfse_tipo_rps, nfse_natureza_operacao, nfse_regime_tributacao, nfse_optante_simples, "
                                           "nfse_incentivo_cultural, nfse_incentivo_fiscal, nfse_tributacao, nfse_tipo_servico, "
                                           "nfse_codigo_cnae, codigo_municipio, aliquota_iss FROM Rirod_Unidade WHERE Codigo = :c"),
                            {{QStringLiteral("c"), unidade}});
    if (!q.next()) return std::nullopt;
    UnidadeDadosNFSe u;
    // Holds q by reference and reads its current row, so it may be called only after next() has
    // succeeded. The codes stay text, which preserves any leading zeros.
    const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)).trimmed(); };
    u.tipoRps = t("nfse_tipo_rps");
    u.naturezaOperacao = t("nfse_natureza_operacao");
    u.regimeTributacao = t("nfse_regime_tributacao");
    u.optanteSimples = t("nfse_optante_simples");
    u.incentivoCultural = t("nfse_incentivo_cultural");
    u.incentivoFiscal = t("nfse_incentivo_fiscal");
    u.tributacao = t("nfse_tributacao");
    u.tipoServico = t("nfse_tipo_servico");
    u.codigoCnae = t("nfse_codigo_cnae");
    u.codigoMunicipio = t("codigo_municipio");
    u.aliquotaIss = q.toDouble(QStringLiteral("aliquota_iss"));
    return u;
}

std::vector<AssociacaoServicoNFSe> AssociacoesServicoDaNota(db::Database& db, const QString& unidade, const QString& nota)
{
    // Runs the same select for both attempts below. The parameters come by value, so adding the
    // unit does not touch the caller's set, and condicao is fixed text from this function.
    const auto le = [&db, &unidade](const QString& condicao, db::Params p) {
        std::vector<AssociacaoServicoNFSe> r;
        p.insert(QStringLiteral("u"), unidade);
        db::Query q = db.select(QStringLiteral("SELECT A.codigo_servico_nfse, A.codigo_cnae_nfse, A.codigo_ctiss "
                                               "FROM Rirod_NFSe_Assoc_Servico A WHERE A.codigo_unidade = :u AND ") +
                                    condicao,
                                p);
        while (q.next())
            r.push_back({q.text(QStringLiteral("codigo_servico_nfse")).trimmed(), q.text(QStringLiteral("codigo_cnae_nfse")).trimmed(),
                         q.text(QStringLiteral("codigo_ctiss")).trimmed()});
        return r;
    };
    // Looks first for associations whose entry type is a prefix of the type of a receivable on the
    // invoice: "1.02" covers "1.02.003" because the first four characters agree. Blank types are
    // excluded, as a prefix of length zero would fit everything. EXISTS lists an association once
    // even when several receivables match it.
    std::vector<AssociacaoServicoNFSe> r =
        le(QStringLiteral("COALESCE(A.codigo_tipo_lan, '') <> '' AND EXISTS (SELECT 1 FROM Rirod_ContaPR C WHERE C.NumNf = :n "
                          "AND SUBSTR(C.Tipolan, 1, LENGTH(A.codigo_tipo_lan)) = A.codigo_tipo_lan)"),
           {{QStringLiteral("n"), nota}});
    // The associations without an entry type are a fallback, used only when no specific one
    // matched, so the two kinds are never mixed in one result.
    if (r.empty()) r = le(QStringLiteral("COALESCE(A.codigo_tipo_lan, '') = ''"), {});
    return r;
}

std::vector<ServicoMunicipalNFSe> ListaServicosNFSe(db::Database& db, const QString& municipio)
{
    std::vector<ServicoMunicipalNFSe> r;
    bool ok = false;
    const int m = municipio.trimmed().toInt(&ok);
    // A municipality that is blank or not a number selects the services of all municipalities, not
    // an empty list.
    db::Query q = ok ? db.select(QStringLiteral("SELECT codigo_servico, descricao_servico, codigo_municipio FROM rirod_lista_servico "
                                                "WHERE codigo_municipio = :m"),
                                 {{QStringLiteral("m"), m}})
                     : db.select(QStringLiteral("SELECT codigo_servico, descricao_servico, codigo_municipio FROM rirod_lista_servico"));
    while (q.next())
        r.push_back({q.text(QStringLiteral("codigo_servico")).trimmed(), q.text(QStringLiteral("descricao_servico")).trimmed(),
                     q.text(QStringLiteral("codigo_municipio")).trimmed()});
    // Sorted here because the order depends on NormalizaCodigoServico, which is C++ code and not
    // part of the query. Codes that normalise to the same value keep the order in which the
    // database returned them.
    std::stable_sort(r.begin(), r.end(), [](const ServicoMunicipalNFSe& a, const ServicoMunicipalNFSe& b) {
        return registries::NormalizaCodigoServico(a.codigo) < registries::NormalizaCodigoServico(b.codigo);
    });
    return r;
}

std::vector<ServicoMunicipalNFSe> ListaCnaeNFSe(db::Database& db)
{
    std::vector<ServicoMunicipalNFSe> r;
    db::Query q = db.select(QStringLiteral("SELECT Codigo_CNAE, Descricao FROM rirod_cnae ORDER BY Codigo_CNAE"));
    while (q.next()) r.push_back({q.text(QStringLiteral("Codigo_CNAE")).trimmed(), q.text(QStringLiteral("Descricao")).trimmed(), {}});
    return r;
}

// With no row the result is a default-built struct, so callers get no sign that the settings are
// absent. The query has no filter, and the first row returned is the one used. Apart from cnae,
// the columns are passed on unconverted.
PadraoGeralNFSe LePadraoGeralNFSe(db::Database& db)
{
    PadraoGeralNFSe p;
    db::Query q = db.select(QStringLiteral("SELECT rps_tipo, rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, "
                                           "rps_incentivador_cultural, rps_lista_servico, tributacaom, Rps_Codigo_Cnae FROM Rirod_Default_"));
    if (!q.next()) return p;
    p.tipo = q.value(QStringLiteral("rps_tipo"));
    p.natureza = q.value(QStringLiteral("rps_natureza_operacao"));
    p.regime = q.value(QStringLiteral("rps_regime_tributacao"));
    p.optanteSimples = q.value(QStringLiteral("rps_optante_simples"));
    p.incentivadorCultural = q.value(QStringLiteral("rps_incentivador_cultural"));
    p.listaServico = q.value(QStringLiteral("rps_lista_servico"));
    p.tributacao = q.value(QStringLiteral("tributacaom"));
    p.cnae = q.text(QStringLiteral("Rps_Codigo_Cnae")).trimmed();
    return p;
}

std::optional<LoteDaNotaNFSe> LeLoteDaNota(db::Database& db, const QString& nota, const QString& lote)
{
    // A note can sit in several lot rows of one number, and the highest codigo wins: of rows 10
    // and 15, 15 is read. The LEFT JOIN keeps a lot whose situation has no description row,
    // leaving that text empty.
    db::Query q = db.select(QStringLiteral("SELECT L.numero_lote, L.num_protocolo, L.data_envio, L.data_resposta, L.mensagem, S.descricao "
                                           "FROM Rirod_NFSe_Lote L JOIN Rirod_NFSe_Lote_NF N ON N.codigo_nfse_lote = L.codigo "
                                           "LEFT JOIN Rirod_NFSe_Lote_Situacao S ON S.codigo = L.codigo_situacao_lote "
                                           "WHERE N.numero_nota = :n AND L.numero_lote = :l ORDER BY L.codigo DESC"),
                            {{QStringLiteral("n"), nota}, {QStringLiteral("l"), lote}});
    if (!q.next()) return std::nullopt;
    LoteDaNotaNFSe l;
    l.numero = q.text(QStringLiteral("numero_lote")).trimmed();
    l.protocolo = q.text(QStringLiteral("num_protocolo")).trimmed();
    l.envio = q.dateTime(QStringLiteral("data_envio"));
    l.resposta = q.dateTime(QStringLiteral("data_resposta"));
    l.mensagem = q.text(QStringLiteral("mensagem"));
    l.situacao = q.text(QStringLiteral("descricao")).trimmed();
    return l;
}

} // namespace lavrix::invoices
