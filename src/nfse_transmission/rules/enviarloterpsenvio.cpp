#include "nfse_transmission/rules/enviarloterpsenvio.h"

#include "invoices/rules/textonfse.h"
#include "nfse_transmission/rules/modeloassinaturanfse.h"
#include "platform/money/currency.h"
#include "platform/ui/prompt.h"
#include "platform/xml/xmlwriter.h"

namespace lavrix::nfse_transmission {

namespace enviarlotedetail {

TXMLValor valor(const char* tag, const QVariant& v, TipoXML tipo, bool obrigatorio, int decimais = 0)
{
    return TXMLValor{QLatin1String(tag), v, tipo, 0, decimais, obrigatorio};
}
TXMLValor texto(const char* tag, const QVariant& v, bool obrigatorio) { return valor(tag, v, TipoXML::Texto, obrigatorio); }
TXMLValor dinheiro(const char* tag, Currency v, bool obrigatorio = false, int decimais = 2)
{
    return valor(tag, v.toVariant(), TipoXML::Decimal, obrigatorio, decimais);
}
TXMLGrupo grupo(const char* tag, QList<TXMLValor> valores)
{
    return TXMLGrupo{TXMLValor{QLatin1String(tag), {}, TipoXML::Texto, 0, 0, false}, std::move(valores)};
}
// A text column: null when empty.
QVariant coluna(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

void GeraXMLRps(EscritaXML& e, const TInfRps& r)
{
    xml::XmlWriter& w = e.w;
    w.startElement(QStringLiteral("Rps"));
    w.startElement(QStringLiteral("InfRps"));
    w.attribute(QStringLiteral("Id"), r.Id);
    GrupoParaXML(e, r.IdentificacaoRps);
    for (const TXMLValor* v : {&r.DataEmissao, &r.NaturezaOperacao, &r.RegimeEspecialTributacao, &r.OptanteSimplesNacional,
                               &r.IncentivadorCultural, &r.Status})
        ValorParaXML(e, *v);
    w.startElement(QStringLiteral("Servico"));
    GrupoParaXML(e, r.Servico.Valores);
    for (const TXMLValor* v : {&r.Servico.ItemListaServico, &r.Servico.CodigoTributacaoMunicipio, &r.Servico.Discriminacao,
                               &r.Servico.CodigoMunicipio})
        ValorParaXML(e, *v);
    w.endElement();
    GrupoParaXML(e, r.Prestador);
    w.startElement(QStringLiteral("Tomador"));
    w.startElement(QStringLiteral("IdentificacaoTomador"));
    GrupoParaXML(e, r.Tomador.IdentificacaoTomador.CpfCnpj);
    ValorParaXML(e, r.Tomador.IdentificacaoTomador.InscricaoMunicipal);
    w.endElement();
    ValorParaXML(e, r.Tomador.RazaoSocial);
    GrupoParaXML(e, r.Tomador.Endereco);
    GrupoParaXML(e, r.Tomador.Contato);
    w.endElement(); // Tomador
    w.endElement(); // InfRps
    TemplateAssinaturaLote(w, r.Id);
    w.endElement(); // Rps
}

} // namespace enviarlotedetail

bool ValorAusente(const TXMLValor& v)
{
    if (v.tag.isEmpty() || !v.valor.isValid() || v.valor.isNull()) return true;
    return v.Tipo == TipoXML::Texto && v.valor.toString().isEmpty();
}

QString FormataValorXML(const TXMLValor& v, bool removeAcentos)
{
    switch (v.Tipo) {
    case TipoXML::Inteiro:
        return QString::number(v.valor.toLongLong()).rightJustified(v.Inteiros, QLatin1Char('0'));
    case TipoXML::Decimal: {
        // The kind's decimals, halves away from zero (never "further decimals").
        const QString t = Currency::fromVariant(v.valor).rounded(v.Decimais).toString(v.Decimais);
        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
        const bool negativo = t.startsWith(QLatin1Char('-'));
        QString inteiro = ponto < 0 ? t : t.left(ponto);
        if (negativo) inteiro.remove(0, 1);
        inteiro = inteiro.rightJustified(v.Inteiros, QLatin1Char('0'));
        return (negativo ? QStringLiteral("-") : QString()) + inteiro + (ponto < 0 ? QString() : t.mid(ponto));
    }
    case TipoXML::Texto: {
        const QString t = v.valor.toString();
        return removeAcentos ? invoices::RemoveAcentosNFSe(t) : QString(t).remove(QLatin1Char('&'));
    }
    case TipoXML::Data:
        return v.valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case TipoXML::DataHora:
        return v.valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    }
    return {};
}

void ValorParaXML(EscritaXML& e, const TXMLValor& v)
{
    if (!ValorAusente(v)) {
        e.w.textElement(v.tag, FormataValorXML(v, e.removeAcentos));
        return;
    }
    if (!v.Obrigatorio) return;
    ui::warning(QStringLiteral("A tag <") + v.tag + QStringLiteral("> é obrigatória mas não possui nenhum valor.\r") +
                QStringLiteral("Sem esta informação, o arquivo de lote não é válido e não será criado."));
    e.XMLValido = false;
}

void GrupoParaXML(EscritaXML& e, const TXMLGrupo& g)
{
    if (g.Valores.isEmpty()) return;
    e.w.startElement(g.Cabecalho.tag);
    for (const TXMLValor& v : g.Valores) ValorParaXML(e, v);
    e.w.endElement();
}

void TemplateAssinaturaLote(xml::XmlWriter& w, const QString& id)
{
    EscreveModeloAssinatura(w, VarianteAssinatura::TelaLote, id);
}

QString SerieRpsLote() { return QStringLiteral("ABCDZ"); }

void TEnviarLoteRpsEnvio::DefineCabecalhoLote(const QString& namespaceAbrasf, qint64 numeroLote, const PrestadorLote& prestador)
{
    using namespace enviarlotedetail;
    ns = namespaceAbrasf;
    NumeroLote = valor("NumeroLote", numeroLote, TipoXML::Inteiro, true);
    Cnpj = texto("Cnpj", coluna(prestador.cnpj), true);
    InscricaoMunicipal = texto("InscricaoMunicipal", coluna(prestador.inscricao), true);
}

const TInfRps& TEnviarLoteRpsEnvio::AdicionaRps(const NotaLoteRps& n, const QString& numeroRps, const QString& descricao,
                                                bool comContato, const PrestadorLote& prestador, const QDateTime& agora)
{
    using namespace enviarlotedetail;
    TInfRps r;
    r.Id = QStringLiteral("rps:") + numeroRps + SerieRpsLote();
    r.IdentificacaoRps = grupo("IdentificacaoRps", {texto("Numero", numeroRps, true), texto("Serie", SerieRpsLote(), true),
                                                    texto("Tipo", n.rpsTipo, true)});
    r.DataEmissao = valor("DataEmissao", agora, TipoXML::DataHora, true);
    r.NaturezaOperacao = texto("NaturezaOperacao", n.naturezaOperacao, true);
    r.RegimeEspecialTributacao =
        texto("RegimeEspecialTributacao", n.regimeTributacao.toInt() == 0 ? QVariant() : n.regimeTributacao, false);
    r.OptanteSimplesNacional = texto("OptanteSimplesNacional", n.optanteSimples, true);
    r.IncentivadorCultural = texto("IncentivadorCultural", n.incentivadorCultural, true);
    r.Status = texto("Status", 1, true);

    r.Servico.Valores = grupo(
        "Valores", {dinheiro("ValorServicos", n.valorServicos, true), valor("ValorDeducoes", {}, TipoXML::Decimal, false, 2),
                    dinheiro("ValorPis", n.valorPis), dinheiro("ValorCofins", n.valorCofins), dinheiro("ValorInss", n.valorInss),
                    dinheiro("ValorIr", n.valorIr), dinheiro("ValorCsll", n.valorCsll),
                    valor("IssRetido", n.valorIssRetido.isZero() ? 2 : 1, TipoXML::Inteiro, true), dinheiro("ValorIss", n.valorIss),
                    dinheiro("ValorIssRetido", n.valorIssRetido), dinheiro("OutrasRetencoes", Currency()),
                    dinheiro("Aliquota", Currency::fromDouble(n.maiorAliquota) / 100, false, 4),
                    dinheiro("DescontoIncondicionado", Currency()), dinheiro("DescontoCondicionado", n.desconto)});
    r.Servico.ItemListaServico = texto("ItemListaServico", coluna(n.listaServico), true);
    r.Servico.CodigoTributacaoMunicipio = texto("CodigoTributacaoMunicipio", coluna(n.tributacaoMunicipio), false);
    r.Servico.Discriminacao = texto("Discriminacao", coluna(descricao), true);
    r.Servico.CodigoMunicipio = texto("CodigoMunicipio", coluna(n.municipioPrestacao), true);
    r.Prestador = grupo("Prestador", {texto("Cnpj", coluna(prestador.cnpj), true),
                                      texto("InscricaoMunicipal", coluna(prestador.inscricao), false)});

    const qsizetype tamanho = n.clienteCodigo.size();
    TXMLValor documento = tamanho == 11   ? texto("Cpf", n.clienteCodigo, false)
                          : tamanho == 14 ? texto("Cnpj", n.clienteCodigo, true)
                                          : TXMLValor{}; // the empty child: an empty CpfCnpj
    r.Tomador.IdentificacaoTomador.CpfCnpj = grupo("CpfCnpj", {documento});
    r.Tomador.IdentificacaoTomador.InscricaoMunicipal =
        texto("InscricaoMunicipal", n.naturezaOperacao.toInt() == 2 ? QVariant() : coluna(n.clienteInscricao), false);
    r.Tomador.RazaoSocial = texto("RazaoSocial", coluna(n.clienteRazao), false);
    QString cep = n.clienteCep;
    cep.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    r.Tomador.Endereco = grupo(
        "Endereco", {texto("Endereco", coluna(n.clienteEndereco), true),
                     texto("Numero", n.clienteNumero.isNull() ? QVariant(QStringLiteral("0")) : n.clienteNumero, true),
                     texto("Complemento", QString(), false), texto("Bairro", coluna(n.clienteBairro), false),
                     texto("CodigoMunicipio", coluna(n.clienteMunicipio), true), texto("Uf", coluna(n.clienteUf), true),
                     texto("Cep", coluna(cep), true)});
    if (comContato)
        r.Tomador.Contato = grupo("Contato", {texto("Telefone", coluna(n.clienteFone), false),
                                              texto("Email", coluna(n.clienteEmail), false)});
    ListaRps.append(r);
    return ListaRps.last();
}

bool TEnviarLoteRpsEnvio::GeraXMLLote(bool removeAcentos, QString& xml)
{
    using namespace enviarlotedetail;
    QuantidadeRps = valor("QuantidadeRps", ListaRps.size(), TipoXML::Inteiro, true);
    xml::XmlWriter w(false);
    EscritaXML e{w, removeAcentos, true};
    w.startElement(QStringLiteral("EnviarLoteRpsEnvio"), ns);
    w.startElement(QStringLiteral("LoteRps"));
    w.attribute(QStringLiteral("Id"), Id);
    w.attribute(QStringLiteral("versao"), versao);
    for (const TXMLValor* v : {&NumeroLote, &Cnpj, &InscricaoMunicipal, &QuantidadeRps}) ValorParaXML(e, *v);
    w.startElement(QStringLiteral("ListaRps"));
    for (const TInfRps& r : ListaRps) GeraXMLRps(e, r);
    w.endElement(); // ListaRps
    w.endElement(); // LoteRps
    TemplateAssinaturaLote(w, Id);
    w.endElement();
    xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + QString::fromUtf8(w.finish()).trimmed();
    return e.XMLValido;
}

} // namespace lavrix::nfse_transmission
