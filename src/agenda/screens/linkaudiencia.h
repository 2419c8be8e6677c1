#pragma once
// Opening a hearing link of a deadline in the default browser.
#include <QString>

namespace lavrix::agenda {

// Opens the link of hearing 1 or 2; a link that is not a web address
// (EnderecoAudiencia) is refused with a warning. Nothing for an empty link.
void AbreLinkAudiencia(const QString& link, int audiencia);

} // namespace lavrix::agenda
