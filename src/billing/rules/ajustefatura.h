#pragma once
// What an installation changes on the time-sheet invoicing screen, one row
// per profile: set-up defaults, what shows, and the list's rules.
#include "core/routines/ajusteperfil.h"

#include <QString>

namespace lavrix::billing {

struct AjusteFatura {
    bool rodapeArial = false;           // the layouts' footer texts in "Arial"
    bool filtroTipoContrato = false;    // "Tipo de Contrato" filter shown
    bool agrupaPasta = false;           // "Agrupar por número de pasta" checked at start
    bool agrupaConta = false;           // "Agrupar por Conta/Ident." checked at start
    bool semValorHora = false;          // "Exibir Valor Hora e Total por Ficha Tempo" unchecked at start
    bool exibeAdvogado = false;         // lawyer name and group options shown
    bool inglesRetencaoReais = false;   // "Fatura em inglês com retenções em reais" shown
    bool contaSoDescricao = false;      // the account lookup lists only the description
    bool obsCalculada = false;          // the layouts print calc_obs instead of Obs
    bool textoIss = false;              // the invoice text preset to the ISSQN note
    bool clienteIgual = false;          // client matching "Igual" on showing
    bool listaNaoRevisadas = false;     // unreviewed time sheets listed (their invoicing refused later)
    bool acessoProprio = false;         // the screen asks FaturamentoMarvik instead of Faturamento
};

// The row of the installation's profile (every default for another profile).
AjusteFatura ajusteFatura(const QString& perfil);

// The ISSQN note the invoice text starts with where the profile asks.
QString textoFaturaIss();

} // namespace lavrix::billing
