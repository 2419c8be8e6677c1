#pragma once
// The few columns of the settings row (Rirod_Default_) that the shared
// routines read. Read afresh at each call, so a saved change of the
// settings row applies at once.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

namespace lavrix::core {

struct ConfiguracaoRotinas {
    int cliCnpj = 0;                // CliCNPJ: 0 check digits, 1 composite code, 2 no check
    QString mascaraNumeroPasta;     // Mask_Num_Proc
    bool usaSiglaCentro = false;    // usa_sigla_centro
    bool usaNovaDistribuicao = false; // usa_nova_distribuicao
    QString setorOutraParte;        // SetorOutraParte
    QString banco;                  // Banco: the default bank account
};

ConfiguracaoRotinas LeConfiguracaoRotinas(db::Database& db);
// On the program's connection.
ConfiguracaoRotinas LeConfiguracaoRotinas();

// A flag column as the data model keeps them (1/0, "V"/"F", "T"/"F",
// "S"/"N" or a boolean).
bool LeFlag(const QVariant& valor);

} // namespace lavrix::core
