/*
 * Fills a Word template with an invoice's values, writes the result to a path that depends on the
 * mode, and opens it. Standard mode asks for a path and also stores the document under the
 * receivable; the other mode offers a temporary copy or a path of the user's choice. Where the
 * user picks the path, it is compared with the template's before writing, so the template is not
 * overwritten. An empty return tells the caller that no document was delivered.
 */
#include "billing/screens/faturaword.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUuid>

namespace lavrix::billing {

using ::lavrix::text::s;

QString MensagemLocalFaturaWord() { return s("Informe o nome e local onde o arquivo será salvo."); }
QString PerguntaSomenteLeituraWord() { return s("Deseja abrir o arquivo como somente leitura? (Não indicado para Office 2013)"); }
QString MensagemMesmoNomeModelo()
{
    return s("Você esta tentando salvar o documento no mesmo local e com o mesmo nome do modelo original.");
}
QString MensagemMesmoNomeModeloPadrao()
{
    return s("Você está tentando salvar o documento no mesmo local e com o mesmo nome do modelo original. Isso não é "
             "permitido. A fatura não foi gerada.");
}
QString MensagemDocumentoWordGerado() { return s("Foi gerado um documento de word."); }

bool MesmoArquivo(const QString& a, const QString& b)
{
    const auto canonico = [](const QString& p) {
        const QFileInfo f(p);
        const QString c = f.canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist yet, which is usual for a new
        // document. The cleaned absolute path is compared then: "/a/./b.docx" equals "/a/b.docx".
        return c.isEmpty() ? QDir::cleanPath(f.absoluteFilePath()) : c;
    };
    return canonico(a) == canonico(b);
}

namespace {

// A document of its own in the temporary folder, named after the template.
QString faturaWordTemporaria(const QString& modelo)
{
    // A folder with a unique name for each call lets two documents from the same template coexist
    // under the same file name.
    const QString pasta = QDir::temp().filePath(s("lavrix-word-") + QUuid::createUuid().toString(QUuid::Id128));
    QDir().mkpath(pasta);
    // completeBaseName drops just the last extension: "fatura.v2.dotx" gives "fatura.v2.docx".
    return QDir(pasta).filePath(QFileInfo(modelo).completeBaseName() + s(".docx"));
}

} // namespace

QString GeraFaturaWord(const PedidoFaturaWord& p)
{
    QString destino;
    if (p.padrao) {
        ui::information(MensagemLocalFaturaWord());
        destino = ui::prompts().saveFile(MensagemLocalFaturaWord(), QDir::homePath(), s("Documentos do Word (*.docx)"));
        if (destino.isEmpty()) return {};
        // The extension has to be complete before the comparison below, or "modelo" would not
        // match "modelo.docx".
        if (QFileInfo(destino).suffix().isEmpty()) destino += s(".docx");
        if (MesmoArquivo(destino, p.modelo)) {
            ui::information(MensagemMesmoNomeModeloPadrao());
            return {};
        }
    } else if (ui::confirm(PerguntaSomenteLeituraWord())) {
        // Read-only: the template stays as it is; the filled copy is the
        // user's to save elsewhere.
        destino = faturaWordTemporaria(p.modelo);
    } else {
        ui::information(MensagemLocalFaturaWord());
        const QString escolhido = ui::prompts().saveFile(MensagemLocalFaturaWord(), QDir::homePath(), QString());
        if (escolhido.isEmpty()) return {};
        // The template's extension, a template's becoming a document's:
        // Word refuses a document under a template's name.
        const QString sufixo = QFileInfo(p.modelo).suffix();
        // With the template "modelo.dotx", the choice "carta" becomes "carta.docx"; with
        // "modelo.docm" it becomes "carta.docm".
        destino = escolhido + QLatin1Char('.') +
                  (sufixo.compare(s("dotx"), Qt::CaseInsensitive) == 0 ? s("docx") : sufixo);
        if (MesmoArquivo(destino, p.modelo)) {
            ui::information(MensagemMesmoNomeModelo());
            return {};
        }
    }

    // Override cursors stack up, so each exit below undoes this one exactly once.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    try {
        docx::fillTemplate(p.modelo, destino, p.valores);
    } catch (const docx::TemplateError& e) {
        // Restored before the warning, so that the message does not appear under a wait cursor.
        QGuiApplication::restoreOverrideCursor();
        ui::warning(e.message());
        return {};
    }
    QGuiApplication::restoreOverrideCursor();
    // Stored before the file is opened, so the stored document is the one just filled, without
    // edits the user makes afterwards.
    if (p.padrao)
        ui_common::GravaArquivoGED(destino, s("CPR"), QString::number(p.idCpr), s("Fatura Word Padrão ") + p.numdoc);
    ui_common::abreArquivo(destino);
    ui::information(MensagemDocumentoWordGerado());
    return destino;
}

} // namespace lavrix::billing
