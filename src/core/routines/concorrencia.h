#pragma once
// Concurrent-change check: before saving an edited record, read it again
// from its table and compare it field by field with what the screen loaded.
#include "platform/dataset/recordset.h"

namespace lavrix::core {

// Fields with this tag are never compared.
inline constexpr int TagNaoComparar = 333;

// Compares the record being edited in ds with the row of table whose
// keyColumn equals keyValue (read with a bound key). mensagem receives the
// heading and one entry per field another user changed, or stays empty.
// A field the user did not touch takes the other user's value silently when
// assumeValoresOutros, else it gets an entry (and a log line). With
// soEmEdicao an insertion is not checked. Answers !mensagem.isEmpty().
bool VerificaAlteracaoConcorrente(db::RecordSet& ds, const QString& table, const QString& keyColumn,
                                  QString& mensagem, bool soEmEdicao, bool assumeValoresOutros,
                                  const QString& titulo, const QVariant& keyValue);

} // namespace lavrix::core
