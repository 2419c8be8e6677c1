/*
 * Stores files in the document store and brings stored versions back to a local path. Both storing
 * entries resolve the root folder, build the environment with the web service calls attached and
 * hand over to GuardaArquivoGed; they differ in how a failure reaches the caller, one by exception
 * and the other in the result. Fetching downloads in web-service mode and otherwise looks for a
 * stored file on disk. Settings are asked for again on each call, so nothing is cached here.
 */
#include "documents/armazemged.h"

#include "core/session.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/metadadosged.h"
#include "documents/rules/nomesged.h"
#include "documents/rules/versoesged.h"
#include "documents/webservice/buscadocumentoged.h"
#include "documents/webservice/u_ged_ws.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace lavrix::documents {

namespace {
QString raizArmazemGed()
{
    return PastaGED(core::database(), core::session().unit, LeConfiguracaoGed().pathVault);
}
} // namespace

AmbienteVersaoGed AmbienteVersaoGedComServico(const QString& pastaGed)
{
    AmbienteVersaoGed a = AmbienteVersaoGedAtual(pastaGed);
    // The two functions capture nothing, so the environment can be returned and outlive this call.
    a.envia = [](int id, int versao, const QString& arquivo, const QString& tabela, const QString& link) {
        return EnviaArquivoGED(id, versao, arquivo, tabela, link);
    };
    a.recebe = [](int id, int versao, const QString& nome, const QString& destino) {
        return RecebeArquivoGED(id, versao, nome, false, destino);
    };
    return a;
}

QString ArmazemGed::store(const QString& path, const QString& fileName, const QString& table, const QString& key,
                          const QString& description, int idOr)
{
    const AmbienteVersaoGed amb = AmbienteVersaoGedComServico(raizArmazemGed());
    // A folder is needed only without the web service. Trimming makes a path of blanks count as
    // unset, and the test comes before GuardaArquivoGed, so nothing has been stored when it
    // throws.
    if (!amb.webService && amb.pastaGed.trimmed().isEmpty())
        throw std::runtime_error("A pasta do servidor de GED não está configurada.");
    EntradaArmazemGed e;
    e.caminho = path;
    e.nome = fileName;
    e.tabela = table;
    e.chave = key;
    e.descricao = description;
    e.idOr = idOr;
    const ResultadoArmazemGed r = GuardaArquivoGed(core::database(), e, amb, LeParametrosGed().gravaTituloWord);
    // The interface returns only a string, so a failed step has to travel as an exception carrying
    // the result's reason.
    if (r.passo != PassoFalhoGed::Nenhum) throw std::runtime_error(r.erro.toStdString());
    return r.guardado;
}

ResultadoArmazemGed ArmazenaMigracaoGed(const EntradaArmazemGed& e)
{
    const AmbienteVersaoGed amb = AmbienteVersaoGedComServico(raizArmazemGed());
    if (!amb.webService && amb.pastaGed.trimmed().isEmpty()) {
        ResultadoArmazemGed r;
        r.passo = PassoFalhoGed::Copia;
        r.erro = QStringLiteral("A pasta do servidor de GED não está configurada.");
        return r;
    }
    return GuardaArquivoGed(core::database(), e, amb, LeParametrosGed().gravaTituloWord);
}

bool BuscaDocumentoGed::fetch(int idDoc, int version, const QString& nick, const QString& localPath)
{
    if (LeParametrosGed().webService) return buscaDocumentoGedWS().fetch(idDoc, version, nick, localPath);
    // The version's stored file; the current one when the version has no
    // history row (an older row).
    QString origem;
    if (const std::optional<VersaoGed> v = VersaoGedDe(core::database(), idDoc, version)) origem = v->link;
    if (origem.isEmpty() || !QFileInfo(origem).isFile()) {
        const std::optional<DocumentoGed> d = LeDocumentoGed(core::database(), idDoc);
        if (!d) return false;
        // A nick from the caller wins over the document's own arqNick; the row's link is used only
        // when no path can be worked out.
        const std::optional<QString> calculado = CaminhoArmazenadoGed(raizArmazemGed(), d->tabelaOr, nick.isEmpty() ? d->arqNick : nick);
        origem = calculado ? *calculado : d->link;
    }
    if (!QFileInfo(origem).isFile() || localPath.isEmpty()) return false;
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    // QFile::copy refuses an existing target, so the old file goes first; it is made writable
    // because Windows will not delete a read-only file.
    if (QFileInfo::exists(localPath)) {
        QFile::setPermissions(localPath, QFile::permissions(localPath) | QFileDevice::WriteOwner);
        QFile::remove(localPath);
    }
    if (!QFile::copy(origem, localPath)) return false;
    // The copy is the caller's: writable like any file it makes.
    QFile::setPermissions(localPath, QFile::permissions(localPath) | QFileDevice::WriteOwner);
    return true;
}

ArmazemGed& armazemGed()
{
    static ArmazemGed a;
    return a;
}

BuscaDocumentoGed& buscaDocumentoGed()
{
    static BuscaDocumentoGed b;
    return b;
}

} // namespace lavrix::documents
