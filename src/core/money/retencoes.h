#pragma once
// Tax retentions of the main data module: the taxes a paying party withholds
// from a receivable ("R", the party a client) or a payable ("P", a
// supplier): income tax (IRRF), CSLL, PIS, COFINS, social security (INSS)
// and the service tax (ISS).
//
// Rates are percentages (1.5 is 1.5 %). 0 means "not withheld"; 999 is a
// marker: not withheld, but the invoice prints the line with "0,00 %". A
// party's retention mode (client's Retem, supplier's RetemFor): 0 or less
// none; 1 the business unit's own rates when the unit uses them, else the
// settings row's; 2 the party's own rates (higher modes count as 2 in the
// rate lookup and as no rates in the calculation). A party code longer than
// 11 characters is a legal person, exactly 11 a natural person.
//
// Every routine reads the program's connection and the data module's
// settings row; database errors reach the caller.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::core {

// The statutory values of the calculation, in one place.
namespace retencao {
// Legal persons: no IRRF on amounts up to this (unless judged on the sum).
inline constexpr Currency LimiteIrrfPessoaJuridica = Currency(667);
// Natural persons' monthly IRRF table: nothing up to the first limit; the
// first bracket up to the second limit, the second above it.
inline constexpr Currency FaixaIrrf1 = Currency::fromRaw(13'728'100);   // 1372.81
inline constexpr Currency FaixaIrrf2 = Currency::fromRaw(27'432'500);   // 2743.25
inline constexpr std::int64_t AliquotaFaixa1Milesimos = 150;              // 15 %
inline constexpr Currency DeducaoFaixa1 = Currency::fromRaw(2'059'200);  // 205.92
inline constexpr std::int64_t AliquotaFaixa2Milesimos = 275;              // 27.5 %
inline constexpr Currency DeducaoFaixa2 = Currency::fromRaw(5'488'200);  // 548.82
// Natural persons' INSS ceiling.
inline constexpr Currency TetoInss = Currency::fromRaw(3'342'800);       // 334.28
// The rate that prints "0,00 %" without withholding.
inline constexpr Currency AliquotaMarcador = Currency(999);
} // namespace retencao

// A rate that withholds: above 0 and not the marker 999.
bool AliquotaValida(Currency aliquota);

struct Aliquotas {
    Currency iss, irrf, csll, cofins, pis, inss;
    // By tax name: "ISS", "INSS", "CSLL", "PIS", "COFINS" or "IRRF" (any
    // case); 0 for another name.
    Currency porNome(const QString& imposto) const;
};

// A business unit's own rates (Rirod_Unidade with usar_aliquota_unidade =
// 1). An empty or NULL unit, or a unit that does not use its own rates,
// answers zero rates and usa = false.
struct AliquotasUnidade {
    Aliquotas aliquotas;
    bool usa = false;
};
AliquotasUnidade RetornaAliquotaUnidade(const QVariant& unidade);

// The rate of one tax for the party: 0 for an unknown party, a party that
// does not retain, another kind or another tax name.
Currency Busca_aliquota_retencao(const QString& parte, const QString& tipo, const QString& imposto,
                                 const QString& unidade);

// Whether retention applies to a launch type, kind, currency symbol and
// party (the launch type may be empty: not judged).
bool Condicoes_de_retencao(const QString& tipolan, const QString& tipo, const QString& moeda, const QString& parte);

// The party's documents of the period: their gross sum (Valor plus every
// retained tax) and the contributions already withheld.
struct SomaRetencao {
    Currency bruto;
    Currency csll, pis, cofins;
};

// The sum of the party's other documents on which the thresholds are
// judged. modo: "S" or empty; dataAlternativa replaces the reference date
// for payables in mode "S" under UsaDtBaixaRetencao; cprIdent 0 or less for
// a new document. Months run from their first day to the first day of the
// next.
SomaRetencao getCprDoMes(const QString& tipo, const QString& parte, const QDate& data, const QString& modo,
                         const QDate& dataAlternativa, int cprIdent, const QString& unidade);
// Payables only: the open amounts (Valor - Valor_pg, plus the taxes) of the
// party's payables in status 0 to 3 programmed for dataProgr (under
// UsaDtBaixaRetencao) or due in the month of dataVencim (under
// RetemCPDtVencim); zero otherwise.
SomaRetencao getCprDoMesMerrow(const QString& tipo, const QString& parte, const QString& unidade,
                               const QDate& dataProgr, const QDate& dataVencim);

struct ValoresRetencao {
    Currency irrf, csll, pis, cofins, iss, inss;
    Currency total() const { return irrf + csll + pis + cofins + iss + inss; }
};

struct PedidoRetencao {
    Currency valor;          // gross amount
    Currency desconto;       // discount percentage
    QString parte;           // client (R) or supplier (P) code
    QString forca;           // "Sim": computed even for a party that does not retain
    QString tipo;            // "R" or "P"
    QDate data;              // reference date of the document
    int acumula = 0;         // 1: thresholds judged on the party's documents of the period
    int editando = 0;        // 1: the document already exists in Rirod_ContaPR
    int cprIdent = 0;        // the document's Cpr_ident; 0 or less for a new one
    QDate dataAceite;        // acceptance date (the alternative date of the sums)
    QString unidade;         // business unit
    QDate dataProgr;         // programmed payment date
    QDate dataVencim;        // due date
};

struct ResultadoRetencao {
    Currency liquido;        // the amount less every retention, never below 0
    ValoresRetencao impostos;
};

// The whole calculation. A party that is not found, or that does not
// retain (without "Sim"), leaves every tax at 0 and the amount unchanged.
// Taxes above 0 are rounded to two decimals; a natural person's income tax
// never falls below 0.
ResultadoRetencao Calcula_retencao_master(const PedidoRetencao& pedido);

// The three columns of the retention lines of an invoice: names, rates and
// amounts, one line per tax withheld (or marked 999), in the order IRRF,
// COFINS, PIS, CSLL, INSS, ISS.
struct LinhasRetencao {
    QStringList nomes, aliquotas, valores;
};
// How a rate is written: Impresso is the fixed-width printed number
// ("1.50  %"), Brasileiro the decimal comma of Portuguese documents
// ("1,50 %"). The marker rate is "0,00 %" either way.
enum class TextoAliquota { Impresso, Brasileiro };
// Older invoice layouts: amounts as the currency symbol, a blank and the
// amount with two decimals.
LinhasRetencao Poe_dados_retencoes(const QString& cliente, const ValoresRetencao& valores, const QString& unidade,
                                   const QString& moeda, TextoAliquota forma = TextoAliquota::Impresso);
// Newer invoice layouts: amounts as "R$ " and the fixed-width amount.
LinhasRetencao Poe_dados_retencoesRBuilder(const QString& cliente, const ValoresRetencao& valores,
                                           const QString& unidade,
                                           TextoAliquota forma = TextoAliquota::Impresso);

} // namespace lavrix::core
