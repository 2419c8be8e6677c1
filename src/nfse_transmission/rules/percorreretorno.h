#pragma once
// The walk over a Belo Horizonte (ABRASF 1.00) answer: the batch number,
// reception date, protocol and situation, the readable lines of messages,
// batch messages, NFS-e details and cancellations, and the NFS-e data in
// the answer's order. Six context flags decide what a text element means;
// each element with children sets them anew and the walk never restores
// them on the way back up, so a flag set deep inside an element still
// holds for the text elements that follow it in its parent. The answer's
// texts are taken through the accent table and keep the characters 32 to
// 126 (the document itself is never changed).
#include "platform/xml/xmldocument.h"

#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

struct RetornoNFSe {
    QString NumeroLote, DataRecebimento, Protocolo, Situacao;
    QStringList Mensagens, MensagensLote, DetalhesNfse, Cancelamentos;
    QStringList NumerosNfse, CodigosVerificacao, DatasEmissao, DatasCompetencia, NumerosRps;
};

// The walk's state: the result and the flags, all false at the start.
class PercorreRetornoNFSe {
public:
    RetornoNFSe retorno;
    // Walks the children of the node in order.
    void PercorreRetorno(const xml::XmlElement& no);

private:
    void elementoComFilhos(const QString& nome);
    void elementoTexto(const QString& nome, const QString& texto);

    bool m_mensagem = false, m_mensagemLote = false, m_numeroNfse = false, m_nfse = false, m_cancelamento = false,
         m_rps = false;
};

// The situation of a batch by the first character of its code.
QString DescricaoSituacaoLote(const QString& situacao);

} // namespace lavrix::nfse_transmission
