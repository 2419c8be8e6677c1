#pragma once
// What an installation changes in the save and the data tab of a time
// sheet, kept as one table: each row names the installations it covers and
// one difference from the common behaviour. An installation without a row
// for a difference behaves as every other one.
#include <QStringList>

#include "core/routines/ajusteperfil.h"

#include <QString>
#include <vector>

namespace lavrix::timesheets {

enum class DiferencaFicha {
    // Saving a change asks "Você está ALTERANDO o registro atual. …".
    ConfirmaAlteracao,
    // No entries dated after today.
    SemLancamentoFuturo,
    // A zero time is no refusal by itself (the minimum still applies).
    AceitaHoraZero,
    // The client account is called "caso" in the refusal.
    ContaChamadaCaso,
    // No entry on or before the client's last invoiced date (unless P5D5R5).
    ChecaPeriodoFaturado,
    // Neither the question "ignorar as regras do contrato" nor the warning
    // of a value other than the lawyer's.
    SemPerguntasDeValor,
    // The question "ignorar as regras do contrato" also without a governing contract.
    PerguntaRegrasSemContrato,
    // The built-in minimum minutes of the billable time (valor; 0: none).
    MinimoProprio,
    // Times in fractions of 15 minutes.
    FracoesDeQuinzeMinutos,
    // The requester must be the one of the client's account (asked).
    SolicitanteDaConta,
    // The contract's notes: the review's line in the history, the second
    // note on its own line of the description.
    NotasDeRevisao,
    // New entries start as not billable unless the governing contract is
    // of the kind "HORA TRABALHADA".
    StatusPeloTipoDeContrato,
    // A new entry with an empty description gets the folder's case,
    // lawsuit number and court division.
    DescricaoPelaPasta,
    // The lawyer always brings the sector, and the folder brings none.
    SetorSempreDoAdvogado,
    // The lawyer's sector "1.1.2" is taken as "1.2.2".
    Setor112Como122,
    // The client's account brings its cost sector.
    SetorDaConta,
    // With the simplified entry the client moves on to the account.
    ClienteSegueParaConta,
    // The lawyer list leaves correspondents out.
    AdvogadosSemCorrespondentes,
    // The sector list offers active sectors only.
    SomenteSetoresAtivos,
    // Leaving the sector clears an inactive or unknown one.
    LimpaSetorInativo,
    // The instance is asked on the data tab (with hour budgets).
    InstanciaNaFicha,
};

using LinhaDiferencaFicha = core::LinhaDiferenca<DiferencaFicha>;

const std::vector<LinhaDiferencaFicha>& TabelaDiferencasFicha();
const LinhaDiferencaFicha* DiferencaDaFicha(const QString& instalacao, DiferencaFicha diferenca);
inline bool TemDiferencaFicha(const QString& instalacao, DiferencaFicha diferenca)
{
    return DiferencaDaFicha(instalacao, diferenca) != nullptr;
}

} // namespace lavrix::timesheets
