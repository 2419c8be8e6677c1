#pragma once
// The files of the expenses' documents for one print or message: each
// document obtained (the document subsystem's fetch under GEDWebService,
// else the stored link when it is a file) and copied into a folder of the
// run under its id and stored extension, never under its free-text
// description; a document that cannot be obtained or copied is skipped.
#include "expenses/data/faturadebites.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace lavrix::ui_common {
class DocumentFetch;
}

namespace lavrix::expenses {

// The folder "Faturas" under the document work folder (GED_PathWorkPlace);
// empty while no work folder is set.
QString PastaFaturasDeb(const QString& pastaTrabalho);
// The same folder made when missing; empty, with the message in *erro, when
// it cannot be.
QString CriaPastaFaturasDeb(const QString& pastaTrabalho, QString* erro);

// A document's file for this run: with `busca`, the stored version written
// into `pastaCopias` as NomeCopiaDocumento; without, the stored link. Empty
// when the result is not a file.
QString ObtemArquivoDocumento(const DocumentoDebite& d, ui_common::DocumentFetch* busca, const QString& pastaCopias);
// The local copy a print or a message uses: the obtained file in
// `pastaCopias` as NomeCopiaDocumento. Empty when it cannot be made.
QString CopiaLocalDocumento(const DocumentoDebite& d, ui_common::DocumentFetch* busca, const QString& pastaCopias);

// The run folders of a screen's copies, removed with it: a copy may still be
// open in a viewer or attached to a message being written.
class PastasCopiasDeb {
public:
    PastasCopiasDeb();
    ~PastasCopiasDeb();
    // A new folder under `pasta`; empty when it cannot be made.
    QString nova(const QString& pasta);

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_pastas;
};

// The documents to print or attach: the unified file (when given) stands
// for the PDF documents, which are then left out.
std::vector<DocumentoDebite> DocumentosSemUnificadosDeb(const std::vector<DocumentoDebite>& documentos,
                                                        const QString& unificado);

// What a print did with each document.
struct ImpressaoDocumentosDeb {
    QStringList enviados;        // paths printed, or opened under `abre`
    QStringList naoImprimiveis;  // documents of other kinds (by description)
    QStringList falhas;          // "description: the queue's reason"
};
// BTimpgedClick's steps 3 and 4: the unified file (when given) and every
// other document's copy opened with the safe opener under `abre`
// (ClienteCloud), else printed on the default queue when it is a PDF, an
// image or plain text. An opening refused (a program or a launcher) is
// skipped like a document that cannot be obtained.
ImpressaoDocumentosDeb ImprimeDocumentosDeb(const std::vector<DocumentoDebite>& documentos, const QString& unificado,
                                            bool abre, ui_common::DocumentFetch* busca, const QString& pastaCopias);
// BtemailgedClick's steps 6 and 7: the unified file (when given) and the
// other documents' copies, in list order.
QStringList AnexosDocumentosDeb(const std::vector<DocumentoDebite>& documentos, const QString& unificado,
                                ui_common::DocumentFetch* busca, const QString& pastaCopias);

} // namespace lavrix::expenses
