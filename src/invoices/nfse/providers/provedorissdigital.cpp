/*
 * Writes ABRASF 2.0x requests and wraps each in a SOAP envelope together with a version header. A
 * request method fills an XmlWriter, takes the finished bytes, signs them where a key and the
 * rules call for it, and hands them to envelope() with the operation name. The version given at
 * construction runs through it all: it is written in the header and on the lot, and it decides the
 * ISS value, the process number and whether the lot's signature can be left out. Answers go to the
 * shared ABRASF reader.
 */
#include "invoices/nfse/providers/provedorissdigital.h"

#include "invoices/nfse/providers/abrasf.h"

namespace lavrix::invoices {

namespace issdigitaldetail {

// kNs belongs to the documents and the header, kWs to the SOAP operation and its action; the two
// are separate names and not interchangeable.
const QString kNs = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
const QString kWs = QStringLiteral("http://nfse.abrasf.org.br");

// Prestador as ABRASF 2.01 identifies it.
void prestador(xml::XmlWriter& w, const PrestadorNFSe& p)
{
    w.startElement(QStringLiteral("Prestador"));
    abrasf::cpfCnpj(w, p.cnpj);
    w.optionalElement(QStringLiteral("InscricaoMunicipal"), p.inscricaoMunicipal);
    w.endElement();
}

// Written as the Id attribute in rps() and used again by enviarLote to find the element to sign,
// so both must take it from here. Number 12 of series A gives rps12A.
QString idRps(const RpsNFSe& r) { return QStringLiteral("rps") + r.numero + r.serie; }

void rps(xml::XmlWriter& w, const RpsNFSe& r, const PrestadorNFSe& p, bool v201)
{
    using abrasf::valor;
    using abrasf::valorOpcional;
    // Two Rps elements nest here: the outer one wraps the whole declaration, the inner one holds
    // only the identification, date and status. The endElement calls close elements by position,
    // so a new element added between them must keep the count in step.
    w.startElement(QStringLiteral("Rps"));
    w.startElement(QStringLiteral("InfDeclaracaoPrestacaoServico"));
    w.attribute(QStringLiteral("Id"), idRps(r));
    w.startElement(QStringLiteral("Rps"));
    w.startElement(QStringLiteral("IdentificacaoRps"));
    w.textElement(QStringLiteral("Numero"), r.numero);
    w.textElement(QStringLiteral("Serie"), r.serie);
    w.textElement(QStringLiteral("Tipo"), r.tipo);
    w.endElement();
    w.textElement(QStringLiteral("DataEmissao"), r.dataEmissao.date().toString(Qt::ISODate));
    w.textElement(QStringLiteral("Status"), QString::number(r.status));
    w.endElement();
    // A missing competence falls back to the emission date.
    w.textElement(QStringLiteral("Competencia"), (r.competencia.isValid() ? r.competencia : r.dataEmissao.date()).toString(Qt::ISODate));
    w.startElement(QStringLiteral("Servico"));
    w.startElement(QStringLiteral("Valores"));
    w.textElement(QStringLiteral("ValorServicos"), valor(r.valorServicos));
    valorOpcional(w, QStringLiteral("ValorDeducoes"), r.valorDeducoes);
    valorOpcional(w, QStringLiteral("ValorPis"), r.valorPis);
    valorOpcional(w, QStringLiteral("ValorCofins"), r.valorCofins);
    valorOpcional(w, QStringLiteral("ValorInss"), r.valorInss);
    valorOpcional(w, QStringLiteral("ValorIr"), r.valorIr);
    valorOpcional(w, QStringLiteral("ValorCsll"), r.valorCsll);
    valorOpcional(w, QStringLiteral("OutrasRetencoes"), r.outrasRetencoes);
    // 2.01 has one ISS value: the withheld one when the taker withholds it.
    valorOpcional(w, QStringLiteral("ValorIss"), v201 && r.issRetido ? r.valorIssRetido : r.valorIss);
    // The rate is held as a fraction and sent as a percentage, 0.05 as 5; a zero rate leaves the
    // element out.
    if (r.aliquota > 0) w.textElement(QStringLiteral("Aliquota"), abrasf::aliquota(r.aliquota, true));
    valorOpcional(w, QStringLiteral("DescontoIncondicionado"), r.descontoIncondicionado);
    valorOpcional(w, QStringLiteral("DescontoCondicionado"), r.descontoCondicionado);
    w.endElement();
    w.textElement(QStringLiteral("IssRetido"), abrasf::simNao(r.issRetido));
    if (r.issRetido) w.textElement(QStringLiteral("ResponsavelRetencao"), QStringLiteral("1"));
    w.textElement(QStringLiteral("ItemListaServico"), r.itemListaServico);
    w.optionalElement(QStringLiteral("CodigoCnae"), r.codigoCnae);
    w.optionalElement(QStringLiteral("CodigoTributacaoMunicipio"), r.codigoTributacaoMunicipio);
    w.textElement(QStringLiteral("Discriminacao"), r.discriminacao);
    w.textElement(QStringLiteral("CodigoMunicipio"), r.codigoMunicipio);
    w.optionalElement(QStringLiteral("CodigoPais"), r.codigoPais);
    if (r.exigibilidadeIss > 0) w.textElement(QStringLiteral("ExigibilidadeISS"), QString::number(r.exigibilidadeIss));
    // The municipality where the tax is due defaults to that of the service when none is set.
    w.textElement(QStringLiteral("MunicipioIncidencia"),
                  r.municipioIncidencia > 0 ? QString::number(r.municipioIncidencia) : r.codigoMunicipio);
    if (v201) w.optionalElement(QStringLiteral("NumeroProcesso"), r.numeroProcesso);
    w.endElement();
    prestador(w, p);
    abrasf::tomador(w, r.tomador, true, QStringLiteral("Tomador"));
    if (r.regimeEspecialTributacao > 0)
        w.textElement(QStringLiteral("RegimeEspecialTributacao"), QString::number(r.regimeEspecialTributacao));
    w.textElement(QStringLiteral("OptanteSimplesNacional"), abrasf::simNao(r.optanteSimplesNacional));
    w.textElement(QStringLiteral("IncentivoFiscal"), abrasf::simNao(r.incentivadorCultural));
    w.endElement();
    w.endElement();
}

} // namespace issdigitaldetail

PedidoNFSe ProvedorISSDigital::envelope(const QString& operacao, const QByteArray& documento) const
{
    using namespace issdigitaldetail;
    // The header takes m_versao, the same value enviarLote writes on the lot, so the two agree.
    const QByteArray cabecalho = abrasf::cabecalho(kNs, m_versao);
    return PedidoNFSe{operacao, documento,
                      abrasf::envelopeSoap(kWs, operacao,
                                           {{QStringLiteral("nfseCabecMsg"), QString::fromUtf8(cabecalho)},
                                            {QStringLiteral("nfseDadosMsg"), QString::fromUtf8(documento)}}),
                      (kWs + QLatin1Char('/') + operacao).toUtf8()};
}

PedidoNFSe ProvedorISSDigital::enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                                          const std::optional<xml::SigningKey>& chave) const
{
    using namespace issdigitaldetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("EnviarLoteRpsEnvio"), kNs);
    w.startElement(QStringLiteral("LoteRps"));
    // Kept in a variable because the signature must name the same Id; lot 7 gives lote7. The
    // attribute has to be written before the first child, while the start tag is still open.
    const QString idLote = QStringLiteral("lote") + lote.numeroLote;
    w.attribute(QStringLiteral("Id"), idLote);
    w.attribute(QStringLiteral("versao"), m_versao);
    w.textElement(QStringLiteral("NumeroLote"), lote.numeroLote);
    abrasf::cpfCnpj(w, lote.prestador.cnpj);
    w.textElement(QStringLiteral("InscricaoMunicipal"), lote.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("QuantidadeRps"), QString::number(lote.rps.size()));
    w.startElement(QStringLiteral("ListaRps"));
    for (const RpsNFSe& r : lote.rps) rps(w, r, lote.prestador, v201());
    // ListaRps, LoteRps and the root are still open here; closing them is left to finish().
    QByteArray documento = w.finish();
    // The RPS signatures come before the lot's because they lie inside the lot: adding one
    // afterwards would change the signed content and break the lot's digest. Each call takes the
    // bytes of the previous one, so three RPS with both signatures on pass through assina four
    // times.
    if (chave && cfg.assinaRps)
        for (const RpsNFSe& r : lote.rps) documento = abrasf::assina(documento, idRps(r), *chave);
    // 2.00 always signs the lot; 2.01 as the configuration asks.
    if (chave && (!v201() || cfg.assinaLote)) documento = abrasf::assina(documento, idLote, *chave);
    return envelope(QStringLiteral("RecepcionarLoteRps"), abrasf::semDeclaracao(documento));
}

PedidoNFSe ProvedorISSDigital::consultarLote(const PedidoConsultaLoteNFSe& c, const std::optional<xml::SigningKey>&) const
{
    using namespace issdigitaldetail;
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("ConsultarLoteRpsEnvio"), kNs);
    prestador(w, c.prestador);
    w.textElement(QStringLiteral("Protocolo"), c.protocolo);
    return envelope(QStringLiteral("ConsultarLoteRps"), w.finish());
}

PedidoNFSe ProvedorISSDigital::consultarPorRps(const ConsultaRpsNFSe& c, const std::optional<xml::SigningKey>&) const
{
    using namespace issdigitaldetail;
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("ConsultarNfseRpsEnvio"), kNs);
    w.startElement(QStringLiteral("IdentificacaoRps"));
    w.textElement(QStringLiteral("Numero"), c.numero);
    w.textElement(QStringLiteral("Serie"), c.serie);
    w.textElement(QStringLiteral("Tipo"), c.tipo);
    w.endElement();
    prestador(w, c.prestador);
    // The document's root says ConsultarNfseRpsEnvio while the operation is ConsultarNfsePorRps;
    // the two names differ and each has its own place.
    return envelope(QStringLiteral("ConsultarNfsePorRps"), w.finish());
}

PedidoNFSe ProvedorISSDigital::cancelar(const CancelamentoNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    using namespace issdigitaldetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("CancelarNfseEnvio"), kNs);
    w.startElement(QStringLiteral("Pedido"));
    w.startElement(QStringLiteral("InfPedidoCancelamento"));
    const QString id = QStringLiteral("canc") + c.numeroNfse;
    w.attribute(QStringLiteral("Id"), id);
    w.startElement(QStringLiteral("IdentificacaoNfse"));
    w.textElement(QStringLiteral("Numero"), c.numeroNfse);
    abrasf::cpfCnpj(w, c.prestador.cnpj);
    w.optionalElement(QStringLiteral("InscricaoMunicipal"), c.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("CodigoMunicipio"), QString::number(c.municipio));
    w.endElement();
    w.textElement(QStringLiteral("CodigoCancelamento"), c.codigoCancelamento);
    QByteArray documento = w.finish();
    // Signed whenever there is a key, in either version and without asking the configuration,
    // which is not a parameter here. Without a key the request goes unsigned.
    if (chave) documento = abrasf::assina(documento, id, *chave);
    return envelope(QStringLiteral("CancelarNfse"), abrasf::semDeclaracao(documento));
}

RespostaNFSe ProvedorISSDigital::leResposta(const QString& operacao, const QByteArray& resposta) const
{
    return abrasf::leRespostaAbrasf(operacao, resposta, QStringLiteral("outputXML"));
}

} // namespace lavrix::invoices
