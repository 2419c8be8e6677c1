#include "expenses/services/gerarpdfunificado.h"

#include "expenses/services/unificacaopdf.h"
#include "platform/text/texthelpers.h"
#include "ui_common/reports/documentfetch.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace lavrix::expenses {

using ::lavrix::text::s;

QString NomeCopiaDocumento(int idDoc, const QString& link)
{
    const int barra = std::max(link.lastIndexOf(QLatin1Char('/')), link.lastIndexOf(QLatin1Char('\\')));
    const QString base = link.mid(barra + 1).trimmed();
    if (base.isEmpty() || base == s(".") || base == s("..")) return {};
    return QString::number(idDoc) + s("_") + base;
}

PDFUnificado GerarPDFUnificado(const std::vector<DocumentoDebite>& documentos, const QString& pastaTrabalho,
                               bool viaServico, UnificacaoPDF& unificacao)
{
    PDFUnificado r;
    r.pastaFaturas = QDir(pastaTrabalho).filePath(s("Faturas"));
    r.saida = QDir(r.pastaFaturas).filePath(QString::fromLatin1(kArquivoUnicoPDF));
    if (pastaTrabalho.trimmed().isEmpty() || !QDir().mkpath(r.pastaFaturas)) {
        r.erro = s("Não foi possível criar a pasta %1.").arg(r.pastaFaturas);
        return r;
    }
    // A merged file of an earlier search never passes for this one's.
    QFile::remove(r.saida);
    ui_common::DocumentFetch* busca = viaServico ? ui_common::documentFetch() : nullptr;
    for (const DocumentoDebite& d : documentos) {
        if (d.extensao != s("PDF")) continue;
        QString caminho;
        if (busca) {
            const QString nome = NomeCopiaDocumento(d.idDoc, d.link);
            if (nome.isEmpty()) continue;
            if (!r.copias) {
                r.copias = std::make_shared<QTemporaryDir>(QDir(r.pastaFaturas).filePath(s(".copias-XXXXXX")));
                if (!r.copias->isValid()) {
                    r.erro = s("Não foi possível criar a pasta temporária em %1.").arg(r.pastaFaturas);
                    return r;
                }
            }
            caminho = r.copias->filePath(nome);
            if (!busca->fetch(d.idDoc, d.versao, d.nick, caminho)) continue;
        } else {
            caminho = d.link;
        }
        if (QFileInfo(caminho).isFile()) r.arquivos << caminho;
    }
    r.qtdPDFs = r.arquivos.size() > 1 ? int(r.arquivos.size()) : (r.arquivos.size() == 1 ? 1 : 0);
    if (r.arquivos.size() > 1) r.iniciada = unificacao.inicia(r.saida, r.arquivos);
    return r;
}

} // namespace lavrix::expenses
