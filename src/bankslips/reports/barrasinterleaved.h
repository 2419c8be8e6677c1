#pragma once
// The slip's 44 digits as Interleaved 2 of 5 bars (zint), in millimetres,
// at the collection standard's size.
#include <QList>
#include <QRectF>
#include <QString>

namespace lavrix::bankslips {

// The barcode's printed width without its quiet zones, its height, and the
// blank zone each side keeps free.
inline constexpr double LarguraCodigoBarrasMm = 103.0;
inline constexpr double AlturaCodigoBarrasMm = 13.0;
inline constexpr double ZonaSilencioMm = 6.0;

// The bars of the digits, the first bar's left edge at x of origem and the
// bars' tops at its y; empty when the text is not an even count of digits
// or zint refuses it (*erro then holds the reason).
QList<QRectF> BarrasInterleaved2de5(const QString& digitos, const QPointF& origem, QString* erro = nullptr);

} // namespace lavrix::bankslips
