#pragma once
// The cash flow's release of payables for payment ("Liberar") and its
// cancellation ("Cancelar"), over the release statements. Both ask the
// directors' level themselves, address each payable by its Cpr_ident within
// the screen's unit and write each payable with its audit row in a
// transaction of its own: a failure stops the run there, and the payables
// before it stay released (or reopened).
#include "finance_reports/data/dadosliberacao.h"
#include "finance_reports/rules/condicoesfinanceiras.h"

#include <QDateTime>
#include <QList>
#include <functional>

namespace lavrix::finance_reports {

inline constexpr const char* MsgNenhumBanco = "Nenhum banco foi selecionado.";
inline constexpr const char* MsgNenhumBancoValido = "Nenhum banco válido foi selecionado";
inline constexpr const char* MsgNenhumaContaSelecionada = "Nenhuma conta a Pagar foi selecionada.";
inline constexpr const char* MsgGrupoBanco = "Não é permitido selecionar grupos.";
inline constexpr const char* MsgBancoNaoCadastrado = "Banco não Cadastrado.";
inline constexpr const char* PerguntaLiberar = "Deseja liberar as contas selecionadas?";

// Who runs the release and where.
struct ContextoLiberacao {
    QString usuario;
    QString unidade;          // the screen's unit, empty: none chosen
    ContasPermitidas contas;  // the accounts the user may use
    QDateTime momento;        // the reopening's moment (the server's time)
    // The authorization code of each release; GeraNumeroAutorizacao when empty.
    std::function<QString()> autorizacao;
};

// What a run did: the payables written, and the refusal or failure that
// stopped it (empty when none).
struct ResultadoLiberacaoFluxo {
    int gravados = 0;
    QString erro;
    bool recusado = false; // refused before anything was written
};

// The typed account checked: empty when accepted, else the message.
QString ValidaBancoLiberacao(db::Database& db, const QString& banco, const ContasPermitidas& contas);

// "Liberar": status 2, the account and a new authorization code on each
// selected payable whose status is below 2.
ResultadoLiberacaoFluxo LiberaContasFluxo(db::Database& db, const ContextoLiberacao& ctx, const QString& banco,
                                          const QList<int>& ids);
// "Cancelar": a released payable back to 0 with its history line; a payable
// in 0 keeps 0 and receives the line; 1 and 3 are left as they are.
ResultadoLiberacaoFluxo CancelaLiberacaoFluxo(db::Database& db, const ContextoLiberacao& ctx, const QList<int>& ids,
                                              const QString& motivo);

// The reopening line: a line break, "- Reaberto para o Departamento em  ",
// the moment, " por " and the user; with a reason a line break and
// "***" + reason + "***".
QString LinhaReaberturaFluxo(const QDateTime& momento, const QString& usuario, const QString& motivo);

// The calculated fields of the grids.
Currency VatualLiberacao(const CprLiberacao& c);
QString CliFOrLiberacao(const CprLiberacao& c);
inline Currency SaldoLiberacao(const SaldoBancoLiberacao& s) { return s.Receber - s.Pagar + s.Transf; }
inline Currency RestanteLiberacao(const SaldoBancoLiberacao& s) { return SaldoLiberacao(s) - s.Usado; }

// "Banco a ser usado" follows the current payable when it has an account
// and is not yet released; nullopt leaves the edit as it is.
std::optional<QString> BancoDaLinhaLiberacao(const CprLiberacao& c);

} // namespace lavrix::finance_reports
