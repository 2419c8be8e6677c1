#pragma once
// The value of a time sheet or task at save and the checks around it, as
// steps of the one save service (rules/gravacaoficha.h): the checks that
// may refuse run before the transaction; the valuation (under the client's
// contract through core::RegrasContrato, or by the lawyer's hour with the
// client's franchise and the non-working-day surcharge) and the folder's
// rules run inside it, so a refusal after the valuation or a failed write
// leaves the contract's counters untouched.
#include "timesheets/rules/gravacaoficha.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::timesheets {

// What the steps need of the session and the installation.
struct AmbienteGravacaoFicha {
    QString instalacao;
    bool acessoP6 = false;            // "P6": passes the retroactive-day rule
    bool acessoMesFechado = false;    // "P6R5D5": passes the closed month, and a client change
    bool acessoR5D5 = false;          // "R5D5": passes the general block where the profile has it
    bool acessoIgnoraContrato = false; // the values access (FichaTempoIgnoraContrato)
    bool acessoHoraCobravel = false;  // "P5D3M3R3B5": sets the billable time apart
    bool acessoPeriodoFaturado = false; // "P5D5R5": enters into an invoiced period (Tobrin)
    bool multiplasMoedas = false;     // parameter MultiplasMoedas
    bool bloqueioGeralDataRetroativa = false; // parameter BloqueioGeralDataRetroativa
    bool lanClienteBloqueado = false; // parameter LanClienteBloqueado: entries for blocked clients
    bool lanClienteInativo = false;   // parameter LanClienteInativo: entries for inactive clients
    QDate hoje;                       // the server's date
    // The closed-month and block-date services: true when the date passes
    // (they tell the user themselves).
    std::function<bool(const QDate&)> mesAberto;
};
using FonteAmbienteFicha = std::function<AmbienteGravacaoFicha()>;
// The program sets its source at start; tests set their own.
void DefineAmbienteGravacaoFicha(FonteAmbienteFicha fonte);
// The environment the source gives now (today filled in).
AmbienteGravacaoFicha AmbienteAtualFicha();
// The closed-month and block-date checks with their access exemptions:
// false when the date is refused (the service has told the user).
bool DataLiberadaNoFechamento(const AmbienteGravacaoFicha& amb, const QDate& data, bool novo);

// The stored entry read again and compared with the values the edit
// started from: the warning with one paragraph per field another user
// changed (or the entry vanished), or nothing. lidaAgora: the stored entry
// as a caller has just read it with others (null: read here).
std::optional<QString> CamposAlteradosPorOutro(db::Database& db, const FichaTempo& lida,
                                               const FichaTempo* lidaAgora = nullptr);

// Whether an entry dated `data` is still open under the day limit `dia`
// (dia_trava_ft) with today `hoje`: the previous month stays open until day
// `dia` of the current month, cut to the month's real length.
bool DiaRetroativoAberto(int dia, const QDate& data, const QDate& hoje);

// The minimum minutes of a time sheet and whether the worked time is held
// to it too; 0: none.
struct MinimoTempo {
    int minutos = 0;
    bool incluiTrabalhado = false;
};
MinimoTempo MinimoTempoFicha(const QString& instalacao, int tempoMinFt, bool abaDados);

// The time checks of an entry (formats, fractions, minimum, task quantity):
// the refusal message, or nothing.
std::optional<QString> VerificaTemposFicha(const FichaTempo& f, const QString& instalacao, const MinimoTempo& minimo,
                                          bool modoLista = false);

// The client's monthly franchise applied to an hourly value: `usados`
// minutes already used this month, `minutos` of this entry.
struct ResultadoFranquia {
    Currency valorHora;
    QString nota; // empty: no note
};
ResultadoFranquia AplicaFranquiaCliente(int horas, int tipo, int usados, int minutos, Currency valorHora);

// ValorT of a time sheet: `valorHora` × minutes / 60, or with the contract's
// counter flag the chargeable minutes (none below 1, all above the entry's).
Currency ValorTotalFicha(Currency valorHora, int minutos, bool usaMinutos, double minutosCobraveis);

// The valuation of one entry (inside the caller's transaction): a task by
// its service type or the contract's price; a time sheet under the client's
// contract (core::RegrasContrato::Get_Valor_FT, with the review's
// recalculation inputs of pedido.recalculo) or by the lawyer's hour with the
// client's franchise and the non-working-day surcharge. Sets Valor, ValorT,
// ValorT_Se_Faturavel, the contract, the currency, the status and the notes;
// leaves information for after the commit in pedido.avisos. The refusal of
// the contract, or nothing.
std::optional<QString> ValoraFicha(db::Database& db, PedidoGravacao& pedido, const UsuarioFicha& usuario);

// The default status of a new entry where the installation has one: not
// billable, unless the governing contract of the entry's folder is of the
// kind "HORA TRABALHADA".
void AplicaStatusPadrao(db::Database& db, const QString& instalacao, FichaTempo& f);

// Registers the checks, the valuation and the folder's rules with the save
// service (once at start; again is harmless).
void RegistraSequenciaGravacaoFicha();
// Takes those steps and the environment source away (tests of the bare
// save service, a subsystem's reinstallation).
void RemoveSequenciaGravacaoFicha();

} // namespace lavrix::timesheets
