/*
 * Prepares a returned NFS-e document for storage and works out whether a note's retention columns
 * must change to match the values that came back. AjustaXMLNFSe chooses the steps: the
 * municipality decides the cut made by RecorteCompNfse, and the provider decides the character
 * clean-up. The correction functions are separate from that path and touch no stored data; the
 * caller writes what they return.
 */
#include "invoices/rules/xmlnfse.h"

#include "platform/xml/xmldocument.h"

#include <cmath>

namespace lavrix::invoices {

bool MunicipioNovaLimaNFSe(const QString& municipio)
{
    const QString m = municipio.trimmed();
    return m == QLatin1String("3144805") || m == QLatin1String("2");
}

QByteArray RecorteCompNfse(const QByteArray& xml, bool senaoNfse)
{
    const std::optional<xml::XmlElement> doc = xml::parseXml(xml);
    if (!doc) return xml;
    if (const xml::XmlElement* e = doc->find(QStringLiteral("CompNfse"))) return e->xml;
    if (const xml::XmlElement* e = senaoNfse ? doc->find(QStringLiteral("Nfse")) : nullptr) return e->xml;
    return xml;
}

QByteArray AjustaXMLNFSe(const QByteArray& xml, const QString& municipio, const QString& provedor)
{
    QByteArray r = MunicipioNovaLimaNFSe(municipio) ? RecorteCompNfse(xml) : xml;
    if (provedor.compare(QLatin1String("Abaco"), Qt::CaseInsensitive) == 0) {
        r.replace("[\"", "");
        r.replace("\"]", "");
        // The two blanks keep neighbouring strings apart: ["a","b"] loses its ends in the lines
        // above and becomes a, two blanks, b here.
        r.replace("\",\"", "  ");
        r.replace("<br>", " ");
    }
    return r;
}

bool CorrigeRetencoesNFSe(const QString& perfil)
{
    return perfil == QLatin1String("Norvik") || perfil == QLatin1String("TessarSP") || perfil == QLatin1String("Tessar");
}

bool RecuperaXMLEmBrancoNoPerfil(const QString& perfil) { return perfil == QLatin1String("Jaltro"); }

std::optional<RetencoesNotaNFSe> CorrecaoRetencoesNFSe(const QString& provedor, const RetencoesNotaNFSe& nota,
                                                       const ValoresRetornadosNFSe& v)
{
    const Currency zero;
    // The withheld ISS and the rate are not tested, so an answer carrying only those two leaves
    // the note as it is.
    if (v.pis == zero && v.cofins == zero && v.ir == zero && v.csll == zero && v.valorIss == zero && v.inss == zero)
        return std::nullopt;
    const bool percentual = provedor.compare(QLatin1String("IssDSF"), Qt::CaseInsensitive) == 0 ||
                            provedor.compare(QLatin1String("ISSDigital"), Qt::CaseInsensitive) == 0;
    RetencoesNotaNFSe novo;
    novo.retencoes = v.inss + v.csll + v.ir + v.pis + v.cofins + v.issRetido;
    novo.valorIss = v.valorIss;
    // The note keeps a percentage: a returned 0.05 becomes 5 here, while IssDSF and ISSDigital
    // already send 5.
    novo.aliquota = percentual ? v.aliquota : v.aliquota * 100;
    // Rates compare at four decimals, as the column keeps them.
    const auto quatro = [](double x) { return std::llround(x * 10000); };
    const bool difere =
        novo.retencoes != nota.retencoes || novo.valorIss != nota.valorIss || quatro(novo.aliquota) != quatro(nota.aliquota);
    if (!difere) return std::nullopt;
    return novo;
}

} // namespace lavrix::invoices
