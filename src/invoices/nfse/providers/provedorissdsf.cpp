/*
 * Speaks a layout of its own instead of ABRASF: requests have an ns1 root with a Cabecalho and,
 * except for the lot consultation, a Lote that carries the Id to sign. Each method fills header
 * and body, leaves the last elements for finish() to close, signs where the layout allows it and a
 * key is given, and wraps the document in its operation. Each RPS also carries a SHA-1 of a string
 * built from its own fields, so elements and string must follow the same rules. The lot number in
 * the answer serves as protocol for the later consultation.
 */
#include "invoices/nfse/providers/provedorissdsf.h"

#include "core/routines/texto.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/providers/abrasf.h"
#include "invoices/nfse/providers/retornosucesso.h"

#include <QCryptographicHash>
#include <QHash>

namespace lavrix::invoices {

namespace dsfdetail {

const QString kNs = QStringLiteral("http://localhost:8080/WsNFe2/lote");
const QString kTipos = QStringLiteral("http://localhost:8080/WsNFe2/tp");
const QString kWs = QStringLiteral("http://proces.wsnfe2.dsfnet.com.br");
// Municipality code by which rps() takes the taker to be abroad and sends zeros for the CEP.
const QString kSemTomador = QStringLiteral("9999999");

QString digitos(const QString& texto) { return core::ApenasNumeros(texto); }

// Leaves the root open and declares both prefixes on it by hand, since its name is written with
// the prefix in the text. It must be the first call on a writer.
void raiz(xml::XmlWriter& w, const QString& nome)
{
    w.startElement(QStringLiteral("ns1:") + nome);
    w.attribute(QStringLiteral("xmlns:ns1"), kNs);
    w.attribute(QStringLiteral("xmlns:tipos"), kTipos);
}

// Leaves Cabecalho open on purpose: the caller must end it, and consultarLote first adds
// NumeroLote to it. The lot request writes its own header instead, as its extra fields stand
// between these ones. The sender's document is filled to 14 places with zeros on the left, so a
// CPF of 11 digits gets three.
void cabecalho(xml::XmlWriter& w, const PrestadorNFSe& p, bool transacao)
{
    w.startElement(QStringLiteral("Cabecalho"));
    w.textElement(QStringLiteral("CodCidade"), ProvedorIssDSF::codigoSiafi(p.codigoMunicipio));
    w.textElement(QStringLiteral("CPFCNPJRemetente"), abrasf::zeros(p.cnpj, 14));
    if (transacao) w.textElement(QStringLiteral("transacao"), QStringLiteral("true"));
    w.textElement(QStringLiteral("Versao"), QStringLiteral("1"));
}

PedidoNFSe envelope(const QString& operacao, const QByteArray& documento)
{
    return PedidoNFSe{operacao, documento,
                      abrasf::envelopeSoap(kWs, operacao, {{QStringLiteral("mensagemXml"), QString::fromUtf8(documento)}}),
                      operacao.toUtf8()};
}

// Signing comes first and the XML declaration is dropped from its result, since the document
// travels as text inside another one. Without a key it goes unsigned and no error is raised.
QByteArray assinado(const QByteArray& documento, const QString& id, const std::optional<xml::SigningKey>& chave)
{
    return abrasf::semDeclaracao(chave ? abrasf::assina(documento, id, *chave) : documento);
}

QString texto(const QString& t, int tamanho) { return t.left(tamanho); }
// Blank text becomes a fixed word, so an item is never sent without a description; other text is
// trimmed and cut to 80 characters.
QString descricaoItem(const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("Servicos") : t.trimmed().left(80); }

void rps(xml::XmlWriter& w, const RpsNFSe& r, const PrestadorNFSe& p)
{
    const TomadorNFSe& t = r.tomador;
    const bool exterior = t.codigoMunicipio == kSemTomador;
    // cadeiaAssinatura picks its date by the same rule; change both together or the hash will
    // cover another date than the one in DataEmissaoRPS.
    const QDate data = r.dataEmissaoRps.isValid() ? r.dataEmissaoRps : r.dataEmissao.date();
    w.startElement(QStringLiteral("RPS"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("rps:") + r.numero);
    // The hash goes as 40 lower-case hex digits of the string cadeiaAssinatura makes from this
    // same RPS. Number, series, date, status, withholding, activity and taxation appear both there
    // and as elements below, so a change to one side needs the other.
    w.textElement(QStringLiteral("Assinatura"),
                  QString::fromLatin1(QCryptographicHash::hash(ProvedorIssDSF::cadeiaAssinatura(r, p.inscricaoMunicipal),
                                                               QCryptographicHash::Sha1).toHex()));
    w.textElement(QStringLiteral("InscricaoMunicipalPrestador"), p.inscricaoMunicipal);
    w.textElement(QStringLiteral("RazaoSocialPrestador"), texto(p.razaoSocial, 120));
    w.textElement(QStringLiteral("TipoRPS"), QStringLiteral("RPS"));
    w.textElement(QStringLiteral("SerieRPS"), r.serie);
    w.textElement(QStringLiteral("NumeroRPS"), r.numero);
    w.textElement(QStringLiteral("DataEmissaoRPS"), data.startOfDay().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    w.textElement(QStringLiteral("SituacaoRPS"), r.status == 2 ? QStringLiteral("C") : QStringLiteral("N"));
    w.textElement(QStringLiteral("SerieRPSSubstituido"), QString());
    w.textElement(QStringLiteral("NumeroRPSSubstituido"), QStringLiteral("0"));
    w.textElement(QStringLiteral("NumeroNFSeSubstituida"), QStringLiteral("0"));
    w.textElement(QStringLiteral("DataEmissaoNFSeSubstituida"), QStringLiteral("1900-01-01"));
    w.textElement(QStringLiteral("SeriePrestacao"), QStringLiteral("99"));
    w.textElement(QStringLiteral("InscricaoMunicipalTomador"), t.inscricaoMunicipal);
    // The layout asks a CPF or CNPJ of every taker: one without (a taker abroad) goes as zeros,
    // as its Assinatura already counts it.
    w.textElement(QStringLiteral("CPFCNPJTomador"), t.cpfCnpj.isEmpty() ? abrasf::zeros(QString(), 14) : t.cpfCnpj);
    w.textElement(QStringLiteral("RazaoSocialTomador"), t.razaoSocial);
    w.textElement(QStringLiteral("DocTomadorEstrangeiro"), QString());
    w.textElement(QStringLiteral("TipoLogradouroTomador"), QString());
    w.textElement(QStringLiteral("LogradouroTomador"), t.endereco);
    w.textElement(QStringLiteral("NumeroEnderecoTomador"), t.numero);
    w.textElement(QStringLiteral("ComplementoEnderecoTomador"), t.complemento);
    w.textElement(QStringLiteral("TipoBairroTomador"), QString());
    w.textElement(QStringLiteral("BairroTomador"), t.bairro);
    w.textElement(QStringLiteral("CidadeTomador"), ProvedorIssDSF::codigoSiafi(t.codigoMunicipio));
    w.textElement(QStringLiteral("CidadeTomadorDescricao"), QString());
    w.textElement(QStringLiteral("CEPTomador"), exterior ? QStringLiteral("00000000") : t.cep);
    w.textElement(QStringLiteral("EmailTomador"), t.email.isEmpty() ? QStringLiteral("-") : t.email);
    w.textElement(QStringLiteral("CodigoAtividade"), digitos(r.codigoCnae));
    w.textElement(QStringLiteral("AliquotaAtividade"), abrasf::aliquota(r.aliquota, true));
    w.textElement(QStringLiteral("TipoRecolhimento"), r.issRetido ? QStringLiteral("R") : QStringLiteral("A"));
    w.textElement(QStringLiteral("MunicipioPrestacao"), ProvedorIssDSF::codigoSiafi(r.codigoMunicipio));
    w.textElement(QStringLiteral("MunicipioPrestacaoDescricao"), QString());
    w.textElement(QStringLiteral("Operacao"), ProvedorIssDSF::operacao(r.naturezaOperacao));
    w.textElement(QStringLiteral("Tributacao"), ProvedorIssDSF::tributacao(r.regimeEspecialTributacao));
    for (const auto& [nome, v] : {std::pair{QStringLiteral("ValorPIS"), r.valorPis}, std::pair{QStringLiteral("ValorCOFINS"), r.valorCofins},
                                  std::pair{QStringLiteral("ValorINSS"), r.valorInss}, std::pair{QStringLiteral("ValorIR"), r.valorIr},
                                  std::pair{QStringLiteral("ValorCSLL"), r.valorCsll}})
        w.textElement(nome, abrasf::valor(v));
    for (const char* nome : {"AliquotaPIS", "AliquotaCOFINS", "AliquotaINSS", "AliquotaIR", "AliquotaCSLL"})
        w.textElement(QLatin1String(nome), QStringLiteral("0.00"));
    w.textElement(QStringLiteral("DescricaoRPS"),
                  ProvedorIssDSF::descricao(r.outrasInformacoes.isEmpty() ? r.discriminacao : r.outrasInformacoes));
    w.textElement(QStringLiteral("DDDPrestador"), QString());
    w.textElement(QStringLiteral("TelefonePrestador"), QString());
    // Expects the phone to begin with a two-digit area code and no punctuation: 1932320000 splits
    // into 19 and 32320000. An empty phone gives two empty elements.
    w.textElement(QStringLiteral("DDDTomador"), t.telefone.left(2));
    w.textElement(QStringLiteral("TelefoneTomador"), t.telefone.mid(2));
    w.textElement(QStringLiteral("MotCancelamento"), QString());
    w.textElement(QStringLiteral("CPFCNPJIntermediario"), QString());
    w.startElement(QStringLiteral("Deducoes"));
    w.endElement();
    // The layout takes the service's value from its items: an RPS without
    // items goes as one item of its whole value.
    QList<ItemServicoNFSe> itens = r.itens;
    // For an RPS of 150.00 the added item has quantity 1.00, unit and total value 150.00 and
    // Tributavel S. The list is a local copy, so the RPS itself keeps its empty one.
    if (itens.isEmpty()) itens.append({descricaoItem(r.discriminacao), 1, r.valorServicos, r.valorServicos, true});
    w.startElement(QStringLiteral("Itens"));
    for (const ItemServicoNFSe& i : itens) {
        w.startElement(QStringLiteral("Item"));
        w.textElement(QStringLiteral("DiscriminacaoServico"), descricaoItem(i.descricao));
        w.textElement(QStringLiteral("Quantidade"), QString::number(i.quantidade, 'f', 2));
        w.textElement(QStringLiteral("ValorUnitario"), i.valorUnitario.toString(4));
        w.textElement(QStringLiteral("ValorTotal"), abrasf::valor(i.valorTotal));
        w.textElement(QStringLiteral("Tributavel"), i.tributavel ? QStringLiteral("S") : QStringLiteral("N"));
        w.endElement();
    }
    w.endElement();
    w.endElement();
}

} // namespace dsfdetail

QString ProvedorIssDSF::schemaPedido(const QString& operacao) const
{
    static const QHash<QString, QString> schemas{
        {QStringLiteral("enviar"), QStringLiteral("ReqEnvioLoteRPS.xsd")},
        {QStringLiteral("consultarLote"), QStringLiteral("ReqConsultaLote.xsd")},
        {QStringLiteral("consultarNFSeRps"), QStringLiteral("ReqConsultaNFSeRPS.xsd")},
        {QStringLiteral("cancelar"), QStringLiteral("ReqCancelamentoNFSe.xsd")},
    };
    return schemas.value(operacao);
}

// 1 to 5 map to A, B, C, D and J; the list is zero-based, hence the minus one. 0, 6 or a negative
// number gives A.
QString ProvedorIssDSF::operacao(int natureza)
{
    static const QStringList letras{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("J")};
    return natureza >= 1 && natureza <= 5 ? letras[natureza - 1] : letras.first();
}

// Here the number indexes the list directly, unlike in operacao(): 0 gives C, 5 gives T and 8
// gives M. Anything outside 0 to 8 gives T as well. The hashed string uses this result too, filled
// to two characters.
QString ProvedorIssDSF::tributacao(int regime)
{
    static const QStringList letras = QStringLiteral("C E F K N T G H M").split(QLatin1Char(' '));
    return regime >= 0 && regime <= 8 ? letras[regime] : QStringLiteral("T");
}

QString ProvedorIssDSF::codigoSiafi(const QString& ibge)
{
    // The cities this service runs, IBGE to SIAFI.
    static const QHash<QString, QString> siafi{
        {QStringLiteral("3509502"), QStringLiteral("6291")}, // Campinas
        {QStringLiteral("3552205"), QStringLiteral("7145")}, // Sorocaba
        {QStringLiteral("3170206"), QStringLiteral("5403")}, // Uberlândia
        {QStringLiteral("1501402"), QStringLiteral("427")},  // Belém
        {QStringLiteral("2211001"), QStringLiteral("1219")}, // Teresina
        {QStringLiteral("5002704"), QStringLiteral("9051")}, // Campo Grande
        {QStringLiteral("2111300"), QStringLiteral("921")},  // São Luís
        {QStringLiteral("4313409"), QStringLiteral("8771")}, // Novo Hamburgo
    };
    const QString codigo = ibge.trimmed();
    // Unlisted codes come back trimmed but otherwise unchanged, including the one rps() takes for
    // a taker abroad; nothing tells the caller that the lookup missed.
    return siafi.value(codigo, codigo);
}

// Joins fixed-width fields without separators, 94 characters when the date is valid: 11
// inscription, 5 series, 12 number, 8 date, 2 taxation, 1 status, 1 withholding, 15 net value, 15
// deductions, 10 activity, 14 taker. A change of width or order changes the hash.
QByteArray ProvedorIssDSF::cadeiaAssinatura(const RpsNFSe& r, const QString& inscricaoPrestador)
{
    using abrasf::centavos;
    using abrasf::zeros;
    const QDate data = r.dataEmissaoRps.isValid() ? r.dataEmissaoRps : r.dataEmissao.date();
    // Series A is filled with blanks to five places and RPS 42 becomes 000000000042. For services
    // of 1000.00 with deductions of 200.00 the first value is the difference, 000000000080000, and
    // the second 000000000020000. Numbers longer than their zero-filled field keep their last
    // digits, and a taker without a document counts as 14 zeros.
    const QString cadeia = zeros(dsfdetail::digitos(inscricaoPrestador), 11) + r.serie.left(5).leftJustified(5, QLatin1Char(' ')) +
                           zeros(r.numero, 12) + data.toString(QStringLiteral("yyyyMMdd")) +
                           tributacao(r.regimeEspecialTributacao).leftJustified(2, QLatin1Char(' ')) +
                           (r.status == 2 ? QStringLiteral("C") : QStringLiteral("N")) +
                           (r.issRetido ? QStringLiteral("S") : QStringLiteral("N")) +
                           centavos(r.valorServicos - r.valorDeducoes) + centavos(r.valorDeducoes) +
                           zeros(dsfdetail::digitos(r.codigoCnae), 10) + zeros(dsfdetail::digitos(r.tomador.cpfCnpj), 14);
    return cadeia.toLatin1();
}

QString ProvedorIssDSF::descricao(const QString& texto)
{
    const QString t = texto.trimmed();
    // A blank text becomes a dash, and the cut at 1500 characters comes after the trim so outer
    // blanks do not use up the space.
    return t.isEmpty() ? QStringLiteral("-") : t.left(1500);
}

// The configuration is ignored: the lot is signed whenever there is a key, and the RPS get no XML
// signature of their own, only the hash in Assinatura.
PedidoNFSe ProvedorIssDSF::enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe&, const std::optional<xml::SigningKey>& chave) const
{
    using namespace dsfdetail;
    const abrasf::TotaisLote t = abrasf::totais(lote);
    xml::XmlWriter w;
    raiz(w, QStringLiteral("ReqEnvioLoteRPS"));
    w.startElement(QStringLiteral("Cabecalho"));
    w.textElement(QStringLiteral("CodCidade"), codigoSiafi(lote.prestador.codigoMunicipio));
    w.textElement(QStringLiteral("CPFCNPJRemetente"), abrasf::zeros(lote.prestador.cnpj, 14));
    w.textElement(QStringLiteral("RazaoSocialRemetente"), texto(lote.prestador.razaoSocial, 120));
    w.textElement(QStringLiteral("transacao"), QStringLiteral("true"));
    w.textElement(QStringLiteral("dtInicio"), t.inicio.toString(Qt::ISODate));
    w.textElement(QStringLiteral("dtFim"), t.fim.toString(Qt::ISODate));
    w.textElement(QStringLiteral("QtdRPS"), QString::number(lote.rps.size()));
    w.textElement(QStringLiteral("ValorTotalServicos"), abrasf::valor(t.servicos));
    w.textElement(QStringLiteral("ValorTotalDeducoes"), abrasf::valor(t.deducoes));
    w.textElement(QStringLiteral("Versao"), QStringLiteral("1"));
    w.textElement(QStringLiteral("MetodoEnvio"), QStringLiteral("WS"));
    w.endElement();
    w.startElement(QStringLiteral("Lote"));
    // The same id goes on the Lote element and to the signer, which looks the element up by it;
    // lot 15 gives lote:15.
    const QString id = QStringLiteral("lote:") + lote.numeroLote;
    w.attribute(QStringLiteral("Id"), id);
    for (const RpsNFSe& r : lote.rps) rps(w, r, lote.prestador);
    return envelope(QStringLiteral("enviar"), assinado(w.finish(), id, chave));
}

// The published ReqConsultaLote has no signature: the consultation goes unsigned.
PedidoNFSe ProvedorIssDSF::consultarLote(const PedidoConsultaLoteNFSe& c, const std::optional<xml::SigningKey>&) const
{
    using namespace dsfdetail;
    xml::XmlWriter w;
    raiz(w, QStringLiteral("ReqConsultaLote"));
    cabecalho(w, c.prestador, false);
    // After enviar, leResposta stores the lot number as the protocol, so the protocol can stand in
    // when the consultation brings only that.
    w.textElement(QStringLiteral("NumeroLote"), c.numeroLote.isEmpty() ? c.protocolo : c.numeroLote);
    w.endElement();
    return envelope(QStringLiteral("consultarLote"), abrasf::semDeclaracao(w.finish()));
}

PedidoNFSe ProvedorIssDSF::consultarPorRps(const ConsultaRpsNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    using namespace dsfdetail;
    xml::XmlWriter w;
    raiz(w, QStringLiteral("ReqConsultaNFSeRPS"));
    cabecalho(w, c.prestador, true);
    w.endElement();
    w.startElement(QStringLiteral("Lote"));
    // The Id is a constant, since this consultation has no lot number, and must match the one
    // passed to assinado() below.
    w.attribute(QStringLiteral("Id"), QStringLiteral("lote:consulta"));
    w.startElement(QStringLiteral("RPSConsulta"));
    w.startElement(QStringLiteral("RPS"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("rps:") + c.numero);
    w.textElement(QStringLiteral("InscricaoMunicipalPrestador"), c.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("NumeroRPS"), c.numero);
    // Same fixed value that rps() sends; the series and type of the consulted RPS are not written.
    w.textElement(QStringLiteral("SeriePrestacao"), QStringLiteral("99"));
    return envelope(QStringLiteral("consultarNFSeRps"), assinado(w.finish(), QStringLiteral("lote:consulta"), chave));
}

PedidoNFSe ProvedorIssDSF::cancelar(const CancelamentoNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    using namespace dsfdetail;
    if (c.motivo.trimmed().isEmpty())
        throw ErroNFSe(QStringLiteral("Para esta prefeitura é obrigatório informar o campo motivo do cancelamento !"));
    xml::XmlWriter w;
    raiz(w, QStringLiteral("ReqCancelamentoNFSe"));
    cabecalho(w, c.prestador, true);
    w.endElement();
    w.startElement(QStringLiteral("Lote"));
    // Without a lot number the note's own number names the lot, so note 88 gives lote:88 around
    // nota:88.
    const QString id = QStringLiteral("lote:") + (c.numeroLote.isEmpty() ? c.numeroNfse : c.numeroLote);
    w.attribute(QStringLiteral("Id"), id);
    w.startElement(QStringLiteral("Nota"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("nota:") + c.numeroNfse);
    w.textElement(QStringLiteral("InscricaoMunicipalPrestador"), c.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("NumeroNota"), c.numeroNfse);
    w.textElement(QStringLiteral("CodigoVerificacao"), c.codigoVerificacao);
    w.textElement(QStringLiteral("MotivoCancelamento"), c.motivo.trimmed().left(80));
    return envelope(QStringLiteral("cancelar"), assinado(w.finish(), id, chave));
}

RespostaNFSe ProvedorIssDSF::leResposta(const QString& operacao, const QByteArray& resposta) const
{
    RespostaNFSe r;
    // Looks for an element such as enviarReturn. Nothing comes back for a SOAP fault, whose
    // message is then already in r, so r is returned as it stands.
    const auto raiz = abrasf::documentoDaResposta(operacao, resposta, operacao + QStringLiteral("Return"), r);
    if (!raiz) return r;
    retornosucesso::le(*raiz, r);
    const bool sucesso = r.indicadorSucesso == QStringLiteral("true");
    // Lets sending and then consulting by protocol work with a service that goes by lot numbers; a
    // lot without success leaves protocolo as it was.
    if (sucesso && operacao == QStringLiteral("enviar")) r.protocolo = r.numeroLote;
    // Consulted notes: ConsultaNFSe of a lot, Nota of an RPS or a cancellation.
    for (const QString& elemento : {QStringLiteral("ConsultaNFSe"), QStringLiteral("Nota")}) {
        for (const xml::XmlElement* e : raiz->findAll(elemento)) {
            NFSeRetornada n;
            n.numeroNfse = e->childText(QStringLiteral("NumeroNFe"));
            // The note's number comes under NumeroNFe or NumeroNota, and the first one filled is
            // taken.
            if (n.numeroNfse.isEmpty()) n.numeroNfse = e->childText(QStringLiteral("NumeroNota"));
            n.codigoVerificacao = e->childText(QStringLiteral("CodigoVerificacao"));
            n.numeroRps = e->childText(QStringLiteral("NumeroRPS"));
            n.serieRps = e->childText(QStringLiteral("SerieRPS"));
            // A date that does not parse comes out invalid and raises no error; the processing
            // date is tried next, and the competence copies whichever was kept.
            n.dataEmissao = QDateTime::fromString(e->childText(QStringLiteral("DataEmissaoRPS")), Qt::ISODate);
            if (!n.dataEmissao.isValid())
                n.dataEmissao = QDateTime::fromString(e->childText(QStringLiteral("DataProcessamento")), Qt::ISODate);
            n.competencia = n.dataEmissao;
            n.valorServicos = Currency::parse(e->childText(QStringLiteral("ValorServico"))).value_or(Currency());
            if (operacao == QStringLiteral("cancelar")) n.situacao = QStringLiteral("cancelada");
            n.xml = e->xml;
            r.nfse.append(n);
        }
    }
    abrasf::textoSucesso(r, operacao == QStringLiteral("cancelar"));
    return r;
}

} // namespace lavrix::invoices
