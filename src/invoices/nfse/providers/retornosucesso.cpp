/*
 * Turns a parsed answer with a Cabecalho into the success flag, lot data and message list of a
 * RespostaNFSe. The header fills the scalar fields, then alerts, errors and generated notes are
 * appended in that order through one helper.
 */
#include "invoices/nfse/providers/retornosucesso.h"

namespace lavrix::invoices::retornosucesso {

namespace retornodetail {

// Either key may be absent, in which case its numbers stay empty.
MensagemNFSe mensagem(const xml::XmlElement& e, bool alerta)
{
    MensagemNFSe m;
    m.codigo = e.childText(QStringLiteral("Codigo"));
    m.mensagem = e.childText(QStringLiteral("Descricao"));
    m.alerta = alerta;
    if (const xml::XmlElement* rps = e.find(QStringLiteral("ChaveRPS"))) m.numeroRps = rps->childText(QStringLiteral("NumeroRPS"));
    if (const xml::XmlElement* nfe = e.find(QStringLiteral("ChaveNFe"))) {
        m.numeroNfse = nfe->childText(QStringLiteral("NumeroNFe"));
        m.codigoVerificacao = nfe->childText(QStringLiteral("CodigoVerificacao"));
    }
    return m;
}

} // namespace retornodetail

void le(const xml::XmlElement& raiz, RespostaNFSe& r)
{
    using retornodetail::mensagem;
    const xml::XmlElement* cabecalho = raiz.child(QStringLiteral("Cabecalho"));
    if (cabecalho) {
        // Lower case lets callers compare with "true" whatever the answer's spelling; without a
        // Cabecalho the flag is left untouched.
        r.indicadorSucesso = cabecalho->childText(QStringLiteral("Sucesso")).toLower();
        const xml::XmlElement* lote = cabecalho->child(QStringLiteral("InformacoesLote"));
        // Answers without InformacoesLote are read for the same fields directly in the header.
        if (!lote) lote = cabecalho;
        r.numeroLote = lote->childText(QStringLiteral("NumeroLote"));
        r.dataRecebimento = QDateTime::fromString(lote->childText(QStringLiteral("DataEnvioLote")), Qt::ISODate);
    }
    for (const xml::XmlElement* e : raiz.findAll(QStringLiteral("Alerta"))) r.mensagens.append(mensagem(*e, true));
    for (const xml::XmlElement* e : raiz.findAll(QStringLiteral("Erro"))) r.mensagens.append(mensagem(*e, false));
    for (const xml::XmlElement* e : raiz.findAll(QStringLiteral("ChaveNFeRPS"))) {
        // Passed as an alert, so a generated note is not listed as an error.
        MensagemNFSe m = mensagem(*e, true);
        m.mensagem = QStringLiteral("NFS-e gerada");
        r.mensagens.append(m);
    }
}

} // namespace lavrix::invoices::retornosucesso
