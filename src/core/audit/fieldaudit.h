#pragma once
// Field-level audit: the old and new value of one field of a record, as
// texts, in Rirod_Auditoria.
#include <QString>
#include <QVariant>

namespace lavrix::core {

// Text of a value for the field audit: whole numbers as digits, fractional
// numbers in general form (up to 15 significant digits, decimal comma),
// moments "dd/mm/yyyy hh:mm:ss", booleans "T"/"F", texts as they are, null
// and anything else empty.
QString VariantTextoAuditoria(const QVariant& valor);

// Inserts one row. A failure shows "Erro ao inserir Auditoria!" with the
// error and is otherwise swallowed: the caller's save goes on.
void GravaAuditoria(const QString& tabela, const QString& identRegistro, const QString& campo,
                    const QString& registroAntigo, const QString& registroAtual, const QString& usuario,
                    const QString& operacao);

// Writes one row when the field's value changed (two nulls are equal).
// Returns whether the field counted as changed.
bool AuditaCampo(const QVariant& valorAntigo, const QVariant& valorAtual, const QString& tabela,
                 const QString& operacao, const QString& usuario, const QString& campo, const QString& identRegistro);

} // namespace lavrix::core
