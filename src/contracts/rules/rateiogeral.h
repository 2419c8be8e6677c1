#pragma once
// Receivable projects and the general apportionment of their payments:
// every payment of the settled receivables is spread over the cost sectors
// in proportion to the billable value of all the sheets linked to those
// receivables, in cents, the last sector (by code) taking the difference.
#include "contracts/data/projetoscpr.h"

#include <QDateTime>
#include <stdexcept>

namespace lavrix::contracts {

// A refusal or failure of the general apportionment; its text is shown
// after "Ocorreu um erro na geração do rateio geral. ".
class FalhaRateioGeral : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PedidoRateioGeral {
    QList<int> baixadas;   // settled receivables whose payments are apportioned
    QList<int> carimbar;   // receivables that get the project
    int projeto = 0;
    QString usuario;
    QDateTime agora;
};
// Runs in one transaction; throws FalhaRateioGeral (nothing written) on a
// failure, a total of zero while linked sheets exist included.
void GeraRateioGeral(db::Database& db, const PedidoRateioGeral& pedido);

// The recalculation of a whole project: the general apportionment of its
// settled receivables (only cpr when not 0), without stamping.
void GeraRateioProjeto(db::Database& db, int idProjeto, int cpr, const QString& usuario, const QDateTime& agora);

// "Excluir Projeto": its receivables lose it and the row goes, together.
void ExcluiProjetoCPR(db::Database& db, int idProjeto);

} // namespace lavrix::contracts
