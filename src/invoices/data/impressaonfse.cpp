/*
 * Loads the listed invoices with all that their NFS-e printout shows, one LinhaImpressaoNFSe each,
 * and sorts them by the keys asked for. LeImpressaoNFSe first gathers the item descriptions by
 * invoice number, then reads headers, client, unit and item sums in one query, joins the two in
 * memory and hands the rows to OrdenaImpressaoNFSe. Sorting happens in memory because the keys
 * need number parsing, date parsing and Portuguese collation.
 */
#include "invoices/data/impressaonfse.h"

#include "invoices/data/registronotaf.h"
#include "invoices/rules/dataemissaorps.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

namespace lavrix::invoices {

namespace {

// Invoice numbers are text: numbers compare as numbers, anything else as text.
int comparaNumeroImpressao(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const qlonglong na = a.trimmed().toLongLong(&okA);
    const qlonglong nb = b.trimmed().toLongLong(&okB);
    // Thus "9" comes before "10", which plain text order would reverse, and "007" equals "7". If
    // either side is not a whole number, both are compared as untrimmed text.
    if (okA && okB) return na < nb ? -1 : na > nb ? 1 : 0;
    return QString::compare(a, b);
}

// Negative, zero or positive, as in QString::compare; always ascending, since the direction is
// applied by the caller.
int comparaChaveImpressao(const LinhaImpressaoNFSe& a, const LinhaImpressaoNFSe& b, ChaveOrdemNFSe chave)
{
    switch (chave) {
    case ChaveOrdemNFSe::NumeroRegistro: return comparaNumeroImpressao(a.numero, b.numero);
    case ChaveOrdemNFSe::NumeroNFSe: return comparaNumeroImpressao(a.numeroNFSe, b.numeroNFSe);
    case ChaveOrdemNFSe::DataEmissao: {
        // Unreadable dates first, as an empty date sorts before any other.
        const QDateTime da = LeDataEmissaoRps(a.dataEmissaoRps);
        const QDateTime dtB = LeDataEmissaoRps(b.dataEmissaoRps);
        // An invalid date against a valid one gives 0 - 1 = -1 and so goes first; two invalid ones
        // give 0 and leave the decision to the next key.
        if (!da.isValid() || !dtB.isValid()) return int(da.isValid()) - int(dtB.isValid());
        return da < dtB ? -1 : da > dtB ? 1 : 0;
    }
    case ChaveOrdemNFSe::Cliente: {
        // Collation by locale places "Álvaro" before "Bruno", where comparing character codes
        // would put it after "Z". Static, so the collator is built once and not at each
        // comparison.
        static const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
        return collator.compare(a.clienteNome, b.clienteNome);
    }
    // Sorts by the net value worked out in LeImpressaoNFSe, not by the Valor column.
    case ChaveOrdemNFSe::ValorNF: return a.totalLiquido < b.totalLiquido ? -1 : b.totalLiquido < a.totalLiquido ? 1 : 0;
    }
    return 0;
}

} // namespace

// Can also be called on rows already loaded, to reorder them without reading the database again.
void OrdenaImpressaoNFSe(std::vector<LinhaImpressaoNFSe>& linhas, const QList<OrdemNFSe>& ordem)
{
    std::stable_sort(linhas.begin(), linhas.end(), [&ordem](const LinhaImpressaoNFSe& a, const LinhaImpressaoNFSe& b) {
        // Keys are tried in list order, and the first that tells the two rows apart decides.
        for (const OrdemNFSe& o : ordem) {
            const int c = comparaChaveImpressao(a, b, o.chave);
            // Descending flips the test and not the finished list, so rows that tie on every key
            // keep their incoming order in both directions.
            if (c != 0) return o.descendente ? c > 0 : c < 0;
        }
        // With keys given, a full tie counts as equal and the stable sort leaves the rows as they
        // came. The invoice number is used only when no key was given.
        if (!ordem.isEmpty()) return false;
        return comparaNumeroImpressao(a.numero, b.numero) < 0;
    });
}

std::vector<LinhaImpressaoNFSe> LeImpressaoNFSe(db::Database& db, const QStringList& numeros, const QList<OrdemNFSe>& ordem)
{
    std::vector<LinhaImpressaoNFSe> linhas;
    // An empty list ends here, before any condition is built from it.
    if (numeros.isEmpty()) return linhas;
    const db::SqlCondition lista = CondicaoNotas(QStringLiteral("NF.Numero"), numeros);

    // The item descriptions, " - " before each non-empty one, in item order.
    QHash<QString, QString> itens;
    {
        // NF stands for the item table in this query and for the invoice table in the main one.
        // The prefix "it" has to be the same in text() and params(), or the placeholders would
        // find no values.
        const db::SqlCondition itensLista = CondicaoNotas(QStringLiteral("NF.Numero"), numeros);
        db::Query q = db.select(QStringLiteral("SELECT NF.Numero, NF.Descricao FROM Rirod_NotaFDet NF WHERE ") +
                                    itensLista.text(QStringLiteral("it")) + QStringLiteral(" ORDER BY NF.codigo"),
                                itensLista.params(QStringLiteral("it")));
        while (q.next()) {
            const QString d = q.text(QStringLiteral("Descricao")).trimmed();
            // Items "Consultoria", "" and "Suporte" become " - Consultoria - Suporte". The key is
            // the number as stored, untrimmed, and is looked up the same way when the rows are
            // built.
            if (!d.isEmpty()) itens[q.text(QStringLiteral("Numero"))] += QStringLiteral(" - ") + d;
        }
    }

    // Client, unit and the unit's municipality are inner joins: an invoice lacking one of them is
    // left out, so fewer rows than numbers may come back. The other joins are optional. Items are
    // summed per invoice in the subquery T before joining, which keeps one row per invoice however
    // many items it has, and COALESCE gives 0 when it has none. MIN holds the service description
    // to a single value.
    db::Query q = db.select(
        QStringLiteral(
            "SELECT NF.Numero, NF.Numero_NFSE, NF.Status, NF.Data, NF.rps_DataEmissao, NF.rps_DataCompetencia, "
            "NF.rps_CodVerificacao, NF.rps_regime_tributacao, NF.rps_natureza_operacao, NF.codigo_municipio_IBGE, "
            "NF.CodMunicIncISSQN, NF.rps_CNAE, NF.rps_lista_servico, NF.LinkPDFNotazz, NF.Nome, NF.Endereco, "
            "NF.Endereco_Numero, NF.Endereco_Complemento, NF.Bairro, NF.CEP, NF.Cidade, NF.UF, NF.Obs, NF.Valor, "
            "NF.Desconto, NF.Valor_ISS, NF.Valor_CSLL, NF.Valor_COFINS, NF.Valor_PIS, NF.Valor_IR, NF.nfse_aliquota_iss, "
            "NF.IssRetidoCliente, "
            "CL.Nome AS ClienteNome, CL.Codigo AS CPFCNJTomador, CL.InscricaoM AS InscricaoMTomador, "
            "CL.Fone1 AS FoneTomador, CL.email_nfse AS EmailTomador, "
            "U.Razao AS UnidadeRazao, U.inscricaom AS UnidadeIM, U.CNPJ AS UnidadeCNPJ, U.email_unidade AS UnidadeEmail, "
            "U.fone_1 AS UnidadeTelefone, U.Endereco AS UnidadeEndereco, U.num_endereco AS UnidadeNumero, "
            "U.complemento_endereco AS UnidadeComplemento, U.Bairro AS UnidadeBairro, U.Cep AS UnidadeCEP, "
            "U.UF AS UnidadeUF, U.rps_Logomarca AS LogoMarca, U.destaque_impostos, U.Rps_Socios, "
            "M.nome AS UnidadeCidade, MI.nome AS MunicipioIncISSQN, CN.Descricao AS DescCNAE, "
            "(SELECT MIN(LS.descricao_servico) FROM rirod_lista_servico LS WHERE LS.codigo_servico = NF.rps_lista_servico "
            "   AND CAST(LS.codigo_municipio AS VARCHAR(10)) = NF.codigo_municipio_IBGE) AS DescricaoListaServico, "
            "COALESCE(T.Total_Servicos, 0) AS Total_Servicos, COALESCE(T.Total_ISSRetido, 0) AS Total_ISSRetido, "
            "COALESCE(T.Total_INSS, 0) AS Total_INSS, COALESCE(T.Total_CSLL, 0) AS Total_CSLL, "
            "COALESCE(T.Total_IRRF, 0) AS Total_IRRF, COALESCE(T.Total_PIS, 0) AS Total_PIS, "
            "COALESCE(T.Total_COFINS, 0) AS Total_COFINS, COALESCE(T.Liquido_Itens, 0) AS Liquido_Itens "
            "FROM Rirod_NotaF NF "
            "JOIN Rirod_CliFor CL ON CL.Codigo = NF.Cliente "
            "JOIN Rirod_Unidade U ON U.Codigo = NF.Unidade "
            "JOIN Rirod_Municipio_ibge M ON M.codigo = U.codigo_municipio "
            "LEFT JOIN Rirod_Municipio_ibge MI ON MI.codigo = NF.CodMunicIncISSQN "
            "LEFT JOIN rirod_cnae CN ON CN.Codigo_CNAE = NF.rps_CNAE "
            "LEFT JOIN (SELECT D.Numero, SUM(COALESCE(D.Valor, 0)) AS Total_Servicos, "
            "   SUM(COALESCE(D.R_ISS, 0)) AS Total_ISSRetido, SUM(COALESCE(D.R_INSS, 0)) AS Total_INSS, "
            "   SUM(COALESCE(D.R_CSLL, 0)) AS Total_CSLL, SUM(COALESCE(D.R_IRRF, 0)) AS Total_IRRF, "
            "   SUM(COALESCE(D.R_PIS, 0)) AS Total_PIS, SUM(COALESCE(D.R_COFINS, 0)) AS Total_COFINS, "
            "   SUM(COALESCE(D.Valor, 0) - COALESCE(D.R_INSS, 0) - COALESCE(D.R_CSLL, 0) - COALESCE(D.R_IRRF, 0) "
            "       - COALESCE(D.R_PIS, 0) - COALESCE(D.R_COFINS, 0)) AS Liquido_Itens "
            "   FROM Rirod_NotaFDet D GROUP BY D.Numero) T ON T.Numero = NF.Numero "
            "WHERE ") +
            lista.text(QStringLiteral("nf")),
        lista.params(QStringLiteral("nf")));
    while (q.next()) {
        LinhaImpressaoNFSe l;
        const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)); };
        const auto m = [&q](const char* c) { return q.money(QString::fromLatin1(c)); };
        l.numero = t("Numero");
        l.numeroNFSe = t("Numero_NFSE");
        l.status = q.toInt(QStringLiteral("Status"));
        l.data = q.dateTime(QStringLiteral("Data"));
        l.dataEmissaoRps = t("rps_DataEmissao");
        l.dataCompetenciaRps = t("rps_DataCompetencia");
        l.codVerificacao = t("rps_CodVerificacao");
        l.regime = t("rps_regime_tributacao");
        l.natureza = t("rps_natureza_operacao");
        l.codigoMunicipio = t("codigo_municipio_IBGE");
        l.codMunicIncISSQN = t("CodMunicIncISSQN");
        l.municipioIncISSQN = t("MunicipioIncISSQN");
        l.cnae = t("rps_CNAE");
        l.descCNAE = t("DescCNAE");
        l.listaServico = t("rps_lista_servico");
        l.descricaoListaServico = t("DescricaoListaServico");
        l.linkPDFNotazz = t("LinkPDFNotazz");
        l.nome = t("Nome");
        l.clienteNome = t("ClienteNome");
        l.endereco = t("Endereco");
        l.enderecoNumero = t("Endereco_Numero");
        l.enderecoComplemento = t("Endereco_Complemento");
        l.bairro = t("Bairro");
        l.cep = t("CEP");
        l.cidade = t("Cidade");
        l.uf = t("UF");
        l.cpfCnpjTomador = t("CPFCNJTomador");
        l.inscricaoMTomador = t("InscricaoMTomador");
        l.foneTomador = t("FoneTomador");
        l.emailTomador = t("EmailTomador");
        l.unidadeRazao = t("UnidadeRazao");
        l.unidadeIM = t("UnidadeIM");
        l.unidadeCNPJ = t("UnidadeCNPJ");
        l.unidadeEmail = t("UnidadeEmail");
        l.unidadeTelefone = t("UnidadeTelefone");
        l.unidadeEndereco = t("UnidadeEndereco");
        l.unidadeNumero = t("UnidadeNumero");
        l.unidadeComplemento = t("UnidadeComplemento");
        l.unidadeBairro = t("UnidadeBairro");
        l.unidadeCEP = t("UnidadeCEP");
        l.unidadeUF = t("UnidadeUF");
        l.unidadeCidade = t("UnidadeCidade");
        l.logoMarca = t("LogoMarca");
        l.destaqueImpostos = q.toInt(QStringLiteral("destaque_impostos")) != 0;
        // The observation is kept whole here; the 6000 character cut affects only its copy in the
        // service description. The two line breaks are added even when a part is empty.
        l.obs = t("Obs");
        // Items, observation (its first 6000 characters) and the unit's partners (5000).
        l.descricaoServico = itens.value(l.numero) + QLatin1Char('\n') + l.obs.left(6000) + QLatin1Char('\n') +
                             t("Rps_Socios").left(5000);
        l.valor = m("Valor");
        l.desconto = m("Desconto");
        l.valorISS = m("Valor_ISS");
        l.aliquotaISS = m("nfse_aliquota_iss");
        l.issRetidoCliente = q.toInt(QStringLiteral("IssRetidoCliente")) == 1;
        // The totals come from the item sums, while the imposto fields further down come from the
        // invoice's own columns, so the two sets can differ.
        l.totalServicos = m("Total_Servicos");
        l.totalISSRetido = m("Total_ISSRetido");
        l.totalINSS = m("Total_INSS");
        l.totalCSLL = m("Total_CSLL");
        l.totalIRRF = m("Total_IRRF");
        l.totalPIS = m("Total_PIS");
        l.totalCOFINS = m("Total_COFINS");
        // Liquido_Itens already has INSS, CSLL, IRRF, PIS and COFINS taken off, but not ISS. Items
        // of 1000.00 with PIS 6.50 and COFINS 30.00 give 963.50, and a discount of 10.00 leaves
        // 953.50.
        l.totalLiquido = m("Liquido_Itens") - l.desconto;
        // ISS is deducted only when the items carry a retention and the invoice marks the client
        // as retaining it. The amount is the invoice's Valor_ISS, not the item sum: with 50.00 the
        // 953.50 above becomes 903.50.
        if (l.totalISSRetido > Currency() && l.issRetidoCliente) l.totalLiquido -= l.valorISS;
        l.impostoISS = l.valorISS;
        l.impostoCSLL = m("Valor_CSLL");
        l.impostoCOFINS = m("Valor_COFINS");
        l.impostoPIS = m("Valor_PIS");
        l.impostoIR = m("Valor_IR");
        linhas.push_back(std::move(l));
    }
    // The query has no ORDER BY, so the rows get their order only here, after totalLiquido is
    // final.
    OrdenaImpressaoNFSe(linhas, ordem);
    return linhas;
}

} // namespace lavrix::invoices
