#pragma once
// What a document needs to leave the store: the shortcut file that opens it
// in the program, the Word file made PDF by the installation's office
// converter, and a copy that never replaces a file unasked.
#include <QString>
#include <functional>

namespace lavrix::documents {

// Writes pasta/nome.TESA with the single line nick; the folder is made
// first only with criaPasta. The file's path, empty when it could not be
// written.
QString GravaAtalhoGed(const QString& pasta, const QString& nome, const QString& nick, bool criaPasta);

// The office converter of the installation ([GED] ConversorPDF, else
// "soffice" on the path); empty when the machine has none.
QString ConversorPdfGed();
// ".doc" or ".docx" in any case.
bool EhArquivoWordGed(const QString& caminho);
// The converter run headless on origem; the PDF beside it (same name,
// ".pdf"), checked to be one. Empty on any failure or without converter.
QString ConverteWordPdfGed(const QString& origem);
// nome with its extension changed to ".PDF".
QString NomePdfGed(const QString& nome);

enum class DesfechoCopiaGed { Copiado, Mantido, Falhou };
// Copies origem to destino; an existing destino is replaced only when
// substitui (the question) answers yes.
DesfechoCopiaGed CopiaArquivoGed(const QString& origem, const QString& destino,
                                 const std::function<bool(const QString& pergunta)>& substitui);
QString PerguntaSubstituiGed(const QString& caminho);

} // namespace lavrix::documents
