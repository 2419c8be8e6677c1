#include "invoices/nfse/provedorbhiss.h"

#include "invoices/nfse/leituraabrasf.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlwriter.h"

namespace lavrix::invoices {

namespace bhissdetail {

const QString kNs = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
const QString kWs = QStringLiteral("http://ws.bhiss.pbh.gov.br");
const QString kVersao = QStringLiteral("1.00");

QByteArray semDeclaracao(const QByteArray& xml)
{
    QByteArray x = xml.trimmed();
    if (x.startsWith("<?xml")) x = x.mid(x.indexOf("?>") + 2).trimmed();
    return x;
}

QByteArray cabecalho()
{
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("cabecalho"), kNs);
    w.attribute(QStringLiteral("versao"), kVersao);
    w.textElement(QStringLiteral("versaoDados"), kVersao);
    return w.finish();
}

PedidoNFSe envelope(const QString& operacao, const QByteArray& documento)
{
    xml::XmlWriter w;
    w.startElement(QStringLiteral("soapenv:Envelope"));
    w.attribute(QStringLiteral("xmlns:soapenv"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    w.attribute(QStringLiteral("xmlns:ws"), kWs);
    w.startElement(QStringLiteral("soapenv:Body"));
    w.startElement(QStringLiteral("ws:") + operacao + QStringLiteral("Request"));
    w.textElement(QStringLiteral("nfseCabecMsg"), QString::fromUtf8(cabecalho()));
    w.textElement(QStringLiteral("nfseDadosMsg"), QString::fromUtf8(documento));
    return PedidoNFSe{operacao, documento, w.finish(), (kWs + QLatin1Char('/') + operacao).toUtf8()};
}

void prestador(xml::XmlWriter& w, const QString& elemento, const PrestadorNFSe& p)
{
    w.startElement(elemento);
    w.textElement(QStringLiteral("Cnpj"), p.cnpj);
    w.optionalElement(QStringLiteral("InscricaoMunicipal"), p.inscricaoMunicipal);
    w.endElement();
}

QString simNao(bool v) { return v ? QStringLiteral("1") : QStringLiteral("2"); }
QString valor(Currency v) { return v.toString(2); }

void valorOpcional(xml::XmlWriter& w, const QString& nome, Currency v)
{
    if (v != Currency()) w.textElement(nome, valor(v));
}

void tomador(xml::XmlWriter& w, const TomadorNFSe& t)
{
    w.startElement(QStringLiteral("Tomador"));
    if (!t.cpfCnpj.isEmpty() || !t.inscricaoMunicipal.isEmpty()) {
        w.startElement(QStringLiteral("IdentificacaoTomador"));
        if (!t.cpfCnpj.isEmpty()) {
            w.startElement(QStringLiteral("CpfCnpj"));
            w.textElement(t.cpfCnpj.size() == 11 ? QStringLiteral("Cpf") : QStringLiteral("Cnpj"), t.cpfCnpj);
            w.endElement();
        }
        w.optionalElement(QStringLiteral("InscricaoMunicipal"), t.inscricaoMunicipal);
        w.endElement();
    }
    w.optionalElement(QStringLiteral("RazaoSocial"), t.razaoSocial);
    const QStringList endereco{t.endereco, t.numero, t.complemento, t.bairro, t.codigoMunicipio, t.uf, t.cep};
    if (!endereco.join(QString()).isEmpty()) {
        w.startElement(QStringLiteral("Endereco"));
        w.optionalElement(QStringLiteral("Endereco"), t.endereco);
        w.optionalElement(QStringLiteral("Numero"), t.numero);
        w.optionalElement(QStringLiteral("Complemento"), t.complemento);
        w.optionalElement(QStringLiteral("Bairro"), t.bairro);
        w.optionalElement(QStringLiteral("CodigoMunicipio"), t.codigoMunicipio);
        w.optionalElement(QStringLiteral("Uf"), t.uf);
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

QString idRps(const RpsNFSe& r) { return QStringLiteral("rps") + r.numero + r.serie; }

void rps(xml::XmlWriter& w, const RpsNFSe& r, const PrestadorNFSe& p)
{
    w.startElement(QStringLiteral("Rps"));
    w.startElement(QStringLiteral("InfRps"));
    w.attribute(QStringLiteral("Id"), idRps(r));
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
    if (r.aliquota > 0) w.textElement(QStringLiteral("Aliquota"), QString::number(r.aliquota, 'f', 4));
    w.endElement();
    w.textElement(QStringLiteral("ItemListaServico"), r.itemListaServico);
    w.optionalElement(QStringLiteral("CodigoCnae"), r.codigoCnae);
    w.optionalElement(QStringLiteral("CodigoTributacaoMunicipio"), r.codigoTributacaoMunicipio);
    w.textElement(QStringLiteral("Discriminacao"), r.discriminacao);
    w.textElement(QStringLiteral("CodigoMunicipio"), r.codigoMunicipio);
    w.endElement();
    prestador(w, QStringLiteral("Prestador"), p);
    tomador(w, r.tomador);
    w.endElement();
    w.endElement();
}

QByteArray assina(const QByteArray& documento, const QString& id, const xml::SigningKey& chave)
{
    QString erro;
    const QByteArray assinado = xml::signElement(documento, id, chave, {}, &erro);
    if (assinado.isEmpty()) throw ErroNFSe(erro);
    return assinado;
}

} // namespace bhissdetail

PedidoNFSe ProvedorBHISS::enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                                     const std::optional<xml::SigningKey>& chave) const
{
    using namespace bhissdetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("EnviarLoteRpsEnvio"), kNs);
    w.startElement(QStringLiteral("LoteRps"));
    const QString idLote = QStringLiteral("lote") + lote.numeroLote;
    w.attribute(QStringLiteral("Id"), idLote);
    w.attribute(QStringLiteral("versao"), kVersao);
    w.textElement(QStringLiteral("NumeroLote"), lote.numeroLote);
    w.textElement(QStringLiteral("Cnpj"), lote.prestador.cnpj);
    w.textElement(QStringLiteral("InscricaoMunicipal"), lote.prestador.inscricaoMunicipal);
    w.textElement(QStringLiteral("QuantidadeRps"), QString::number(lote.rps.size()));
    w.startElement(QStringLiteral("ListaRps"));
    for (const RpsNFSe& r : lote.rps) rps(w, r, lote.prestador);
    QByteArray documento = w.finish();
    if (chave && cfg.assinaRps)
        for (const RpsNFSe& r : lote.rps) documento = assina(documento, idRps(r), *chave);
    if (chave && cfg.assinaLote) documento = assina(documento, idLote, *chave);
    return envelope(QStringLiteral("RecepcionarLoteRps"), semDeclaracao(documento));
}

PedidoNFSe ProvedorBHISS::consultarLote(const PrestadorNFSe& p, const QString& protocolo) const
{
    using namespace bhissdetail;
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("ConsultarLoteRpsEnvio"), kNs);
    prestador(w, QStringLiteral("Prestador"), p);
    w.textElement(QStringLiteral("Protocolo"), protocolo);
    return envelope(QStringLiteral("ConsultarLoteRps"), w.finish());
}

PedidoNFSe ProvedorBHISS::consultarPorRps(const PrestadorNFSe& p, const QString& numero, const QString& serie,
                                          const QString& tipo) const
{
    using namespace bhissdetail;
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("ConsultarNfseRpsEnvio"), kNs);
    w.startElement(QStringLiteral("IdentificacaoRps"));
    w.textElement(QStringLiteral("Numero"), numero);
    w.textElement(QStringLiteral("Serie"), serie);
    w.textElement(QStringLiteral("Tipo"), tipo);
    w.endElement();
    prestador(w, QStringLiteral("Prestador"), p);
    return envelope(QStringLiteral("ConsultarNfsePorRps"), w.finish());
}

PedidoNFSe ProvedorBHISS::cancelar(const PrestadorNFSe& p, const QString& numeroNfse, int municipio,
                                   const QString& codigoCancelamento, const std::optional<xml::SigningKey>& chave) const
{
    using namespace bhissdetail;
    xml::XmlWriter w;
    w.startElement(QStringLiteral("CancelarNfseEnvio"), kNs);
    w.startElement(QStringLiteral("Pedido"));
    w.startElement(QStringLiteral("InfPedidoCancelamento"));
    const QString id = QStringLiteral("canc") + numeroNfse;
    w.attribute(QStringLiteral("Id"), id);
    w.startElement(QStringLiteral("IdentificacaoNfse"));
    w.textElement(QStringLiteral("Numero"), numeroNfse);
    w.textElement(QStringLiteral("Cnpj"), p.cnpj);
    w.optionalElement(QStringLiteral("InscricaoMunicipal"), p.inscricaoMunicipal);
    w.textElement(QStringLiteral("CodigoMunicipio"), QString::number(municipio));
    w.endElement();
    w.textElement(QStringLiteral("CodigoCancelamento"), codigoCancelamento);
    QByteArray documento = w.finish();
    if (chave) documento = assina(documento, id, *chave);
    return envelope(QStringLiteral("CancelarNfse"), semDeclaracao(documento));
}

RespostaNFSe ProvedorBHISS::leResposta(const QString& operacao, const QByteArray& resposta) const
{
    using namespace bhissdetail;
    RespostaNFSe r;
    r.bruta = resposta;
    QString erro;
    const auto soap = xml::parseXml(resposta, &erro);
    if (!soap) throw ErroNFSe(QStringLiteral("Resposta inválida da prefeitura (%1): %2").arg(operacao, erro));
    if (const xml::XmlElement* falha = soap->find(QStringLiteral("Fault"))) {
        r.mensagens.append({falha->childText(QStringLiteral("faultcode")), falha->childText(QStringLiteral("faultstring")), {}, {}, false});
        return r;
    }
    const xml::XmlElement* saida = soap->find(QStringLiteral("outputXML"));
    if (!saida) throw ErroNFSe(QStringLiteral("Resposta da prefeitura sem outputXML (%1)").arg(operacao));
    const auto raiz = xml::parseXml(saida->text.trimmed().toUtf8(), &erro);
    if (!raiz) throw ErroNFSe(QStringLiteral("Resposta inválida da prefeitura (%1): %2").arg(operacao, erro));
    r.mensagens = LeMensagensAbrasf(*raiz);
    r.nfse = LeNFSeAbrasf(*raiz);
    r.protocolo = raiz->childText(QStringLiteral("Protocolo"));
    r.numeroLote = raiz->childText(QStringLiteral("NumeroLote"));
    r.dataRecebimento = QDateTime::fromString(raiz->childText(QStringLiteral("DataRecebimento")), Qt::ISODate);
    r.situacaoLote = raiz->childText(QStringLiteral("Situacao"));
    const QString dataCancelamento = raiz->textAt(QStringLiteral("RetCancelamento/NfseCancelamento/Confirmacao/DataHora"));
    r.dataHoraCancelamento = QDateTime::fromString(dataCancelamento, Qt::ISODate);
    if (r.semErros()) {
        if (!r.protocolo.isEmpty()) r.sucesso = QStringLiteral("Lote recebido pela prefeitura. Protocolo: ") + r.protocolo;
        else if (r.dataHoraCancelamento.isValid()) r.sucesso = QStringLiteral("NFS-e cancelada pela prefeitura.");
        else if (!r.nfse.isEmpty()) r.sucesso = QStringLiteral("NFS-e consultada com sucesso.");
    }
    return r;
}

std::unique_ptr<ProvedorServicoNFSe> criaProvedorServico(const QString& nome)
{
    if (nome == QStringLiteral("BHISS")) return std::make_unique<ProvedorBHISS>();
    return nullptr;
}

} // namespace lavrix::invoices
