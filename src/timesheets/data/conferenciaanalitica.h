#pragma once
// The rows of the analytic billing check per lawyer: each time-sheet entry
// of the period with its client account, contract, client, currency and
// lawyer, and whether the contract holds the lawyer group's rate rows.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lavrix::timesheets {

struct FiltroConferencia {
    QString advogado;            // empty: every lawyer
    bool advogadoExato = false;  // the code compared whole (the user's own lawyer), else as a prefix
    QString cliente;             // empty: every client
    QDate inicio, fim;           // both days included
};

struct LinhaConferencia {
    int numero = 0;
    QDate data;
    QString advogado, nomeAdvogado;
    QString cliente, nomeCliente;
    QString simboloMoeda, descricaoMoeda;
    QString tipoContrato;
    QString conta, descricaoConta; // the client account (CodigoPR)
    QString tempo, tempoSimplificado;
    Currency valorT;
    QString tipo;                  // the activity code
    QString atividade;             // its description (the English one for a foreign client)
    QString obs;
    bool taxaGrupo = false;        // the contract's rate row of the lawyer's group without service type
    bool taxaAtividade = false;    // a positive rate of the group for the entry's activity code
};

// The entries of the filter, ordered by lawyer, client, contract type,
// account, date and number.
std::vector<LinhaConferencia> LeConferenciaAnalitica(db::Database& db, const FiltroConferencia& f);

} // namespace lavrix::timesheets
