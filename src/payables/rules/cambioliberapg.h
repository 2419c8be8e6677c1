#pragma once
// The settlement of a record in another currency, for the single and the
// batch settlement dialogs alike: the rate a foreign record is paid at in
// reais (MultiplasMoedas off), and under MultiplasMoedas the payment in the
// account's currency with the exchange date or a typed rate it keeps
// (moeda, dataCambioBX, valorCambioBX), the preview of "Visualizar valor da
// baixa" and the question of an expense-invoice record. Every conversion
// goes through the data module's conversion with the rates given, so what a
// payment stores converts back (conversaobaixa.h) to the amount it paid.
#include "payables/data/baixas.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

// --- one currency (MultiplasMoedas off) --------------------------------------

// The date a foreign record's rate is looked up at: the screen's base date
// when its option is ticked and the date filled; ticked with no date, no
// look-up (the rate stays 1); not ticked, today.
struct ReferenciaCambioUnico {
    bool consulta = false;
    QDate data;
};
ReferenciaCambioUnico ReferenciaCambioMoedaUnica(bool opcaoMarcada, const QDate& dataBase, const QDate& hoje);

// The rate from the quote GetValorMoeda answered: nullopt when the user
// refused it (-1), 1 when there is none (0).
std::optional<double> TaxaDaCotacao(Currency cotacao);
// A refused rate, when the screen shows its base-date option.
inline constexpr const char* MensagemBaixaAlternativa =
    " Favor utilizar a baixa alternativa marcando \r\n a opção relativa na aba de baixas.";

// --- several currencies (MultiplasMoedas) ------------------------------------

// "Se basear por": "Data do câmbio" (index 0) or "Valor do câmbio" (1).
enum class BaseCambio { PorData = 0, PorValor = 1 };

struct CambioLiberapg {
    BaseCambio base = BaseCambio::PorData;
    QDate data;    // "Data Câmbio"
    Currency taxa; // "Valor Câmbio": the value in reais of TaxaDeQualMoeda
};

// The currency a typed rate or a quote stands for: the record's, or the
// account's when the record is in "R$".
QString TaxaDeQualMoeda(const QString& moedaCPR, const QString& moedaConta);
// A currency's quote at the exchange date, the one a conversion by date
// reads ("R$" 1); 0 when it has none.
Currency CotacaoCambio(db::Database& db, const QString& moeda, const QDate& data);
// An amount of the record's currency in the account's, two decimals: by
// value at the typed rate, by date at the exchange date's quotes; the same
// currency unchanged; a missing quote 0.
Currency ConverteParaConta(db::Database& db, Currency valor, const QString& moedaCPR, const QString& moedaConta,
                           const CambioLiberapg& c);
// The rate a payment from that account keeps (valorCambioBX): 1 in reais to
// reais, the typed rate by value, else the quote at the exchange date.
Currency TaxaDaBaixa(db::Database& db, const QString& moedaCPR, const QString& moedaConta, const CambioLiberapg& c);

// A payment row (or interest row) of the record paid from the account:
// moeda the account's, dataCambioBX the exchange date, valorCambioBX as
// TaxaDaBaixa; with another currency Valor and Juros converted.
void AplicaCambioBaixa(db::Database& db, Baixa& b, const QString& moedaCPR, const QString& moedaConta,
                       const CambioLiberapg& c);

// "Visualizar valor da baixa": the payment (valor, interest included) and
// its interest in the account's currency ("Cotação" only by date).
QString MensagemValorBaixaCambio(db::Database& db, Currency valor, Currency juros, const QString& moedaCPR,
                                 const QString& moedaConta, const CambioLiberapg& c);

// An expense-invoice record (its entry type LanIpi) paid from an account in
// another currency asks first.
bool PerguntaMoedaFaturaDebite(const QString& tipolan, const QString& lanIpi, const QString& moedaCPR,
                               const QString& moedaConta);
inline constexpr const char* PerguntaFaturaDebite =
    "A CPR é oriunda de uma fatura de debite. \r\nTem certeza que deseja realizar a baixa em uma moeda diferente da "
    "moeda da CPR?";

// Whether two currency symbols differ ("R$" for an empty one).
bool MoedasDiferentes(const QString& a, const QString& b);

} // namespace lavrix::payables
