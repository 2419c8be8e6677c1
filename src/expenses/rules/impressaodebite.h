#pragma once
// What the expense screen's listings and receipts decide before anything is
// laid out: the installation's differences (one table), the listing's group
// by "Listar por:", the receipt's values in the chosen currency and the
// summary's totals as text.
#include "expenses/data/registrodebites.h"
#include "expenses/rules/novodebite.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace lavrix::expenses {

// The printing differences of an installation profile.
struct PerfilImpressaoDebite {
    bool mascaraReais = false;       // Merrow: "R$ " masks, "Responsável :" on receipts
    bool setorComDescricao = false;  // Rostel: "Centro de Custo" and the sector's code - description
    bool grupoContaQuillon = false;  // Quillon: orders without a group of their own group by client and account
    bool listagemOstrem = false;     // Ostrem: its own listing
    bool somenteViaSuperior = false; // Merrow, Orvane, Yelvar, Jorvel: one copy per receipt
    bool quantidadeDravik = false;   // Dravik: quantity and unit value on receipts
    bool semLogoInferior = false;    // Lodrim: the lower copy without logo
    bool dolarIngles = false;        // Lodrim: " US$ " on English receipts
    bool contratoMarvik = false;     // Marvik: the governing contract on receipts
};
// Letter case ignored; the defaults for a profile without differences.
const PerfilImpressaoDebite& PerfilImpressaoDebiteDa(const QString& instalacao);

// The fields whose joined values make the listing's group; a 24-pixel header
// for Quillon's client-and-account groups.
struct GrupoListagemDebite {
    QStringList campos;
    int alturaCabecalhoPx = 0; // 0: the designed height
};
GrupoListagemDebite GrupoDaOrdemDebite(OrdemDebites ordem, const PerfilImpressaoDebite& perfil);

// A summary total of the "Cliente/Tipo" listing: "%8.2n" (the amount with
// thousands separators and two decimals, right-aligned in eight places),
// with "R$ " before it under Merrow.
QString TotalResumoDebite(Currency valor, bool mascaraReais);

// The display mask of the listing's amounts.
inline QString MascaraValorDebite(bool mascaraReais)
{
    return mascaraReais ? QStringLiteral("R$ #,##0.00") : QStringLiteral("#,##0.00");
}

// A description as printed: the stored line breaks (carriage returns,
// with or without a line feed) as line breaks.
QString DescricaoImpressaDebite(const QString& obs);

// One receipt: the expense, its folder's reference ("-" without one) and
// the names it prints; the four values as stored and as printed.
struct LinhaReciboDebite {
    int numero = 0;
    QString cliente, razao, conta, contaDescricao;
    QString tipo; // "D" or "A"
    QString tipoDescricao, tipoDescricaoIng;
    QString obs, advogadoNome, advServNome, solicitante, setor, setorDescricao;
    QString unidade, pasta, refCliente, moeda;
    QDate data;
    int status = 0;
    double quantidade = 1;
    Currency valorT, valorAdv, valorUnitarioAdv, valorUnitarioCliente;
    // In the chosen currency: the stored values without one or when a
    // conversion fails.
    Currency valorTConv, valorAdvConv, valorUnitarioAdvConv, valorUnitarioClienteConv;
    QString contrato; // the governing contract (Marvik)
};
// Fills the converted values: with a chosen currency each one is converted
// from the expense's currency at the chosen date; otherwise, or when a
// conversion fails, it equals the stored value.
void ConverteValoresReciboDebite(LinhaReciboDebite& l, const ConversaoDebite& c, const ConversorMoedaDebite& converte);

// The amounts a receipt prints: the lawyer's, or the client's when the user
// asked for them.
struct ValoresImpressosDebite {
    Currency valor, valorUnitario;
};
ValoresImpressosDebite ValoresReciboDebite(const LinhaReciboDebite& l, bool valorCliente);

} // namespace lavrix::expenses
