/*
 * Takes stored NFS-e documents out by e-mail and brings returned ones in. Both mailing functions
 * get their attachments from ExportaAnexosEmailNFSe, which has the files written and then lists
 * what is on disk, and pass them to the mail composer. On the way in, a city hall file is split
 * into its NFS-e, each matched to an invoice before it is stored, while a gateway download is
 * inserted, or replaces a stored XML once the user agrees.
 */
#include "invoices/nfse/emailnfse.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/data/nfsenotaf.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/data/xmlnfse.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/nfse/leituraabrasf.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/reports/pdfnotazz.h"
#include "invoices/rules/nfsenotaf.h"
#include "mail/mailhelpers.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lavrix::invoices {

namespace {

QString pastaTempNFSe(const QString& sub)
{
    QString base = core::PastaTemp();
    // Without a separator the subfolder would fuse with the last folder's name: "C:/Temp" and
    // "C:/Temp/" both give "C:/Temp/XMLExport".
    if (!base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\'))) base += QLatin1Char('/');
    const QString pasta = QDir::cleanPath(base + sub);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace

QStringList ExportaAnexosEmailNFSe(db::Database& db, const QString& pasta, const QString& nota, const QString& numeroNFSe,
                                   bool comPdf)
{
    QStringList anexos;
    // Must come before the removal below, since the number forms the paths handed to
    // QFile::remove.
    if (!NumeroNFSeSeguroParaArquivo(numeroNFSe)) return anexos;
    const QDir d(pasta);
    QStringList arquivos{d.filePath(numeroNFSe + QStringLiteral(".XML"))};
    if (comPdf) arquivos << d.filePath(numeroNFSe + QStringLiteral(".PDF"));
    // The export is silent and returns nothing, so the files found afterwards are its only result.
    // Removing the old ones first keeps an earlier export from counting as this one.
    for (const QString& f : arquivos) QFile::remove(f);
    ExportaXMLNFSe(db, nota, numeroNFSe, comPdf, true, pasta);
    for (const QString& f : arquivos)
        if (QFileInfo::exists(f)) anexos << f;
    return anexos;
}

QString PastaExportacaoEmailNFSe() { return pastaTempNFSe(QStringLiteral("XMLExport")); }

int EnviaEmailNFSeOutlook(db::Database& db, const QStringList& notas)
{
    const std::vector<DocumentoEmailNFSe> linhas = LeDocumentosEmailNFSe(db, notas);
    const QString pasta = PastaExportacaoEmailNFSe();
    if (linhas.empty()) return 0;
    const QString assunto =
        AssuntoEmailNFSe(core::datamGer().instalacao(), shell::perfilAtual().RazaoSocial,
                         core::InstallationSettings::value(QStringLiteral("Yelvar/NomeFantasia")).toString());
    int mostradas = 0;
    for (const GrupoEmailNFSe& g : AgrupaEmailsNFSe(linhas)) {
        // A client without an address is skipped and not counted: three groups with one lacking an
        // address answer 2.
        if (g.email.isEmpty()) {
            ui::warning(QStringLiteral("Não existe e-mail cadastrado para o cliente ") + g.nome);
            continue;
        }
        QStringList anexos;
        // The files of all the client's documents gather in one list; a document with no stored
        // XML adds nothing to it.
        for (const DocumentoEmailNFSe& d : g.documentos) anexos << ExportaAnexosEmailNFSe(db, pasta, d.nota, d.numeroNFSe, true);
        // The last document's invoice stands for the whole group in this call. The empty test is
        // needed because back() on an empty vector is undefined.
        mail::EnviaEmailGeral(g.email, assunto, {}, {}, anexos, QStringLiteral("NFSE"),
                              g.documentos.empty() ? QString() : g.documentos.back().nota, false, false);
        ++mostradas;
    }
    return mostradas;
}

bool EnviaEmailNFSeNota(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& email,
                        const QString& unidade)
{
    const QStringList anexos = ExportaAnexosEmailNFSe(db, PastaExportacaoEmailNFSe(), nota, numeroNFSe, true);
    // Empty when the number cannot name a file or when no file came out of the export; the
    // composer is then not opened.
    if (anexos.isEmpty()) {
        ui::warning(QStringLiteral("Não foi encontrado arquivos para anexar o e-mail !"));
        return false;
    }
    mail::EnviaEmailGeral(email, QStringLiteral("NFSe ") + numeroNFSe,
                          QStringLiteral("Segue em anexo a NFSe de número ") + numeroNFSe, unidade, anexos, QStringLiteral("NFSE"),
                          nota, false, true);
    return true;
}

// Any cidade other than "2", blank included, is read as the first city.
int GravaRetornoXMLNFSe(db::Database& db, const QString& cidade, const QString& arquivo)
{
    const QFileInfo info(arquivo);
    // suffix() is the text after the last dot, so "retorno.nfse.XML" is accepted.
    if (!info.isFile() || info.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0) return 0;
    const QString pasta = pastaTempNFSe(QStringLiteral("Lavrix/XML"));
    // Reading a file needs only the city's provider, not its certificate.
    const QString provedor =
        RetornaProvedorNFSe(db, cidade.trimmed() == QLatin1String("2") ? QStringLiteral("3144805") : QStringLiteral("3106200"),
                            core::datamGer().LeParametroLogico(QStringLiteral("NFSeNovaLima204")));
    QList<NFSeRetornada> documentos;
    try {
        // The whole file is read before the first write, so an ErroNFSe here leaves the database
        // untouched.
        documentos = CarregaNFSeArquivo(arquivo);
    } catch (const ErroNFSe& e) {
        ui::error(QString::fromUtf8(e.what()));
        return 0;
    }
    int gravadas = 0;
    for (const NFSeRetornada& n : documentos) {
        const QString nota = BuscaNotaPorNFSe(db, n.numeroNfse, n.codigoVerificacao);
        // The number is checked before storing because it also names the copy written below.
        if (nota.isEmpty() || !NumeroNFSeSeguroParaArquivo(n.numeroNfse)) continue;
        QByteArray xml = CompNfseDoRetorno(n.xml);
        // When no CompNfse can be cut out, the returned XML is stored as it came.
        if (xml.isEmpty()) xml = n.xml;
        GravacaoXMLNFSe g;
        g.nota = nota;
        g.numeroNFSe = n.numeroNfse;
        g.xml = xml;
        g.provedor = provedor;
        // GravaXMLNFSe has already told the user of a failure, so the loop moves on without a copy
        // and without counting the note.
        if (!GravaXMLNFSe(db, g)) continue;
        // The file is only a copy of what was stored; a note counts even when its copy cannot be
        // opened for writing.
        QSaveFile f(QDir(pasta).filePath(n.numeroNfse + QStringLiteral(".xml")));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(xml);
            f.commit();
        }
        ++gravadas;
    }
    return gravadas;
}

bool BaixaXMLNotazz(db::Database& db, const QString& idNf, const QString& link)
{
    const std::optional<NotaIdNotazz> n = LeNotaPorIdNf(db, idNf);
    if (!n) return false;
    QString erro;
    // The download comes before any write, so a failure here leaves the stored XML as it was.
    const QByteArray corpo = BaixaLinkNotazz(link, CaFileNotazz(), &erro);
    if (!erro.isEmpty()) {
        ui::error(QStringLiteral("Não foi possível fazer o download do XML da nota fiscal nº: ") + n->numero + QStringLiteral("\r") +
                  QStringLiteral("Erro: ") + erro);
        return false;
    }
    QString xml = QString::fromUtf8(corpo);
    // Line breaks are dropped before the blank test, so a body made only of them is refused, and
    // the XML is stored as a single line.
    xml.remove(QLatin1Char('\r'));
    xml.remove(QLatin1Char('\n'));
    if (xml.trimmed().isEmpty()) return false;
    const QString usuario = core::session().userCode;
    // Inserting first means a first download asks nothing; only a note that already has an XML
    // reaches the question.
    if (InsereXMLNFSeSeAusente(db, n->numero, n->numeroNFSe, xml, usuario)) return true;
    if (!ui::confirm(QStringLiteral("Essa nota já possui um XML armazenado no Lavrix. Deseja realmente fazer novo download?"),
                     QStringLiteral("** ATENÇÃO **")))
        return false;
    AtualizaXMLNFSe(db, n->numero, n->numeroNFSe, xml, usuario);
    return true;
}

} // namespace lavrix::invoices
