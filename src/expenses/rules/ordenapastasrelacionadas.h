#pragma once
// The order of the related-folder invoice: per client account, each folder
// without a principal among the listed ones followed, depth first, by its
// appended folders and theirs. Computed over the screen's listed expenses
// and the folder links among their folders; the result belongs to the
// caller (no work table is shared between users or screens).
#include "expenses/rules/pesquisafaturadeb.h"

#include <QString>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// A row of the folder links (Principal, Apenso), in the order stored.
struct LigacaoPastaDeb {
    QString principal;
    QString apenso;
};

// One expense's account and folder (empty when none).
struct ContaPastaDeb {
    QString conta;
    QString pasta;
};

// One placed folder of an account.
struct OrdemPastaDeb {
    int id = 0;          // the place, from 1, across the accounts
    QString conta;       // empty: no account
    QString pasta;       // empty: no folder
    bool totaliza = false; // no principal among the account's folders
    QString principal;   // the folder under which it is totalled
};

struct OrdemPastasDeb {
    std::optional<QString> erro; // "Selecione a moeda.": nothing ordered
    std::vector<OrdemPastaDeb> ordem;
};

// The accounts in order; inside one, its folders in code order placed by
// InserePastaOrdem (each once). A folder with none of the account's folders
// as principal totals itself; the rest are totalled under the latest such
// folder before them, or under themselves when none precedes (a link cycle).
// Expenses without folder are placed as the account's empty folder, so they
// print under "Não informada" and the lines add up to the total.
OrdemPastasDeb OrdenaPastasRelacionadas(const AmbienteFaturaDeb& a, const CriteriosFaturaDeb& c,
                                        const std::vector<ContaPastaDeb>& despesas,
                                        const std::vector<LigacaoPastaDeb>& ligacoes);

} // namespace lavrix::expenses
