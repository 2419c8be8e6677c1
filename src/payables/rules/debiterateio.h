#pragma once
// The expense charged back to a client that a payable's apportionment line
// generates (the group " Reembolso "): which lines may have one, the value
// proposed, generating it with its link and audit rows, saving a change
// only over what the screen read (another user's change refuses it), and
// keeping it in step when its line changes. Each write runs in one
// transaction, or in the caller's for the line's own save.
#include "payables/data/debitesrateio.h"
#include "payables/rules/rateiocusteio.h"

#include <QDateTime>
#include <optional>

namespace lavrix::payables {

inline constexpr const char* MsgSemTipoLanCPR = "Não existe tipo de lançamento gravado na CPR, favor verifique!";
inline constexpr const char* MsgInformeTipoDebite = "Informe um Tipo de Debite.";
inline constexpr const char* MsgInformeAdvogado = "Informe um Advogado a Creditar.";
inline constexpr const char* MsgDebiteAlteradoOutro =
    "Este debite foi alterado por outro usuário e a sua alteração não será gravada. Clique no botão cancelar para "
    "recarregar as alterações.";
inline constexpr const char* MsgDebiteFaturado = "Esse debite já foi faturado, portanto, não poderá ser alterado.";
inline constexpr const char* MsgDebiteSeraExcluido =
    "O rateio não possui cliente ou pasta, portanto, seu debite será excluído.";

// A saved line of a payable origin charged to a client (1) or a folder (2).
bool linhaAceitaDebite(const OrigemRateio& origem, const LinhaRateioCusteio& linha);

// The value to charge proposed for a new expense: the line's gross value,
// with the entry type's surcharge when it is above 0.
Currency valorPropostoDebite(Currency bruto, Currency percEncargos);

// "Debite inserido em " / "Debite alterado em " + date and time, the
// account text, the origin id and the user.
QString historicoDebite(bool alteracao, const QDateTime& agora, const OrigemRateio& origem, const QString& usuario);

// What the group's fields hold.
struct EscolhaDebite {
    QString tipoDeb, advogado;
    bool naoCobrar = false;
    Currency valorCliente;
};
// The missing field's message, empty when both are given.
QString verificaEscolhaDebite(const EscolhaDebite& e);

// Generates the line's expense with its link and the audit rows
// "InsDebite" and "qDebite"/"Gravar": its Numero.
int GeraDebiteRateio(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha, Currency bruto,
                     const EscolhaDebite& e, Currency valorCalculado, const QString& usuario, const QDateTime& agora);

enum class GravacaoDebite { Gravado, AlteradoPorOutro, Faturado };
// Saves the group's change over the expense as it was read (lido).
GravacaoDebite GravaDebiteRateio(db::Database& db, const OrigemRateio& origem, const DebiteRateio& lido,
                                 const EscolhaDebite& e, const QString& usuario, const QDateTime& agora);

// A changed line that has an expense: the expense deleted with its link
// when the line is no longer charged to a client or folder (the screen
// warns first: debiteSeraExcluido), else what changed copied onto it.
bool debiteSeraExcluido(const LinhaRateioCusteio& depois);
void AcompanhaLinhaDebite(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& antes,
                          const LinhaRateioCusteio& depois, Currency bruto);

} // namespace lavrix::payables
