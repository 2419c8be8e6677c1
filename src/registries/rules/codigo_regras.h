#pragma once
// Rules of the service-type registry (Rirod_Codigo) and the expense-type
// registry (Rirod_TipoDebite) over the tables of later subsystems, which
// answer "not in use" while those tables do not exist.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::registries {

// Clears the default flag of every other service type.
void AtualizaServicoPadrao(db::Database& db, const QString& codigo);
// True when contract rows (Rirod_Ft_Contrato.Tipo_Servico) name the service type.
bool VerificaVinculo(db::Database& db, const QString& codigo);
// True when time sheets (rirod_fichat.tipo) name the service type.
bool ServicoEmFichas(db::Database& db, const QString& codigo);
// True when expenses (rirod_debite.tipodeb) name the expense type.
bool TipoDebiteEmDebites(db::Database& db, const QString& codigo);

// The new code of "Trocar Código" of expense types: empty when acceptable,
// else the warning to show.
QString RecusaNovoCodigoTipoDebite(db::Database& db, const QString& novo);

} // namespace lavrix::registries
