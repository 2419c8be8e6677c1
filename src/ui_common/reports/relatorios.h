#pragma once
// Report export and the report runner: reports are written as PDF (or as a
// worksheet) into the per-user report folders, opened, saved where the user
// chooses, sent by e-mail as an attachment or stored in the document store
// for a record.
#include "platform/report/bandedreport.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace lavrix::ui_common {

// Report folders under the per-user base folder (created when missing).
QString pastaRelPDF(); // <base>/Log/RelPDF
QString pastaRelXLS(); // <base>/Log/RelXLS
QString pastaGED();    // <base>/GED

// Report files older than this are removed from the report folders before
// a new export; newer ones may still be open in a viewer, attached to a
// mail being written or waiting for the document store.
inline constexpr int IdadeArquivosTempHoras = 24;

// With folder and mask: deletes every file of folder matching mask. With
// either empty: removes the stale "*.PDF" of the PDF report folder (under the
// given folder, or the base folder when none) and the stale "*.XLS" of the
// base folder's worksheet folder. Failures are ignored.
void ApagaArquivosTemp(const QString& folder = {}, const QString& mask = {});

// The path a report export writes to, for a target extension (".pdf",
// ".doc", ".xlsx"): empty name -> the default name ("RelArq" + user +
// ddMMyyhhmmss) in the report folder; a name whose extension differs from
// the target loses it; a name without folder goes to the report folder.
QString CaminhoRelatorio(const QString& fileName, const QString& targetExtension);
// The file name without its trailing extension (from the last dot).
QString NomeSemExtensao(const QString& file);

// Writes the report as PDF; returns the path, empty when nothing was
// written (no data: "A pesquisa não retornou dados para geração do PDF.").
QString ExportaPDF(report::Report& report, const QString& fileName = {}, bool open = false);
// The same as a worksheet (excel) — the Word export is not available.
QString ExportaWordExcel(report::Report& report, bool excel, const QString& fileName = {}, bool open = false);

// The document store, until its subsystem provides one.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;
    // Stores a copy of the file linked to the record (table and key) and,
    // when idOr is not 0, to that row of the record (a folder's movement).
    // Answers the path of the stored copy (empty when it keeps none), so a
    // caller whose transaction rolls back can remove it.
    virtual QString store(const QString& path, const QString& fileName, const QString& table, const QString& key,
                       const QString& description, int idOr) = 0;
};
void setDocumentStore(DocumentStore* store);
// The installed store; nullptr while none is.
DocumentStore* documentStore();

bool GravaPDFGED(QWidget* screen, report::Report& report, const QString& fileName, const QString& table,
                 const QString& key, const QString& description);
bool GravaArquivoGED(const QString& file, const QString& table, const QString& key, const QString& description);
// Copies an existing file to <base>/GED/name; the copy's path, empty when
// the file does not exist, the name is empty or the copy failed.
QString CopiaArquivoTemp(const QString& file, const QString& name);

// The mail the runner's "Enviar E-mail" hands to the program's mail sending.
struct EmailRelatorio {
    QStringList para;
    QString assunto;
    QString corpo;
    QStringList anexos;
    QString origem;
    QString chave;
    QString unidade;
    bool automatico = false;
    bool confirmacaoLeitura = false;
};
using EnviaEmailFn = std::function<void(const EmailRelatorio&)>;
// The mail sending (the mail dialog of the program); nullptr: none.
void setEnviaEmail(EnviaEmailFn send);
// Hands a mail to the installed sending (a message when there is none).
void enviaEmailRelatorio(const EmailRelatorio& mail);

// Opens the report runner modally for a report with its title.
void ExibeRelatorio(report::Report& report, const QString& title);
// What ExibeRelatorio does instead of the runner while set (a caller that
// reads the report, such as a test); nullptr: the runner.
using ExibeRelatorioFn = std::function<void(report::Report& report, const QString& title)>;
void setExibeRelatorio(ExibeRelatorioFn show);

} // namespace lavrix::ui_common
