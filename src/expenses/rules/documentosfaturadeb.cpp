/*
 * Decides which stored documents can be printed, names the invoice file a message carries and
 * words the closing note of a print.
 */
#include "expenses/rules/documentosfaturadeb.h"

#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

bool ImprimivelDeb(const QString& extensao)
{
    static const QStringList imprimiveis{s("PDF"), s("JPG"), s("JPEG"), s("PNG"), s("GIF"), s("BMP"),
                                         s("TIF"), s("TIFF"), s("TXT")};
    // The extension is expected without its dot: " pdf " matches, ".pdf" does not.
    return imprimiveis.contains(extensao.trimmed().toUpper());
}

QString NomeFaturaEmailDeb(const QDateTime& momento)
{
    return s("FaturaDebite") + momento.toString(s("yyyyMMddhhmmss")) + s(".PDF");
}

// Must keep the prefix and ending used by NomeFaturaEmailDeb, or earlier invoices are no longer
// found.
QString MascaraFaturaEmailDeb() { return s("FaturaDebite*.PDF"); }

QString AvisoImpressaoDocumentosDeb(const QStringList& naoImprimiveis, const QStringList& falhas)
{
    QStringList partes;
    if (!naoImprimiveis.isEmpty())
        partes << s("Somente arquivos PDF, imagens e textos são enviados à impressora. Não foram impressos:\r") +
                      naoImprimiveis.join(s("\r"));
    if (!falhas.isEmpty()) partes << s("A impressora recusou:\r") + falhas.join(s("\r"));
    return partes.join(s("\r\r"));
}

} // namespace lavrix::expenses
