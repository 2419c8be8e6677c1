/*
 * Reads a unit's NFS-e settings from Rirod_Unidade and the general RPS folder from the defaults
 * table, querying the database on each call and keeping nothing between calls.
 */
#include "invoices/data/unidadenfse.h"

#include "platform/db/query.h"

namespace lavrix::invoices {

// The code is compared exactly as given, without trimming, and nullopt means that no unit has it.
// The other texts are trimmed, so a column holding only spaces comes back empty.
std::optional<UnidadeNFSe> LeUnidadeNFSe(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, codigo_municipio, nfse_num_certificado, nfse_path_xml, "
                                           "nfse_gerar_log_xml, AlteraTLS, usar_rps_automatico, CNPJ, Razao, inscricaom FROM Rirod_Unidade "
                                           "WHERE Codigo = :c"),
                            {{QStringLiteral("c"), codigo}});
    if (!q.next()) return std::nullopt;
    UnidadeNFSe u;
    u.codigo = q.text(QStringLiteral("Codigo"));
    u.codigoMunicipio = q.text(QStringLiteral("codigo_municipio")).trimmed();
    u.numeroCertificado = q.text(QStringLiteral("nfse_num_certificado")).trimmed();
    u.pastaXml = q.text(QStringLiteral("nfse_path_xml")).trimmed();
    // In the three flags a NULL reads as 0 and so as off; any other number than 0 is on.
    u.gerarLogXml = q.value(QStringLiteral("nfse_gerar_log_xml")).toInt() != 0;
    u.alteraTLS = q.value(QStringLiteral("AlteraTLS")).toInt() != 0;
    u.rpsAutomatico = q.value(QStringLiteral("usar_rps_automatico")).toInt() != 0;
    u.cnpj = q.text(QStringLiteral("CNPJ")).trimmed();
    u.razao = q.text(QStringLiteral("Razao")).trimmed();
    u.inscricaoMunicipal = q.text(QStringLiteral("inscricaom")).trimmed();
    return u;
}

bool UnidadeAlteraTLS(db::Database& db, const QString& codigo)
{
    // A NULL flag gives false.
    return db.scalar(QStringLiteral("SELECT AlteraTLS FROM Rirod_Unidade WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
               .toInt() != 0;
}

QString PastaXmlRps(db::Database& db)
{
    // If the table has several rows, the one with the lowest Id decides.
    return db.scalar(QStringLiteral("SELECT Rps_Path_Xml FROM Rirod_Default_ ORDER BY Id LIMIT 1")).toString().trimmed();
}

} // namespace lavrix::invoices
