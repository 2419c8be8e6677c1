#pragma once
// The installation's own behaviour of the case reports, kept as one table:
// each row names the installations it covers and one difference from the
// common behaviour. An installation without a row behaves as every other.
#include "core/routines/ajusteperfil.h"

#include <QString>
#include <vector>

namespace lavrix::reports {

enum class DiferencaRelatorios {
    // The catalogues' captions speak of taxes and adverse parties (the word
    // table of legendascatalogos.h): "Objeto" "Tributo", "Tribunal" of the
    // lawsuits "Juízo", "Outra Parte" "Parte Adversa"...
    PalavrasTributos,
};

using AjusteRelatorios = core::LinhaDiferenca<DiferencaRelatorios>;
const std::vector<AjusteRelatorios>& TabelaAjusteRelatorios();
bool TemAjusteRelatorios(const QString& instalacao, DiferencaRelatorios diferenca);

} // namespace lavrix::reports
