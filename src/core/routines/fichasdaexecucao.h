#pragma once
// The time sheets of a client a recalculation run counts its limits over,
// read once per client and followed through the run's own saves: while a
// FichasDaExecucao lives for a connection, the valuation's consumption reads
// answer from these rows, a saved sheet's row takes its new values and any
// other write of a client's sheets drops that client's rows (read again on
// next use). Only a run whose writes of Rirod_FichaT all go through the
// time-sheet writers opens one.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace lavrix::core {

// One stored sheet, as the consumption reads count it.
struct FichaNaExecucao {
    int numero = 0;
    QDate data;         // invalid: none stored
    QString tempo;      // Tempo as stored ("hh:mm")
    int status = 0;
    QString setor;      // as stored
    Currency valorT;
    Currency valorTSeFaturavel;
    QString contrato;   // empty: none (NULL or '')
    QString pasta;
};
// A client's sheets by date, then number.
using FichasDoCliente = std::vector<FichaNaExecucao>;

class FichasDaExecucao {
public:
    explicit FichasDaExecucao(const db::Database& db);
    ~FichasDaExecucao();
    FichasDaExecucao(const FichasDaExecucao&) = delete;
    FichasDaExecucao& operator=(const FichasDaExecucao&) = delete;

private:
    QString m_conexao;
    bool m_dono = false;
};

// The client's rows kept for the run, read by ler (in any order) the first
// time; null without a run.
std::shared_ptr<const FichasDoCliente> fichasDoClienteNaExecucao(const db::Database& db, const QString& cliente,
                                                                 const std::function<FichasDoCliente()>& ler);
// A sheet the run stored under the same client: its kept row takes the new
// values (nothing when the client's rows are not kept).
void fichaGravadaNaExecucao(const db::Database& db, const QString& cliente, const FichaNaExecucao& ficha);
// Sheets of the client written otherwise (inserted, deleted, moved, set in
// bulk): its rows are read again on next use; an empty client drops all.
void esqueceFichasNaExecucao(const db::Database& db, const QString& cliente = {});

// Updates of a run's sheets held back to be sent together (one statement for
// a contract's sheets): `envia` sends them (empty: none held). While some are
// held, a read of Rirod_FichaT that does not answer from the kept rows, and
// any other write of sheets (esqueceFichasNaExecucao), sends them first, so
// it meets the rows as the saves left them.
void defineFichasPendentes(const db::Database& db, std::function<void()> envia);
void enviaFichasPendentes(const db::Database& db);

} // namespace lavrix::core
