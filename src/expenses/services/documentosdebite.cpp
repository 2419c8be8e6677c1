/*
 * Turns a list of expense documents into local files and hands them to the printer, to the default
 * viewer or to a message's attachment list. ImprimeDocumentosDeb and AnexosDocumentosDeb follow
 * one path: the unified file goes first, DocumentosSemUnificadosDeb drops the documents it
 * replaces, and CopiaLocalDocumento produces a file for each one left. Failure to obtain a file
 * travels upwards as an empty string, and the caller then moves on to the next document.
 * PastasCopiasDeb owns temporary folders, which have to outlast the use of the paths inside them.
 */
#include "expenses/services/documentosdebite.h"

#include "expenses/rules/documentosfaturadeb.h"
#include "expenses/services/gerarpdfunificado.h"
#include "platform/print/fileprinter.h"
#include "platform/text/texthelpers.h"
#include "ui_common/reports/documentfetch.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// How a document is named to the user: its description, else its id.
QString descricaoDocumentoDeb(const DocumentoDebite& d)
{
    const QString descricao = d.nomeOriginal.trimmed();
    return descricao.isEmpty() ? s("documento %1").arg(d.idDoc) : descricao;
}

} // namespace

QString PastaFaturasDeb(const QString& pastaTrabalho)
{
    return pastaTrabalho.trimmed().isEmpty() ? QString() : QDir(pastaTrabalho).filePath(s("Faturas"));
}

QString CriaPastaFaturasDeb(const QString& pastaTrabalho, QString* erro)
{
    // QDir::mkpath also succeeds when the folder already exists, so repeated calls are fine. A
    // blank work folder yields no path, and the message then names just "Faturas"; *erro is left
    // untouched on success.
    const QString pasta = PastaFaturasDeb(pastaTrabalho);
    if (!pasta.isEmpty() && QDir().mkpath(pasta)) return pasta;
    if (erro) *erro = s("Não foi possível criar a pasta %1.").arg(pasta.isEmpty() ? s("Faturas") : pasta);
    return {};
}

QString ObtemArquivoDocumento(const DocumentoDebite& d, ui_common::DocumentFetch* busca, const QString& pastaCopias)
{
    // Without a fetcher the link itself is the answer and pastaCopias is ignored, which is why
    // GerarPDFUnificado may pass an empty folder in that case.
    if (!busca) return QFileInfo(d.link).isFile() ? d.link : QString();
    const QString nome = NomeCopiaDocumento(d.idDoc, d.link);
    if (nome.isEmpty() || pastaCopias.isEmpty()) return {};
    const QString caminho = QDir(pastaCopias).filePath(nome);
    // Removing the old copy first means the closing isFile test can pass only on what this fetch
    // wrote, not on a leftover of the same id.
    QFile::remove(caminho);
    if (!busca->fetch(d.idDoc, d.versao, d.nick, caminho)) return {};
    return QFileInfo(caminho).isFile() ? caminho : QString();
}

QString CopiaLocalDocumento(const DocumentoDebite& d, ui_common::DocumentFetch* busca, const QString& pastaCopias)
{
    const QString nome = NomeCopiaDocumento(d.idDoc, d.link);
    if (nome.isEmpty() || pastaCopias.isEmpty()) return {};
    const QString obtido = ObtemArquivoDocumento(d, busca, pastaCopias);
    if (obtido.isEmpty()) return {};
    const QString copia = QDir(pastaCopias).filePath(nome);
    // A fetched file already lies there under its name.
    if (QFileInfo(obtido).absoluteFilePath() == QFileInfo(copia).absoluteFilePath()) return copia;
    // QFile::copy refuses to overwrite, so a leftover has to go first. This must stay below the
    // path comparison: for a fetched document both paths are the same, and the removal would
    // delete the only file.
    QFile::remove(copia);
    if (!QFile::copy(obtido, copia)) return {};
    // QFile::copy carries the source's permissions over, so a read-only original would give a
    // read-only copy.
    QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copia;
}

// Constructor and destructor are defined here because the header only forward-declares
// QTemporaryDir, and unique_ptr needs the complete type to delete it. Destroying the list removes
// the folders with their contents.
PastasCopiasDeb::PastasCopiasDeb() = default;
PastasCopiasDeb::~PastasCopiasDeb() = default;

QString PastasCopiasDeb::nova(const QString& pasta)
{
    if (pasta.trimmed().isEmpty() || !QDir().mkpath(pasta)) return {};
    auto d = std::make_unique<QTemporaryDir>(QDir(pasta).filePath(s(".copias-XXXXXX")));
    if (!d->isValid()) return {};
    const QString caminho = d->path();
    m_pastas.push_back(std::move(d));
    return caminho;
}

// Uses the same exact comparison with "PDF" by which GerarPDFUnificado picks its inputs. Were the
// two to differ, a document could be delivered twice or left out.
std::vector<DocumentoDebite> DocumentosSemUnificadosDeb(const std::vector<DocumentoDebite>& documentos,
                                                        const QString& unificado)
{
    std::vector<DocumentoDebite> r = documentos;
    if (!unificado.isEmpty()) std::erase_if(r, [](const DocumentoDebite& d) { return d.extensao == s("PDF"); });
    return r;
}

ImpressaoDocumentosDeb ImprimeDocumentosDeb(const std::vector<DocumentoDebite>& documentos, const QString& unificado,
                                            bool abre, ui_common::DocumentFetch* busca, const QString& pastaCopias)
{
    ImpressaoDocumentosDeb r;
    // A path lands in enviados only after a successful opening or print. The two other lists are
    // filled when printing only and hold descriptions, since they are meant for messages.
    const auto entrega = [&](const QString& caminho, const QString& extensao, const QString& descricao) {
        if (abre) {
            if (ui_common::abreComProgramaPadrao(caminho) == ui_common::ResultadoAbertura::Aberto) r.enviados << caminho;
            return;
        }
        if (!ImprimivelDeb(extensao)) {
            r.naoImprimiveis << descricao;
            return;
        }
        QString motivo;
        if (print::printFile(caminho, &motivo)) r.enviados << caminho;
        else r.falhas << descricao + s(": ") + motivo;
    };
    if (!unificado.isEmpty()) entrega(unificado, s("PDF"), QFileInfo(unificado).fileName());
    // With an empty pastaCopias no copy can be made, so only the unified file gets through.
    for (const DocumentoDebite& d : DocumentosSemUnificadosDeb(documentos, unificado)) {
        const QString copia = CopiaLocalDocumento(d, busca, pastaCopias);
        if (!copia.isEmpty()) entrega(copia, d.extensao, descricaoDocumentoDeb(d));
    }
    return r;
}

QStringList AnexosDocumentosDeb(const std::vector<DocumentoDebite>& documentos, const QString& unificado,
                                ui_common::DocumentFetch* busca, const QString& pastaCopias)
{
    QStringList anexos;
    if (!unificado.isEmpty()) anexos << unificado;
    for (const DocumentoDebite& d : DocumentosSemUnificadosDeb(documentos, unificado))
        if (const QString copia = CopiaLocalDocumento(d, busca, pastaCopias); !copia.isEmpty()) anexos << copia;
    return anexos;
}

} // namespace lavrix::expenses
