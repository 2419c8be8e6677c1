#pragma once
// What an installation changes in the registers' screens, one row per
// installation profile: the law offices a client's link offers, and the
// extra access codes some installations ask before an account code is
// renamed or a supplier deleted. A profile without a row behaves as every
// other one.
#include "core/routines/ajusteperfil.h"

#include <QString>

namespace lavrix::registries {

struct AjusteRegistros {
    // The client's office links offer only the lawyers of this group (none: every office).
    const char* grupoEscritorios = nullptr;
    // Renaming an account code while editing is allowed, without asking, to
    // who holds this code (none: the common code, asked once).
    const char* acessoCodigoConta = nullptr;
    // Deleting a supplier also asks this code.
    const char* acessoApagaFornecedor = nullptr;
};

// The installation profile's row.
AjusteRegistros AjusteDosRegistros(const QString& perfil);

} // namespace lavrix::registries
