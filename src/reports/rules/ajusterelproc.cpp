/*
 * Turns an installation profile into the switches of the case-folder report by passing a table of
 * name patterns and member pointers to core::ChavesDoPerfil. Each row names one switch, so an
 * installation with several differences appears in several rows: Yelvar is listed for modelo4,
 * modelo5, iniciaModelo4 and yelvar. A new switch needs both a field in PerfilRelProc and a row
 * here.
 */
#include "reports/rules/ajusterelproc.h"

#include "core/routines/ajusteperfil.h"

namespace lavrix::reports {

namespace {
using P = PerfilRelProc;
// clang-format off
const core::ChavePerfil<PerfilRelProc> kLinhasRelProc[] = {
    {"Ulmo*", &P::ativoPassivo},
    {"Orvane|Zeph|Velden|Ulmo-BH|Yelvar", &P::modelo4},
    {"Yelvar", &P::modelo5},
    {"Gorsk", &P::iniciaModelo2},
    {"Gorsk", &P::advogadoCooperador},
    {"Ostrem", &P::iniciaModelo3},
    {"Yelvar", &P::iniciaModelo4},
    {"Marvik", &P::desabilitaFaseRitoEsfera},
    {"Faldor|Corlan", &P::descricaoObjetos},
    {"Dravik", &P::iniciaAutorizadas},
    {"Faldor", &P::removeDependentes},
    {"Marvik|IskandBH|IskandSP", &P::repeteStatus},
    {"Zeph", &P::zephModelo4},
    {"Ulmo-BH", &P::ulmoBhModelo4},
    {"Velden|Ulmo-BH|Ulmo-SP|Ulmo-BSB|Ulmo-ES|Ulmo-RIO", &P::instanciasDistribuicao},
    {"Marvik", &P::semCorrecaoPastas},
    {"Erlum", &P::clienteConta},
    {"Yelvar", &P::yelvar},
    {"Mervot", &P::movimentoComecaCom},
    {"Orvane", &P::controlesModelo4},
    {"Tobrin", &P::advogadosAtivos},
    {"Merrow|Erlum", &P::juizo},
    {"Corlan", &P::dnpm},
    {"Merrow", &P::tributo},
    {"Merrow|Erlum", &P::situacaoProcesso},
};
// clang-format on
} // namespace

PerfilRelProc PerfilDoRelProc(const QString& perfil)
{
    // An empty profile skips the patterns and leaves every switch false.
    if (perfil.isEmpty()) return {};
    return core::ChavesDoPerfil(kLinhasRelProc, perfil);
}

} // namespace lavrix::reports
