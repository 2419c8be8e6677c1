#pragma once
// What a firm's worksheet of the month reads once for the kinds it counts
// (active folders, conditions, accumulative bands): the billed folders
// counted by client, contract and sector, and the active contracts with
// their per-process conditions. Texts the kinds' statements build from a
// condition (the amount as text, the franchise and band tails) come from the
// engine, so they read exactly as the statements wrote them.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::billing::dados {

// The folders of one client, contract text and sector.
struct ContagemPastasFirma {
    QString cliente;  // null: NULL
    QString contrato; // null: NULL
    int setor = 0;    // index into PastasFirma::setores
    int total = 0;
    int apensos = 0;  // of them, folders linked under another one (when asked)
};

struct PastasFirma {
    // The sectors met, in the engine's order of the column (a null text is
    // NULL, where the engine puts it).
    QList<QString> setores;
    QList<ContagemPastasFirma> contagens;
};

struct PedidoPastasFirma {
    bool statusProcesso = false; // the process's status instead of the folder's
    bool naoCobra = false;       // leave out the folders marked not to be billed
    bool comApensos = false;     // count the linked folders too
};

// The active folders (the process's or the folder's status) grouped by
// client, contract and sector.
PastasFirma LePastasFirma(db::Database& db, const PedidoPastasFirma& p);

// A per-process condition, with the tests the kinds make of it alone.
struct CondicaoFirma {
    std::optional<int> franquia;
    std::optional<int> faixaIni;
    std::optional<int> faixaFim;
    Currency valor;
    // Read only with an amount over zero: the kinds' band tests.
    bool doTipo4 = false; // no band, or a "Normal" band
    bool doTipo5 = false; // no band or a band of processes (every band, fixed)
    bool doTipo6 = false; // an accumulative band
    bool restrita = false; // limited to a cost sector or an action
    QString valorTexto;    // the amount as the descriptions show it
    QString caudas;        // " sendo <n> Processo(s) em Franquia." and " na faixa entre <i> e <f>"
};

struct ContratoFirma {
    QString numero;
    QString cliente; // null: NULL
    bool master = false;
    std::optional<Currency> fatProjAtivo; // the active folder's fee, when over zero
    // Which folders it bills: 0 all, 1 the main ones only (not linked under
    // another), 2 none (a value the flag does not know).
    int soPrincipal = 0;
    bool agrupaSetorFaixa = true; // accumulative bands by sector
    QList<CondicaoFirma> condicoes;
};

// A condition's band test over f (rirod_contrato_fatprocesso), and the
// franchise and band tails of its descriptions (" || ..."), as the kinds'
// statements write them.
QString FaixaCondicaoSql();
QString CaudasCondicaoSql();

// The active contracts in the engine's order of their numbers, each with
// its conditions. faixaSempreFixa: every band is a band of processes.
QList<ContratoFirma> LeContratosFirma(db::Database& db, bool faixaSempreFixa);

} // namespace lavrix::billing::dados
