#pragma once
// The franchise structures of a contract: its periods and their monthly
// rows (Rirod_Periodo_Franquia, Rirod_Franquia_Distribuida), its flexible
// grace windows (Rirod_Carencia_Flex), the history of its closed "Por
// Meses" windows (Rirod_Hist_Franquia) and the time sheets the balances
// are rebuilt from.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::contracts {

struct PeriodoFranquia {
    int id = 0;  // Ident; 0 while not saved
    QString contrato;
    QDate dataI;
    QDate dataF;
    double horas = 0;
    bool gerouPrazo = false;

    bool operator==(const PeriodoFranquia&) const = default;
};

// One calendar month of a period.
struct MesFranquia {
    int id = 0;
    int idPeriodo = 0;
    int mes = 0;
    int ano = 0;
    bool ultimoMes = false;
    double consumo = 0;
    double saldo = 0;
};

struct CarenciaFlexivel {
    int id = 0;  // Ident; 0 while not saved
    QString contrato;
    QDate dataI;
    QDate dataF;
    double horas = 0;

    bool operator==(const CarenciaFlexivel&) const = default;
};

// A time sheet as the balances count it: its day and its minutes.
struct FichaFranquia {
    QDate data;
    int minutos = 0;
};

namespace dados {

// The contract's periods, by DataI (then key).
QList<PeriodoFranquia> periodosFranquia(db::Database& db, const QString& contrato);
std::optional<PeriodoFranquia> periodoFranquia(db::Database& db, int id);
// Inserts (id 0, answering the new key) or updates the period.
int gravaPeriodoFranquia(db::Database& db, const PeriodoFranquia& p);
// Deletes the periods with their monthly rows.
void apagaPeriodosFranquia(db::Database& db, const QList<int>& ids);

// The rows of every period of the contract, by Ano, Mes (then key).
QList<MesFranquia> mesesFranquiaContrato(db::Database& db, const QString& contrato);
QList<MesFranquia> mesesFranquiaPeriodo(db::Database& db, int idPeriodo);
void apagaMesesPeriodo(db::Database& db, int idPeriodo);
void apagaMesesContrato(db::Database& db, const QString& contrato);
int insereMesFranquia(db::Database& db, const MesFranquia& m);

// The contract's time sheets not blocked (Status other than 2).
QList<FichaFranquia> fichasFranquia(db::Database& db, const QString& contrato);

QList<CarenciaFlexivel> carenciasFlexiveis(db::Database& db, const QString& contrato);
int gravaCarenciaFlexivel(db::Database& db, const CarenciaFlexivel& c);
void apagaCarenciasFlexiveis(db::Database& db, const QList<int>& ids);

// A closed "Por Meses" window.
void insereHistoricoFranquia(db::Database& db, const QString& contrato, const QDate& ini, const QDate& fim,
                             double horasPeriodo, double horasLancadas);
// The hours of the contract's first history row (0 without).
double horasPrimeiroHistorico(db::Database& db, const QString& contrato);

// Every franchise row of the contract (periods with their monthly rows,
// grace windows, history): the contract's delete participant.
void apagaFranquiaContrato(db::Database& db, const QString& contrato);

} // namespace dados
} // namespace lavrix::contracts
