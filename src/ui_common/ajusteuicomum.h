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
};

// Whether the installation profile's code has the difference.
bool TemAjusteUiComum(const QString& perfil, DiferencaUiComum diferenca);

} // namespace lavrix::ui_common
