#pragma once
// Starting to change an expense: the access, the silent refusals (in
// collection, another user's, paid under Seg_Alta) and the payment and
// status lock of BloqueiaEdicaoDebite as one table of conditions.
#include "expenses/rules/estadoteladebite.h"

#include <QString>
#include <functional>
#include <optional>

namespace lavrix::expenses {

// ChecaBloqueioEdicao: with the switch on, the warning of the first row of
// the lock table that matches the paid mark and status; nullopt when the
// expense may be changed (status 3, and unpaid expenses of status 0 and 2).
std::optional<QString> ChecaBloqueioEdicao(bool bloqueiaEdicao, const QString& debPago, int status,
                                           const QString& legendaStatus);

enum class DesfechoInicioEdicao {
    Permitida,
    SemAcesso,       // the access check told the user
    RecusaSilenciosa, // in collection, another user's, paid under Seg_Alta
    Bloqueada,       // the lock's warning; the edit is cancelled
};

struct InicioEdicaoDebite {
    DesfechoInicioEdicao desfecho = DesfechoInicioEdicao::Permitida;
    QString mensagem; // Bloqueada: the warning to show
};

struct PedidoInicioEdicao {
    AbaRegistroDebite registro;   // status, paid mark, creator, rights, Seg_Alta
    bool bloqueiaEdicao = false;  // BloqueiaEdicaoDebite
    QString legendaStatus;
    // The access check of "P4D4R4E4", telling the user when it refuses.
    std::function<bool()> acessoAlterar;
};

InicioEdicaoDebite VerificaInicioEdicaoDebite(const PedidoInicioEdicao& p);

} // namespace lavrix::expenses
