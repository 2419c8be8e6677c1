#pragma once
// What an installation changes in the import of publications, kept as one
// table keyed by the installation's profile: the import screen and its
// rules read the profile's row instead of testing the profile's name.
#include "core/routines/ajusteperfil.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lavrix::publications {

struct AjustePublicacoes {
    // The lawsuit number always loses its leading zeros; the screen hides
    // the option "Retirar zero à esquerda (Nº Processo)".
    bool retiraZerosSempre = false;
    // Movements take the D_Codigo of the folder's current instance.
    bool instanciaAtual = false;
    // Fields of the work grid moved to its front, in this order.
    QStringList colunasFrente;
};

using LinhaAjustePublicacoes = core::LinhaAjustePerfil<AjustePublicacoes>;

const std::vector<LinhaAjustePublicacoes>& TabelaAjustePublicacoes();

// The profile's row; the default (nothing changed) for a profile without one.
AjustePublicacoes AjustePublicacoesDe(const QString& perfil);

} // namespace lavrix::publications
