/*
 * Picks one of three print outcomes from two texts; the PDF link wins over the code, and blanks
 * count as empty.
 */
#include "invoices/rules/impressaonfsenota.h"

namespace lavrix::invoices {

ImpressaoNFSeNota DecideImpressaoNFSeNota(const QString& linkPDFNotazz, const QString& codVerificacao)
{
    if (!linkPDFNotazz.trimmed().isEmpty()) return ImpressaoNFSeNota::AbreLinkNotazz;
    if (codVerificacao.trimmed().isEmpty()) return ImpressaoNFSeNota::NaoEnviada;
    return ImpressaoNFSeNota::Imprime;
}

} // namespace lavrix::invoices
