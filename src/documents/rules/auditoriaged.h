#pragma once
// The document audit step: one "GED" row with the operation, first value
// the document id, second its store name and value its version; nothing
// for an id that is not a positive number.
#include <QString>

namespace lavrix::documents {

void SegurancaGed(const QString& operacao, int idDoc, const QString& nick, int versao);

} // namespace lavrix::documents
