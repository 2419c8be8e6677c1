#pragma once
// The rules of a payment's links on the payments screen: the party label of
// a transfer, client or supplier, which of the three linked tabs show, the
// hours of a billed time sheet, and what saving an edited payment carries
// along: its paid expenses follow a new date or account, and a new value
// drops its apportionment lines, all in the save's transaction.
#include "payables/data/baixas.h"
#include "payables/data/vinculosbaixa.h"

#include <QString>
#include <optional>

namespace lavrix::payables {

// "Banco de Destino" for a transfer, else "Fornecedor" for "P" and
// "Cliente" for any other kind.
QString RotuloParteBaixa(const QString& tipolan, const QString& tipo);

// The time-sheet's Tempo as "hh:mm"; "00:00" when empty or unreadable.
QString HorasFichaBaixa(const QString& tempo);

struct AbasVinculosBaixa {
    bool debitesPagos = false;       // "Pagamento de Debites"
    bool debitesFaturados = false;   // "Faturamento de Debites"
    bool fichasFaturadas = false;    // "Faturamento de Ficha Tempo"
    bool operator==(const AbasVinculosBaixa&) const = default;
};
// The expense tab by the associations; the billing tabs by the first
// billing link of the receivable.
AbasVinculosBaixa DecideAbasVinculosBaixa(bool temDebitesPagos, const std::optional<PrimeiroFaturamentoBaixa>& primeiro);

struct EfeitosEdicaoBaixa {
    bool debitesSeguem = false; // the payment date or the account changed
    bool apagaRateio = false;   // the value of an apportioned payment changed
    bool operator==(const EfeitosEdicaoBaixa&) const = default;
};
EfeitosEdicaoBaixa DecideEfeitosEdicaoBaixa(const Baixa& anterior, const Baixa& nova);

// Saves an edited payment in one transaction: first, when its value changed
// while apportioned, every apportionment line deleted without asking (the
// multiple apportionment's deletion with rateioCusteio, else the simple
// one's) and Ident_Rate 0; then the row with its audit row; then, when the
// date or the account changed, the paid expenses it paid. False, with
// nothing written, when the apportionment could not be deleted (the user
// was told).
bool GravaEdicaoBaixa(db::Database& db, Baixa nova, const Baixa& anterior, const AutoriaBaixa& autoria, bool rateioCusteio);

} // namespace lavrix::payables
