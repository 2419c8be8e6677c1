#pragma once
// The fee-contract rules that time sheets, tasks, expenses and invoices ask:
// which contract governs an entry, what it says about an operation, what a
// task costs and whether an expense may be recorded and at what value for
// the client. The fee-contract subsystem installs them at start
// (core::installService); callers test the settings row's
// Forca_cumprimento_Contr before they ask. No rule opens a window or a
// transaction of its own: each runs on the caller's connection, inside the
// caller's transaction, and database errors reach the caller.
#include "core/services/regrasmovimentacao.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::core {

// The keys of an entry that a contract may govern.
struct ChavesContrato {
    QString pasta;    // Codigo_Comp of the folder; may be empty
    QString cliente;
    QString conta;    // the client account (PRConta); may be empty
    QString setor;    // cost sector (accepted, not used by the choice)
};

// What a contract says about an operation ("Despesa" or "FT").
struct TermosContrato {
    // The regime: Despesas for "Despesa"; for "FT" Fichat, or Fichat + 10 x
    // Limite_Ft when Fichat is above 1 and not 5; 0 for another operation or
    // a contract that does not exist.
    int regime = 0;
    double quantidadeLimite = 0;   // Quant_Lim_Ft (kind 4: the sector's CarenciaH)
    int tipoLimite = 0;            // Limite_Ft
    int adicionalFSemana = 0;      // non-working-day surcharge, percent
    int tipoCap = 0;               // Horas_Cap
    QDate dtInicio;                // Dt_inicio
    Currency valorCap;             // Valor_cap
    // Kind 10: the grace window holding the entry's date (0 and invalid
    // dates when none).
    double horasFlexivel = 0;
    QDate inicioFlexivel;
    QDate fimFlexivel;
};

// The price of a task under its contract.
struct PrecoServico {
    static constexpr int Livre = 99;       // the contract values tasks freely
    static constexpr int TabelaContrato = 1;
    static constexpr int PrecoLista = 2;
    int resultado = PrecoLista;
    Currency preco;                        // 0 for Livre
    QString contrato;                      // the governing contract (may be empty)
};

struct PedidoDespesa {
    ChavesContrato chaves;
    QString advogado;
    QString tipoDespesa;          // expense type (TipoDeb)
    QString uf;                   // state of the expense
    std::optional<int> cidade;    // city id (Rirod_Capitais)
    QDate data;
    Currency valorTotal;
    Currency valorUnitario;
    double quantidade = 0;
    // The stored expense being edited (Rirod_Debite.Numero): its own row is
    // left out of the period's total and count.
    std::optional<int> despesaEmEdicao;
};

struct ResultadoDespesa {
    bool autorizada = true;
    int desfecho = 0;                    // the outcome code, 0 to 13
    std::optional<Currency> valorCliente; // set only when the contract gives one
    bool naoCobrar = false;
    int regra = -1;                      // the regime, or 60/70 for the quantity rules
    QString contrato;                    // the governing contract (may be empty)
    // The text the caller shows in an error box (empty: nothing to show).
    QString mensagem;
};

// A time sheet to value under its contract (Get_Valor_FT).
struct PedidoValorFT {
    ChavesContrato chaves;        // folder, client, account, cost sector
    QString advogado;
    QString tempo;                // billable time, "hh:mm"
    QString tipoServico;
    QDate data;
    bool editando = false;        // an entry already stored
    int numero = 0;               // the entry's numero (0 when new)
    int status = 0;               // 0, 1, 2 (blocked), 3
    // The entry as it was when the edit started.
    QString tempoInicial;
    int statusInicial = 0;
    QDate dataInicial;
    QString contratoInicial;
    bool exclusao = false;        // the entry is being deleted
    bool revisao = false;         // review mode
    // Recalculation runs: reset HorasLancadas / rebuild the distribution
    // the first time the run meets each contract, remembered in the list
    // the caller owns for the run.
    bool recalculaFranquiaPeriodo = false;
    bool recalculaFranquiaDistribuida = false;
    QStringList* contratosDaExecucao = nullptr;
};

struct ResultadoValorFT {
    static constexpr double NaoPermitido = 999999999;
    double valorHora = 0;         // the hourly value charged; NaoPermitido: refused
    bool bloqueia = false;        // save the entry blocked (status 2)
    QString observacao;           // main note
    QString observacao2;          // second note
    QString contrato;             // the governing contract
    double valorHoraFaturavel = 0;
    double minutosCobraveis = 0;  // applies when `usaMinutos`
    bool usaMinutos = false;
    // Messages of a failed overflow deadline, shown by the caller after its
    // transaction ends (empty: none).
    QString erroPrazo;
    QString erroPrazoDetalhe;
};

// A movement just recorded in a folder (inside its writer's transaction)
// whose contract workflows are to run.
struct MovimentacaoWorkflow {
    ChavesContrato chaves;      // the folder's keys
    QString codMov;             // the triggering movement code
    QString contrato;           // empty: the governing contract
    QString texto;              // heads the deadline's note
    int movimento = 0;          // Rirod_ProcMov.Ident
    QString usuario;            // the program user who recorded it
    OrigemMovimentacao origem = OrigemMovimentacao::Tela;
};

class RegrasContrato {
public:
    virtual ~RegrasContrato() = default;
    // The contract governing an entry with these keys; empty when none.
    virtual QString Get_Contrato_Num(db::Database& db, const ChavesContrato& chaves) = 0;
    virtual TermosContrato Get_OK_Contrato_Operacao(db::Database& db, const QString& contrato, const QString& operacao,
                                                    const QString& setor, const QDate& data) = 0;
    virtual PrecoServico Get_Servico_Autorizada(db::Database& db, const ChavesContrato& chaves,
                                                const QString& tipoServico, double quantidade) = 0;
    virtual ResultadoDespesa Get_Despesa_Autorizada(db::Database& db, const PedidoDespesa& pedido) = 0;
    // The hourly value of a time sheet under its contract, with the notes
    // and the franchise counters; inside the caller's transaction.
    virtual ResultadoValorFT Get_Valor_FT(db::Database& db, const PedidoValorFT& pedido) = 0;
    // The workflow rules of the governing contract, and the general ones,
    // that the movement's code triggers: deadlines with their copies, lawyer
    // changes, phase and statuses, mails. False drops the movement without a
    // word (a monitoring import a rule blocks); a refusal the user must read
    // throws MovimentacaoRecusada. Inside the caller's transaction.
    virtual bool Multi_Contrato_WorkFlow(db::Database& db, const MovimentacaoWorkflow& movimento) = 0;
};

} // namespace lavrix::core
