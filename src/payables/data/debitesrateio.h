#pragma once
// The expense ("debite") generated from an apportionment line: read by the
// line (Rirod_Debite joined to Rirod_Debite_Assoc), inserted with the key
// its insert returns, linked to the line, changed and deleted with its
// link; what the expense reads of the origin (its date, the entry type's
// surcharge, a folder's client) and the lists of the " Reembolso " group.
// Every value is bound; the callers hold the transaction.
#include "payables/data/rateioscusteio.h"

#include <QDateTime>
#include <optional>

namespace lavrix::payables {

// The columns the group shows and changes; compared whole before a save.
struct DebiteRateio {
    int numero = 0;
    QString advogado, cliente, tipoDeb, setor, unidade, pasta, hist;
    int status = 0;
    Currency valorT;
    Currency valorUnitarioCliente;
    friend bool operator==(const DebiteRateio&, const DebiteRateio&) = default;
};
std::optional<DebiteRateio> LeDebiteLinha(db::Database& db, int modo, int linha);
// trava: the row is locked for the caller's transaction (PostgreSQL).
std::optional<DebiteRateio> LeDebiteRateio(db::Database& db, int numero, bool trava = false);

struct NovoDebiteRateio {
    QString advogado, cliente, hist, usuario, tipoDeb, setor, pasta, unidade, moeda;
    QDateTime data, agora;
    int status = 0;
    Currency valorAdv;       // Valor_Adv and ValorUnitario_Adv
    Currency valorCliente;   // ValorT and ValorUnitarioCliente
};
// Inserts the expense and its link to the line: the expense's Numero.
int InsereDebiteRateio(db::Database& db, const NovoDebiteRateio& d, int modo, int origem, int linha);
void AtualizaDebiteRateio(db::Database& db, const DebiteRateio& d);
// The expense and its link.
void ApagaDebiteRateio(db::Database& db, int numero);

QString ClienteDaPasta(db::Database& db, const QString& codigoComp);
// The payment's Dt_Baixa (modo 1) or the record's Dt_Digit.
QDateTime DataDebiteOrigem(db::Database& db, int modo, int origem);
// Perc_Encargos of the origin's entry type: a record's Tipolan; for a
// payment, its record's (Ident_Cpr), or its own when it has no record.
// nullopt when no entry type is found.
std::optional<Currency> PercEncargosOrigem(db::Database& db, int modo, int origem);

// Leaf expense types by description, lawyers by name.
QList<ItemLista> TiposDebiteRateio(db::Database& db);
QList<ItemLista> AdvogadosRateio(db::Database& db);

} // namespace lavrix::payables
