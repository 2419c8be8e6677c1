/*
 * Holds small decisions for issuing and mailing NFS-e, each worked out from its arguments alone,
 * without database or screen. They cover which option groups a provider shows, how a municipality
 * maps to an emission city, which lot numbers are valid, how e-mail documents are grouped by
 * client, and how the CompNfse element is cut out of a return.
 */
#include "invoices/rules/nfsenotaf.h"

#include <QRegularExpression>

namespace lavrix::invoices {

GruposOpcoesNFSe GruposOpcoesDoProvedor(const QString& p)
{
    GruposOpcoesNFSe g;  // BHISS, "1" and any other provider
    // Each branch changes only what differs from the defaults. The names are compared exactly,
    // case included, so another spelling gets the general groups.
    if (p == QLatin1String("ISSDigital") || p == QLatin1String("Abaco") || p == QLatin1String("2")) {
        g.padraoGeral = false;
        g.naturezaGeral = false;
        g.naturezaNovaLima = true;
    } else if (p == QLatin1String("IssDSF")) {
        g.padraoGeral = false;
        g.naturezaGeral = false;
        g.naturezaIssDsf = true;
        g.regimeIssDsf = true;
        g.regimeGeral = false;
        g.listaServico = false;
    } else if (p == QLatin1String("Prodam")) {
        g.incentivoFiscal = false;
        g.incentivadorCultural = false;
        g.naturezaGeral = false;
        g.naturezaSaoPaulo = true;
        g.optanteSimples = false;
        g.optanteSimplesSP = true;
    }
    return g;
}

bool MostraProcessoSuspensao(int cidadeNFSe, const QString& natureza)
{
    const QString n = natureza.trimmed();
    return cidadeNFSe == 3 && (n == QLatin1String("5") || n == QLatin1String("6"));
}

std::optional<int> CidadeEmissaoDoMunicipio(const QString& municipio)
{
    const QString m = municipio.trimmed();
    // An empty municipality counts as the first city; a code outside the list gives nullopt, which
    // the caller has to handle.
    if (m.isEmpty() || m == QLatin1String("3106200")) return 1;
    if (m == QLatin1String("3144805")) return 2;
    if (m == QLatin1String("4314902")) return 3;
    if (m == QLatin1String("3550308")) return 4;
    if (m == QLatin1String("2611606")) return 5;
    return std::nullopt;
}

std::optional<qint64> NumeroLoteNotaF(const QString& lote)
{
    // Eighteen digits always fit in a qint64, so the conversion below cannot overflow. Empty text,
    // signs and separators do not match.
    static const QRegularExpression inteiro(QStringLiteral("^\\d{1,18}$"));
    const QString t = lote.trimmed();
    if (!inteiro.match(t).hasMatch()) return std::nullopt;
    return t.toLongLong();
}

std::vector<GrupoEmailNFSe> AgrupaEmailsNFSe(const std::vector<DocumentoEmailNFSe>& linhas)
{
    std::vector<GrupoEmailNFSe> grupos;
    for (const DocumentoEmailNFSe& d : linhas) {
        // Only neighbouring rows are compared, so the rows must come ordered by client: A, B, A
        // would give three groups.
        if (grupos.empty() || grupos.back().cliente != d.cliente) grupos.push_back({d.cliente, d.nome, {}, {}});
        GrupoEmailNFSe& g = grupos.back();
        if (!d.email.trimmed().isEmpty()) g.documentos.push_back(d);
        g.email = d.email.trimmed();
    }
    // The group's address is that of the client's last row. When it is blank the group stays in
    // the list, but with no documents.
    for (GrupoEmailNFSe& g : grupos)
        if (g.email.isEmpty()) g.documentos.clear();
    return grupos;
}

QString AssuntoEmailNFSe(const QString& perfil, const QString& firma, const QString& nomeFantasiaYelvar)
{
    const QString nome = perfil == QLatin1String("Yelvar") ? nomeFantasiaYelvar : firma;
    // The limit counts the prefix: its 8 characters leave 70 for the name.
    return (QStringLiteral("NFS-e - ") + nome.trimmed()).left(78);
}

QByteArray CompNfseDoRetorno(const QByteArray& xml)
{
    // Searched without the closing bracket, so that a tag with attributes is found too.
    const qsizetype inicio = xml.indexOf("<CompNfse");
    if (inicio < 0) return {};
    const QByteArray fim = "</CompNfse>";
    const qsizetype final_ = xml.indexOf(fim, inicio);
    if (final_ < 0) return {};
    // The closing tag's length is added so that the cut includes it; only the first element of the
    // return is taken.
    QString recorte = QString::fromUtf8(xml.mid(inicio, final_ + fim.size() - inicio));
    static const QRegularExpression abertura(
        QStringLiteral("<ConsultarNfseRpsResposta(\\s+xmlns=\"http://www\\.abrasf\\.org\\.br/nfse\\.xsd\")?\\s*>"));
    recorte.remove(abertura);
    recorte.remove(QStringLiteral("</ConsultarNfseRpsResposta>"));
    return recorte.toUtf8();
}

} // namespace lavrix::invoices
