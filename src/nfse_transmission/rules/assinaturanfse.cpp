/*
 * Strips layout characters from a built XML document, has the platform's template signer fill its
 * signatures, and puts the XML declaration back in front. Outcomes the user can be told about end
 * in an information box and false; a library failure or an empty reference list throws instead.
 */
#include "nfse_transmission/rules/assinaturanfse.h"

#include "platform/ui/prompt.h"

namespace lavrix::nfse_transmission {

namespace assinaturadetail {

// The constant false lets each refusal show its box and leave ExecutaAssinatura in one return
// statement, with resultado untouched.
bool avisa(const QString& texto)
{
    ui::information(texto);
    return false;
}

} // namespace assinaturadetail

bool ExecutaAssinatura(const QString& documento, const std::optional<CertificadoDigital>& certificado, QString& resultado,
                       const QStringList& referencias)
{
    using assinaturadetail::avisa;
    using Status = xml::TemplateSigningStatus;
    if (documento.trimmed().isEmpty()) return avisa(QStringLiteral("Não existe informação para fazer a Assinatura Digital"));
    QString texto = documento;
    // Done before signing, because the digests cover the text between elements: taking a line
    // break out afterwards would invalidate them.
    texto.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char('\t'));
    const qsizetype fim = texto.indexOf(QStringLiteral("?>"));
    // For `<?xml version="1.0"?><a/>` the marker is at index 19, so the first 21 characters are
    // kept; without a marker the prefix stays empty.
    const QString declaracao = fim >= 0 ? texto.left(fim + 2) : QString();
    if (referencias.isEmpty()) throw FalhaAssinaturaNFSe(QStringLiteral("Nenhuma referência de assinatura informada."));

    const xml::SigningKey chave = certificado ? certificado->chave : xml::SigningKey{};
    const xml::TemplateSigning assinado = xml::signTemplates(texto.toUtf8(), referencias, chave);
    switch (assinado.status) {
    case Status::Signed:
        break;
    case Status::NotParsed:
        return avisa(QStringLiteral("Não foi possível carregar o \"texto\" XML"));
    case Status::NoTemplate:
        return avisa(QStringLiteral("Falha ao setar assinatura."));
    case Status::TemplateUnusable:
        return avisa(QStringLiteral("É preciso carregar o template antes de assinar."));
    case Status::KeyUnavailable:
        return avisa(QStringLiteral("Erro ao criar a chave do CSP."));
    case Status::SigningFailed:
        return avisa(QStringLiteral("Assinatura Falhou."));
    case Status::LibraryUnavailable:
        throw FalhaAssinaturaNFSe(assinado.error);
    }
    resultado = declaracao + QString::fromUtf8(assinado.document);
    return true;
}

} // namespace lavrix::nfse_transmission
