#pragma once
// What the NFS-e engine's configuration reads of a business unit (its row
// of Rirod_Unidade) and of the settings row.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::invoices {

struct UnidadeNFSe {
    QString codigo;
    QString codigoMunicipio;
    QString numeroCertificado;
    QString pastaXml;
    bool gerarLogXml = false;
    bool alteraTLS = false;
    bool rpsAutomatico = false;
    QString cnpj, razao, inscricaoMunicipal; // as stored
};

// The unit of that code; nothing when there is none.
std::optional<UnidadeNFSe> LeUnidadeNFSe(db::Database& db, const QString& codigo);
// The unit's AlteraTLS switch (false for a unit that does not exist).
bool UnidadeAlteraTLS(db::Database& db, const QString& codigo);
// Rps_Path_Xml of the settings row.
QString PastaXmlRps(db::Database& db);

} // namespace lavrix::invoices
