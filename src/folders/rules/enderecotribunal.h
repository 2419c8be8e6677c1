#pragma once
// The court-site search of a lawsuit: the court's address template with its
// process marker filled, opened only when it is a web address.
#include <QString>

namespace lavrix::folders {

// The first two occurrences of "<processo>" (any letter case) replaced by
// the digits; a third stays as it is.
QString PreencheEnderecoProcesso(const QString& modelo, const QString& digitos);
// Only http:// and https:// addresses with a host are opened: the template
// is a registry text any user may edit.
bool EnderecoWebPermitido(const QString& endereco);

} // namespace lavrix::folders
