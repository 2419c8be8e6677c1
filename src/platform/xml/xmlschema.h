#pragma once
// Validating a document against an XML Schema file (the schemas a city
// hall publishes). The schema's own includes and imports are read from its
// folder; the document is parsed the safe way.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::xml {

// The validation errors ("linha N: message"); empty when the document is
// valid. A schema that cannot be read gives one error saying so.
QStringList validateAgainstSchema(const QByteArray& document, const QString& schemaFile);

} // namespace lavrix::xml
