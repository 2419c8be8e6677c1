#pragma once
// The task list's two lists of the logged lawyer: the open and
// awaiting-confirmation deadlines that are overdue, due or inside their
// warning days (own, inserted or copied to the lawyer), and the deadlines
// the lawyer inserted that await the lawyer's confirmation; with the
// per-row flag and the refresh interval typed by the user.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::agenda {

// The choice of rows: "Todos" (responsible or inserter), "Meus"
// (responsible), "Dono" (inserter); copies to the lawyer under every choice.
enum class EscolhaPainel { Todos = 0, Meus = 1, Dono = 2 };

struct ConsultaPainel {
    QString sql;
    db::Params params;
};

// The deadline list's statement. regraCliente is the user's client
// condition on "Cliente" (deadlines without a client always qualify).
ConsultaPainel ConsultaPrazosPainel(const db::Dialect& dialect, const QString& advogado, EscolhaPainel escolha,
                                    const QDateTime& agora, const db::SqlCondition& regraCliente);
// The awaiting list's statement; seguranca keeps the folders the user may
// see (compared through A.Pasta).
ConsultaPainel ConsultaRetornosPainel(const QString& advogado, const db::SqlCondition& seguranca);

// "INAT" / "CONF" by status; otherwise "**" for a past day, "->" for today,
// "ATRA" for a later day before today plus the warning days, else empty.
QString FlagPainel(int status, const QDateTime& dataPrazo, int avisoDias, const QDate& hoje);

// The minutes typed in "Refresh em": a whole number from 0 to 99, nullopt
// for anything else (the field's value is then neither kept nor written).
std::optional<int> MinutosRefresh(const QString& texto);

} // namespace lavrix::agenda
