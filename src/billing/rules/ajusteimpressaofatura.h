#pragma once
// What an installation changes in the invoice printouts, one named
// difference per row; an installation without a row prints as every other.
#include <QString>

namespace lavrix::billing {

enum class DiferencaImpressaoFatura {
    // "a serviços" becomes "aos serviços"; the letter says "à V. Sas"; the
    // English payment sentence prints only with "Dep. Conta".
    CrasesDrovin,
    // The letter's closing sentence says "de acordo".
    AcordoPellor,
    // No letter text on the Portuguese invoice, no payment sentence on the
    // English one, no entry-type description in Word mode.
    SemCarta,
    // "Honorários Advocatícios" heading, the client account shown, the
    // e-mail in the deposit sentence, the COFINS notes.
    Zeph,
    // "Dep. Conta": cheque or cash, without the bank.
    ChequeOuDinheiro,
    // "Boleta/Cheque": the deposit in the bank with the phone extension.
    BoletaComDeposito,
    // The observation line keeps the layout's font size.
    ObservacaoTamanhoLayout,
    // The observation memo stays empty until the invoice action fills it.
    ObservacaoAoImprimir,
    // Its own invoice layout, each receivable a row of its own.
    LayoutOrvane,
};

bool TemAjusteImpressaoFatura(const QString& perfil, DiferencaImpressaoFatura diferenca);

} // namespace lavrix::billing
