/*
 * Moves a note's stored NFS-e document out of the database, into a text view, a chosen folder or
 * the attachments folder, and stores newly returned ones. Showing, exporting and attaching each
 * begin with LeXMLNFSe and stop when it finds nothing. The two that write files check the NFS-e
 * number before it becomes part of a path, write the XML first and treat the PDF as an extra.
 * Standard exceptions caught here become a message, so the caller gets false or, from the export,
 * no result at all.
 */
#include "invoices/nfse/documentoxmlnfse.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/reports/impressaonfse.h"
#include "invoices/reports/pdfnotazz.h"
#include "platform/ui/prompt.h"
#include "platform/xml/xmldocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>

#include <exception>

namespace lavrix::invoices {

namespace {

// Writes the text as UTF-8; false when it could not.
bool gravaTextoNFSe(const QString& arquivo, const QByteArray& conteudo)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. The && chain
    // reaches commit only after a complete write, so a short write leaves an earlier file of that
    // name as it was.
    QSaveFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.commit();
}

QString mensagemNumeroInseguro(const QString& numero)
{
    return QStringLiteral("O número da NFSe \"%1\" não serve de nome de arquivo: só letras e algarismos são aceitos.").arg(numero);
}

// The note's PDF into the file: the gateway's when it has a link, else the print.
QString pdfDaNotaNFSe(db::Database& db, const QString& nota, const XMLNFSeGuardado& x, const QString& arquivo, bool porUnidade)
{
    // The link is tested before porUnidade, so a note with a link ignores the layout choice. A
    // failed download gives an empty path and does not fall back to the print.
    if (!x.linkPDFNotazz.isEmpty()) {
        const QString erro = BaixaPDFNotazz(x.linkPDFNotazz, arquivo, CaFileNotazz());
        if (!erro.isEmpty())
            ui::error(QStringLiteral("Erro na impressão da nota fiscal integrada com a Notazz. Não foi possível baixar o PDF da "
                                     "nota.\nErro: ") +
                      erro);
        return erro.isEmpty() ? arquivo : QString();
    }
    if (porUnidade) return ImprimeNFSePorUnidade(db, {nota}, arquivo, {}, SaidaNFSe::Arquivo);
    return ImprimeNFSe(db, {nota}, false, arquivo);
}

} // namespace

void PreencheUsuarioGravacaoNFSe(GravacaoXMLNFSe& g)
{
    // Only empty fields are filled, so a user or profile set by the caller is kept.
    if (g.usuario.isEmpty()) g.usuario = core::session().userCode;
    if (g.perfil.isEmpty()) g.perfil = core::datamGer().instalacao();
}

bool GravaXMLNFSe(db::Database& db, GravacaoXMLNFSe g)
{
    PreencheUsuarioGravacaoNFSe(g);
    try {
        // GravaXMLNFSe holds its own copy of g, so the filled fields do not show in the caller's
        // record. The false on failure lets a loop such as GravaRetornoXMLNFSe go on with its next
        // note.
        GravaDocumentoNFSe(db, g);
        return true;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao gravar XML no banco de dados : \n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool NumeroNFSeSeguroParaArquivo(const QString& numeroNFSe)
{
    // The + refuses an empty number and the character class refuses dots and separators: "1234"
    // passes, "12/34" and "../1" do not.
    static const QRegularExpression seguro(QStringLiteral("^[A-Za-z0-9]+$"));
    return seguro.match(numeroNFSe).hasMatch();
}

bool VisualizaXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, QPlainTextEdit* vista,
                      bool silencioso)
{
    try {
        const std::optional<XMLNFSeGuardado> x = LeXMLNFSe(db, nota, numeroNFSe);
        if (!x) {
            if (vista) vista->clear();
            if (!silencioso) ui::warning(QStringLiteral("Não foi encontrado o XML no banco de dados !"));
            return false;
        }
        QByteArray xml = x->xml.toUtf8();
        if (MunicipioNovaLimaNFSe(x->municipio)) xml = RecorteCompNfse(xml, false);
        // When the text cannot be indented the optional is empty and the unindented XML is shown
        // instead.
        const std::optional<QByteArray> indentado = xml::indentXml(xml);
        if (vista) {
            vista->setReadOnly(true);
            vista->setPlainText(QString::fromUtf8(indentado ? *indentado : xml));
        }
        // Also reached with a null vista, so a call without a view just tells whether a document
        // is stored.
        return true;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao recuperar o XML. \n") + QString::fromUtf8(e.what()));
        return false;
    }
}

void ExportaXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, bool comPdf, bool silencioso,
                    const QString& pasta)
{
    try {
        QString destino = pasta;
        // Blank text needs its own test because QDir of an empty path means the current directory,
        // which exists.
        if (destino.trimmed().isEmpty() || !QDir(destino).exists())
            destino = ui::prompts().chooseFolder(QStringLiteral("Selecione um Diretório"), destino);
        // The same test is repeated because the folder dialog can come back without a usable
        // folder.
        if (destino.trimmed().isEmpty() || !QDir(destino).exists()) {
            ui::warning(QStringLiteral("Diretório Inválido !"));
            return;
        }
        const std::optional<XMLNFSeGuardado> x = LeXMLNFSe(db, nota, numeroNFSe);
        if (!x) {
            if (!silencioso) ui::warning(QStringLiteral("Erro ao localizar o XML no banco de dados !"));
            return;
        }
        if (!NumeroNFSeSeguroParaArquivo(numeroNFSe)) {
            ui::warning(mensagemNumeroInseguro(numeroNFSe));
            return;
        }
        const QDir d(destino);
        const QString arquivoXml = d.filePath(numeroNFSe + QStringLiteral(".XML"));
        // The export cuts the document for any municipality, while GeraAnexosNFSe writes the
        // stored text whole.
        gravaTextoNFSe(arquivoXml, RecorteCompNfse(x->xml.toUtf8(), false));
        if (!QFileInfo::exists(arquivoXml)) {
            if (!silencioso) ui::warning(QStringLiteral("Erro ao localizar XML !\n") + arquivoXml);
            return;
        }
        if (comPdf) {
            // The per-unit layout needs both the parameter and a unit in the stored record;
            // GeraAnexosNFSe leaves this choice to its caller.
            const bool porUnidade = core::datamGer().LeParametroLogico(QStringLiteral("UsaNFSePorUnidade")) && !x->unidade.isEmpty();
            pdfDaNotaNFSe(db, nota, *x, d.filePath(numeroNFSe + QStringLiteral(".PDF")), porUnidade);
        }
        if (!silencioso) ui::information(QStringLiteral("Arquivo exportado com sucesso !\nDiretório : ") + arquivoXml);
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao exportar o XML. \n") + QString::fromUtf8(e.what()));
    }
}

QString PastaAnexosNFSe()
{
    const QString pasta = QDir(core::PastaBaseLavrix()).filePath(QStringLiteral("Log/NFSeXML"));
    // Creates the missing parents too, and does nothing when the folder is already there.
    QDir().mkpath(pasta);
    return pasta;
}

bool GeraAnexosNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, QStringList& anexos, bool porUnidade)
{
    try {
        const std::optional<XMLNFSeGuardado> x = LeXMLNFSe(db, nota, numeroNFSe);
        if (!x) return false;
        if (!NumeroNFSeSeguroParaArquivo(numeroNFSe)) {
            ui::warning(mensagemNumeroInseguro(numeroNFSe));
            return false;
        }
        const QDir d(PastaAnexosNFSe());
        const QString arquivoXml = d.filePath(numeroNFSe + QStringLiteral(".XML"));
        // With the old copy gone, the existence test below can only succeed for a file written by
        // this call; otherwise a stale XML could be attached.
        QFile::remove(arquivoXml);
        gravaTextoNFSe(arquivoXml, x->xml.toUtf8());
        if (!QFileInfo::exists(arquivoXml)) return false;
        anexos << arquivoXml;
        const QString arquivoPdf = d.filePath(numeroNFSe + QStringLiteral(".PDF"));
        QFile::remove(arquivoPdf);
        pdfDaNotaNFSe(db, nota, *x, arquivoPdf, porUnidade);
        // A missing PDF does not fail the call: anexos then gains one file instead of two and the
        // answer is still true.
        if (QFileInfo::exists(arquivoPdf)) anexos << arquivoPdf;
        return true;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao anexar o NFSe. \n") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace lavrix::invoices
