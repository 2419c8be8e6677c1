/*
 * Prepares an invoice for the Belo Horizonte and Nova Lima layouts, filling the same row and field
 * structures the generic layout uses. EscolheLayoutCidadeNFSe picks the city, and CamposNFSeCidade
 * then copies or formats the issuer, taker, codes and values for it. The cities differ in the
 * number, the dates and the issuer's document; the rest is common. The helpers above them supply
 * the replacement texts for blank data.
 */
#include "invoices/rules/camposnfsecidade.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/datas.h"
#include "core/routines/texto.h"
#include "invoices/rules/textonfse.h"

#include <QDate>

namespace lavrix::invoices {

namespace {

// 14 characters without "." → 99.999.999/9999-99; 11 (Belo Horizonte: characters,
// Nova Lima: digits) → 999.999.999-99; anything else unchanged.
QString documentoCidade(const QString& t, bool porDigitos)
{
    // The "." test is needed because a punctuated CPF, 999.999.999-99, is also 14 characters long
    // and must not be formatted as a CNPJ.
    if (t.size() == 14 && !t.contains(QLatin1Char('.'))) return core::FormataCPFCNPJ(t);
    // Counting digits lets a CPF that already has punctuation through to be formatted again;
    // counting characters accepts only the bare 11 and leaves the punctuated one as it is.
    if ((porDigitos ? core::ApenasNumeros(t).size() : t.size()) == 11) return core::FormataCPFCNPJ(core::ApenasNumeros(t));
    return t;
}

QString ouNaoInformado(const QString& rotulo, const QString& valor)
{
    return rotulo + (valor.trimmed().isEmpty() ? QStringLiteral("Não Informado") : valor);
}

// Both city layouts print the nature by Belo Horizonte's list.
QString naturezaCidade(const QString& n)
{
    if (n.trimmed().isEmpty()) return QStringLiteral("Não informado");
    return NaturezaOperacaoNFSe(0, n.trimmed().toInt());
}

// Nova Lima: a "yyyy-mm-dd" text read as a date; empty when it is none.
QString dataNovaLima(const QString& t)
{
    // Only a text with a hyphen goes through the ISO conversion; one already in dd/MM/yyyy is read
    // directly.
    const QString br = t.contains(QLatin1Char('-')) ? core::DataISOParaBR(t) : t;
    const QDate d = QDate::fromString(br.left(10), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

LayoutCidadeNFSe EscolheLayoutCidadeNFSe(const QString& codigoIbge, const QString& cidadeNFSe)
{
    // Either the IBGE code or the city setting is enough, and Belo Horizonte is tested first, so
    // it wins when the two disagree.
    if (codigoIbge == QLatin1String("3106200") || cidadeNFSe.trimmed() == QLatin1String("1"))
        return LayoutCidadeNFSe::BeloHorizonte;
    if (codigoIbge == QLatin1String("3144805") || cidadeNFSe.trimmed() == QLatin1String("2")) return LayoutCidadeNFSe::NovaLima;
    return LayoutCidadeNFSe::Nenhum;
}

NFSeCidadeImpressa CamposNFSeCidade(const LinhaNFSeCidade& l, const EmitenteNFSe& e, LayoutCidadeNFSe layout,
                                    const QString& telefoneFirma, bool descricaoSemSocios)
{
    // Every layout other than BeloHorizonte takes the Nova Lima branches below, Nenhum included,
    // so the caller has to settle the city first.
    const bool bh = layout == LayoutCidadeNFSe::BeloHorizonte;
    NFSeCidadeImpressa r;
    // x and c are references into r, so filling them fills the returned value.
    LinhaImpressaoNFSe& x = r.linha;
    CamposImpressaoNFSe& c = r.campos;
    x.numero = l.numero;
    x.numeroNFSe = l.numeroNFSe;
    x.status = l.status;
    x.codVerificacao = l.codVerificacao;
    x.codigoMunicipio = bh ? QStringLiteral("3106200") : QStringLiteral("3144805");
    x.logoMarca = e.logo;
    c.cancelada = l.status == 3;
    // Belo Horizonte's first four characters are the year: 201500000000123 becomes 2015/123.
    c.numeroNFSe = bh ? l.numeroNFSe.left(4) + QLatin1Char('/') + RemoveZerosEsquerda(l.numeroNFSe.mid(4)) : l.numeroNFSe;

    if (bh) {
        // "2015-03-10T14:05:09": the day, month and year by position, the time after " às ".
        const QString& t = l.dataEmissao;
        // The example above becomes "10/03/2015 às 14:05:09".
        c.dataEmissao = t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4) +
                        QStringLiteral(" às ") + t.mid(11, 8);
        const QString& k = l.dataCompetencia;
        // The day normally starts at position 8, as in "2015-03-10"; a hyphen found there moves
        // the reading one place to the right.
        const QString dia = k.mid(8, 1) == QLatin1String("-") ? k.mid(9, 2) : k.mid(8, 2);
        c.dataCompetenciaForm = dia + QLatin1Char('/') + k.mid(5, 2) + QLatin1Char('/') + k.left(4);
    } else {
        c.dataEmissao = dataNovaLima(l.dataEmissao);
        c.dataCompetenciaForm = dataNovaLima(l.dataCompetencia);
    }

    // Issuer.
    x.unidadeRazao = e.nome.toUpper();
    c.cnpjPrestadorForm = documentoCidade(e.cnpj, !bh);
    x.unidadeIM = FormataInscricaoMunicipal(e.inscricaoM);
    c.unidadeEndCompleto = e.endereco + QStringLiteral(", ") + e.bairro + QStringLiteral(" - Cep: ") + e.cep;
    x.unidadeCidade = e.cidade;
    x.unidadeUF = e.uf;
    // The caption "Telefone: " takes 10 of the 40 characters and is then cut off again, which
    // leaves at most 30 characters of the phone.
    x.unidadeTelefone = (QStringLiteral("Telefone: ") + telefoneFirma).left(40).mid(10);
    x.unidadeEmail = l.eMailEmitente.trimmed().isEmpty() ? QStringLiteral(" Não Informado") : l.eMailEmitente;

    // Taker.
    c.cnpjTomadorForm = l.tCpfCnpj.trimmed().isEmpty() ? QStringLiteral("Não Informado") : documentoCidade(l.tCpfCnpj, false);
    x.inscricaoMTomador = l.tInscricaoMunicipal.trimmed().isEmpty() ? QStringLiteral("Não Informado")
                                                                    : FormataInscricaoMunicipal(l.tInscricaoMunicipal);
    x.nome = l.tRazaoSocial.toUpper();
    c.enderecoTomador = l.tEndereco + QStringLiteral(", ") + l.tNumero;
    // Only the complement is optional; number and district are joined with their commas in every
    // case.
    if (!l.tComplemento.isEmpty()) c.enderecoTomador += QStringLiteral(", ") + l.tComplemento;
    c.enderecoTomador += QStringLiteral(", ") + l.tBairro;
    // A blank CEP is passed on as empty, without being formatted, so that the line ends in " -
    // Cep: Não Informado".
    c.enderecoTomador += ouNaoInformado(QStringLiteral(" - Cep: "), l.tCep.trimmed().isEmpty() ? QString() : FormataCEP(l.tCep));
    x.cidade = l.tCidade;
    x.uf = l.tUF;
    // The second phone is preferred, and the first is used only when the second is blank.
    x.foneTomador = !l.tFone2.trimmed().isEmpty() ? l.tFone2 : !l.tFone.trimmed().isEmpty() ? l.tFone : QStringLiteral("Não Informado");
    x.emailTomador = l.teMail.trimmed().isEmpty() ? QStringLiteral("Não Informado") : l.teMail;

    // Description, codes and captions.
    c.descricao = (descricaoSemSocios ? l.obs : l.itens + l.obs + QLatin1Char('\n') + e.socios).left(2000);
    // Without a code the whole field stays empty, so that no lone " / " is printed.
    c.cnaeImpressao = l.cnae.isEmpty() ? QString() : l.cnae + QStringLiteral(" / ") + l.descCNAE;
    c.listaItemImpressao = l.listaServico + QStringLiteral(" / ") + l.descricaoServico;
    c.codigoMunicipioImpressao = l.codigoMunicipio + QStringLiteral(" / ") + l.nomeMunicipio;
    c.naturezaOperacao = naturezaCidade(l.natOperacao);
    // A blank or non-numeric regime reads as 0, which hides the caption.
    const int regime = l.regime.trimmed().toInt();
    c.mostraRegime = regime != 0;
    c.regime = RegimeTributacaoNFSe(regime);

    // Values: the net does not subtract the discount here.
    x.valor = l.valorServicos;
    x.desconto = l.descontoCondicionado;
    x.totalPIS = l.valorPis;
    x.totalCOFINS = l.valorCofins;
    x.totalIRRF = l.valorIr;
    x.totalCSLL = l.valorCsll;
    x.totalINSS = l.valorInss;
    c.retencoesFederais = l.valorPis + l.valorCofins + l.valorIr + l.valorCsll + l.valorInss;
    c.valorIRCal = l.valorIssRetido;
    // With 1000.00 of services, 61.50 of federal withholdings and 50.00 of ISS withheld, the net
    // is 888.50.
    x.totalLiquido = l.valorServicos - c.retencoesFederais - l.valorIssRetido;
    // The base is the full service value, whereas CalculaCamposImpressaoNFSe takes the discount
    // off first.
    c.baseCalculo = l.valorServicos;
    // The rate carries no " %" here, unlike the generic calculation's text.
    c.aliquotaCal = l.aliquota.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
    c.valorISSCalc = QStringLiteral("R$ ") + l.valorIss.toBr(2);
    return r;
}

} // namespace lavrix::invoices
