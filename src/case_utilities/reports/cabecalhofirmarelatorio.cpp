/*
 * Adds the firm's name, the title, the date and time, the page number and the logo to a report
 * band, then lets the shared logo routine arrange them together.
 */
#include "case_utilities/reports/cabecalhofirmarelatorio.h"

#include <QFont>

namespace lavrix::case_utilities {

namespace {

QFont fonteCabecalhoFirma(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

void CabecalhoFirmaRelatorio(report::Band& cab, const QString& empresa, const QImage& logo, core::PosicaoLogo posicao,
                             qreal largura, const QString& titulo)
{
    const qreal w = largura;
    // The elements are held by reference until the logo is placed.
    cab.elements.reserve(cab.elements.size() + 8);
    // Five elements are added from here on, within the eight reserved; growing past the reserve
    // could move the list and invalidate these references.
    report::Element& nome = cab.label(QRectF(0, 1, w, 6), empresa, fonteCabecalhoFirma(12, true), Qt::AlignCenter);
    report::Element& tit = cab.label(QRectF(0, 8, w, 7), titulo, fonteCabecalhoFirma(14, true), Qt::AlignCenter);
    report::Element& hora = cab.label(QRectF(w - 50, 1, 50, 5), QStringLiteral("[DATETIME]"), fonteCabecalhoFirma(8),
                                      Qt::AlignRight | Qt::AlignVCenter);
    report::Element& pag = cab.label(QRectF(w - 50, 6, 50, 5), QStringLiteral("Pag. [PAGE]"), fonteCabecalhoFirma(8),
                                     Qt::AlignRight | Qt::AlignVCenter);
    report::Element& imagem = cab.image(QRectF(0, 0, 30, 12), logo);
    // The position is a by-value copy, so this shift does not reach the caller.
    posicao.esquerda += 210;
    core::PosicionaLogoRelatorio(imagem, cab, nome, {&tit, &hora, &pag, nullptr}, {8, 1, 6, 0}, 1, 17, posicao);
    // The element exists even without a logo because the placing routine needs it; it is only
    // hidden afterwards.
    if (logo.isNull()) imagem.visible = false;
}

} // namespace lavrix::case_utilities
