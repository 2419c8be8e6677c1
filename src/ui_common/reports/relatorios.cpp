/*
 * Exports a prepared report to PDF or worksheet files in the report folders and passes them on to
 * a viewer, the document store or the mail sending. An export clears stale files, settles the
 * path, prepares the report and then writes it; an empty path tells the caller that it failed. The
 * store, the mail sending and the report display are process-wide hooks set by other parts of the
 * program. Exceptions derived from std::exception become messages in the export and store
 * functions.
 */
#include "ui_common/reports/relatorios.h"

#include "core/installcheck.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/report/render.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/tfrm_executarelatorio.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace lavrix::ui_common {

namespace {

// Not owned: nothing here deletes the store, so whoever installs it must keep it alive while it is
// installed.
DocumentStore* g_store = nullptr;
EnviaEmailFn g_mail;
ExibeRelatorioFn g_exibe;

QString folderUnder(const QString& base, const QString& sub)
{
    const QString path = QDir(base).filePath(sub);
    QDir().mkpath(path);
    return path;
}

void removeStale(const QString& folder, const QString& mask)
{
    // Only files last changed before this moment go. With 24 hours, a file written yesterday at
    // 09:00 survives a run at 08:59 today and is removed by one at 09:01.
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-3600LL * IdadeArquivosTempHoras);
    QDir dir(folder);
    dir.setNameFilters({mask});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : dir.entryInfoList())
        if (f.lastModified() < limit) QFile::remove(f.absoluteFilePath());
}

// A small window with a text, while a report is generated.
class WaitWindow {
public:
    explicit WaitWindow(const QString& text)
    {
        // Without a QApplication no widget may be created, so the label stays null and the
        // destructor's delete does nothing.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        m_label = new QLabel(text, nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        m_label->setObjectName(QStringLiteral("lblMensagemEspera"));
        m_label->setMargin(20);
        m_label->show();
        // Lets the label paint before the generation blocks the event loop. User input is held
        // back, so a second click cannot start another export from inside this call.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~WaitWindow() { delete m_label; }

private:
    QLabel* m_label = nullptr;
};

QString uniquePath(const QString& path)
{
    // Returns a free path unchanged; otherwise "a.PDF" becomes "a_2.PDF", then "a_3.PDF", until a
    // name is free. Nothing is created here, so the name is not reserved.
    if (!QFileInfo::exists(path)) return path;
    const QFileInfo info(path);
    for (int n = 2;; ++n) {
        const QString candidate = info.dir().filePath(QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

// Makes a name a single path component: "a/b" becomes "a_b", and the folder names "." and ".."
// become "_". Callers join the result to a folder, which a separator would let it leave.
QString safeName(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name == QLatin1String("..") || name == QLatin1String(".")) name = QStringLiteral("_");
    return name;
}

} // namespace

QString pastaRelPDF() { return folderUnder(core::PastaBaseLavrix(), QStringLiteral("Log/RelPDF")); }
QString pastaRelXLS() { return folderUnder(core::PastaBaseLavrix(), QStringLiteral("Log/RelXLS")); }
QString pastaGED() { return folderUnder(core::PastaBaseLavrix(), QStringLiteral("GED")); }

void ApagaArquivosTemp(const QString& folder, const QString& mask)
{
    // This branch deletes regardless of age; the 24-hour limit applies only to the default
    // cleaning below.
    if (!folder.isEmpty() && !mask.isEmpty()) {
        QDir dir(folder);
        dir.setNameFilters({mask});
        dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& f : dir.entryInfoList()) QFile::remove(f.absoluteFilePath());
        return;
    }
    const QString pdfFolder = folder.isEmpty() ? pastaRelPDF() : folderUnder(folder, QStringLiteral("Log/RelPDF"));
    removeStale(pdfFolder, QStringLiteral("*.PDF"));
    removeStale(pdfFolder, QStringLiteral("*.pdf"));
    removeStale(pastaRelXLS(), QStringLiteral("*.XLS"));
    removeStale(pastaRelXLS(), QStringLiteral("*.xls"));
    removeStale(pastaRelXLS(), QStringLiteral("*.xlsx"));
}

QString NomeSemExtensao(const QString& file)
{
    const int dot = int(file.lastIndexOf(QLatin1Char('.')));
    const int slash = int(std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\'))));
    // A dot counts only after the last separator: "C:/a.b/rel" stays whole, while "rel.v2.pdf"
    // gives "rel.v2". With neither dot nor separator both positions are -1 and the name is
    // returned as it is.
    return dot > slash ? file.left(dot) : file;
}

QString CaminhoRelatorio(const QString& fileName, const QString& target)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss"));
    const QString defaultName = QStringLiteral("RelArq") + core::session().userCode + stamp + target.toUpper();
    // Only this fully defaulted name is made unique, since two exports may fall in the same
    // second. A path built from a given name is returned even when a file already has it.
    if (fileName.trimmed().isEmpty()) return uniquePath(QDir(pastaRelPDF()).filePath(defaultName));
    const QFileInfo info(fileName);
    QString folder = fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ? info.path() : QString();
    QString name = info.fileName();
    const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // For the target ".pdf", "x.doc" becomes "x" here and "x.PDF" at the end, while "x.pdf" keeps
    // its own spelling. What follows the last dot counts as an extension, so "rel.v2" ends as
    // "rel.PDF".
    if (!ext.isEmpty() && ext.compare(target, Qt::CaseInsensitive) != 0) name = NomeSemExtensao(name);
    if (folder.isEmpty()) folder = pastaRelPDF();
    // A folder alone, such as "C:/out/", receives the default name.
    if (name.isEmpty()) return QDir(folder).filePath(defaultName);
    // Tested again on the shortened name: "x.pdf.doc" has become "x.pdf", which must not gain a
    // second extension.
    if (QFileInfo(name).suffix().compare(target.mid(1), Qt::CaseInsensitive) == 0 && !QFileInfo(name).suffix().isEmpty())
        return QDir(folder).filePath(name);
    return QDir(folder).filePath(name + target.toUpper());
}

QString ExportaPDF(report::Report& report, const QString& fileName, bool open)
{
    try {
        WaitWindow wait(QStringLiteral("GERANDO RELATÓRIO EM PDF....."));
        ApagaArquivosTemp();
        const QString path = CaminhoRelatorio(fileName, QStringLiteral(".pdf"));
        const report::Document doc = report.prepare();
        // Checked before the folder is made and the file written, so a report without rows leaves
        // no file behind. Documents marked printsWithoutData pass even with no detail lines.
        if (doc.detailCount == 0 && !doc.printsWithoutData) {
            ui::error(QStringLiteral("A pesquisa não retornou dados para geração do PDF."));
            return {};
        }
        QDir().mkpath(QFileInfo(path).path());
        report::writePdf(doc, path);
        if (open && QFileInfo::exists(path)) abreArquivo(path);
        return path;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao exportar para PDF.\n") + QString::fromUtf8(e.what()));
        return {};
    }
}

QString ExportaWordExcel(report::Report& report, bool excel, const QString& fileName, bool open)
{
    try {
        if (!excel) throw std::runtime_error("A exportação para Word não está disponível.");
        WaitWindow wait(QStringLiteral("GERANDO RELATÓRIO ....."));
        ApagaArquivosTemp();
        const QString path = CaminhoRelatorio(fileName, QStringLiteral(".xlsx"));
        // Unlike ExportaPDF, the row count is not tested, so a report without detail lines still
        // goes to the worksheet writer.
        const report::Document doc = report.prepare();
        QDir().mkpath(QFileInfo(path).path());
        report::writeXlsx(doc, path);
        if (open && QFileInfo::exists(path)) abreArquivo(path);
        return path;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao exportar para PDF.\n") + QString::fromUtf8(e.what()));
        return {};
    }
}

void setDocumentStore(DocumentStore* store)
{
    const QString nome = QStringLiteral("ui_common::DocumentStore");
    // When the installation is refused, the store set earlier stays in use and nothing is noted.
    if (!core::mayInstall(nome)) return;
    g_store = store;
    core::noteHook(nome, store);
}

DocumentStore* documentStore() { return g_store; }

bool GravaPDFGED(QWidget* screen, report::Report& report, const QString& fileName, const QString& table,
                 const QString& key, const QString& description)
{
    try {
        const QString name = safeName(fileName) + QStringLiteral(".PDF");
        const QString path = QDir(pastaRelPDF()).filePath(name);
        // ExportaPDF has already shown its own message when it returns empty, so this only reports
        // failure. The PDF is written before the store is checked and stays in the report folder
        // if storing fails.
        if (ExportaPDF(report, path, false).isEmpty()) return false;
        if (!g_store) throw std::runtime_error("O gerenciamento de documentos não está disponível.");
        // The final 0 links the document to the record itself, not to one of its rows.
        g_store->store(path, name, table, key, description, 0);
        if (screen) {
            screen->raise();
            screen->activateWindow();
        }
        return true;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao exportar para PDF e gravar no GED.\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool GravaArquivoGED(const QString& file, const QString& table, const QString& key, const QString& description)
{
    try {
        if (!g_store) throw std::runtime_error("O gerenciamento de documentos não está disponível.");
        g_store->store(file, QFileInfo(file).fileName(), table, key, description, 0);
        return true;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao gravar documento Word no GED.\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString CopiaArquivoTemp(const QString& file, const QString& name)
{
    if (name.trimmed().isEmpty() || !QFileInfo::exists(file)) return {};
    const QString target = QDir(pastaGED()).filePath(safeName(name));
    // QFile::copy refuses an existing target, so the old copy goes first. The source was checked
    // above, so a missing one does not cost the earlier copy.
    if (QFileInfo::exists(target)) QFile::remove(target);
    if (!QFile::copy(file, target)) return {};
    // The copy takes over the source's permissions; this makes it writable by its owner even when
    // the source was read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

void setEnviaEmail(EnviaEmailFn send)
{
    const QString nome = QStringLiteral("ui_common::EnviaEmailFn");
    if (!core::mayInstall(nome)) return;
    g_mail = std::move(send);
    // Reads g_mail and not send, which has been moved from. An empty function therefore removes
    // the sending and is noted as false.
    core::noteHook(nome, bool(g_mail));
}

void enviaEmailRelatorio(const EmailRelatorio& mail)
{
    if (!g_mail) {
        ui::information(QStringLiteral("O envio de e-mail não está disponível."));
        return;
    }
    g_mail(mail);
}

void setExibeRelatorio(ExibeRelatorioFn show) { g_exibe = std::move(show); }

void ExibeRelatorio(report::Report& report, const QString& title)
{
    if (g_exibe) {
        g_exibe(report, title);
        return;
    }
    // The runner holds only a reference to the report; exec blocks until it closes, so the
    // caller's report need only live through this call.
    TFrm_ExecutaRelatorio runner(report, title, QApplication::activeWindow());
    runner.exec();
}

} // namespace lavrix::ui_common
