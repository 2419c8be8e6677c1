/*
 * Builds São Paulo's lot, consultation and cancellation messages and reads the answers back into a
 * RespostaNFSe. Each request method writes its root in kNs, lets cabecalho open the header, closes
 * it, adds its detail, signs the finished text if there is a key and hands it to envelope. The lot
 * and the cancellation are signed twice over: a key string is signed inside the document first,
 * and the signature of the whole message then covers it too. schemaPedido and leResposta test the
 * operation names given to envelope, so those strings must change together.
 */
#include "invoices/nfse/providers/provedorprodam.h"

#include "core/routines/texto.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/providers/abrasf.h"
#include "invoices/nfse/providers/retornosucesso.h"
#include "platform/crypto/rsasignature.h"

namespace lavrix::invoices {

namespace prodamdetail {

// Serves both as the namespace of the message roots and the SOAP body and as the stem of the SOAP
// action, so changing it alters all of them.
const QString kNs = QStringLiteral("http://www.prefeitura.sp.gov.br/nfe");
const QString kSaoPaulo = QStringLiteral("3550308");

// Positions count from 1, as the stored codes do: 2 in {N, C, E} gives C, while 0 or 4 falls back
// to N. The list must not be empty, because the fallback reads its first entry.
QString letraNaLista(const QStringList& lista, int posicao)
{
    return posicao >= 1 && posicao <= lista.size() ? lista[posicao - 1] : lista.first();
}

using abrasf::centavos;
using abrasf::zeros;
QString digitos(const QString& texto) { return core::ApenasNumeros(texto); }

// The "RPS"/"RPS-M" entries and the messages: the local elements are unqualified.
void semNamespace(xml::XmlWriter& w, const QString& nome)
{
    // The empty xmlns cancels the root's default namespace for this element and its descendants.
    // It has to follow startElement directly, before any content is written.
    w.startElement(nome);
    w.attribute(QStringLiteral("xmlns"), QString());
}

// Cabecalho Versao="1" with the sender, left open for the message's own fields.
void cabecalho(xml::XmlWriter& w, const QString& cnpj, bool transacao)
{
    // The caller must close Cabecalho itself: the lot adds its dates and totals first, the other
    // messages close it at once.
    semNamespace(w, QStringLiteral("Cabecalho"));
    w.attribute(QStringLiteral("Versao"), QStringLiteral("1"));
    w.startElement(QStringLiteral("CPFCNPJRemetente"));
    // The length alone picks the element: 11 characters make a CPF, any other length a CNPJ.
    w.textElement(cnpj.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), cnpj);
    w.endElement();
    // Only the lot and the cancellation pass true; the consultations leave the element out.
    if (transacao) w.textElement(QStringLiteral("transacao"), QStringLiteral("true"));
}

void chaveNFe(xml::XmlWriter& w, const PrestadorNFSe& p, const QString& numero)
{
    w.startElement(QStringLiteral("ChaveNFe"));
    w.textElement(QStringLiteral("InscricaoPrestador"), p.inscricaoMunicipal);
    w.textElement(QStringLiteral("NumeroNFe"), numero);
    w.endElement();
}

QByteArray assinaCadeia(const QByteArray& cadeia, const std::optional<xml::SigningKey>& chave)
{
    // Throwing here means that a lot with at least one RPS, or a cancellation, cannot be built
    // without a key, whereas the consultations go out unsigned in that case.
    if (!chave) throw ErroCertificadoNFSe(QStringLiteral("São Paulo exige o certificado digital para assinar o RPS."));
    const QByteArray assinatura = crypto::signRsaSha1(cadeia, chave->privateKeyPem);
    // An empty result counts as a failed signature, so no RPS or cancellation leaves with a blank
    // one.
    if (assinatura.isEmpty()) throw ErroCertificadoNFSe(QStringLiteral("Não foi possível assinar o RPS com o certificado digital."));
    return assinatura.toBase64();
}

// The whole message signed when there is a key.
QByteArray assinaMensagem(const QByteArray& documento, const std::optional<xml::SigningKey>& chave)
{
    return abrasf::semDeclaracao(chave ? abrasf::assina(documento, QString(), *chave) : documento);
}

// Keeps the bare document beside its SOAP form. The operation names the body element and acao the
// SOAP action, and they come separately because their spelling differs: ConsultaLote gives
// ConsultaLoteRequest, but the action ends in /ws/consultaLote.
PedidoNFSe envelope(const QString& operacao, const QString& acao, const QByteArray& documento)
{
    return PedidoNFSe{operacao, documento,
                      abrasf::envelopeSoap(kNs, operacao + QStringLiteral("Request"),
                                           {{QStringLiteral("VersaoSchema"), QStringLiteral("1")},
                                            {QStringLiteral("MensagemXML"), QString::fromUtf8(documento)}},
                                           true),
                      (kNs + QStringLiteral("/ws/") + acao).toUtf8()};
}

// Writes one RPS. Type, status, taxation, amounts and service code pass through shared helpers;
// status, taxation, ISS withholding, amounts and service code also enter the signed string, so a
// change to how one of them is derived belongs in cadeiaAssinatura as well.
void rps(xml::XmlWriter& w, const RpsNFSe& r, const PrestadorNFSe& p, const std::optional<xml::SigningKey>& chave)
{
    semNamespace(w, QStringLiteral("RPS"));
    w.textElement(QStringLiteral("Assinatura"),
                  QString::fromLatin1(assinaCadeia(ProvedorProdam::cadeiaAssinatura(r, p.inscricaoMunicipal), chave)));
    w.startElement(QStringLiteral("ChaveRPS"));
    w.textElement(QStringLiteral("InscricaoPrestador"), p.inscricaoMunicipal);
    w.textElement(QStringLiteral("SerieRPS"), r.serie);
    w.textElement(QStringLiteral("NumeroRPS"), r.numero);
    w.endElement();
    w.textElement(QStringLiteral("TipoRPS"), ProvedorProdam::tipoRps(r.tipo));
    w.textElement(QStringLiteral("DataEmissao"), r.dataEmissao.date().toString(Qt::ISODate));
    w.textElement(QStringLiteral("StatusRPS"), ProvedorProdam::statusRps(r.status));
    w.textElement(QStringLiteral("TributacaoRPS"), ProvedorProdam::tributacaoRps(r.naturezaOperacao));
    w.textElement(QStringLiteral("ValorServicos"), abrasf::valor(r.valorServicos));
    w.textElement(QStringLiteral("ValorDeducoes"), abrasf::valor(r.valorDeducoes));
    abrasf::valorOpcional(w, QStringLiteral("ValorPIS"), r.valorPis);
    abrasf::valorOpcional(w, QStringLiteral("ValorCOFINS"), r.valorCofins);
    abrasf::valorOpcional(w, QStringLiteral("ValorINSS"), r.valorInss);
    abrasf::valorOpcional(w, QStringLiteral("ValorIR"), r.valorIr);
    abrasf::valorOpcional(w, QStringLiteral("ValorCSLL"), r.valorCsll);
    w.textElement(QStringLiteral("CodigoServico"), digitos(r.codigoTributacaoMunicipio));
    w.textElement(QStringLiteral("AliquotaServicos"), abrasf::aliquota(r.aliquota, false));
    w.textElement(QStringLiteral("ISSRetido"), r.issRetido ? QStringLiteral("true") : QStringLiteral("false"));
    const TomadorNFSe& t = r.tomador;
    // A taker without a document gets no element here, which agrees with indicator 3 in the signed
    // string.
    if (!t.cpfCnpj.isEmpty()) {
        w.startElement(QStringLiteral("CPFCNPJTomador"));
        w.textElement(t.cpfCnpj.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), t.cpfCnpj);
        w.endElement();
    }
    // The taker's municipal registration names takers of the issuer's own municipality only.
    const QString municipio = p.codigoMunicipio.isEmpty() ? kSaoPaulo : p.codigoMunicipio;
    // An issuer with no municipality code counts as São Paulo, so a taker in 3550308 still gets
    // the registration. The fallback also keeps municipio from being empty, so a taker without a
    // code does not match.
    if (t.codigoMunicipio == municipio) w.optionalElement(QStringLiteral("InscricaoMunicipalTomador"), t.inscricaoMunicipal);
    w.optionalElement(QStringLiteral("RazaoSocialTomador"), t.razaoSocial);
    // The address element is written even when the taker has no address data.
    w.startElement(QStringLiteral("EnderecoTomador"));
    w.optionalElement(QStringLiteral("Logradouro"), t.endereco);
    w.optionalElement(QStringLiteral("NumeroEndereco"), t.numero);
    w.optionalElement(QStringLiteral("ComplementoEndereco"), t.complemento);
    w.optionalElement(QStringLiteral("Bairro"), t.bairro);
    w.optionalElement(QStringLiteral("Cidade"), t.codigoMunicipio);
    w.optionalElement(QStringLiteral("UF"), t.uf);
    w.optionalElement(QStringLiteral("CEP"), t.cep);
    w.endElement();
    w.optionalElement(QStringLiteral("EmailTomador"), t.email);
    w.textElement(QStringLiteral("Discriminacao"), r.discriminacao);
    w.endElement();
}

} // namespace prodamdetail

QString ProvedorProdam::schemaPedido(const QString& operacao) const
{
    // The suffix test catches both EnvioLoteRPS and TesteEnvioLoteRPS, which carry the same
    // document.
    if (operacao.endsWith(QStringLiteral("EnvioLoteRPS"))) return QStringLiteral("PedidoEnvioLoteRPS_v01.xsd");
    if (operacao == QStringLiteral("ConsultaLote")) return QStringLiteral("PedidoConsultaLote_v01.xsd");
    if (operacao == QStringLiteral("ConsultaNFe")) return QStringLiteral("PedidoConsultaNFe_v01.xsd");
    if (operacao == QStringLiteral("CancelamentoNFe")) return QStringLiteral("PedidoCancelamentoNFe_v01.xsd");
    // An operation not listed above yields a null string instead of a schema name.
    return {};
}

QString ProvedorProdam::tipoRps(const QString& tipo)
{
    // Text that is not a number converts to 0, which is out of range and so becomes "RPS".
    return prodamdetail::letraNaLista({QStringLiteral("RPS"), QStringLiteral("RPS-M"), QStringLiteral("RPS-C")}, tipo.toInt());
}

QString ProvedorProdam::statusRps(int status)
{
    return prodamdetail::letraNaLista({QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("E")}, status);
}

QString ProvedorProdam::tributacaoRps(int natureza)
{
    // Nature 3, for example, gives A; 0 or 10 gives T.
    return prodamdetail::letraNaLista(QStringLiteral("T F A B M N X V P").split(QLatin1Char(' ')), natureza);
}

// Joins the key fields at fixed widths with no separators, so order and padding are part of what
// is signed. Registration 8, series 5, number 12, date 8, three single letters, service code 5,
// indicator 1 and document 14 make 56; the two amounts in centavos fill the other 30 of the 86.
QByteArray ProvedorProdam::cadeiaAssinatura(const RpsNFSe& r, const QString& inscricaoPrestador)
{
    using namespace prodamdetail;
    const QString documento = digitos(r.tomador.cpfCnpj);
    // Indicator 1 stands for a CPF and 2 for a CNPJ, judged on digits alone, so punctuation does
    // not matter; any other length, an empty document included, gives 3.
    const QString indicador = documento.size() == 11 ? QStringLiteral("1") : documento.size() == 14 ? QStringLiteral("2") : QStringLiteral("3");
    // The series is cut to five characters and padded on the right with spaces, so "A1" takes up
    // "A1" plus three spaces.
    const QString cadeia = zeros(digitos(inscricaoPrestador), 8) + r.serie.left(5).leftJustified(5, QLatin1Char(' ')) +
                           zeros(r.numero, 12) + r.dataEmissao.date().toString(QStringLiteral("yyyyMMdd")) +
                           tributacaoRps(r.naturezaOperacao) + statusRps(r.status) +
                           (r.issRetido ? QStringLiteral("S") : QStringLiteral("N")) + centavos(r.valorServicos) +
                           centavos(r.valorDeducoes) + zeros(digitos(r.codigoTributacaoMunicipio), 5) + indicador +
                           zeros(documento, 14);
    // Latin-1 gives one byte per character, so the signed bytes number the same as the characters.
    return cadeia.toLatin1();
}

PedidoNFSe ProvedorProdam::enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                                      const std::optional<xml::SigningKey>& chave) const
{
    using namespace prodamdetail;
    // The header precedes the RPS entries, so the period and the sums have to be worked out before
    // anything is written.
    const abrasf::TotaisLote t = abrasf::totais(lote);
    xml::XmlWriter w;
    w.startElement(QStringLiteral("PedidoEnvioLoteRPS"), kNs);
    cabecalho(w, lote.prestador.cnpj, true);
    w.textElement(QStringLiteral("dtInicio"), t.inicio.toString(Qt::ISODate));
    w.textElement(QStringLiteral("dtFim"), t.fim.toString(Qt::ISODate));
    w.textElement(QStringLiteral("QtdRPS"), QString::number(lote.rps.size()));
    w.textElement(QStringLiteral("ValorTotalServicos"), abrasf::valor(t.servicos));
    w.textElement(QStringLiteral("ValorTotalDeducoes"), abrasf::valor(t.deducoes));
    w.endElement();
    for (const RpsNFSe& r : lote.rps) rps(w, r, lote.prestador, chave);
    // Signing comes last because the signature covers the RPS entries with their own Assinatura; a
    // later edit to the signed content would invalidate it.
    const QByteArray documento = assinaMensagem(w.finish(), chave);
    // The test switch changes only the operation and the action; the document is built and signed
    // identically.
    return cfg.envioTeste ? envelope(QStringLiteral("TesteEnvioLoteRPS"), QStringLiteral("testeenvio"), documento)
                          : envelope(QStringLiteral("EnvioLoteRPS"), QStringLiteral("envioLoteRPS"), documento);
}

PedidoNFSe ProvedorProdam::consultarLote(const PedidoConsultaLoteNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    using namespace prodamdetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("PedidoConsultaLote"), kNs);
    cabecalho(w, c.prestador.cnpj, false);
    // The protocol can replace a missing lot number because leResposta stores the lot number as
    // the protocol of a successful sending.
    w.textElement(QStringLiteral("NumeroLote"), c.numeroLote.isEmpty() ? c.protocolo : c.numeroLote);
    w.endElement();
    return envelope(QStringLiteral("ConsultaLote"), QStringLiteral("consultaLote"), assinaMensagem(w.finish(), chave));
}

PedidoNFSe ProvedorProdam::consultarPorRps(const ConsultaRpsNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    using namespace prodamdetail;
    // São Paulo is consulted by the NFS-e number; without it, by the RPS.
    xml::XmlWriter w;
    w.startElement(QStringLiteral("PedidoConsultaNFe"), kNs);
    cabecalho(w, c.prestador.cnpj, false);
    w.endElement();
    semNamespace(w, QStringLiteral("Detalhe"));
    // The NFS-e number wins even if series and RPS number are filled in too.
    if (!c.numeroNfse.isEmpty()) {
        chaveNFe(w, c.prestador, c.numeroNfse);
    } else {
        w.startElement(QStringLiteral("ChaveRPS"));
        w.textElement(QStringLiteral("InscricaoPrestador"), c.prestador.inscricaoMunicipal);
        w.textElement(QStringLiteral("SerieRPS"), c.serie);
        w.textElement(QStringLiteral("NumeroRPS"), c.numero);
        w.endElement();
    }
    w.endElement();
    return envelope(QStringLiteral("ConsultaNFe"), QStringLiteral("consultaNFe"), assinaMensagem(w.finish(), chave));
}

PedidoNFSe ProvedorProdam::cancelar(const CancelamentoNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    using namespace prodamdetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("PedidoCancelamentoNFe"), kNs);
    cabecalho(w, c.prestador.cnpj, true);
    w.endElement();
    semNamespace(w, QStringLiteral("Detalhe"));
    chaveNFe(w, c.prestador, c.numeroNfse);
    // The signed string has 20 characters, registration then note: 1234567 and 45 give 01234567
    // followed by 000000000045.
    const QByteArray cadeia = (zeros(digitos(c.prestador.inscricaoMunicipal), 8) + zeros(c.numeroNfse, 12)).toLatin1();
    w.textElement(QStringLiteral("AssinaturaCancelamento"), QString::fromLatin1(assinaCadeia(cadeia, chave)));
    w.endElement();
    return envelope(QStringLiteral("CancelamentoNFe"), QStringLiteral("cancelamentoNFe"), assinaMensagem(w.finish(), chave));
}

RespostaNFSe ProvedorProdam::leResposta(const QString& operacao, const QByteArray& resposta) const
{
    RespostaNFSe r;
    const auto raiz = abrasf::documentoDaResposta(operacao, resposta, QStringLiteral("RetornoXML"), r);
    // With no document to read, the caller gets r as documentoDaResposta left it.
    if (!raiz) return r;
    // Must run before the lines below, which rely on the success flag, already in lower case, and
    // the lot number it stores in r.
    retornosucesso::le(*raiz, r);
    const bool sucesso = r.indicadorSucesso == QStringLiteral("true");
    // São Paulo answers the lot at once: its number stands for the protocol.
    if (sucesso && operacao.endsWith(QStringLiteral("EnvioLoteRPS"))) r.protocolo = r.numeroLote;
    for (const xml::XmlElement* nfe : raiz->findAll(QStringLiteral("NFe"))) {
        NFSeRetornada n;
        n.numeroNfse = nfe->textAt(QStringLiteral("ChaveNFe/NumeroNFe"));
        n.codigoVerificacao = nfe->textAt(QStringLiteral("ChaveNFe/CodigoVerificacao"));
        n.numeroRps = nfe->textAt(QStringLiteral("ChaveRPS/NumeroRPS"));
        n.serieRps = nfe->textAt(QStringLiteral("ChaveRPS/SerieRPS"));
        n.dataEmissao = QDateTime::fromString(nfe->childText(QStringLiteral("DataEmissaoNFe")), Qt::ISODate);
        n.competencia = QDateTime::fromString(nfe->childText(QStringLiteral("DataFatoGeradorNFe")), Qt::ISODate);
        // A missing or unreadable amount becomes zero, so one bad value does not lose the note.
        n.valorServicos = Currency::parse(nfe->childText(QStringLiteral("ValorServicos"))).value_or(Currency());
        n.valorIss = Currency::parse(nfe->childText(QStringLiteral("ValorISS"))).value_or(Currency());
        // Any status other than C leaves situacao at its initial value.
        if (nfe->childText(QStringLiteral("StatusNFe")) == QStringLiteral("C")) n.situacao = QStringLiteral("cancelada");
        n.xml = nfe->xml;
        r.nfse.append(n);
    }
    abrasf::textoSucesso(r, operacao == QStringLiteral("CancelamentoNFe"));
    return r;
}

} // namespace lavrix::invoices
