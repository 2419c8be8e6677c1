#pragma once
// GerarPDFUnificado: the PDF receipts of the listed expenses gathered and,
// when there is more than one, merged into "ArquivoUnico.PDF" in the folder
// "Faturas" under the document work folder.
#include "expenses/data/faturadebites.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace lavrix::expenses {

class UnificacaoPDF;

// The merged file's name.
inline constexpr const char* kArquivoUnicoPDF = "ArquivoUnico.PDF";

// The file name a fetched copy takes: the document id, "_" and the link's
// base name (after its last "/" or "\"); empty when the link names no file
// ("", ".", "..").
QString NomeCopiaDocumento(int idDoc, const QString& link);

struct PDFUnificado {
    int qtdPDFs = 0;       // QtdPDFs
    QString pastaFaturas;  // "Faturas" under the work folder
    QString saida;         // ArquivoUnico.PDF in that folder
    QStringList arquivos;  // the PDF files found, in document order
    bool iniciada = false; // a merge was started
    QString erro;          // the folder could not be made
    // The per-run folder of the fetched copies; kept until the merge reports.
    std::shared_ptr<QTemporaryDir> copias;
};

// With `viaServico` (parameter GEDWebService) and the document subsystem's
// fetch installed, every PDF document is fetched into a per-run folder;
// otherwise its stored link is used as the document store recorded it.
// Only files that exist count. An existing "ArquivoUnico.PDF" is deleted first,
// whatever the count.
PDFUnificado GerarPDFUnificado(const std::vector<DocumentoDebite>& documentos, const QString& pastaTrabalho,
                               bool viaServico, UnificacaoPDF& unificacao);

} // namespace lavrix::expenses
