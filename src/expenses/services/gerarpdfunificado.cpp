/*
 * Gathers the PDF documents of a list into one merged file and links documents to a receivable.
 * GerarPDFUnificado collects the inputs and starts the merge on the UnificacaoPDF worker, then
 * returns at once with a record of what it did. EsperaPDFUnificado takes that record, with the
 * same UnificacaoPDF object, and holds the caller until there is an outcome.
 * VincularGEDsDebiteNaCPR runs both in that order and links every document singly unless a merged
 * file was stored.
 */
#include "expenses/services/gerarpdfunificado.h"

#include "expenses/data/geracaofaturadebdados.h"
#include "expenses/services/documentosdebite.h"
#include "expenses/services/unificacaopdf.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/reports/documentfetch.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>
#include <stdexcept>

namespace lavrix::expenses {

using ::lavrix::text::s;

QString NomeCopiaDocumento(int idDoc, const QString& link)
{
    // Both separators count, whatever the platform, because a stored link may use either. With
    // neither, both searches give -1 and the whole link is the base name.
    const int barra = std::max(link.lastIndexOf(QLatin1Char('/')), link.lastIndexOf(QLatin1Char('\\')));
    const QString base = link.mid(barra + 1).trimmed();
    if (base.isEmpty() || base == s(".") || base == s("..")) return {};
    // For id 12, "docs\nota.v2.pdf" gives "12.pdf". A dot in first place starts no extension, so
    // ".perfil" gives plain "12".
    const int ponto = int(base.lastIndexOf(QLatin1Char('.')));
    QString extensao = ponto > 0 ? base.mid(ponto + 1) : QString();
    // Only ASCII letters and digits survive and at most ten are kept, so the link cannot bring
    // separators or spaces into the file name.
    extensao.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 0x80); });
    return QString::number(idDoc) + (extensao.isEmpty() ? QString() : s(".") + extensao.left(10));
}

PDFUnificado GerarPDFUnificado(const std::vector<DocumentoDebite>& documentos, const QString& pastaTrabalho,
                               bool viaServico, UnificacaoPDF& unificacao)
{
    PDFUnificado r;
    r.pastaFaturas = CriaPastaFaturasDeb(pastaTrabalho, &r.erro);
    if (r.pastaFaturas.isEmpty()) return r;
    r.saida = QDir(r.pastaFaturas).filePath(QString::fromLatin1(kArquivoUnicoPDF));
    // A merged file of an earlier search never passes for this one's.
    QFile::remove(r.saida);
    ui_common::DocumentFetch* busca = viaServico ? ui_common::documentFetch() : nullptr;
    for (const DocumentoDebite& d : documentos) {
        if (d.extensao != s("PDF")) continue;
        // The folder is made at the first PDF to be fetched, so a list without PDFs, or one read
        // through links, creates none.
        if (busca && !r.copias) {
            r.copias = std::make_shared<QTemporaryDir>(QDir(r.pastaFaturas).filePath(s(".copias-XXXXXX")));
            if (!r.copias->isValid()) {
                r.erro = s("Não foi possível criar a pasta temporária em %1.").arg(r.pastaFaturas);
                return r;
            }
        }
        const QString caminho = ObtemArquivoDocumento(d, busca, r.copias ? r.copias->path() : QString());
        if (!caminho.isEmpty()) r.arquivos << caminho;
    }
    // Counts files obtained, not documents listed: three PDFs of which one cannot be obtained give
    // 2 and still merge. A single file gives 1 and starts nothing, leaving r.saida without a file.
    r.qtdPDFs = r.arquivos.size() > 1 ? int(r.arquivos.size()) : (r.arquivos.size() == 1 ? 1 : 0);
    if (r.arquivos.size() > 1) r.iniciada = unificacao.inicia(r.saida, r.arquivos);
    return r;
}

namespace {
// Seconds the wait for a merge lasts when the installation sets none.
constexpr int kEsperaPadraoUnificacao = 120;
} // namespace

bool EsperaPDFUnificado(const PDFUnificado& pdf, UnificacaoPDF& unificacao, int limiteSegundos)
{
    // Also covers a folder that could not be made: the count is then still 0, and the caller has
    // the reason in pdf.erro.
    if (pdf.qtdPDFs <= 1 || !pdf.iniciada) return false;
    ui::MostraMensagem(s("Aguarde, unificando arquivos PDF..."));
    QString motivo;
    const auto desfecho = unificacao.espera(limiteSegundos > 0 ? limiteSegundos : kEsperaPadraoUnificacao, &motivo);
    ui::FechaMensagem(s("Fechando..."));
    if (desfecho == UnificacaoPDF::Desfecho::Falhou)
        ui::error(s("Não foi possível unificar os arquivos PDF.\r") + motivo);
    else if (desfecho == UnificacaoPDF::Desfecho::TempoEsgotado)
        ui::warning(s("A unificação dos arquivos PDF não terminou no tempo esperado."));
    return desfecho == UnificacaoPDF::Desfecho::Concluida;
}

int VincularGEDsDebiteNaCPR(db::Database& db, const VinculoGEDsDebite& v, UnificacaoPDF& unificacao)
{
    if (v.documentos.empty()) return 0;
    std::vector<DocumentoDebite> restantes = v.documentos;
    // This counts documents of any kind. One PDF plus one image passes here, but no merge starts,
    // the wait answers false and both are linked singly.
    if (v.unifica && v.documentos.size() > 1) {
        // cancela waits for earlier workers to end, so none of this object's merges can still
        // write the output file that GerarPDFUnificado is about to delete.
        unificacao.cancela();
        const PDFUnificado pdf = GerarPDFUnificado(v.documentos, v.pastaTrabalho, v.viaServico, unificacao);
        if (!pdf.erro.isEmpty()) ui::error(pdf.erro);
        if (EsperaPDFUnificado(pdf, unificacao, v.limiteSegundos)) {
            try {
                ui_common::DocumentStore* cofre = ui_common::documentStore();
                // Thrown so that a missing store ends in the same message and the same fallback as
                // a store call that throws.
                if (!cofre) throw std::runtime_error("O gerenciamento de documentos não está disponível.");
                cofre->store(pdf.saida, QFileInfo(pdf.saida).fileName(), s("CPR"), QString::number(v.cprIdent),
                             QString::fromLatin1(kArquivoUnicoPDF), 0);
                // Must follow the store call: if that throws, restantes is still complete and the
                // PDFs are linked singly. After a successful store, two PDFs and one image leave
                // one document to link, and the answer is 1.
                std::erase_if(restantes, [](const DocumentoDebite& d) { return d.extensao == s("PDF"); });
            } catch (const std::exception& e) {
                ui::error(s("Erro ao exportar para PDF e gravar no GED.\r") + QString::fromUtf8(e.what()));
            }
        }
    }
    for (const DocumentoDebite& d : restantes) VinculaDocumentoCPR(db, d.idDoc, v.cprIdent);
    return int(restantes.size());
}

} // namespace lavrix::expenses
