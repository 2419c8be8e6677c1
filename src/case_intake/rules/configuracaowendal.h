#pragma once
// The tuition-collection configuration's decisions: save and clone with
// their log lines, the one-time migration of the old parameters and the
// identification read from a remittance file's first line.
#include "case_intake/record/configwendal.h"
#include "platform/db/database.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lavrix::case_intake {

struct ResultadoConfigWendal {
    bool ok = false;
    QString mensagem; // shown: success, warning or error text
};

// Mode "I" when c.codigo is 0, else "A".
ResultadoConfigWendal GravaConfiguracaoWendal(db::Database& db, const ConfigWendal& c, const QString& usuario);
ResultadoConfigWendal ClonaConfiguracaoWendal(db::Database& db, qint64 origem, const QString& cliente, const QString& usuario);

// The old parameters and the column each one fills.
const std::vector<std::pair<const char*, const char*>>& ParametrosMigracaoWendal();
// Whether the old parameters are to be migrated: an empty table and the
// parameter ImportacaoWendalCliente filled.
bool PrecisaMigrarConfigWendal(db::Database& db);
// One row from the old parameters (read by leParametro); the error text
// ("Erro ao migrar configuração : " + message) when the insert fails.
ResultadoConfigWendal MigraConfigWendal(db::Database& db, const std::function<QString(const QString&)>& leParametro,
                                        const QString& usuario);

// Entity (26-30), associate (31-38) and business unit (318-320) of the
// trimmed text's first line, when characters 3-9 read "REMESSA".
struct IdentificacaoRemessaWendal {
    QString entidade;
    QString associado;
    QString unidadeNegocio;
};
std::optional<IdentificacaoRemessaWendal> LeIdentificacaoRemessa(const QString& texto);

} // namespace lavrix::case_intake
