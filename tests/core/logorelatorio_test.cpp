/*
 * Checks how one row of logo settings shapes a report header: PosicionaLogoRelatorio places the
 * image, shifts the texts down, makes the band taller and hides what the mode excludes. Settings
 * are in pixels and the report in millimetres, so expectations go through mmFromPixels.
 */
#include "core/routines/logorelatorio.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::core;

namespace {
struct Cabecalho {
    report::Band banda{report::BandKind::PageHeader};
    report::Element imagem, titulo, linha, data;
    void posiciona(const PosicaoLogo& p)
    {
        PosicionaLogoRelatorio(imagem, banda, titulo, {&linha, &data, nullptr, nullptr}, {20, 25, 0, 0}, 5, 30, p);
    }
};
} // namespace

TEST(LogoRelatorio, TheSettingsRowPlacesTheLogoAndShiftsTheHeader)
{
    const qreal desloca = report::mmFromPixels(96); // one inch
    EXPECT_DOUBLE_EQ(desloca, 25.4);

    Cabecalho logoENome;
    // The second value is the mode: 1 shows logo and title, 2 the logo alone, 0 no logo.
    logoENome.posiciona({96, 1, 10, 20, 48, 96});
    EXPECT_DOUBLE_EQ(logoENome.banda.height, 30 + desloca);
    EXPECT_DOUBLE_EQ(logoENome.titulo.rect.top(), 5 + desloca);
    EXPECT_DOUBLE_EQ(logoENome.data.rect.top(), 25 + desloca);
    EXPECT_TRUE(logoENome.imagem.visible);
    EXPECT_TRUE(logoENome.titulo.visible);
    // Left comes from 20 and top from 10; 96 pixels of width and 48 of height give 25.4 by 12.7.
    EXPECT_EQ(logoENome.imagem.rect, QRectF(report::mmFromPixels(20), report::mmFromPixels(10), 25.4, 12.7));

    Cabecalho soLogo;
    soLogo.posiciona({96, 2, 10, 20, 48, 96});
    EXPECT_TRUE(soLogo.imagem.visible);
    EXPECT_FALSE(soLogo.titulo.visible);

    Cabecalho semLogo;
    // Mode 0 ignores the shift of 96, so the header keeps its original layout.
    semLogo.posiciona({96, 0, 10, 20, 48, 96});
    EXPECT_FALSE(semLogo.imagem.visible);
    EXPECT_DOUBLE_EQ(semLogo.banda.height, 30);
    EXPECT_DOUBLE_EQ(semLogo.titulo.rect.top(), 5);
    EXPECT_DOUBLE_EQ(semLogo.linha.rect.top(), 20);
}
