#pragma once
// What an installation changes in the legal catalogues, kept as one table
// keyed by the installation's profile: the catalogue screens and the courts'
// data module read the profile's row instead of testing the profile's name.
#include "core/routines/ajusteperfil.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lavrix::catalogues {

struct AjusteCatalogos {
    // Contract workflow: the correspondents filter ("filtra_correspondente")
    // keeps the lawyers of group '05' instead of those marked correspondent.
    bool correspondentesGrupo05 = false;
    // Contract workflow: the client chooser offers inactive clients too.
    bool clientesInativos = false;
    // Contract workflow: the party choices are Ativo/Passivo/Parte
    // Interessada (else Autor/Réu/Parte Interessada/Autor/Réu), plus the
    // fourth choice and the group's caption when given.
    bool poloAtivoPassivo = false;
    QString quartoPolo;
    QString tituloPolo;
    // Movement codes: the deadline, executions and sector parts are locked.
    bool travaRegrasCodigo = false;
    // Movement codes: folder statuses offered beyond the common ones.
    QStringList statusPastaExtras;
    // Courts: the court parts a central team keeps are locked on the screen
    // and every court is saved without instance ("999").
    bool tribunaisCentrais = false;
    // Courts: the registry is called "Juízo" (else "Locais"); the state,
    // district and sector columns and the data panel are hidden.
    bool tribunaisComoJuizo = false;
};

using LinhaAjusteCatalogos = core::LinhaAjustePerfil<AjusteCatalogos>;

const std::vector<LinhaAjusteCatalogos>& TabelaAjusteCatalogos();

// The profile's row; the default (nothing changed) for a profile without one.
AjusteCatalogos AjusteCatalogosDe(const QString& perfil);

} // namespace lavrix::catalogues
