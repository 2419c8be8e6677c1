#pragma once
// GerarPDFUnificado: the PDF receipts of the listed expenses gathered and,
// when there is more than one, merged into "ArquivoUnico.PDF" in the folder
// "Faturas" under the document work folder.
#include "expenses/data/faturadebites.h"
#include "platform/db/database.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace lavrix::expenses {

class UnificacaoPDF;

// The merged file's name.
inline constexpr const char* kArquivoUnicoPDF = "ArquivoUnico.PDF";

// The file name a fetched or local copy takes: the document id and the
// stored file's extension (the link's, letters and digits only: "12.pdf",
// "13.desktop"), never its free-text description; empty when the link names
// no file ("", ".", "..").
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

// Waits for the merge GerarPDFUnificado started (nothing when it started
// none), showing "Aguarde, unificando arquivos PDF..." until the worker
// reports or `limiteSegundos` pass (0 or less: 120); a failure or a
// time-out is told. True when the merged file was written.
bool EsperaPDFUnificado(const PDFUnificado& pdf, UnificacaoPDF& unificacao, int limiteSegundos);

// VincularGEDsDebiteNaCPR: the documents of the invoiced expenses linked to
// the receivable. With `unifica` and more than one PDF among them, the PDFs
// are merged and the merged file stored for the receivable ("CPR", the key,
// described "ArquivoUnico.PDF"); once stored, only the other documents are
// linked. A merge or a store that fails is told and every document is
// linked.
struct VinculoGEDsDebite {
    std::vector<DocumentoDebite> documentos;
    bool unifica = false;        // "Unificar GEDs de PDF "
    QString pastaTrabalho;       // GED_PathWorkPlace
    bool viaServico = false;     // GEDWebService
    int limiteSegundos = 0;
    int cprIdent = 0;
};
// Answers the documents linked.
int VincularGEDsDebiteNaCPR(db::Database& db, const VinculoGEDsDebite& v, UnificacaoPDF& unificacao);

} // namespace lavrix::expenses
