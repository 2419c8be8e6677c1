#pragma once
// The statements the valuation of a time sheet reads and writes: the
// contract's hour-price line for an entry, the client's sheets that a limit
// counts, a folder's group of linked folders and the "Por Meses" counter of
// a contract. Every value is bound.
#include "contracts/data/franquiacontrato.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::contracts::dados {

struct LinhaPrecoFT {
    Currency valor;       // working days
    Currency valorFeri;   // other days
    Currency carencia;    // valor_hora_carencia
};
// The contract's price line for the entry: the lines of Tipo "Advogado" for
// the lawyer (or none named) when any fits, else those of Tipo "Grupo" for
// the lawyer's group; among them the first with (service type, sector) equal
// to the entry's, then (empty, sector), (service type, empty), (empty, empty).
std::optional<LinhaPrecoFT> linhaPrecoFT(db::Database& db, const QString& contrato, const QString& advogado,
                                         const QString& tipoServico, const QString& setor);

// The client's sheets of one day with one billable time, status and
// sector: how many, and their values summed.
struct FichaConsumo {
    QDate data;
    int minutos = 0;     // hh * 60 + mm of Tempo, of one sheet
    int quantidade = 0;
    int status = 0;
    QString setor;
    Currency valorT;
    Currency valorTSeFaturavel;
};

// How the client's sheets are filtered by contract: none, only the
// governing contract's, or those and the sheets without a contract.
enum class FiltroContrato { Nenhum, SoContrato, ContratoOuSem };

struct SelecaoFichas {
    QString cliente;
    FiltroContrato filtro = FiltroContrato::Nenhum;
    QString contrato;
    QDate de;             // invalid: no lower bound
    QDate ate;            // inclusive; invalid: no upper bound
    QStringList pastas;   // empty: any folder
    int exceto = 0;       // numero left out (0: none)
    // Sheets numbered from `numeroLimite` on are left out: those of the day
    // `diaLimite` only, or all when `diaLimite` is invalid (0: no limit).
    int numeroLimite = 0;
    QDate diaLimite;
};
// The sheets of the selection grouped by day, Tempo, Status and Setor, by day.
QList<FichaConsumo> fichasConsumo(db::Database& db, const SelecaoFichas& sel);

// The folder, the folders linked to it (as Apenso or Principal) and the
// other Apenso folders of its principals.
QStringList grupoPastas(db::Database& db, const QString& pasta);

struct ContadorPorMeses {
    double horasLancadas = 0;   // minutes
    double horasFranquia = 0;   // hours of the period
    QDate inicio;
    QDate fim;
};
// The contract's "Por Meses" counter, locked for the caller's transaction
// on PostgreSQL (FOR UPDATE); nullopt when no such contract.
std::optional<ContadorPorMeses> leContadorPorMeses(db::Database& db, const QString& contrato);
void gravaHorasLancadas(db::Database& db, const QString& contrato, double minutos);

// Every distributed-franchise row of the contract's periods, by Ano, Mes,
// locked for the caller's transaction on PostgreSQL.
QList<MesFranquia> mesesDistribuidosTravados(db::Database& db, const QString& contrato);
void gravaSaldoMes(db::Database& db, int ident, double consumo, double saldo);
bool prazoGerado(db::Database& db, int idPeriodo);
void marcaPrazoGerado(db::Database& db, int idPeriodo);

} // namespace lavrix::contracts::dados
