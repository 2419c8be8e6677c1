#pragma once
// What the installation profile changes in the universal picker, in one
// place: each profile's variant of the window and its lists.
#include <QString>

namespace lavrix::ui_common {

struct VarianteSeletor {
    // Typing in the code and name boxes does not move the list (Tobrin).
    bool posicionaAoDigitar = true;
    // The client-account pickers ask for a "Caso" (Tobrin).
    bool contaEhCaso = false;
    // The accounts of a client are the active ones only (Tobrin, Elbrin,
    // Ulmo-BH, Ulmo-SP).
    bool contasSomenteAtivas = false;
    // Client pickers with the unit filter start on unit "1" (Sarvek).
    bool unidadeInicialUm = false;
    // The folder pickers show the cost-sector box and filter by it (Orvane).
    bool setorNasPastas = false;
    // Contract lists show the contract's account (Nolvek).
    bool contaNosContratos = false;
    // The kind of party the other-party picker lists (Marvik: 7).
    int tipoOutraParte = 1;
};

// The variant of an installation profile (compared whole, case-sensitively;
// any other profile gets the default).
VarianteSeletor varianteSeletor(const QString& instalacao);

} // namespace lavrix::ui_common
