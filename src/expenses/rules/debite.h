#pragma once
// The expense record's rules shared by every writer of Rirod_Debite: the two
// totals, the history lines, the captions and the deletion answer.
#include "core/datamodule/tdatam_ger.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::expenses {

// Quantity and totals as they are stored: a quantity of 0 is stored as 1.
struct TotaisDebite {
    Currency quantidade;
    Currency valorAdv; // Valor_Adv: quantity times the lawyer's unit value
    Currency valorT;   // ValorT: quantity times the client's unit value
};
TotaisDebite CalculaTotaisDebite(Currency quantidade, Currency unitarioAdv, Currency unitarioCliente);

enum class EventoHistorico { Inserido, Bloqueado, Desbloqueado, Revisado, RevisaoCancelada };

// One history line: the event's text, the moment, " por " and the login.
QString LinhaHistoricoDebite(EventoHistorico evento, const QDateTime& momento, const QString& login);
// The history with the line appended, preceded by a carriage return unless
// the history is empty.
QString AcrescentaHistoricoDebite(const QString& historico, EventoHistorico evento, const QDateTime& momento,
                                  const QString& login);

// "Debite" or "Adiantamento" for the stored type ("D"/"A"); "Despesa" for an
// expense on the integration layout.
QString LegendaTipoDebite(const QString& tipo, bool layoutIntegracao);

// The caption of a stored status from the status table the data module fills.
QString LegendaStatusDebite(const QList<core::StatusDebite>& tabela, int status);

// What decides whether an expense may be deleted.
struct DebiteExclusao {
    QString debPago; // "S" when the lawyer has been reimbursed
    int status = 0;
    bool geradoPorRateio = false; // a link naming an apportionment
};

enum class RecusaExclusaoDebite { Nenhuma, Pago, EmCobranca, Bloqueado, Rateio };

// Deleting is refused for a paid expense, status 1, status 2 and, with
// UsaRateioUCusteio on, an expense an apportionment generated.
RecusaExclusaoDebite VerificaExclusaoDebite(const DebiteExclusao& d, bool usaRateioUCusteio);
// The message a refusal shows; empty for Nenhuma.
QString MensagemRecusaExclusaoDebite(RecusaExclusaoDebite recusa);

// What refuses cancelling an expense ("Cancelar Debite"), in the order asked.
enum class RecusaCancelamentoDebite { Nenhuma, Pago, EmCobranca, JaCancelado };
RecusaCancelamentoDebite VerificaCancelamentoDebite(const QString& debPago, int status);
// The refusal's warning; empty for Nenhuma.
QString MensagemRecusaCancelamentoDebite(RecusaCancelamentoDebite recusa);
// The history with the cancellation line: a carriage return, "Debite
// cancelado pelo usuário : ", the login, " em " and the moment.
QString HistoricoCancelamentoDebite(const QString& historico, const QString& login, const QDateTime& momento);

// The expenses "Aguard.Documento" lists: those of status 0 or 4.
bool ListadoAguardandoDocumento(int status);

// The status a save leaves after the "Aguardando Documento" choice: "Sim"
// gives 4, "Não" turns 4 into 0; no choice keeps the status.
int StatusAguardandoDocumento(int status, std::optional<bool> aguardando);

} // namespace lavrix::expenses
