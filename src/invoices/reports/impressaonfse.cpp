/*
 * Prints service invoices by the unit's layout, keeping those that already have a gateway PDF
 * apart from those whose pages are drawn here. ImprimeNFSePorUnidade reads the rows, splits them
 * and then picks the file, the opened PDF or a preview. When a usable target file and at least one
 * link are present, gravaNFSeComNotazz merges both groups into a single PDF. An empty result does
 * not by itself mean failure, since the on-screen routes return it too.
 */
#include "invoices/reports/impressaonfse.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "invoices/data/impressaonfse.h"
#include "invoices/reports/impressaonfsecidade.h"
#include "invoices/reports/pdfnotazz.h"
#include "platform/pdf/pdfappend.h"
#include "platform/report/previewdialog.h"
#include "platform/report/render.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <exception>

namespace lavrix::invoices {

OpcoesLayoutNFSe OpcoesLayoutNFSeInstalacao()
{
    OpcoesLayoutNFSe o;
    o.prefeituras = CarregaDadosPrefeituras(ArquivoDadosPrefeitura());
    const QDir brasoes(QDir(core::InstallationSettings::folder()).filePath(QStringLiteral("Brasoes")));
    // Each code is also a file name, as in Brasoes/3106200.png. An image that is missing or cannot
    // be read is left out of the map, so a further municipality needs both its code here and its
    // file.
    for (const char* codigo : {"3106200", "3144805", "3550308", "4314902", "5002704"}) {
        const QImage i(brasoes.filePath(QString::fromLatin1(codigo) + QStringLiteral(".png")));
        if (!i.isNull()) o.brasoes.insert(QString::fromLatin1(codigo), i);
    }
    const QString logo = shell::arquivoLogoCliente();
    // With no logo path the default logo stays a null image.
    if (!logo.isEmpty()) o.logoPadrao = QImage(logo);
    o.descricaoSemSocios = DescricaoNFSeSemSocios(core::datamGer().instalacao());
    o.cortaDescricao = core::datamGer().LeParametroLogico(QStringLiteral("CortaDescricaoNFSe"));
    return o;
}

namespace {

// The wait window closes before the error box.
void erroImpressaoNFSe(const QString& texto)
{
    ui::EscondeMensagem();
    ui::error(texto);
}

// The file gets the generated pages, then every gateway invoice's PDF in
// the list's order; nothing is written when a download fails.
QString gravaNFSeComNotazz(const std::vector<LinhaImpressaoNFSe>& geradas, const QStringList& links, const QString& arquivoPdf)
{
    // The folder and the parts in it are deleted on each return, so the merge has to be finished
    // before leaving.
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        erroImpressaoNFSe(QStringLiteral("Erro ao imprimir NFSe.\nNão foi possível criar uma pasta temporária."));
        return {};
    }
    QStringList partes;
    try {
        // Without drawn invoices this step is skipped and the result holds the downloaded PDFs
        // only.
        if (!geradas.empty()) {
            const QString gerado = pasta.filePath(QStringLiteral("geradas.pdf"));
            report::writePdf(TQR_ImpressaoNFSe(geradas, OpcoesLayoutNFSeInstalacao())->prepare(), gerado);
            partes << gerado;
        }
    } catch (const std::exception& e) {
        erroImpressaoNFSe(QStringLiteral("Erro ao imprimir NFSe.\n") + QString::fromUtf8(e.what()));
        return {};
    }
    const QString caFile = CaFileNotazz();
    // Three links give notazz1.pdf to notazz3.pdf, appended after geradas.pdf if there is one. All
    // downloads finish before the target is touched, so a failure leaves an existing file as it
    // was.
    for (int i = 0; i < links.size(); ++i) {
        const QString baixado = pasta.filePath(QStringLiteral("notazz%1.pdf").arg(i + 1));
        const QString erro = BaixaPDFNotazz(links.at(i), baixado, caFile);
        if (!erro.isEmpty()) {
            erroImpressaoNFSe(QStringLiteral("Erro na impressão da nota fiscal integrada com a Notazz. Não foi possível baixar o PDF da "
                                     "nota.\nErro: ") +
                      erro);
            return {};
        }
        partes << baixado;
    }
    // Written beside the file and put in its place only when whole.
    const QString temporario = arquivoPdf + QStringLiteral(".~pdf");
    const QString falha = pdf::appendPdfFiles(partes, temporario);
    // The order of the tests matters: an old file is removed only after a good merge, and it must
    // be gone first because QFile::rename does not overwrite. The temporary file lies in the same
    // folder, so this is a plain rename.
    if (falha.isEmpty() && (!QFile::exists(arquivoPdf) || QFile::remove(arquivoPdf)) && QFile::rename(temporario, arquivoPdf))
        return arquivoPdf;
    QFile::remove(temporario);
    // An empty falha at this point means the merge worked and putting the file in place did not,
    // hence the text with the file name.
    erroImpressaoNFSe(QStringLiteral("Erro ao imprimir NFSe.\n") +
              (falha.isEmpty() ? QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivoPdf) : falha));
    return {};
}

} // namespace

QString ImprimeNFSePorUnidade(db::Database& db, const QStringList& notas, const QString& arquivoPdf, const QString& ordem,
                              SaidaNFSe saida)
{
    const bool comArquivo = !arquivoPdf.trimmed().isEmpty();
    if (comArquivo) ui::MostraMensagem(QStringLiteral("IMPRIMINDO NFSe....."));
    // The guard repeats the condition of the showing, so a call without a file does not close a
    // wait window that someone else opened.
    auto fecha = qScopeGuard([comArquivo] {
        if (comArquivo) ui::EscondeMensagem();
    });
    const std::vector<LinhaImpressaoNFSe> linhas = LeImpressaoNFSe(db, notas, MontaOrdemNFSe(ordem));
    if (linhas.empty()) return {};
    // Gateway invoices apart, each decided on its own.
    std::vector<LinhaImpressaoNFSe> geradas;
    QStringList links;
    for (const LinhaImpressaoNFSe& l : linhas) {
        // A link of blanks counts as none: rows with links "", "x" and " " give two drawn invoices
        // and one link. Each group keeps the order of the rows.
        if (l.linkPDFNotazz.trimmed().isEmpty()) geradas.push_back(l);
        else links << l.linkPDFNotazz.trimmed();
    }
    // All three conditions are needed. With a blank path or a folder that does not exist, a
    // request for the file falls through to the report on screen at the end.
    const bool noArquivo = saida == SaidaNFSe::Arquivo && comArquivo && QFileInfo(arquivoPdf).absoluteDir().exists();
    if (noArquivo && !links.isEmpty()) return gravaNFSeComNotazz(geradas, links, arquivoPdf);
    // With no merged file to go into, each gateway PDF is opened on its own; if there were only
    // links, the work ends here.
    for (const QString& link : links) ui_common::abreComProgramaPadrao(link);
    if (geradas.empty()) return {};
    const std::unique_ptr<report::BandedReport> r = TQR_ImpressaoNFSe(geradas, OpcoesLayoutNFSeInstalacao());
    if (noArquivo) return ui_common::ExportaPDF(*r, arquivoPdf, false);
    if (saida == SaidaNFSe::PdfAberto) return ui_common::ExportaPDF(*r, {}, true);
    if (saida == SaidaNFSe::Visualizacao) {
        // The layout's own preview, maximised; it frees itself when closed.
        auto* previa = new report::PreviewDialog(r->prepare());
        previa->setObjectName(QStringLiteral("PreviewNFSe"));
        previa->setWindowTitle(QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
        previa->setAttribute(Qt::WA_DeleteOnClose);
        previa->showMaximized();
        return {};
    }
    ui_common::ExibeRelatorio(*r, QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
    return {};
}

QString ImprimeNFSe(db::Database& db, const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf)
{
    // The by-unit print gets an empty order and the file output, so a blank arquivoPdf ends with
    // the report on screen.
    if (core::datamGer().LeParametroLogico(QStringLiteral("UsaNFSePorUnidade")))
        return ImprimeNFSePorUnidade(db, notas, arquivoPdf, {}, SaidaNFSe::Arquivo);
    return ImprimeNFSeCidades(db, notas, enderecoCobranca, arquivoPdf);
}

} // namespace lavrix::invoices
