#pragma once
// What an installation changes on the time-sheet invoicing screen, one row
// per profile: set-up defaults, what shows, and the list's rules.
#include "core/routines/ajusteperfil.h"

#include <QString>

namespace lavrix::billing {

// How "Gerar CPR" fills the slip's "Nosso número": as typed, from the
// bank's own sequence, or from the moment of the generation.
enum class NossoNumeroGeracao { Digitado, Sequencia, DataHora };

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
    // The generation ("Gerar CPR"):
    NossoNumeroGeracao nossoNumero = NossoNumeroGeracao::Digitado;
    bool geracaoClienteDoFiltro = false; // invoiced to the other client when ticked, else the filter's client
    bool geracaoSemObs = false;          // the receivable takes no observation from the screen
    bool geracaoNotaDaFatura = false;    // the receivable's NF number is the invoice number
    bool geracaoObsContrato = false;     // "Descrição do contrato: " of the governing contract
    bool geracaoPortadorBanco = false;   // the bearer is the settings row's bank
};

// The row of the installation's profile (every default for another profile).
AjusteFatura ajusteFatura(const QString& perfil);

// The ISSQN note the invoice text starts with where the profile asks.
QString textoFaturaIss();

} // namespace lavrix::billing
