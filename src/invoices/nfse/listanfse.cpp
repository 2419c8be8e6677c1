/*
 * Reads NFS-e files into full documents, one per note, for both ABRASF layouts. The text is
 * parsed, the widest wrapper present is chosen, and leDocumento fills a document from each InfNfse
 * and the wrapper around it. Most fields are looked up first where one layout keeps them and then,
 * if still empty, where the other does, so the order of these attempts matters. Elements that are
 * absent leave empty text, zero or the field's fallback; only an unreadable file or invalid XML
 * throws.
 */
#include "invoices/nfse/listanfse.h"

#include "invoices/nfse/nfseengine.h"
#include "platform/xml/xmldocument.h"

#include <QFile>

namespace lavrix::invoices {

namespace listanfsedetail {

using xml::XmlElement;

// Null elements are accepted so that leDocumento can read a whole group of values without checking
// whether the group exists; missing or unreadable amounts become zero.
Currency valorLista(const XmlElement* e, const QString& nome)
{
    if (!e) return {};
    return Currency::parse(e->childText(nome)).value_or(Currency());
}

// Same tolerance for text: a null element reads as empty, which the callers take as the sign to
// try the next place.
QString textoLista(const XmlElement* e, const QString& nome) { return e ? e->childText(nome) : QString(); }

// The first descendant of any of the names.
const XmlElement* primeiro(const XmlElement* e, std::initializer_list<const char*> nomes)
{
    // The order of the names is the precedence, not the order in the document: a later name is
    // searched only when the earlier one is nowhere below e.
    if (!e) return nullptr;
    for (const char* n : nomes)
        if (const XmlElement* x = e->find(QString::fromLatin1(n))) return x;
    return nullptr;
}

// ABRASF's yes/no: 1 yes, 2 no; some services write true/false.
bool sim(const QString& v) { return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }

// ISO 8601, or "yyyy/mm/dd hh:mm:ss" and "yyyy/mm/dd" of the documents made
// from the São Paulo text export.
QDateTime dataEmissaoLista(const QString& texto)
{
    // Each format is tried only while the date is still invalid. A bare day such as "2013/05/07"
    // ends as midnight of that day, and text that fits none returns an invalid date without an
    // error.
    QDateTime d = QDateTime::fromString(texto, Qt::ISODate);
    if (!d.isValid()) d = QDateTime::fromString(texto, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    if (!d.isValid()) d = QDateTime(QDate::fromString(texto, QStringLiteral("yyyy/MM/dd")), QTime(0, 0));
    return d;
}

// Fills one document: inf supplies the note's data, while envoltorio supplies the stored XML and
// the cancellation, which may lie outside inf.
DocumentoNFSe leDocumento(const XmlElement& inf, const XmlElement& envoltorio, const QString& arquivo)
{
    DocumentoNFSe d;
    d.arquivo = arquivo;
    d.xml = envoltorio.xml;
    d.numero = inf.childText(QStringLiteral("Numero"));
    d.codigoVerificacao = inf.childText(QStringLiteral("CodigoVerificacao"));
    d.dataEmissao = dataEmissaoLista(inf.childText(QStringLiteral("DataEmissao")));
    d.nfseSubstituida = inf.childText(QStringLiteral("NfseSubstituida"));
    // 2.0x keeps the declaration of the service apart.
    const XmlElement* decl = inf.find(QStringLiteral("InfDeclaracaoPrestacaoServico"));
    // Without a declaration base is inf itself, so the reads through base below serve both
    // layouts.
    const XmlElement* base = decl ? decl : &inf;
    d.competencia = base->childText(QStringLiteral("Competencia"));
    // Covers a note that has a declaration but states the competence directly in InfNfse.
    if (d.competencia.isEmpty()) d.competencia = inf.childText(QStringLiteral("Competencia"));
    d.numeroLote = inf.childText(QStringLiteral("NumeroLote"));
    const QString producao = base->find(QStringLiteral("Producao")) ? base->find(QStringLiteral("Producao"))->text.trimmed()
                                                                      : QString();
    // Production is assumed when the element is missing or empty; "1" or "true" also give true,
    // and other text such as "2" gives false.
    d.producao = producao.isEmpty() || sim(producao);
    d.naturezaOperacao = base->childText(QStringLiteral("NaturezaOperacao"));
    d.regimeEspecialTributacao = base->childText(QStringLiteral("RegimeEspecialTributacao"));
    d.optanteSimplesNacional = base->childText(QStringLiteral("OptanteSimplesNacional"));
    d.incentivadorCultural = base->childText(QStringLiteral("IncentivadorCultural"));
    // The layouts name this flag differently; both names end in the same field, with
    // IncentivadorCultural winning when it is filled.
    if (d.incentivadorCultural.isEmpty()) d.incentivadorCultural = base->childText(QStringLiteral("IncentivoFiscal"));
    if (const XmlElement* id = inf.find(QStringLiteral("IdentificacaoRps"))) {
        d.rpsNumero = id->childText(QStringLiteral("Numero"));
        d.rpsSerie = id->childText(QStringLiteral("Serie"));
    }
    // Searched from inf and not from base, so that an issuer block standing outside the
    // declaration is found too.
    const XmlElement* prestador = primeiro(&inf, {"PrestadorServico", "Prestador"});
    if (const XmlElement* idp = primeiro(prestador, {"IdentificacaoPrestador"})) {
        d.prestadorCnpj = idp->childText(QStringLiteral("Cnpj"));
        // The CNPJ may stand directly in the identification or one level down inside CpfCnpj; the
        // direct one is preferred.
        if (d.prestadorCnpj.isEmpty()) d.prestadorCnpj = idp->textAt(QStringLiteral("CpfCnpj/Cnpj"));
        d.prestadorInscricaoMunicipal = idp->childText(QStringLiteral("InscricaoMunicipal"));
    }
    // Last attempt, for an issuer without the IdentificacaoPrestador level: a CpfCnpj anywhere
    // below it is used, but only while no CNPJ has been found.
    if (const XmlElement* cpfCnpj = prestador ? prestador->find(QStringLiteral("CpfCnpj")) : nullptr;
        cpfCnpj && d.prestadorCnpj.isEmpty())
        d.prestadorCnpj = cpfCnpj->childText(QStringLiteral("Cnpj"));
    if (d.prestadorInscricaoMunicipal.isEmpty() && prestador)
        d.prestadorInscricaoMunicipal = prestador->childText(QStringLiteral("InscricaoMunicipal"));
    d.orgaoGeradorMunicipio = inf.textAt(QStringLiteral("OrgaoGerador/CodigoMunicipio"));

    // The direct child of the declaration, or of InfNfse when there is none, comes first; the
    // wider search is only the fallback.
    const XmlElement* servico = base->child(QStringLiteral("Servico"));
    if (!servico) servico = inf.find(QStringLiteral("Servico"));
    d.itemListaServico = textoLista(servico, QStringLiteral("ItemListaServico"));
    d.codigoCnae = textoLista(servico, QStringLiteral("CodigoCnae"));
    d.codigoTributacaoMunicipio = textoLista(servico, QStringLiteral("CodigoTributacaoMunicipio"));
    // The description is free text and is taken as the parser holds it, without the trim that
    // Producao gets above.
    d.discriminacao = servico ? servico->child(QStringLiteral("Discriminacao")) ? servico->child(QStringLiteral("Discriminacao"))->text
                                                                               : QString()
                              : QString();
    // Only a direct child of Servico counts. If it is absent, the pointer stays null and all the
    // amounts below read as zero.
    const XmlElement* valores = servico ? servico->child(QStringLiteral("Valores")) : nullptr;
    d.valorServicos = valorLista(valores, QStringLiteral("ValorServicos"));
    d.valorPis = valorLista(valores, QStringLiteral("ValorPis"));
    d.valorCofins = valorLista(valores, QStringLiteral("ValorCofins"));
    d.valorInss = valorLista(valores, QStringLiteral("ValorInss"));
    d.valorIr = valorLista(valores, QStringLiteral("ValorIr"));
    d.valorCsll = valorLista(valores, QStringLiteral("ValorCsll"));
    d.valorIss = valorLista(valores, QStringLiteral("ValorIss"));
    d.valorIssRetido = valorLista(valores, QStringLiteral("ValorIssRetido"));
    d.outrasRetencoes = valorLista(valores, QStringLiteral("OutrasRetencoes"));
    d.descontoCondicionado = valorLista(valores, QStringLiteral("DescontoCondicionado"));
    d.descontoIncondicionado = valorLista(valores, QStringLiteral("DescontoIncondicionado"));
    d.aliquota = textoLista(valores, QStringLiteral("Aliquota")).toDouble();
    // 1.00 flags the withholding among the values, 2.0x beside them.
    QString retido = textoLista(valores, QStringLiteral("IssRetido"));
    // An empty flag in both places counts as not withheld, because sim accepts only "1" and
    // "true".
    if (retido.isEmpty()) retido = textoLista(servico, QStringLiteral("IssRetido"));
    d.issRetido = sim(retido);
    // 2.0x gives the ISS of the note among the NFS-e's own values.
    if (const XmlElement* vn = inf.child(QStringLiteral("ValoresNfse"))) {
        // The service's own figures win and only zeros are filled: a ValorIss of 30.00 stays,
        // while a missing one takes the value from ValoresNfse. The rate follows the same rule,
        // with qFuzzyIsNull as its test for zero.
        if (d.valorIss == Currency()) d.valorIss = valorLista(vn, QStringLiteral("ValorIss"));
        if (qFuzzyIsNull(d.aliquota)) d.aliquota = vn->childText(QStringLiteral("Aliquota")).toDouble();
    }

    const XmlElement* tomador = primeiro(base, {"TomadorServico", "Tomador"});
    if (const XmlElement* idt = primeiro(tomador, {"IdentificacaoTomador"})) {
        // The taker may be a company or a person, so the CNPJ is tried first and the CPF only when
        // there is none; one field holds either.
        d.tomadorCpfCnpj = idt->textAt(QStringLiteral("CpfCnpj/Cnpj"));
        if (d.tomadorCpfCnpj.isEmpty()) d.tomadorCpfCnpj = idt->textAt(QStringLiteral("CpfCnpj/Cpf"));
        d.tomadorInscricaoMunicipal = idt->childText(QStringLiteral("InscricaoMunicipal"));
        d.tomadorInscricaoEstadual = idt->childText(QStringLiteral("InscricaoEstadual"));
    }
    if (tomador) {
        d.tomadorRazaoSocial = tomador->childText(QStringLiteral("RazaoSocial"));
        // The state registration may stand in the identification or directly under the taker; the
        // first one filled is kept.
        if (d.tomadorInscricaoEstadual.isEmpty()) d.tomadorInscricaoEstadual = tomador->childText(QStringLiteral("InscricaoEstadual"));
        // The address block and the street line inside it share the name Endereco, hence the same
        // name read again from end.
        if (const XmlElement* end = tomador->child(QStringLiteral("Endereco"))) {
            d.tomadorEndereco = end->childText(QStringLiteral("Endereco"));
            d.tomadorNumero = end->childText(QStringLiteral("Numero"));
            d.tomadorComplemento = end->childText(QStringLiteral("Complemento"));
            d.tomadorBairro = end->childText(QStringLiteral("Bairro"));
            d.tomadorCodigoMunicipio = end->childText(QStringLiteral("CodigoMunicipio"));
            d.tomadorUF = end->childText(QStringLiteral("Uf"));
            // Both spellings of the state's element are accepted, since XML names are
            // case-sensitive.
            if (d.tomadorUF.isEmpty()) d.tomadorUF = end->childText(QStringLiteral("UF"));
            d.tomadorCEP = end->childText(QStringLiteral("Cep"));
            d.tomadorMunicipio = end->childText(QStringLiteral("xMunicipio"));
        }
        if (const XmlElement* contato = tomador->child(QStringLiteral("Contato"))) {
            d.tomadorTelefone = contato->childText(QStringLiteral("Telefone"));
            d.tomadorEmail = contato->childText(QStringLiteral("Email"));
        }
    }

    // A cancellation returned with the NFS-e: its code (or a mark) as the reason.
    if (const XmlElement* canc = envoltorio.find(QStringLiteral("NfseCancelamento"))) {
        // The reason doubles as the cancelled mark, so it must never stay empty here: a
        // CodigoCancelamento of "2" is stored as "2", and a cancellation without a code becomes
        // "Cancelada".
        QString motivo;
        if (const XmlElement* c = canc->find(QStringLiteral("CodigoCancelamento"))) motivo = c->text.trimmed();
        d.motivoCancelamento = motivo.isEmpty() ? QStringLiteral("Cancelada") : motivo;
    }
    return d;
}

} // namespace listanfsedetail

// Here arquivo is only a label, copied into each document and into the error text; nothing is
// opened. XML with none of the wrappers returns an empty list.
QList<DocumentoNFSe> LeListaNFSe(const QByteArray& conteudo, const QString& arquivo)
{
    QString erro;
    const auto raiz = xml::parseXml(conteudo, &erro);
    if (!raiz) throw ErroNFSe(QStringLiteral("Arquivo de NFS-e inválido (%1): %2").arg(arquivo, erro));
    QList<DocumentoNFSe> documentos;
    for (const QString& envoltorio : {QStringLiteral("CompNfse"), QStringLiteral("Nfse"), QStringLiteral("InfNfse")}) {
        const QList<const xml::XmlElement*> achados = raiz->findAll(envoltorio);
        if (achados.isEmpty()) continue;
        for (const xml::XmlElement* e : achados)
            if (const xml::XmlElement* inf = e->find(QStringLiteral("InfNfse")))
                documentos.append(listanfsedetail::leDocumento(*inf, *e, arquivo));
        // The narrower names lie inside the wrapper already read, so going on would list the same
        // notes again.
        break;
    }
    return documentos;
}

// Adds only the opening of the file; parsing and its errors are left to LeListaNFSe.
QList<DocumentoNFSe> CarregaListaNFSe(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw ErroNFSe(QStringLiteral("Não foi possível abrir o arquivo: ") + arquivo);
    return LeListaNFSe(f.readAll(), arquivo);
}

} // namespace lavrix::invoices
