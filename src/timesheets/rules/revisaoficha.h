#pragma once
// The operations of the time-sheet review on its listed or selected
// entries: marking reviewed, blocking and releasing for billing, the
// reviewer's observation, removing the valuation's franchise notes, saving
// an edited row and recalculating every listed entry under its contract.
// Each returns its outcome; the screen tells the user.
#include "timesheets/data/revisaofichas.h"
#include "timesheets/rules/gravacaoficha.h"

#include <QDateTime>
#include <functional>
#include <vector>

namespace lavrix::timesheets {

// The host's review state, owned by the time-sheet screen while it hosts
// the review and handed to each save and valuation (never program-wide).
struct EstadoRevisao {
    bool modoRevisao = false;      // set while the host is the review's host
    bool suprimePerguntas = false; // no contract or billable-time question
    bool recalculaFranquiaPeriodo = false;
    bool recalculaFranquiaDistribuida = false;
    QStringList contratosDaExecucao; // the contracts a recalculation run has met
};

// "dd/MM/yyyy hh:mm:ss" of the history lines.
QString MomentoRevisao(const QDateTime& agora);

// Marks the entries not yet reviewed; answers how many were marked.
int MarcaRevisadas(db::Database& db, const std::vector<FichaTempo>& selecionadas, const UsuarioFicha& u, const QDateTime& agora);

struct ResultadoCobranca {
    int alteradas = 0;
    QList<int> alteradasPorOutro; // skipped: another user changed them since the list was read
};
// Status 0 ↔ 2 of the selected entries as read; others are left alone. The
// updates run together in one transaction after every row was compared.
ResultadoCobranca AlternaCobranca(db::Database& db, const std::vector<FichaTempo>& selecionadas, const UsuarioFicha& u,
                                  const QDateTime& agora);
QString MensagemAlteradaPorOutro(int numero);

void AdicionaObservacao(db::Database& db, int numero, const QString& texto, const UsuarioFicha& u, const QDateTime& agora);

enum class NotaRemovida { DentroDaFranquia, ForaDaFranquia, TextoLivre };
// The texts removed, in order, for the typed hours or text (empty: nothing).
QStringList TextosDaRemocao(NotaRemovida nota, const QString& digitado);

// Saving an edited row of the review.
struct EdicaoRevisao {
    bool semChecagem = false;   // "Não faz checagem ao gravar. (não Recomendado)"
    bool suprimePerguntas = false; // "Perguntar se deve obedecer contrato" unticked
    bool linhaNova = false;
};
ResultadoGravacaoFicha GravaEdicaoRevisao(db::Database& db, const FichaTempo& editada, const FichaTempo& lida,
                                          const EdicaoRevisao& e, const UsuarioFicha& u);
QString MensagemClienteDaPasta(bool linhaNova, int numero);

// "&Recalcular Contratos".
struct OpcoesRecalculo {
    bool franquiaDistribuida = false; // "Recalcular Franquia Distribuída"
    bool franquiaPorPeriodo = false;  // "Recalcular horas usadas na franquia por período"
    bool aceitaImportadas = true;     // clear FT_Externo on the saved entries
    // Told after each entry with the count done and the run's total; false
    // cancels the run.
    std::function<bool(int feitas, int total)> avanca;
};
struct ResultadoRecalculo {
    int gravadas = 0;
    int contadas = 0;       // in billing: counted in the distributed franchise, not saved
    bool interrompido = false;
    bool cancelado = false; // the user cancelled: nothing of the run stays
    QString mensagem;       // the refusal that stopped the walk (empty: told already)
    int numeroRecusado = 0;
};
// The walk goes by contract, then by date: for each contract the checks
// run first, then the contract's entries are valued and saved, all or
// nothing; a refusal rolls that contract back and stops, earlier contracts
// stay done. The run is one transaction, so a cancelled run leaves every
// entry as it was. Look-ups are read once per run. `contratos` is the run's
// list of contracts met, emptied at the start.
ResultadoRecalculo RecalculaContratos(db::Database& db, const std::vector<FichaTempo>& listadas, const OpcoesRecalculo& o,
                                      const UsuarioFicha& u, QStringList& contratos);

} // namespace lavrix::timesheets
