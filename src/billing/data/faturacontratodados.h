#pragma once
// What a contract invoice reads and writes besides the receivable itself,
// each in the caller's transaction: the contract's ceiling and currency,
// the open receivable of the same keys and its growth, the billed folders'
// links, the guaranteed-minimum months and the billed movements.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::billing::dados {

struct ContratoFaturaContrato {
    Currency maximo = Currency(-9999); // valor_maximo_fat, NULL as -9999
    bool porSetor = false;             // valor_setor
    QString moeda;                     // empty: none
    bool tetoVale() const { return maximo > Currency() && porSetor; }
};
ContratoFaturaContrato LeContratoFaturaContrato(db::Database& db, const QString& contrato);

// The open receivable (Status 0) with the invoice's keys.
struct ChavesReceitaAberta {
    QString tipolan;
    QDate vencimento;
    QString cliente;
    QString centro;
    QString numdoc;
};
struct ReceitaAberta {
    int ident = 0;
    Currency valor;
    Currency valorOr;
    QString obs;
    QString unidade;
    QString centro;
};
std::optional<ReceitaAberta> LeReceitaAberta(db::Database& db, const ChavesReceitaAberta& c);

// What the print question reads of the receivable just written.
struct SituacaoReceita {
    QString tipo;
    int status = 0;
    Currency valor, valorPg;
    QString tipodoc, numdoc, cliente, obs;
};
std::optional<SituacaoReceita> LeSituacaoReceita(db::Database& db, int cprIdent);

// The folder code of a folder id; empty when there is none.
QString CodigoPastaPorId(db::Database& db, int idPasta);

struct VinculoPastaFatura {
    int cprIdent = 0;
    QString codigoComp;
    std::optional<int> identProcMov;
    QString tipoFat;
    QDate inicio, fim;
    QString usuario;
    QDateTime agora;
};
void InsereVinculoPastaFatura(db::Database& db, const VinculoPastaFatura& v);

struct MesFatMinimo {
    int cprIdent = 0;
    int idPasta = 0;
    QString mesAno; // "MM/YYYY"
    bool fatSaldo = false;
    int idFatMinimo = 0;
    Currency valor;
    Currency valorOr;
};
// Whether the folder's month under the rule is already billed (not cancelled).
bool MesFatMinimoFaturado(db::Database& db, int idPasta, int idFatMinimo, const QString& mesAno);
void InsereMesFatMinimo(db::Database& db, const MesFatMinimo& m);

// Marks the movement billed by the document when it is not yet; false when
// another invoice billed it first.
bool MarcaMovimentoFaturado(db::Database& db, int identProcMov, const QString& numdoc);

} // namespace lavrix::billing::dados
