#pragma once
// What an installation changes in the shared dialogs' behaviour, one named
// difference per row; an installation without a row behaves as every other
// one.
#include <QString>

namespace lavrix::ui_common {

enum class DiferencaUiComum {
    // The deadline calculator's "copy lawyers at every deadline" starts unticked.
    CopiaACadaPrazoDesmarcada,
    // The financial entry picker opens with every bank ticked.
    EntradaFinanceiraTodosBancos,
    // The folder picker keeps the folders of the chosen cost sector.
    PastasPorSetor,
    // The contract picker lists the contract's account.
    ContratosComConta,
    // The other-party picker's party type (the row's value).
    TipoOutraPartePicker,
    // The bank picker offers only the permitted banks while the billing centre is open.
    BancosPermitidosNaCentral,
};

// Whether the installation profile's code has the difference.
bool TemAjusteUiComum(const QString& perfil, DiferencaUiComum diferenca);
// The value of the profile's row for the difference; padrao when none.
int ValorAjusteUiComum(const QString& perfil, DiferencaUiComum diferenca, int padrao);

} // namespace lavrix::ui_common
