/*
 * Sorts the elements of an answer by whether they have children. A parent first recomputes the
 * context flags and may add a heading; a leaf is then routed by those flags into the fields and
 * lists of the result. The order of the elements therefore matters as much as their names. Lists
 * only grow and flags stay as the last parent left them, so a second walk on the same object
 * continues from the first one's state.
 */
#include "nfse_transmission/rules/percorreretorno.h"

#include "invoices/rules/textonfse.h"

#include <QSet>

namespace lavrix::nfse_transmission {

namespace percorreretornodetail {

// Exact, case-sensitive comparison: "Numero" does not match "NumeroLote".
bool em(const QString& nome, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (nome == QLatin1String(n)) return true;
    return false;
}

// The elements of the NFS-e layout that give a detail line.
const QSet<QString>& camposNfse()
{
    // Built once, on the first call, and shared by reference afterwards. A name outside this set
    // gives no detail line even inside an NFS-e.
    static const QSet<QString> campos = [] {
        QSet<QString> s;
        for (const char* n :
             {"Numero", "CodigoVerificacao", "DataEmissao", "Serie", "Tipo", "DataEmissaoRps", "NaturezaOperacao",
              "RegimeEspecialTributacao", "OptanteSimplesNacional", "IncentivadorCultural", "Competencia", "NfseSubstituida",
              "OutrasInformacoes", "ValorServicos", "ValorDeducoes", "ValorPis", "ValorCofins", "ValorInss", "ValorIr",
              "ValorCsll", "IssRetido", "ValorIss", "ValorIssRetido", "OutrasRetencoes", "BaseCalculo", "Aliquota",
              "ValorLiquidoNfse", "DescontoCondicionado", "DescontoIncondicionado", "ItemListaServico", "CodigoCnae",
              "CodigoTributacaoMunicipio", "Discriminacao", "CodigoMunicipio", "ValorCredito", "Cnpj", "InscricaoMunicipal",
              "RazaoSocial", "NomeFantasia", "Endereco", "Complemento", "Bairro", "Uf", "Cep", "Telefone", "Email", "Cpf",
              "DataHora", "NfseSubstituidora"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return campos;
}

// The headings of the elements met inside an NFS-e.
QString tituloNfse(const QString& nome)
{
    static const QList<std::pair<const char*, const char*>> titulos{
        {"InfNfse", "Informacoes da NFS-e"},
        {"Servico", "Serviço prestado"},
        {"Valores", "Valores"},
        {"PrestadorServico", "Prestador do servico"},
        {"Endereco", "Endereco"},
        {"Contato", "Contato"},
        {"TomadorServico", "Tomador do servico"},
        {"IntermediarioServico", "Intermediario do servico"},
        {"OrgaoGerador", "Orgao gerador"},
        {"Confirmacao", "Confirmacao de cancelamento de NFS-e assinada"},
        {"Pedido", "Pedido de cancelamento da NFS-e, enviado pelo prestador"},
        {"IdentificacaoNfse", "Identificacao da NFS-e"},
        {"SubstituicaoNfse", "Substituicao de NFS-e"},
    };
    // No match returns an empty text, which the caller takes as "no heading":
    // "IdentificacaoTomador" keeps the NFS-e context but has no title.
    for (const auto& [elemento, titulo] : titulos)
        if (nome == QLatin1String(elemento)) return QString::fromUtf8(titulo);
    return {};
}

QString linha(const QString& nome, const QString& texto) { return nome + QStringLiteral(": ") + texto; }

// An answer's text as the summary shows it: the accent table, then the characters 32 to 126.
QString legivel(const QString& texto)
{
    QString r;
    // The accent table has to run first, or the filter would drop an accented letter before it
    // could be replaced. A line break or tab still present is dropped too, without a space in its
    // place.
    for (const QChar c : invoices::RemoveAcentosNFSe(texto))
        if (c.unicode() >= 32 && c.unicode() <= 126) r += c;
    return r;
}

} // namespace percorreretornodetail

QString DescricaoSituacaoLote(const QString& situacao)
{
    // Char 0 stands in for an empty code, since at(0) needs at least one character; it falls to
    // the default. Only the first character counts, so "40" reads as 4.
    switch (situacao.isEmpty() ? char16_t(0) : situacao.at(0).unicode()) {
    case '1': return QStringLiteral("1- Nao Recebido");
    case '2': return QStringLiteral("2- Nao Processado");
    case '3': return QStringLiteral("3- Processado com erro");
    case '4': return QStringLiteral("4- Processado com sucesso");
    default: return QStringLiteral("Situacao nao identificada");
    }
}

void PercorreRetornoNFSe::PercorreRetorno(const xml::XmlElement& no)
{
    // The node passed in is not classified itself, only what lies below it. An element without
    // children counts as text even when empty, so an empty list element leaves the flags
    // untouched.
    for (const xml::XmlElement& filho : no.children) {
        if (filho.children.isEmpty()) {
            elementoTexto(filho.name, percorreretornodetail::legivel(filho.text));
        } else {
            // Must precede the descent, because the children are read under the flags set here.
            elementoComFilhos(filho.name);
            PercorreRetorno(filho);
        }
    }
}

void PercorreRetornoNFSe::elementoComFilhos(const QString& nome)
{
    using percorreretornodetail::em;
    // All six values are computed from the old flags and stored together further down. Storing
    // this one at once would change the test for a plain message: a MensagemRetorno inside
    // ListaMensagemRetornoLote must see the batch flag its parent left.
    const bool lote = em(nome, {"MensagemRetornoLote", "ListaMensagemRetornoLote"}) ||
                      (m_mensagemLote && em(nome, {"MensagemRetorno", "IdentificacaoRps"}));
    const bool mensagem = nome == QLatin1String("MensagemRetorno") && !m_mensagemLote;
    // Any other parent element clears this flag, so only a Numero read before the first nested
    // element of InfNfse counts as the NFS-e number. After IdentificacaoRps opens, a Numero is the
    // RPS's.
    const bool numeroNfse = nome == QLatin1String("InfNfse") || (m_numeroNfse && nome == QLatin1String("Numero"));
    // The first three names open the context from anywhere; the others only keep it open. A parent
    // found in neither list closes it.
    const bool nfse = em(nome, {"Nfse", "NfseCancelamento", "NfseSubstituicao"}) ||
                      (m_nfse && em(nome, {"DataEmissao", "Competencia", "InfNfse", "IdentificacaoRps", "Servico", "Valores",
                                           "PrestadorServico", "IdentificacaoPrestador", "Endereco", "Contato", "TomadorServico",
                                           "IdentificacaoTomador", "CpfCnpj", "IntermediarioServico", "OrgaoGerador",
                                           "Confirmacao", "Pedido", "InfPedidoCancelamento", "IdentificacaoNfse",
                                           "SubstituicaoNfse"}));
    const bool cancelamento = em(nome, {"Cancelamento", "Confirmacao"}) ||
                              (m_cancelamento && em(nome, {"Pedido", "InfPedidoCancelamento", "IdentificacaoNfse", "Numero",
                                                           "Cnpj", "InscricaoMunicipal", "CodigoMunicipio"}));
    const bool rps = nome == QLatin1String("IdentificacaoRps") || (m_rps && nome == QLatin1String("Numero"));
    m_mensagem = mensagem;
    m_mensagemLote = lote;
    m_numeroNfse = numeroNfse;
    m_nfse = nfse;
    m_cancelamento = cancelamento;
    m_rps = rps;

    RetornoNFSe& r = retorno;
    // From here on the flags hold the new values, so a heading belongs to the element just
    // entered.
    if (m_mensagem) r.Mensagens << QStringLiteral("MENSAGEM DE RETORNO");
    // Each message of a batch gets its own heading; the enclosing ListaMensagemRetornoLote adds
    // none.
    if (nome == QLatin1String("MensagemRetornoLote") || (m_mensagemLote && nome == QLatin1String("MensagemRetorno")))
        r.MensagensLote << QStringLiteral("MENSAGEM DE RETORNO DE LOTE");
    if (m_mensagemLote && nome == QLatin1String("IdentificacaoRps")) r.MensagensLote << QStringLiteral("Identificação do RPS");
    if (nome == QLatin1String("Nfse")) r.DetalhesNfse << QStringLiteral("NFS-e");
    else if (nome == QLatin1String("NfseCancelamento")) r.DetalhesNfse << QStringLiteral("Cancelamento de NFS-e");
    else if (nome == QLatin1String("NfseSubstituicao")) r.DetalhesNfse << QStringLiteral("Substituição de NFS-e");
    else if (m_nfse) {
        const QString titulo = percorreretornodetail::tituloNfse(nome);
        if (!titulo.isEmpty()) r.DetalhesNfse << titulo;
    }
    if (nome == QLatin1String("Cancelamento")) r.Cancelamentos << QStringLiteral("Cancelamento de NFS-e");
    if (m_cancelamento && nome == QLatin1String("IdentificacaoNfse"))
        r.Cancelamentos << QStringLiteral("Identificação da NFS-e cancelada");
}

void PercorreRetornoNFSe::elementoTexto(const QString& nome, const QString& texto)
{
    using percorreretornodetail::em;
    using percorreretornodetail::linha;
    RetornoNFSe& r = retorno;
    // These four need no context and keep the last occurrence. The situation is stored as its
    // description, not as the code received.
    if (nome == QLatin1String("NumeroLote")) r.NumeroLote = texto;
    else if (nome == QLatin1String("DataRecebimento")) r.DataRecebimento = texto;
    else if (nome == QLatin1String("Protocolo")) r.Protocolo = texto;
    else if (nome == QLatin1String("Situacao")) r.Situacao = DescricaoSituacaoLote(texto);

    // The tests from here down are independent, so one leaf can feed several lists: the Numero of
    // an IdentificacaoRps inside an NFS-e goes to both the RPS numbers and the details.
    if (m_mensagem && em(nome, {"Codigo", "Mensagem", "Correcao"})) r.Mensagens << linha(nome, texto);
    if (m_mensagemLote && em(nome, {"Numero", "Serie", "Tipo", "Codigo", "Mensagem"})) r.MensagensLote << linha(nome, texto);

    if (m_numeroNfse && nome == QLatin1String("Numero")) r.NumerosNfse << texto;
    if (nome == QLatin1String("CodigoVerificacao")) r.CodigosVerificacao << texto;
    if (m_nfse && nome == QLatin1String("DataEmissao")) r.DatasEmissao << texto;
    if (m_nfse && nome == QLatin1String("Competencia")) r.DatasCompetencia << texto;
    if (m_rps && nome == QLatin1String("Numero")) r.NumerosRps << texto;

    if (m_nfse && percorreretornodetail::camposNfse().contains(nome)) {
        // For these yes/no fields 1 becomes "Sim" and 2 "Nao"; any other value adds no line.
        if (em(nome, {"OptanteSimplesNacional", "IncentivadorCultural", "IssRetido"})) {
            if (texto == QLatin1String("1")) r.DetalhesNfse << linha(nome, QStringLiteral("Sim"));
            else if (texto == QLatin1String("2")) r.DetalhesNfse << linha(nome, QStringLiteral("Nao"));
        } else {
            r.DetalhesNfse << linha(nome, texto);
        }
    }
    if (m_cancelamento && em(nome, {"Numero", "Cnpj", "InscricaoMunicipal", "CodigoMunicipio"}))
        r.Cancelamentos << linha(nome, texto);
}

} // namespace lavrix::nfse_transmission
