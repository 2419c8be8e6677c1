/*
 * Reads the logo placement from the settings row and applies it to a report header. The longer
 * PosicionaLogoRelatorio works only from its arguments; the shorter one fetches the placement on
 * each call and passes it on. Positions are computed from the designed values, not added to the
 * current ones, so a second call on the same header does not shift it twice.
 */
#include "core/routines/logorelatorio.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::core {

PosicaoLogo PosicaoLogo::doSistema()
{
    const TDatam_Ger& dm = datamGer();
    PosicaoLogo p;
    p.alturaBand = dm.sistemaInteiro(QStringLiteral("AlturaBand"));
    p.usar = dm.sistemaInteiro(QStringLiteral("GRF_usar"));
    p.topo = dm.sistemaInteiro(QStringLiteral("Grf_Topo"));
    p.esquerda = dm.sistemaInteiro(QStringLiteral("Grf_Esq"));
    p.altura = dm.sistemaInteiro(QStringLiteral("Grf_Alt"));
    p.largura = dm.sistemaInteiro(QStringLiteral("Grf_Larg"));
    return p;
}

void PosicionaLogoRelatorio(report::Element& imagem, report::Band& banda, report::Element& titulo,
                            const std::array<report::Element*, 4>& controles, const std::array<qreal, 4>& toposControles,
                            qreal topoTitulo, qreal alturaBanda, const PosicaoLogo& posicao)
{
    // Band, title and controls take the same shift, which keeps their distances to each other and
    // to the band's bottom edge.
    auto coloca = [&](qreal deslocamento) {
        banda.height = alturaBanda + deslocamento;
        titulo.rect.moveTop(topoTitulo + deslocamento);
        for (std::size_t i = 0; i < controles.size(); ++i)
            if (controles[i]) controles[i]->rect.moveTop(toposControles[i] + deslocamento);
    };
    // Done before the switch so that the shift holds unless case 0 undoes it: a title designed at
    // 10 mm with a shift of 5 mm goes to 15, then back to 10.
    coloca(report::mmFromPixels(posicao.alturaBand));
    switch (posicao.usar) {
    case 0:
        imagem.visible = false;
        coloca(0);
        break;
    case 1:
    case 2:
        imagem.visible = true;
        imagem.rect = QRectF(report::mmFromPixels(posicao.esquerda), report::mmFromPixels(posicao.topo),
                             report::mmFromPixels(posicao.largura), report::mmFromPixels(posicao.altura));
        titulo.visible = posicao.usar == 1;
        break;
    default:
        break;
    }
}

void PosicionaLogoRelatorio(report::Element& imagem, report::Band& banda, report::Element& titulo,
                            const std::array<report::Element*, 4>& controles, const std::array<qreal, 4>& toposControles,
                            qreal topoTitulo, qreal alturaBanda)
{
    PosicionaLogoRelatorio(imagem, banda, titulo, controles, toposControles, topoTitulo, alturaBanda,
                           PosicaoLogo::doSistema());
}

} // namespace lavrix::core
