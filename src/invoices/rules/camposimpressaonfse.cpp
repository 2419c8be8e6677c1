/*
 * Computes the texts and amounts the generic NFS-e layout prints from one invoice row.
 * CalculaCamposImpressaoNFSe does the work in one pass without changing the row, and calls the
 * smaller functions here for the regime, the nature of the operation and the approximate-tax line.
 * The layout kind decides how the number, regime and nature are read. DescricaoNFSeSemSocios
 * stands apart: it answers from the profile the question that the calculation receives as
 * descricaoSemSocios.
 */
#include "invoices/rules/camposimpressaonfse.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/datas.h"
#include "core/routines/texto.h"
#include "invoices/rules/dataemissaorps.h"
#include "invoices/rules/textonfse.h"


namespace lavrix::invoices {

namespace {

// Appends sep + parte when parte is not empty.
void juntaImpressao(QString& texto, const char* sep, const QString& parte)
{
    // An empty part adds no separator either: street "Rua A", number "10", no complement and
    // district "Centro" give "Rua A, 10 - Centro".
    if (!parte.isEmpty()) texto += QString::fromUtf8(sep) + parte;
}

} // namespace

QString RegimeTributacaoNFSe(int regime)
{
    switch (regime) {
    case 1: return QStringLiteral("Microempresa Municipal");
    case 2: return QStringLiteral("Estimativa");
    case 3: return QStringLiteral("Sociedade de Profissionais");
    case 4: return QStringLiteral("Cooperativa");
    case 5: return QStringLiteral("MEI - Simples Nacional");
    case 6: return QStringLiteral("ME EPP - Simples Nacional");
    default: return {};
    }
}

QString NaturezaOperacaoNFSe(int tipo, int natureza)
{
    static const QStringList bh = {QStringLiteral("Tributação no município"), QStringLiteral("Tributação fora do município"),
                                   QStringLiteral("Isenção"), QStringLiteral("Imune"),
                                   QStringLiteral("Exigibilidade suspensa por decisão judicial"),
                                   QStringLiteral("Exigibilidade suspensa por procedimento administrativo")};
    static const QStringList nl = {QStringLiteral("Exigível"), QStringLiteral("Não incidência"), QStringLiteral("Isenção"),
                                   QStringLiteral("Exportação"), QStringLiteral("Imunidade"),
                                   QStringLiteral("Exigibilidade suspensa por decisão judicial"),
                                   QStringLiteral("Exigibilidade suspensa por procedimento administrativo")};
    static const QStringList sp = {QStringLiteral("T - Tributado em São Paulo"),
                                   QStringLiteral("F - Tributado Fora de São Paulo"),
                                   QStringLiteral("A - Tributado em São Paulo, porém Isento"),
                                   QStringLiteral("B - Tributado Fora de São Paulo, porém Isento"),
                                   QStringLiteral("M - Tributado em São Paulo, porém Imune"),
                                   QStringLiteral("N - Tributado Fora de São Paulo, porém Imune"),
                                   QStringLiteral("X - Tributado em São Paulo, porém Exigibilidade Suspensa"),
                                   QStringLiteral("V - Tributado Fora de São Paulo, porém Exigibilidade Suspensa"),
                                   QStringLiteral("P - Exportação de Serviços ")};
    // The same number means different things by kind: 2 is "Tributação fora do município" for kind
    // 0 but "Não incidência" for kind 1. The lists are therefore kept apart, and their order is
    // part of the meaning.
    const QStringList* tabela = tipo == 0 ? &bh : tipo == 1 ? &nl : tipo == 2 ? &sp : nullptr;
    if (!tabela || natureza < 1 || natureza > tabela->size()) return {};
    // Values start at 1 and list positions at 0. The check above also stops the 0 that toInt gives
    // for a text that is no number.
    return tabela->at(natureza - 1);
}

namespace {

enum class DiferencaImpressaoNFSe { DescricaoSemSocios };

} // namespace

bool DescricaoNFSeSemSocios(const QString& perfil)
{
    static const std::vector<core::LinhaDiferenca<DiferencaImpressaoNFSe>> tabela = {
        {"Ulvest", DiferencaImpressaoNFSe::DescricaoSemSocios},
    };
    // Only the presence of a row matters here, so the result is compared with null and its content
    // is not read.
    return core::DiferencaDoPerfil(tabela, perfil, DiferencaImpressaoNFSe::DescricaoSemSocios) != nullptr;
}

QString LinhaImpostosAproximadosNFSe(const LinhaImpressaoNFSe& l)
{
    const auto v = [](Currency c) { return c.toString(2).replace(QLatin1Char('.'), QLatin1Char(',')); };
    return QStringLiteral("Valores aproximados de impostos : ISS = (R$ ") + v(l.impostoISS) + QStringLiteral(" ) ") +
           QStringLiteral(" - CSLL = (R$ ") + v(l.impostoCSLL) + QStringLiteral(" ) ") + QStringLiteral(" - COFINS = (R$ ") +
           v(l.impostoCOFINS) + QStringLiteral(" ) ") + QStringLiteral(" - PIS = (R$ ") + v(l.impostoPIS) +
           QStringLiteral(" ) ") + QStringLiteral(" - IR = (R$ ") + v(l.impostoIR) + QStringLiteral(" ) ");
}

// An absent tipoLayout compares unequal to 0 and 1, so such an invoice keeps its number as stored
// and gets no regime or nature caption from the tables.
CamposImpressaoNFSe CalculaCamposImpressaoNFSe(const LinhaImpressaoNFSe& l, std::optional<int> tipoLayout,
                                               bool descricaoSemSocios)
{
    CamposImpressaoNFSe c;
    c.cancelada = l.status == 3;

    c.descricao = descricaoSemSocios ? l.obs : l.descricaoServico;
    // The tax line depends on the unit's flag alone, so it also follows a description made of the
    // observation only.
    if (l.destaqueImpostos) c.descricao += QLatin1Char('\n') + LinhaImpostosAproximadosNFSe(l);

    c.unidadeEndCompleto = l.unidadeEndereco;
    juntaImpressao(c.unidadeEndCompleto, ", ", l.unidadeNumero);
    juntaImpressao(c.unidadeEndCompleto, " - ", l.unidadeComplemento);
    juntaImpressao(c.unidadeEndCompleto, " - ", l.unidadeBairro);
    juntaImpressao(c.unidadeEndCompleto, " - CEP: ", l.unidadeCEP);
    c.enderecoTomador = l.endereco;
    juntaImpressao(c.enderecoTomador, ", ", l.enderecoNumero);
    juntaImpressao(c.enderecoTomador, " - ", l.enderecoComplemento);
    juntaImpressao(c.enderecoTomador, " - ", l.bairro);
    juntaImpressao(c.enderecoTomador, " - CEP: ", l.cep);

    // Belo Horizonte's number is the year and the sequence: 201500000000123 → 2015/123.
    c.numeroNFSe = tipoLayout == 0 ? l.numeroNFSe.left(4) + QLatin1Char('/') + RemoveZerosEsquerda(l.numeroNFSe.mid(4))
                                   : l.numeroNFSe;

    c.cnaeImpressao = core::ApenasNumeros(l.cnae) + QStringLiteral(" / ") + l.descCNAE;
    c.listaItemImpressao = core::ApenasNumeros(l.listaServico) + QStringLiteral(" / ") + l.descricaoListaServico;
    // The municipality where the ISS is due wins; when its code is blank, the invoice's own
    // municipality code is paired with the issuing unit's city.
    c.codigoMunicipioImpressao = l.codMunicIncISSQN.trimmed().isEmpty()
                                     ? l.codigoMunicipio + QStringLiteral(" / ") + l.unidadeCidade
                                     : l.codMunicIncISSQN + QStringLiteral(" / ") + l.municipioIncISSQN;
    // Federal withholdings only: the ISS withheld is kept out and printed separately.
    c.retencoesFederais = l.totalPIS + l.totalCOFINS + l.totalIRRF + l.totalCSLL + l.totalINSS;

    const QDateTime emissao = LeDataEmissaoRps(l.dataEmissaoRps);
    const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    // When the city hall's text gives no valid date, the invoice's own date and time are printed.
    c.dataEmissao = emissao.isValid() ? emissao.toString(formato) : l.data.toString(formato);
    const QString competencia = l.dataCompetenciaRps.trimmed();
    // A blank text or a lone "0" counts as no competence date. Otherwise the first ten characters
    // are kept, which drops a time after "2015-03-10".
    c.dataCompetencia = !competencia.isEmpty() && competencia != QLatin1String("0") ? l.dataCompetenciaRps.left(10)
                                                                                  : l.data.toString(QStringLiteral("dd/MM/yyyy"));
    c.dataCompetenciaForm = core::DataISOParaBR(c.dataCompetencia);

    const QString regime = l.regime.trimmed();
    // A blank regime hides the caption for every layout. For kinds 0 and 1 a zero or non-numeric
    // regime hides it too, while a number outside 1 to 6 leaves the caption with an empty text.
    if (regime.isEmpty()) {
        c.mostraRegime = false;
    } else if (tipoLayout == 0 || tipoLayout == 1) {
        const int r = regime.toInt();
        c.mostraRegime = r != 0;
        c.regime = RegimeTributacaoNFSe(r);
    }

    const QString natureza = l.natureza.trimmed();
    // The test on tipoLayout asks whether a kind is present, not whether it is nonzero, so Belo
    // Horizonte's 0 still reaches its list.
    c.naturezaOperacao = natureza.isEmpty() ? QStringLiteral("Não informado")
                         : tipoLayout       ? NaturezaOperacaoNFSe(*tipoLayout, natureza.toInt())
                                            : QString();

    c.baseCalculo = l.valor - l.desconto;
    c.descontoIncondicionado = l.desconto;
    // Either the client's flag or a positive withheld total marks the ISS as withheld.
    const bool issRetido = l.issRetidoCliente || l.totalISSRetido > Currency();
    const int r = regime.toInt();
    // Regimes 5 and 6, the two Simples Nacional captions, print dashes for rate and ISS unless the
    // tax is withheld.
    if ((r == 5 || r == 6) && !issRetido) {
        c.aliquotaCal = QStringLiteral("-");
        c.valorISSCalc = QStringLiteral("-");
    } else {
        c.aliquotaCal = l.aliquotaISS.toString(2).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
        // The ISS is recomputed from the discounted base when there is a rate: 1000.00 less 100.00
        // at 5.00 gives 900.00 × 5 / 100 = 45.00. Without a rate the stored value is printed.
        const Currency iss = l.aliquotaISS > Currency() ? (c.baseCalculo * l.aliquotaISS / Currency(100)).rounded(2)
                                                        : l.valorISS;
        c.valorISSCalc = QStringLiteral("R$ ") + iss.toBr(2);
    }
    // Follows the client's flag alone; a withheld total without that flag leaves it at zero.
    c.valorIRCal = l.issRetidoCliente ? l.valorISS : Currency();
    c.cnpjTomadorForm = core::FormataCPFCNPJ(l.cpfCnpjTomador);
    c.cnpjPrestadorForm = core::FormataCPFCNPJ(l.unidadeCNPJ);
    return c;
}

} // namespace lavrix::invoices
