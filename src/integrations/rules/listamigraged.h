#pragma once
// The document migration's directory listing: the files of a directory
// (hidden and system ones too, sub-directories only when asked) and, for
// each, the migration record of the owner its name gives.
#include "core/services/migracaodocumentosged.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::integrations {

inline const QString kDescricaoMigraGed = QStringLiteral("*** Documento migrado pelo Lavrix ***");

// The owner kinds of "Tipo de documento na(s) pasta(s):": the caption and
// the owner table it stands for.
struct TipoDocMigraGed {
    QString texto;
    QString tabela;
};
const QList<TipoDocMigraGed>& TiposDocMigraGed();

// The full paths of the directory's files in listing order (by name, a
// sub-directory's files where it comes when `subdiretorios`). A directory
// reached through a link is not entered, so a link loop never recurses.
QStringList ListaArquivosMigraGed(const QString& diretorio, bool subdiretorios);

// The record of one file: the owner code from its name (the extension cut;
// with `descricaoNoNome`, the name cut at the first "]" and a leading "["
// dropped), the description (the name without its extension with the
// option, else the standard text), the path as found, ids 0. Carriage
// returns are dropped from the name, never from the path.
core::TMigra EntradaMigraGed(const QString& caminho, const QString& tabela, bool descricaoNoNome);

// One record per listed file, in order.
QList<core::TMigra> EntradasMigraGed(const QStringList& caminhos, const QString& tabela, bool descricaoNoNome);

} // namespace lavrix::integrations
