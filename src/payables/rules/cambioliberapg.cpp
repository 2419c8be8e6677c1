/*
 * Works out the amount, currency, date and rate a payment keeps when its record and the paying
 * account may be in different currencies. Symbols pass through moedaNormalizada before they are
 * compared, so an empty one counts as R$. ConverteParaConta and TaxaDaBaixa read the same
 * CambioLiberapg, by typed rate or by date. AplicaCambioBaixa puts their results on the Baixa, and
 * MensagemValorBaixaCambio previews through the same conversion, so the figures shown match those
 * stored.
 */
#include "payables/rules/cambioliberapg.h"

#include "core/money/valormoeda.h"
#include "payables/rules/conversaobaixa.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

bool emReaisCambio(const QString& moeda) { return moedaNormalizada(moeda) == s("R$"); }

QString doisDecimaisCambio(Currency v) { return v.rounded(2).toBr(2); }

} // namespace

ReferenciaCambioUnico ReferenciaCambioMoedaUnica(bool opcaoMarcada, const QDate& dataBase, const QDate& hoje)
{
    if (!opcaoMarcada) return {true, hoje};
    if (!dataBase.isValid()) return {};
    return {true, dataBase};
}

std::optional<double> TaxaDaCotacao(Currency cotacao)
{
    // Every negative quote counts as a refusal, not just -1.
    if (cotacao < Currency()) return std::nullopt;
    if (cotacao.isZero()) return 1.0;
    return cotacao.toDouble();
}

bool MoedasDiferentes(const QString& a, const QString& b)
{
    return moedaNormalizada(a).compare(moedaNormalizada(b), Qt::CaseInsensitive) != 0;
}

QString TaxaDeQualMoeda(const QString& moedaCPR, const QString& moedaConta)
{
    return emReaisCambio(moedaCPR) ? moedaNormalizada(moedaConta) : moedaNormalizada(moedaCPR);
}

Currency CotacaoCambio(db::Database& db, const QString& moeda, const QDate& data)
{
    if (emReaisCambio(moeda)) return Currency(1);
    return core::dbfunctions::DescobreValorMoeda(db, data, moedaNormalizada(moeda)).value_or(Currency());
}

Currency ConverteParaConta(db::Database& db, Currency valor, const QString& moedaCPR, const QString& moedaConta,
                           const CambioLiberapg& c)
{
    if (!MoedasDiferentes(moedaCPR, moedaConta)) return valor;
    // The typed rate is the record's currency's, or the account's for a
    // record in reais: the inverse of what a payment converts back with.
    Currency taxaOrigem, taxaDestino;
    // Only one side gets the typed rate; the other stays 0, which leaves its rate to be read at
    // c.data. With a record in US$, an account in R$ and 5.00 typed, taxaOrigem is 5.00 and 100.00
    // becomes 500.00.
    if (c.base == BaseCambio::PorValor) (emReaisCambio(moedaCPR) ? taxaDestino : taxaOrigem) = c.taxa;
    return core::dbfunctions::ConverteValorMoeda(db, moedaNormalizada(moedaCPR), moedaNormalizada(moedaConta), valor,
                                                 c.data, taxaOrigem, taxaDestino)
        .value_or(Currency())
        .rounded(2);
}

Currency TaxaDaBaixa(db::Database& db, const QString& moedaCPR, const QString& moedaConta, const CambioLiberapg& c)
{
    // The fixed 1 is for reais on both sides. A US$ record paid from a US$ account still keeps the
    // typed rate or the quote, though its amount is not converted.
    if (!MoedasDiferentes(moedaCPR, moedaConta) && emReaisCambio(moedaConta)) return Currency(1);
    if (c.base == BaseCambio::PorValor) return c.taxa;
    return CotacaoCambio(db, TaxaDeQualMoeda(moedaCPR, moedaConta), c.data);
}

void AplicaCambioBaixa(db::Database& db, Baixa& b, const QString& moedaCPR, const QString& moedaConta,
                       const CambioLiberapg& c)
{
    b.moeda = moedaNormalizada(moedaConta);
    b.dataCambio = c.data.startOfDay();
    b.valorCambio = TaxaDaBaixa(db, moedaCPR, moedaConta, c);
    // Currency, date and rate are set before this return, so a payment in the record's own
    // currency carries them too. Past it, an unset valor counts as zero.
    if (!MoedasDiferentes(moedaCPR, moedaConta)) return;
    b.valor = ConverteParaConta(db, b.valor.value_or(Currency()), moedaCPR, moedaConta, c);
    b.juros = ConverteParaConta(db, b.juros, moedaCPR, moedaConta, c);
}

QString MensagemValorBaixaCambio(db::Database& db, Currency valor, Currency juros, const QString& moedaCPR,
                                 const QString& moedaConta, const CambioLiberapg& c)
{
    const QString origem = moedaNormalizada(moedaCPR);
    const QString destino = moedaNormalizada(moedaConta);
    QString m = s("Conversão de ") + origem + s(" para ") + destino + s("\r\r");
    if (c.base == BaseCambio::PorData)
        m += s("Cotação: ") + doisDecimaisCambio(CotacaoCambio(db, TaxaDeQualMoeda(origem, destino), c.data)) + s("\r\r");
    const auto em = [&](Currency v) { return destino + s(" ") + doisDecimaisCambio(ConverteParaConta(db, v, origem, destino, c)); };
    // valor already contains the interest, so it is taken out for this line: 110.00 with 10.00 of
    // interest converts 100.00, 10.00 and 110.00, each on its own.
    m += s("Valor da baixa: ") + em(valor - juros) + s("\r");
    m += s("Valor do juros: ") + em(juros) + s("\r");
    m += s("Valor total: ") + em(valor);
    return m;
}

bool PerguntaMoedaFaturaDebite(const QString& tipolan, const QString& lanIpi, const QString& moedaCPR,
                               const QString& moedaConta)
{
    // Without the blank test, an unset lanIpi would match a record with no entry type and raise
    // the question.
    return !lanIpi.trimmed().isEmpty() && tipolan == lanIpi && MoedasDiferentes(moedaCPR, moedaConta);
}

} // namespace lavrix::payables
