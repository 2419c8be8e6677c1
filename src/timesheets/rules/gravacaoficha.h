#pragma once
// The one save service of Rirod_FichaT: every writer (the entry screen, the
// review, the imports, the quick entry, the project timer) saves through it.
//
// First the ordered before-save steps run, with no transaction open, so they
// may ask the user (the prompt service); the valuation and the checks of a
// time sheet plug in here. Writers whose values are stored unchecked skip
// them. Then one transaction holds the valuation step, the insert (the
// number comes from the insert itself) or the update (keyed by the four
// values read; no row changed is a concurrent change), the history line and
// the audit row.
#include "timesheets/data/fichatempo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::timesheets {

struct UsuarioFicha {
    QString login;
    QString advogado;
};

// What the review hands the valuation of a recalculation run.
struct RecalculoRevisao {
    bool revisao = false;
    bool recalculaFranquiaPeriodo = false;   // the run resets each contract's hours once
    bool recalculaFranquiaDistribuida = false;
    QStringList* contratosDaExecucao = nullptr; // the contracts the run has met, owned by the caller
    QString contratoInicial;                 // the contract the review remembered for the entry
};

struct PedidoGravacao {
    FichaTempo ficha;
    std::optional<FichaTempo> lida; // the entry as read; nullopt for a new one
    // The entry as stored now, read by a caller together with others just
    // before the checks, at least the fields they compare with the entry as
    // read (LeFichasParaConferencia; null: the check reads it).
    const FichaTempo* atual = nullptr;
    bool verifica = true;           // run the before-save steps
    bool modoLista = false;         // typed in the screen's list mode (no data tab)
    bool suprimePerguntas = false;  // the review's flag: no contract question
    // The user chose, before the transaction, to ignore the contract's rules
    // in this edit (the valuation still runs for the counters).
    bool ignoraRegrasContrato = false;
    // Stored as typed: the steps inside the transaction (the valuation, the
    // folder's rules) are skipped too (the review's no-check mode).
    bool semValoracao = false;
    RecalculoRevisao recalculo;
    // The caller's savepoint holds this save with others and is rolled back
    // whole on any outcome but Gravada (the recalculation's contract): the
    // save opens no savepoint of its own.
    bool naUnidadeDoChamador = false;
    // With naUnidadeDoChamador: the update of an entry read joins the
    // caller's batch, sent with the others; the batch tells the caller of a
    // row changed or deleted meanwhile (MensagemFichaConcorrente), which
    // rolls its unit back as a refused save would.
    AlteracoesFichaEmLote* lote = nullptr;
    // The columns' limits of Rirod_FichaT read once by a run over many
    // entries (null: read for this save).
    const core::LimitesColunas* limites = nullptr;
    QString arquivoAuditoria = QStringLiteral("TFicha");
    QString operacaoAuditoria;      // empty: "Inserir" for a new entry, "Gravar" for a change
    QString linhaHistorico;         // appended to Hist when not empty
    // Information the steps leave for the user, shown after the save
    // commits (the surcharge, a folder's adjustment, value warnings).
    QStringList avisos;
    bool dataAlterada() const { return lida && lida->data != ficha.data; }
};

enum class DesfechoGravacao { Gravada, Recusada, Duplicada, Concorrente };

struct ResultadoGravacaoFicha {
    DesfechoGravacao desfecho = DesfechoGravacao::Recusada;
    int numero = 0;
    QString mensagem; // empty when the step that refused has told the user
    QStringList avisos; // the steps' information, for after the commit
    bool gravada() const { return desfecho == DesfechoGravacao::Gravada; }
};

// A before-save step: may adjust the entry; refuses with a message (empty:
// it has told the user). Steps run in ascending order.
using PassoAntesGravar = std::function<std::optional<QString>(db::Database&, PedidoGravacao&, const UsuarioFicha&)>;
// A step inside the save's transaction (the valuation, the folder's rules),
// after the checks; a refusal rolls the whole save back.
using PassoNaTransacao = std::function<std::optional<QString>(db::Database&, PedidoGravacao&, const UsuarioFicha&)>;
// A step of a deletion inside its transaction (the contract counters).
using PassoAoApagar = std::function<void(db::Database&, const FichaTempo&, const UsuarioFicha&)>;

void RegistraPassoAntesGravar(int ordem, const QString& nome, PassoAntesGravar passo);
void RegistraPassoNaTransacao(int ordem, const QString& nome, PassoNaTransacao passo);
void RegistraPassoAoApagar(int ordem, const QString& nome, PassoAoApagar passo);
// The client field's exit checks (the screen's DBEdit1Exit): may adjust the
// entry being typed; other screens call them after they fill a new entry.
using PassoSaidaCliente = std::function<void(db::Database&, FichaTempo&)>;
void RegistraPassoSaidaCliente(int ordem, const QString& nome, PassoSaidaCliente passo);
void ExecutaSaidaCliente(db::Database& db, FichaTempo& f);

// Removes a step of any kind by name (tests, a subsystem's reinstallation).
void RemovePassoFicha(const QString& nome);

// The refusal of an entry changed or deleted by another user since it was read.
QString MensagemFichaConcorrente();

// The change text of the audit rows: "150,00-TC01:30-TT02:00".
QString TextoAlteracaoFicha(const FichaTempo& f);

// The before-save steps alone, with no transaction open (a caller that
// asks every question of a batch before it opens its own transaction, then
// saves each entry with verifica = false).
std::optional<QString> ExecutaPassosAntesGravar(db::Database& db, PedidoGravacao& pedido, const UsuarioFicha& usuario);

ResultadoGravacaoFicha GravaFicha(db::Database& db, PedidoGravacao& pedido, const UsuarioFicha& usuario);

// Deletes the entry as read (its key), with the deletion steps and the
// audit row "Apagar", in one transaction. False when the row changed or
// vanished meanwhile.
bool ApagaFichaTempo(db::Database& db, const FichaTempo& lida, const UsuarioFicha& usuario);

} // namespace lavrix::timesheets
