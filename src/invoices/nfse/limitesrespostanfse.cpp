/*
 * Compares the values taken from an answer with the lengths of their columns and words the
 * refusal. The answer is flattened into one list of name, value and length, and the first value
 * that is too long decides the message.
 */
#include "invoices/nfse/limitesrespostanfse.h"

#include "invoices/nfse/nfseengine.h"

namespace lavrix::invoices {

QString MensagemRespostaGrandeNFSe()
{
    return QStringLiteral("A resposta da prefeitura passa de %1 MB e foi recusada.").arg(kTamanhoMaximoRespostaNFSe / (1024 * 1024));
}

// A value exactly as long as its column passes: with a column of 15, 15 characters fit and 16 are
// reported. Lengths are QString units, not UTF-8 bytes.
QString ValorForaDaColunaNFSe(const QList<ValorRespostaNFSe>& valores)
{
    for (const ValorRespostaNFSe& v : valores)
        if (v.valor.size() > v.coluna)
            return QStringLiteral("A resposta da prefeitura traz %1 com %2 caracteres, mais do que os %3 que a nota fiscal guarda; "
                                  "nada foi gravado.")
                .arg(v.nome)
                .arg(v.valor.size())
                .arg(v.coluna);
    return {};
}

// The order of the list decides what is reported when several values are too long: protocol, lot,
// messages, then returned notes.
QString ValorForaDaColunaNFSe(const RespostaNFSe& r)
{
    const QString protocolo = QStringLiteral("o protocolo");
    const QString nfse = QStringLiteral("o número da NFS-e");
    const QString rps = QStringLiteral("o número do RPS");
    const QString codigo = QStringLiteral("o código de verificação");
    QList<ValorRespostaNFSe> valores{{protocolo, r.protocolo, kColunaProtocoloNFSe},
                                     {QStringLiteral("o número do lote"), r.numeroLote, kColunaLoteNFSe}};
    for (const MensagemNFSe& m : r.mensagens)
        valores += {{rps, m.numeroRps, kColunaNumeroRpsNFSe},
                    {nfse, m.numeroNfse, kColunaNumeroNFSe},
                    {codigo, m.codigoVerificacao, kColunaCodigoVerificacaoNFSe}};
    for (const NFSeRetornada& n : r.nfse)
        valores += {{rps, n.numeroRps, kColunaNumeroRpsNFSe},
                    {QStringLiteral("a série do RPS"), n.serieRps, kColunaSerieRpsNFSe},
                    {nfse, n.numeroNfse, kColunaNumeroNFSe},
                    {codigo, n.codigoVerificacao, kColunaCodigoVerificacaoNFSe}};
    return ValorForaDaColunaNFSe(valores);
}

// Lets callers that hold loose values apply the same rule by exception; an empty list passes.
void ConfereColunasNFSe(const QList<ValorRespostaNFSe>& valores)
{
    const QString erro = ValorForaDaColunaNFSe(valores);
    if (!erro.isEmpty()) throw ErroNFSe(erro);
}

} // namespace lavrix::invoices
