#pragma once
// What the folder record's units share: the audit row that never stops a
// save or a delete, the folder settings and installation differences they
// read, and the silent refusal of a check that already told the user.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "folders/rules/diferencaspasta.h"
#include "platform/ui/failure.h"

#include <QString>
#include <exception>

namespace lavrix::folders::apoio {

// Writes an audit row; a failing audit writer is ignored.
inline void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                   const QString& cliente = {})
{
    try {
        core::GravaSeg(arquivo, operacao, par1, par2, cliente);
    } catch (const std::exception&) {
    }
}

inline bool parametro(const char* nome) { return core::datamGer().LeParametroLogico(QString::fromLatin1(nome)); }

inline const QString& instalacao() { return core::datamGer().instalacao(); }

inline bool diferenca(DiferencaPasta d) { return TemDiferenca(instalacao(), d); }

[[noreturn]] inline void recusa() { throw ui::Abort(); }

} // namespace lavrix::folders::apoio
