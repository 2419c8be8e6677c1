#pragma once
// What the ABRASF family of NFS-e services share: the 1.00 documents (lot,
// consultations, cancellation) written in a service's namespace and id
// style, the SOAP 1.1 envelopes that carry a document escaped in text
// elements, the signatures, and the reading of an ABRASF answer. Every
// text goes through the escaping writer.
#include "invoices/nfse/configuracaonfse.h"
#include "invoices/nfse/documentosnfse.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlsignature.h"
#include "platform/xml/xmlwriter.h"

#include <QList>
#include <QPair>
#include <optional>

namespace lavrix::invoices::abrasf {

// How one service writes the ABRASF 1.00 layout.
struct Layout1 {
    QString ns;                              // the documents' namespace
    QString atributoId = QStringLiteral("Id"); // "Id" or "id"
    QString versao;                          // LoteRps's versao attribute; empty: none
    bool aliquotaPercentual = false;         // 5 instead of 0.05
    bool assinaLoteSempre = false;           // the lot is signed whatever the configuration says
    bool assinaRpsSempre = false;
};

QByteArray semDeclaracao(const QByteArray& xml);
// Signs the element of that id (the whole document when id is empty);
// throws ErroNFSe with the signer's reason.
QByteArray assina(const QByteArray& documento, const QString& id, const xml::SigningKey& chave);
QString valor(Currency v);
QString simNao(bool v);
QString aliquota(double fracao, bool percentual);
void valorOpcional(xml::XmlWriter& w, const QString& nome, Currency v);
// The last `tamanho` characters, zeros on the left; a value in cents, 15 digits.
QString zeros(const QString& texto, int tamanho);
QString centavos(Currency v);
// The taker (Tomador, or the element named); comPais writes its address's CodigoPais (2.0x).
void tomador(xml::XmlWriter& w, const TomadorNFSe& t, bool comPais, const QString& elemento = QStringLiteral("Tomador"));
// The period and the totals of a lot's RPS (by the RPS date when the RPS has one).
struct TotaisLote {
    QDate inicio, fim;
    Currency servicos, deducoes;
};
TotaisLote totais(const LoteNFSe& lote);
// The text of each element a path of local names leads to (the first step
// found anywhere below raiz, the others as children).
QStringList textos(const xml::XmlElement& raiz, const QString& caminho);
// The user's success text of an answer whose provider flags success.
void textoSucesso(RespostaNFSe& r, bool cancelamento);
// Cpf (11 digits) or Cnpj inside CpfCnpj.
void cpfCnpj(xml::XmlWriter& w, const QString& digitos);

QByteArray loteV1(const Layout1& l, const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                  const std::optional<xml::SigningKey>& chave);
QByteArray consultaLoteV1(const Layout1& l, const PedidoConsultaLoteNFSe& c);
QByteArray consultaRpsV1(const Layout1& l, const ConsultaRpsNFSe& c);
QByteArray cancelamentoV1(const Layout1& l, const CancelamentoNFSe& c, const std::optional<xml::SigningKey>& chave);

// <prefix:operacao xmlns:prefix="wsNs"> with each (name, text) as a child
// element (the text escaped), in a SOAP 1.1 envelope.
QByteArray envelopeSoap(const QString& wsNs, const QString& operacao, const QList<QPair<QString, QString>>& campos,
                        bool camposQualificados = false);
// ABRASF's header document (cabecalho versao / versaoDados) in a namespace.
QByteArray cabecalho(const QString& ns, const QString& versao);

// The document an answer carries: nothing after reading a SOAP fault into
// r (one message with the fault's code and text). The answer's text element
// `saida` (local name, any case) holds the document escaped; when the body
// has no such element, its first child is the document itself. Throws
// ErroNFSe for an answer that does not parse or holds no document.
std::optional<xml::XmlElement> documentoDaResposta(const QString& operacao, const QByteArray& resposta,
                                                   const QString& saida, RespostaNFSe& r);
// An ABRASF answer (1.00 or 2.0x) read into the engine's answer.
RespostaNFSe leRespostaAbrasf(const QString& operacao, const QByteArray& resposta, const QString& saida);

} // namespace lavrix::invoices::abrasf
