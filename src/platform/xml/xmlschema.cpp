/*
 * Validates in stages: the schema file must exist, the schema must parse, the document must parse,
 * and only then is it checked; the first stage to fail ends the call with its own message. libxml2
 * hands its errors one by one to collectError, which appends a line to the list registered as its
 * context.
 */
#include "platform/xml/xmlschema.h"

#include "platform/xml/xmlinternal.h"

#include <libxml/xmlschemas.h>

#include <QFile>

#include <memory>

namespace lavrix::xml {

namespace schemadetail {

void collectError(void* context, xmlErrorPtr error)
{
    if (!error || !error->message) return;
    static_cast<QStringList*>(context)->append(
        QStringLiteral("linha %1: %2").arg(error->line).arg(QString::fromUtf8(error->message).trimmed()));
}

} // namespace schemadetail

QStringList validateAgainstSchema(const QByteArray& document, const QString& schemaFile)
{
    internal::ensureLibxmlReady();
    QStringList errors;
    if (!QFile::exists(schemaFile)) return {QStringLiteral("Esquema XML não encontrado: ") + schemaFile};
    const QByteArray path = schemaFile.toLocal8Bit();
    std::unique_ptr<xmlSchemaParserCtxt, void (*)(xmlSchemaParserCtxtPtr)> parser(
        xmlSchemaNewParserCtxt(path.constData()), &xmlSchemaFreeParserCtxt);
    // Kept apart from errors because a non-empty result means an invalid document: anything
    // reported while a usable schema loads must not end up there.
    QStringList schemaErrors;
    xmlSchemaSetParserStructuredErrors(parser.get(), &schemadetail::collectError, &schemaErrors);
    std::unique_ptr<xmlSchema, void (*)(xmlSchemaPtr)> schema(xmlSchemaParse(parser.get()), &xmlSchemaFree);
    if (!schema) {
        errors << QStringLiteral("Esquema XML ilegível: ") + schemaFile;
        return errors + schemaErrors;
    }
    QString parseError;
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(internal::readSafely(document, &parseError), &xmlFreeDoc);
    if (!doc) return {parseError};
    // Declared after schema and doc so that it is destroyed before them, as it refers to both.
    std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> valid(xmlSchemaNewValidCtxt(schema.get()),
                                                                                &xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidStructuredErrors(valid.get(), &schemadetail::collectError, &errors);
    const int rc = xmlSchemaValidateDoc(valid.get(), doc.get());
    // A non-zero code can come without any reported error; without this line the empty list would
    // pass the document as valid.
    if (rc != 0 && errors.isEmpty()) errors << QStringLiteral("Documento inválido para o esquema (código %1)").arg(rc);
    return errors;
}

} // namespace lavrix::xml
