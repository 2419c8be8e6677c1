/*
 * Writes ABRASF 1.00 request documents, wraps them in SOAP and reads the answers back. A request
 * is written whole as XML, then signed by element id where a key is given, and handed over without
 * its declaration so that envelopeSoap() can carry it as text. Answers take the reverse path:
 * documentoDaResposta() opens the envelope and parses the document inside it, and
 * leRespostaAbrasf() turns that into a RespostaNFSe. The functions share no state; a layout passed
 * in decides the namespace, id attribute, version and rate format.
 */
#include "invoices/nfse/providers/abrasf.h"

#include "invoices/nfse/leituraabrasf.h"
#include "invoices/nfse/nfseengine.h"

namespace lavrix::invoices::abrasf {

namespace abrasfdetail {

// Number and series joined, so number 12 of series A gives "rps12A". rpsV1() writes this id and
// loteV1() signs by it, so both must keep calling this function.
QString idRps(const RpsNFSe& r) { return QStringLiteral("rps") + r.numero + r.serie; }

void prestador(xml::XmlWriter& w, const QString& elemento, const PrestadorNFSe& p)
{
    w.startElement(elemento);
    w.textElement(QStringLiteral("Cnpj"), p.cnpj);
    w.optionalElement(QStringLiteral("InscricaoMunicipal"), p.inscricaoMunicipal);
    w.endElement();
}

// ValorServicos and IssRetido are always written; the other amounts are left out when zero. The
// request is checked against a schema before it leaves, so the element order here is part of the
// format.
void valores(xml::XmlWriter& w, const RpsNFSe& r, bool percentual)
{
    w.startElement(QStringLiteral("Valores"));
    w.textElement(QStringLiteral("ValorServicos"), valor(r.valorServicos));
    valorOpcional(w, QStringLiteral("ValorDeducoes"), r.valorDeducoes);
    valorOpcional(w, QStringLiteral("ValorPis"), r.valorPis);
    valorOpcional(w, QStringLiteral("ValorCofins"), r.valorCofins);
    valorOpcional(w, QStringLiteral("ValorInss"), r.valorInss);
    valorOpcional(w, QStringLiteral("ValorIr"), r.valorIr);
    valorOpcional(w, QStringLiteral("ValorCsll"), r.valorCsll);
    w.textElement(QStringLiteral("IssRetido"), simNao(r.issRetido));
    valorOpcional(w, QStringLiteral("ValorIss"), r.valorIss);
    valorOpcional(w, QStringLiteral("ValorIssRetido"), r.valorIssRetido);
    valorOpcional(w, QStringLiteral("OutrasRetencoes"), r.outrasRetencoes);
    valorOpcional(w, QStringLiteral("BaseCalculo"), r.baseCalculo);
    // A rate of zero is left out rather than sent as 0.00.
    if (r.aliquota > 0) w.textElement(QStringLiteral("Aliquota"), aliquota(r.aliquota, percentual));
    valorOpcional(w, QStringLiteral("ValorLiquidoNfse"), r.valorLiquido);
    valorOpcional(w, QStringLiteral("DescontoIncondicionado"), r.descontoIncondicionado);
    valorOpcional(w, QStringLiteral("DescontoCondicionado"), r.descontoCondicionado);
    w.endElement();
}

// Ends each element it starts, so that consecutive calls write sibling Rps elements inside the
// list loteV1() has open.
void rpsV1(xml::XmlWriter& w, const Layout1& l, const RpsNFSe& r, const PrestadorNFSe& p)
{
    w.startElement(QStringLiteral("Rps"));
    w.startElement(QStringLiteral("InfRps"));
    // The id sits on InfRps, not on Rps, so the RPS signature refers to the inner element.
    w.attribute(l.atributoId, idRps(r));
    w.startElement(QStringLiteral("IdentificacaoRps"));
    w.textElement(QStringLiteral("Numero"), r.numero);
    w.textElement(QStringLiteral("Serie"), r.serie);
    w.textElement(QStringLiteral("Tipo"), r.tipo);
    w.endElement();
    w.textElement(QStringLiteral("DataEmissao"), r.dataEmissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    w.textElement(QStringLiteral("NaturezaOperacao"), QString::number(r.naturezaOperacao));
    if (r.regimeEspecialTributacao > 0)
        w.textElement(QStringLiteral("RegimeEspecialTributacao"), QString::number(r.regimeEspecialTributacao));
    w.textElement(QStringLiteral("OptanteSimplesNacional"), simNao(r.optanteSimplesNacional));
    w.textElement(QStringLiteral("IncentivadorCultural"), simNao(r.incentivadorCultural));
    w.textElement(QStringLiteral("Status"), QString::number(r.status));
    w.startElement(QStringLiteral("Servico"));
    valores(w, r, l.aliquotaPercentual);
    w.textElement(QStringLiteral("ItemListaServico"), r.itemListaServico);
    w.optionalElement(QStringLiteral("CodigoCnae"), r.codigoCnae);
    w.optionalElement(QStringLiteral("CodigoTributacaoMunicipio"), r.codigoTributacaoMunicipio);
    w.textElement(QStringLiteral("Discriminacao"), r.discriminacao);
    w.textElement(QStringLiteral("CodigoMunicipio"), r.codigoMunicipio);
    w.endElement();
    prestador(w, QStringLiteral("Prestador"), p);
    // This layout passes false for the country, so CodigoPais is never written here.
    tomador(w, r.tomador, false);
    w.endElement();
    w.endElement();
}

// The first element of the tree whose local name is nome, any case.
const xml::XmlElement* achaSemCaixa(const xml::XmlElement& e, const QString& nome)
{
    // The element itself is tested before its children, so an outer match wins over a nested one.
    // The result points into the caller's tree and is valid only as long as that tree.
    if (e.name.compare(nome, Qt::CaseInsensitive) == 0) return &e;
    for (const xml::XmlElement& c : e.children)
        if (const xml::XmlElement* f = achaSemCaixa(c, nome)) return f;
    return nullptr;
}

// Empty or unreadable text gives an invalid QDateTime, not an error; leRespostaAbrasf() relies on
// this to tell whether a cancellation date came.
QDateTime dataHora(const QString& texto) { return QDateTime::fromString(texto, Qt::ISODate); }

} // namespace abrasfdetail

// An XML declaration may stand only at the very start of a document, so it is dropped before the
// text is embedded elsewhere. Text without one is only trimmed.
QByteArray semDeclaracao(const QByteArray& xml)
{
    QByteArray x = xml.trimmed();
    if (x.startsWith("<?xml")) x = x.mid(x.indexOf("?>") + 2).trimmed();
    return x;
}

// Returns the whole document with the signature added, so calls can be chained, each taking the
// previous result. An empty result counts as failure and becomes an exception, so an unsigned
// document never goes on in its place.
QByteArray assina(const QByteArray& documento, const QString& id, const xml::SigningKey& chave)
{
    QString erro;
    const QByteArray assinado = xml::signElement(documento, id, chave, {}, &erro);
    if (assinado.isEmpty()) throw ErroCertificadoNFSe(erro);
    return assinado;
}

QString valor(Currency v) { return v.toString(2); }
QString simNao(bool v) { return v ? QStringLiteral("1") : QStringLiteral("2"); }

// The rate is held as a fraction: 0.05 becomes "5.00" when the layout wants a percentage and
// "0.0500" otherwise.
QString aliquota(double fracao, bool percentual)
{
    return percentual ? QString::number(fracao * 100.0, 'f', 2) : QString::number(fracao, 'f', 4);
}

// Only an exact zero is skipped; a negative amount is still written.
void valorOpcional(xml::XmlWriter& w, const QString& nome, Currency v)
{
    if (v != Currency()) w.textElement(nome, valor(v));
}

// Fixed width, keeping the rightmost characters: with width 5, "123" becomes "00123" and "123456"
// becomes "23456", losing its first digit.
QString zeros(const QString& texto, int tamanho) { return texto.right(tamanho).rightJustified(tamanho, QLatin1Char('0')); }
// Removing the point from the two-decimal text leaves cents: 1234.50 becomes "123450", then is
// padded to "000000000123450".
QString centavos(Currency v) { return zeros(v.rounded(2).toString(2).remove(QLatin1Char('.')), 15); }

// The outer element is written even for a blank customer, but each inner group appears only when
// at least one of its fields has content, so no empty group is sent.
void tomador(xml::XmlWriter& w, const TomadorNFSe& t, bool comPais, const QString& elemento)
{
    w.startElement(elemento);
    if (!t.cpfCnpj.isEmpty() || !t.inscricaoMunicipal.isEmpty()) {
        w.startElement(QStringLiteral("IdentificacaoTomador"));
        if (!t.cpfCnpj.isEmpty()) cpfCnpj(w, t.cpfCnpj);
        w.optionalElement(QStringLiteral("InscricaoMunicipal"), t.inscricaoMunicipal);
        w.endElement();
    }
    w.optionalElement(QStringLiteral("RazaoSocial"), t.razaoSocial);
    // Blanked before the emptiness test below, so that a country code alone does not open an
    // Endereco group with nothing in it when the layout has no country.
    const QString pais = comPais ? t.codigoPais : QString();
    const QStringList endereco{t.endereco, t.numero, t.complemento, t.bairro, t.codigoMunicipio, t.uf, pais, t.cep};
    if (!endereco.join(QString()).isEmpty()) {
        w.startElement(QStringLiteral("Endereco"));
        w.optionalElement(QStringLiteral("Endereco"), t.endereco);
        w.optionalElement(QStringLiteral("Numero"), t.numero);
        w.optionalElement(QStringLiteral("Complemento"), t.complemento);
        w.optionalElement(QStringLiteral("Bairro"), t.bairro);
        w.optionalElement(QStringLiteral("CodigoMunicipio"), t.codigoMunicipio);
        w.optionalElement(QStringLiteral("Uf"), t.uf);
        w.optionalElement(QStringLiteral("CodigoPais"), pais);
        w.optionalElement(QStringLiteral("Cep"), t.cep);
        w.endElement();
    }
    if (!t.telefone.isEmpty() || !t.email.isEmpty()) {
        w.startElement(QStringLiteral("Contato"));
        w.optionalElement(QStringLiteral("Telefone"), t.telefone);
        w.optionalElement(QStringLiteral("Email"), t.email);
        w.endElement();
    }
    w.endElement();
}

// Finds the earliest and latest issue dates and sums services and deductions. An empty lot returns
// the default totals, with nothing added.
TotaisLote totais(const LoteNFSe& lote)
{
    TotaisLote t;
    for (const RpsNFSe& r : lote.rps) {
        // The RPS's own date wins; the date part of dataEmissao stands in when it is not valid.
        const QDate d = r.dataEmissaoRps.isValid() ? r.dataEmissaoRps : r.dataEmissao.date();
        // The validity test lets the first RPS set both ends; later ones only widen the range.
        // Dates of 3 and then 1 March give a start of 1 and an end of 3 March.
        if (!t.inicio.isValid() || d < t.inicio) t.inicio = d;
        if (!t.fim.isValid() || d > t.fim) t.fim = d;
        t.servicos += r.valorServicos;
        t.deducoes += r.valorDeducoes;
    }
    return t;
}

// The first step of the path may match several elements; the remaining steps go down child by
// child from each. With "Erro/Codigo", an Erro without a Codigo adds nothing, so the list can be
// shorter than the number of matches and its positions must not be paired with another path's.
QStringList textos(const xml::XmlElement& raiz, const QString& caminho)
{
    const QStringList passos = caminho.split(QLatin1Char('/'));
    QStringList achados;
    for (const xml::XmlElement* e : raiz.findAll(passos.first())) {
        const xml::XmlElement* atual = e;
        // Starts at 1 because findAll() has already matched step 0, and stops as soon as a child
        // is missing.
        for (qsizetype i = 1; atual && i < passos.size(); ++i) atual = atual->child(passos[i]);
        if (atual) achados << atual->text;
    }
    return achados;
}

// Sets the message only when the indicator is exactly "true" and no error was read; otherwise
// r.sucesso is left as it was. A protocol takes precedence over the cancellation flag, and that
// over returned invoices.
void textoSucesso(RespostaNFSe& r, bool cancelamento)
{
    if (r.indicadorSucesso != QLatin1String("true") || !r.semErros()) return;
    if (!r.protocolo.isEmpty()) r.sucesso = QStringLiteral("Lote recebido pela prefeitura. Número: ") + r.protocolo;
    else if (cancelamento) r.sucesso = QStringLiteral("NFS-e cancelada pela prefeitura.");
    else if (!r.nfse.isEmpty()) r.sucesso = QStringLiteral("NFS-e consultada com sucesso.");
}

void cpfCnpj(xml::XmlWriter& w, const QString& digitos)
{
    w.startElement(QStringLiteral("CpfCnpj"));
    // The choice rests on length alone: 11 characters make a Cpf, any other length a Cnpj.
    // Punctuation would count too, so the caller must pass bare digits.
    w.textElement(digitos.size() == 11 ? QStringLiteral("Cpf") : QStringLiteral("Cnpj"), digitos);
    w.endElement();
}

// Writes the complete lot first and signs afterwards, since signing works on finished bytes and
// finds its target by id. Without a key nothing is signed, even when the layout's flags ask for
// it.
QByteArray loteV1(const Layout1& l, const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                  const std::optional<xml::SigningKey>& chave)
{
    using namespace abrasfdetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("EnviarLoteRpsEnvio"), l.ns);
    w.startElement(QStringLiteral("LoteRps"));
    const QString idLote = QStringLiteral("lote") + lote.numeroLote;
    w.attribute(l.atributoId, idLote);
    if (!l.versao.isEmpty()) w.attribute(QStringLiteral("versao"), l.versao);
    w.textElement(QStringLiteral("NumeroLote"), lote.numeroLote);
    w.textElement(QStringLiteral("Cnpj"), lote.prestador.cnpj);
    w.textElement(QStringLiteral("InscricaoMunicipal"), lote.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("QuantidadeRps"), QString::number(lote.rps.size()));
    w.startElement(QStringLiteral("ListaRps"));
    for (const RpsNFSe& r : lote.rps) rpsV1(w, l, r, lote.prestador);
    // The list, the lot and the root are still open here; finish() completes them.
    QByteArray documento = w.finish();
    // The RPS are signed before the lot because they lie inside LoteRps: a signature added there
    // after the lot's own would change the content that one covers.
    if (chave && (cfg.assinaRps || l.assinaRpsSempre))
        for (const RpsNFSe& r : lote.rps) documento = assina(documento, idRps(r), *chave);
    if (chave && (cfg.assinaLote || l.assinaLoteSempre)) documento = assina(documento, idLote, *chave);
    return semDeclaracao(documento);
}

// Takes no key: this query and consultaRpsV1() go out unsigned.
QByteArray consultaLoteV1(const Layout1& l, const PedidoConsultaLoteNFSe& c)
{
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("ConsultarLoteRpsEnvio"), l.ns);
    abrasfdetail::prestador(w, QStringLiteral("Prestador"), c.prestador);
    w.textElement(QStringLiteral("Protocolo"), c.protocolo);
    return w.finish();
}

QByteArray consultaRpsV1(const Layout1& l, const ConsultaRpsNFSe& c)
{
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("ConsultarNfseRpsEnvio"), l.ns);
    w.startElement(QStringLiteral("IdentificacaoRps"));
    w.textElement(QStringLiteral("Numero"), c.numero);
    w.textElement(QStringLiteral("Serie"), c.serie);
    w.textElement(QStringLiteral("Tipo"), c.tipo);
    w.endElement();
    abrasfdetail::prestador(w, QStringLiteral("Prestador"), c.prestador);
    return w.finish();
}

// Unlike the lot, no configuration or layout flag is consulted: giving a key is what makes the
// request signed. Cancelling invoice 2024001 signs the element with id "canc2024001".
QByteArray cancelamentoV1(const Layout1& l, const CancelamentoNFSe& c, const std::optional<xml::SigningKey>& chave)
{
    xml::XmlWriter w;
    w.startElement(QStringLiteral("CancelarNfseEnvio"), l.ns);
    w.startElement(QStringLiteral("Pedido"));
    w.startElement(QStringLiteral("InfPedidoCancelamento"));
    const QString id = QStringLiteral("canc") + c.numeroNfse;
    w.attribute(l.atributoId, id);
    w.startElement(QStringLiteral("IdentificacaoNfse"));
    w.textElement(QStringLiteral("Numero"), c.numeroNfse);
    w.textElement(QStringLiteral("Cnpj"), c.prestador.cnpj);
    w.optionalElement(QStringLiteral("InscricaoMunicipal"), c.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("CodigoMunicipio"), QString::number(c.municipio));
    w.endElement();
    w.textElement(QStringLiteral("CodigoCancelamento"), c.codigoCancelamento);
    QByteArray documento = w.finish();
    if (chave) documento = assina(documento, id, *chave);
    return semDeclaracao(documento);
}

// Each field's document is written as element text, so its markup is escaped and the service
// receives a string, not nested XML. Fields keep the order of the list; camposQualificados chooses
// between "ws:nfseDadosMsg" and plain "nfseDadosMsg".
QByteArray envelopeSoap(const QString& wsNs, const QString& operacao, const QList<QPair<QString, QString>>& campos,
                        bool camposQualificados)
{
    xml::XmlWriter w;
    w.startElement(QStringLiteral("soapenv:Envelope"));
    w.attribute(QStringLiteral("xmlns:soapenv"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    // Binds the ws prefix used by the operation element, and by the fields when qualified; without
    // it those names would not resolve.
    w.attribute(QStringLiteral("xmlns:ws"), wsNs);
    w.startElement(QStringLiteral("soapenv:Body"));
    w.startElement(QStringLiteral("ws:") + operacao);
    for (const auto& [nome, texto] : campos) w.textElement(camposQualificados ? QStringLiteral("ws:") + nome : nome, texto);
    return w.finish();
}

// The version goes in twice, as the attribute and as versaoDados, both from the same argument.
QByteArray cabecalho(const QString& ns, const QString& versao)
{
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("cabecalho"), ns);
    w.attribute(QStringLiteral("versao"), versao);
    w.textElement(QStringLiteral("versaoDados"), versao);
    return w.finish();
}

// Three outcomes: the parsed inner document, nothing when the service answered a SOAP fault (then
// added to r.mensagens), or ErroNFSe when either XML layer is unreadable or the output element is
// absent.
std::optional<xml::XmlElement> documentoDaResposta(const QString& operacao, const QByteArray& resposta,
                                                   const QString& saida, RespostaNFSe& r)
{
    using namespace abrasfdetail;
    r.bruta = resposta;
    QString erro;
    const auto soap = xml::parseXml(resposta, &erro);
    if (!soap) throw ErroNFSe(QStringLiteral("Resposta inválida da prefeitura (%1): %2").arg(operacao, erro));
    // Tested before the output element, because a fault usually carries none and would otherwise
    // end in the exception at the bottom, losing the service's own explanation.
    if (const xml::XmlElement* falha = soap->find(QStringLiteral("Fault"))) {
        r.mensagens.append({falha->childText(QStringLiteral("faultcode")), falha->childText(QStringLiteral("faultstring")),
                            {}, {}, false, {}, {}});
        return std::nullopt;
    }
    if (const xml::XmlElement* texto = achaSemCaixa(*soap, saida)) {
        // The first parse has already undone the escaping, so this text is a document in its own
        // right and needs a second parse.
        r.documento = texto->text.trimmed().toUtf8();
        auto raiz = xml::parseXml(r.documento, &erro);
        if (!raiz) throw ErroNFSe(QStringLiteral("Resposta inválida da prefeitura (%1): %2").arg(operacao, erro));
        return raiz;
    }
    throw ErroNFSe(QStringLiteral("Resposta da prefeitura sem %1 (%2)").arg(saida, operacao));
}

// Reads the same fields whatever the operation, which serves only for error texts; fields the
// answer lacks stay empty or invalid.
RespostaNFSe leRespostaAbrasf(const QString& operacao, const QByteArray& resposta, const QString& saida)
{
    using namespace abrasfdetail;
    RespostaNFSe r;
    const auto raiz = documentoDaResposta(operacao, resposta, saida, r);
    // A fault returns early with its message and no success text.
    if (!raiz) return r;
    r.mensagens = LeMensagensAbrasf(*raiz);
    r.nfse = LeNFSeAbrasf(*raiz);
    r.protocolo = raiz->childText(QStringLiteral("Protocolo"));
    r.numeroLote = raiz->childText(QStringLiteral("NumeroLote"));
    r.dataRecebimento = dataHora(raiz->childText(QStringLiteral("DataRecebimento")));
    r.situacaoLote = raiz->childText(QStringLiteral("Situacao"));
    // 1.00 answers DataHoraCancelamento; Belo Horizonte and 2.0x, Confirmacao/DataHora.
    QString cancelamento;
    if (const xml::XmlElement* d = raiz->find(QStringLiteral("DataHoraCancelamento"))) cancelamento = d->text.trimmed();
    else if (const xml::XmlElement* c = raiz->find(QStringLiteral("Confirmacao"))) cancelamento = c->childText(QStringLiteral("DataHora"));
    r.dataHoraCancelamento = dataHora(cancelamento);
    // The first match decides the text: an answer with both a protocol and invoices is reported as
    // a received lot. With errors present, r.sucesso stays unset.
    if (r.semErros()) {
        if (!r.protocolo.isEmpty()) r.sucesso = QStringLiteral("Lote recebido pela prefeitura. Protocolo: ") + r.protocolo;
        else if (r.dataHoraCancelamento.isValid()) r.sucesso = QStringLiteral("NFS-e cancelada pela prefeitura.");
        else if (!r.nfse.isEmpty()) r.sucesso = QStringLiteral("NFS-e consultada com sucesso.");
    }
    return r;
}

} // namespace lavrix::invoices::abrasf
