#pragma once
// The names and places of the store's files: store names of versions, the
// next version number, the text after a separator, the owner kind's
// spelling, and the stored, working, shortcut and download paths. Paths
// built from database text are checked here: split on "\" and "/", refused
// when a part is ".." or absolute, joined with "/" under their root.
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::documents {

// The text after the last occurrence of the separator; the whole text when
// it does not occur ("\" on C:\a\b.doc gives b.doc, "." on README gives README).
QString Direita_caracter(QChar separador, const QString& texto);

// Arq_tipo of a file name: the text after its last ".", the whole name
// without one.
QString TipoArquivoGed(const QString& nomeArquivo);

// Store name of a version: prefix + id left-padded with "0" to 9 digits
// (a longer id kept whole) + "_V" + version + "." + type.
QString NomeArquivoGed(const QString& prefixo, qint64 idDoc, int versao, const QString& tipo);

// The version the next check-in stores: 1 for a new document at version 1,
// otherwise one more.
int ProximaVersaoGed(int versaoAtual, const QString& status);

// Each pair of backslashes made one ("CENTRO\\01" → "CENTRO\01").
QString BarrasSimplesGed(const QString& tabelaOr);

// The parts of a relative path held in database text; nullopt when a part is
// ".." or the text is absolute (a leading separator or a drive "C:").
std::optional<QStringList> PartesRelativas(const QString& texto);

// root + "/" + the parts of each relative text, or nullopt when a text is
// refused or the result would leave the root.
std::optional<QString> CaminhoSob(const QString& raiz, const QStringList& relativos);

// Stored version: root / owner kind / store name.
std::optional<QString> CaminhoArmazenadoGed(const QString& raiz, const QString& tabelaOr, const QString& nomeArquivo);
// Working copy (check-out, read-only copy): work folder / Nome.
std::optional<QString> CaminhoTrabalhoGed(const QString& pastaTrabalho, const QString& nome);
// Working copy of a check-out: work folder / document id / Nome, so two
// documents of one name never share (or delete) one working copy.
std::optional<QString> CaminhoRetiradaGed(const QString& pastaTrabalho, int idDoc, const QString& nome);
// Shortcut file: work folder / Nome + ".TESA".
std::optional<QString> CaminhoAtalhoGed(const QString& pastaTrabalho, const QString& nome);
// A file fetched from the web service for e-mail: work folder / DownloadGED / name.
std::optional<QString> CaminhoDownloadGed(const QString& pastaTrabalho, const QString& nome);

// Whether a path, once resolved, lies under the root (the check before any
// copy or deletion of a store file).
bool DentroDaRaiz(const QString& raiz, const QString& caminho);

// The statuses in the order the search offers them, with "Todos" first.
QStringList StatusPesquisaGed();

} // namespace lavrix::documents
