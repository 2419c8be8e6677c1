#pragma once
// The returned NFS-e document as it is kept: the Nova Lima answer cut to
// its first CompNfse element (read with the XML parser), the Abaco answer's
// stray characters cleaned, and the retention correction some installations
// apply from the values the city hall returned.
#include "platform/money/currency.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lavrix::invoices {

// The note's municipality is Nova Lima: IBGE 3144805 or city number 2.
bool MunicipioNovaLimaNFSe(const QString& municipio);

// The first CompNfse element exactly as it stood; without one (and with
// senaoNfse) the first Nfse element; otherwise, or for a text that does not
// parse, the text.
QByteArray RecorteCompNfse(const QByteArray& xml, bool senaoNfse = true);

// What is stored: the Nova Lima cut; for Abaco "[\"" and "\"]" removed,
// "\",\"" replaced by two blanks and "<br>" by one.
QByteArray AjustaXMLNFSe(const QByteArray& xml, const QString& municipio, const QString& provedor);

// Service values the city hall returned with a document.
struct ValoresRetornadosNFSe {
    Currency pis, cofins, ir, csll, inss, valorIss, issRetido;
    double aliquota = 0;  // a percentage for IssDSF and ISSDigital, a fraction for the others
};

// The note's retention columns (Retencoes, Valor_ISS, NFSe_Aliquota_ISS as a percentage).
struct RetencoesNotaNFSe {
    Currency retencoes, valorIss;
    double aliquota = 0;
    bool operator==(const RetencoesNotaNFSe&) const = default;
};

// The installations that correct a note's retentions from the returned values.
bool CorrigeRetencoesNFSe(const QString& perfil);
// Whether the XML tab first fetches again a stored document that is blank (Jaltro).
bool RecuperaXMLEmBrancoNoPerfil(const QString& perfil);

// The note's new retention columns when the returned values (some of them
// not zero) differ from the note's; nullopt to keep them.
std::optional<RetencoesNotaNFSe> CorrecaoRetencoesNFSe(const QString& provedor, const RetencoesNotaNFSe& nota,
                                                       const ValoresRetornadosNFSe& v);

} // namespace lavrix::invoices
