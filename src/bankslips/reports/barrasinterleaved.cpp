#include "bankslips/reports/barrasinterleaved.h"

#include <zint.h>

#include <memory>

namespace lavrix::bankslips {

QList<QRectF> BarrasInterleaved2de5(const QString& digitos, const QPointF& origem, QString* erro)
{
    const auto recusa = [erro](const QString& motivo) {
        if (erro) *erro = motivo;
        return QList<QRectF>();
    };
    if (digitos.isEmpty() || digitos.size() % 2 != 0)
        return recusa(QStringLiteral("O código de barras precisa de um número par de dígitos: ") + digitos);
    for (QChar c : digitos)
        if (!c.isDigit()) return recusa(QStringLiteral("O código de barras só tem dígitos: ") + digitos);

    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> simbolo(ZBarcode_Create(), &ZBarcode_Delete);
    if (!simbolo) return recusa(QStringLiteral("Sem memória para o código de barras."));
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->option_2 = 0;  // no check digit of its own: the 44 digits carry theirs
    simbolo->show_hrt = 0;
    simbolo->whitespace_width = 0;
    simbolo->height = 50;
    const QByteArray texto = digitos.toLatin1();
    const int r = ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char*>(texto.constData()), int(texto.size()));
    if (r >= ZINT_ERROR) return recusa(QStringLiteral("Erro ao gerar o código de barras: ") + QString::fromLatin1(simbolo->errtxt));
    if (ZBarcode_Buffer_Vector(simbolo.get(), 0) >= ZINT_ERROR || !simbolo->vector || simbolo->vector->width <= 0)
        return recusa(QStringLiteral("Erro ao gerar o código de barras: ") + QString::fromLatin1(simbolo->errtxt));

    // The vector's units scaled so the whole symbol spans the standard's
    // width; the bars keep zint's proportions (wide bars three narrow ones).
    const double escalaX = LarguraCodigoBarrasMm / simbolo->vector->width;
    const double escalaY = AlturaCodigoBarrasMm / simbolo->vector->height;
    QList<QRectF> barras;
    for (const zint_vector_rect* b = simbolo->vector->rectangles; b; b = b->next)
        barras.append(QRectF(origem.x() + b->x * escalaX, origem.y() + b->y * escalaY, b->width * escalaX, b->height * escalaY));
    return barras;
}

} // namespace lavrix::bankslips
