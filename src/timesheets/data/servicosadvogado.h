#pragma once
// The rows of the services report by lawyer: each time-sheet entry of the
// lawyer in the period on a case folder, with the folder's client, account,
// type and its current lawsuit (court, division, district), if any.
#include "timesheets/data/consultasficha.h"

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lavrix::timesheets {

struct FiltroServicos {
    QString advogado;
    QDate inicio, fim; // both days included
    QString setor;     // the folders' sector begins with it; empty: every sector
};

struct LinhaServico {
    QString cliente, nomeCliente;
    QString pasta;          // Codigo_Comp
    QString conta;          // the folder's client account (PRConta)
    QString descricaoConta; // empty when the account is not registered
    QString tipoAcao;       // the folder type's description
    QString processo;       // the current lawsuit's number
    QString tribunal, vara, comarca;
    QString demanda;        // TipoDemanda: the client's role
    QString outraParte;
    QDate data;
    QString tempo;          // approved time
    QString atividade;      // the activity's description
    QString obs;
};

// Ordered by client name, other party, folder and date.
std::vector<LinhaServico> LeServicosAdvogado(db::Database& db, const FiltroServicos& f);
// Every cost sector, groups included (a code chooses its sub-sectors too), by description.
ListaCodigos ListaSetoresServicos(db::Database& db);

} // namespace lavrix::timesheets
