#pragma once
// The firm's logo on report headers: the settings row says whether the logo
// is printed (GRF_usar), where (Grf_Topo, Grf_Esq, Grf_Alt, Grf_Larg) and by
// how much the header grows (AlturaBand), all in screen
// pixels; the report layer works in millimetres.
#include "platform/report/bandedreport.h"

#include <array>

namespace lavrix::core {

// The settings row's logo placement, in pixels.
struct PosicaoLogo {
    int alturaBand = 0; // AlturaBand
    int usar = 0;       // GRF_usar: 0 no logo, 1 logo and title, 2 logo only
    int topo = 0;       // Grf_Topo
    int esquerda = 0;   // Grf_Esq
    int altura = 0;     // Grf_Alt
    int largura = 0;    // Grf_Larg

    // From the data module's settings row.
    static PosicaoLogo doSistema();
};

// Lays out a report header. The band gets its designed height and the title
// and the four controls (any may be null) their designed tops (millimetres),
// all moved down by AlturaBand (the band grows by as much). GRF_usar 0 hides
// the image and puts everything back at its designed place; 1 shows the
// image at its placement and the title; 2 the same with the title hidden;
// other values keep the shift and leave the image as it is.
void PosicionaLogoRelatorio(report::Element& imagem, report::Band& banda, report::Element& titulo,
                            const std::array<report::Element*, 4>& controles, const std::array<qreal, 4>& toposControles,
                            qreal topoTitulo, qreal alturaBanda, const PosicaoLogo& posicao);
// The same with the settings row's placement.
void PosicionaLogoRelatorio(report::Element& imagem, report::Band& banda, report::Element& titulo,
                            const std::array<report::Element*, 4>& controles, const std::array<qreal, 4>& toposControles,
                            qreal topoTitulo, qreal alturaBanda);

} // namespace lavrix::core
