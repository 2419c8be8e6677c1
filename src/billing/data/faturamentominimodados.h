#pragma once
// What the guaranteed-minimum worksheet reads: the folders taking part with
// their rules, the rules with their monthly values, the months already
// billed and the contracts governing each folder. Every value is bound; the
// panel's filters come in as a condition over P (Rirod_Pastas) and C
// (Rirod_Contratos).
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

namespace lavrix::billing::dados {

// A folder taking part, paired with one rule of a contract governing it.
struct CandidatoFatMinimo {
    int idPasta = 0;
    int idFatMinimo = 0;
    bool encerrada = false; // StatusPrc "Encerrado" (and taking part): kind 13
    QString codigoComp;
    QString cliente;
    QString setor;
    QString numPrc1;
    QString varas;
    QString comarca;
    QString uf;
    QString descricaoConta; // the account's description, "Nenhuma informada" when none
    QString mesAnoIni;      // "MM/YYYY" as stored
    int mesesFaturados = 0;
    Currency valorFaturado;
    // The folder's governing contracts in the order of their numbers (the
    // engine's), each once; filled by LeCandidatosFatMinimo only.
    QStringList contratos;
};

// The folders with a settings row whose process is active, or closed and
// still taking part, paired with the rules of their governing contracts
// that they pass; active ones first, each pair once. The whole join in one
// statement: LeCandidatosFatMinimo gives the same pairs faster.
QList<CandidatoFatMinimo> CandidatosFatMinimo(db::Database& db, const db::SqlCondition& filtroPainel);

// The folder passes the rule's five filters (sector, process type, city,
// state, court); a filter without rows passes.
bool AtendeFiltrosFatMinimo(db::Database& db, int idPasta, int idFatMinimo);

struct FaixaFatMinimo {
    int inicio = 0;
    int fim = 0;
    Currency valor;
};

struct RegraFatMinimo {
    int id = 0;
    QString numeroContrato; // the contract it belongs to
    bool comContrato = false; // Numero_Contrato not NULL
    int tipoMinimo = -1; // 0 an amount, 1 a number of months, -1 none
    Currency valorMinimo;
    int periodoMinimo = 0;
    bool acumulado = false;
    double desconto = 0; // percentage
    QList<FaixaFatMinimo> faixas;
};
// Every rule with its monthly values (a small table).
QHash<int, RegraFatMinimo> RegrasFatMinimo(db::Database& db);

// What a folder already billed under a rule, cancelled months left out.
struct HistoricoFatMinimo {
    int meses = 0;            // months billed by invoices
    Currency valorOr;         // their amounts before discount
    bool faturadoNoMes = false;
    bool faturouSaldo = false; // a line billed the whole remaining period
};
using ChaveFatMinimo = std::pair<int, int>; // folder id, rule id
// Of every folder (only those with a settings row are asked for; leaving
// the others out would cost a join); mesAno "MM/YYYY".
std::map<ChaveFatMinimo, HistoricoFatMinimo> HistoricosFatMinimo(db::Database& db, const QString& mesAno);

// The active contracts governing each folder: its own, or each active
// master contract of its client when it has none; of the folders with a
// settings row that pass the panel's filters.
QHash<int, QStringList> ContratosPastasFatMinimo(db::Database& db, const db::SqlCondition& filtroPainel);

// The pairs of CandidatosFatMinimo(filtroPastas && filtroContratos), each
// with its folder's contracts as ContratosPastasFatMinimo gives them. One
// statement reads the folders taking part, one the active contracts; the
// governing contracts and their rules (regras, of RegrasFatMinimo) are
// joined here. The rules' five filters are the engine's, asked only of the
// rules whose filter tables hold rows for them. filtroPastas tests P
// (Rirod_Pastas) only, filtroContratos C (Rirod_Contratos) only.
QList<CandidatoFatMinimo> LeCandidatosFatMinimo(db::Database& db, const db::SqlCondition& filtroPastas,
                                                const db::SqlCondition& filtroContratos,
                                                const QHash<int, RegraFatMinimo>& regras);

} // namespace lavrix::billing::dados
