#pragma once
// The texts the universal picker hands back and the helpers that take them
// apart again:
//   - one key: the key's text;
//   - several marked keys: each numeric key bare, every other key between
//     single quotes (embedded quotes doubled), joined by "," in grid order;
//   - the Pesquisa entry points: key, "¨" (U+00A8) and the row's name;
//   - accounts of any client: client code, ";" and account code.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::ui_common {

// The character between key and name in the Pesquisa answers.
inline constexpr QChar kSeparadorCodigoNome{0x00A8};

// One key as a multiple result writes it: integers bare, anything else quoted.
QString ChaveNoResultado(const QVariant& chave);
// The marked keys joined as a multiple result.
QString JuntaChaves(const QVariantList& chaves);
// The bare keys of a result (a multiple result, or a single key): quotes
// taken off, doubled quotes made single, blanks around each key trimmed and
// empty entries dropped. A comma inside a quoted key stays in the key.
QStringList SeparaChaves(const QString& resultado);

// Key and name of a Pesquisa answer; no "¨": the whole text is the key.
struct CodigoNome {
    QString codigo;
    QString nome;
};
CodigoNome SeparaCodigoNome(const QString& resultado);
QString JuntaCodigoNome(const QString& codigo, const QVariant& nome);

// Client and account of a key of the accounts of any client, split at its
// first ";"; false when the text holds no ";".
bool SeparaClienteConta(const QString& chave, QString& cliente, QString& conta);

// A group of a hierarchical code: the last character is "."; false for an
// empty text.
bool EhCodigoGrupo(const QString& codigo);

} // namespace lavrix::ui_common
