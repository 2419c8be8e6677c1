#pragma once
// The installation's own layout of the folder screen, kept as one table of
// ui_common/ajustelayout.h.
#include "folders/rules/diferencaspasta.h"
#include "ui_common/ajustelayout.h"

namespace lavrix::folders {

using AjusteTipo = ui_common::AjusteTipo;
using AjusteCliente = ui_common::AjusteLayout;
using ui_common::LegendaAba;

const std::vector<AjusteCliente>& TabelaAjusteClientes();

// Applies to the screen the rows of the table that cover the profile.
void AplicaAjusteClientes(QWidget* tela, const QString& perfil);
void AplicaAjusteClientes(QWidget* tela, const QString& perfil, const std::vector<AjusteCliente>& tabela);

} // namespace lavrix::folders
