/*
 * Looks up the folder, sector, client and account that an expense refers to, one small query per
 * question. The codes are trimmed before they are bound, so spaces around a typed value do not
 * spoil the match.
 */
#include "expenses/data/verificacaodebite.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

bool ExistePastaDebite(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta.trimmed()}}).toInt() > 0;
}

std::optional<bool> SetorAtivoDebite(db::Database& db, const QString& setor)
{
    db::Query q = db.select(s("SELECT Ativo FROM Rirod_Setor WHERE Codigo = :c"), {{s("c"), setor.trimmed()}});
    if (!q.next()) return std::nullopt;
    // A sector without the mark counts as active, as the lists show it.
    return q.value(0).isNull() || q.value(0).toInt() != 0;
}

int ContasDoSetorDebite(db::Database& db, const QString& cliente, const QString& setor)
{
    // An account with a NULL sector counts for whichever sector is asked: two accounts of the
    // sector plus one without any give 3.
    return db
        .scalar(s("SELECT COUNT(*) FROM Rirod_ProjetoConta WHERE Cliente = :c AND (Setor_Custo = :s OR Setor_Custo IS NULL)"),
                {{s("c"), cliente.trimmed()}, {s("s"), setor.trimmed()}})
        .toInt();
}

std::optional<RegrasClienteDebite> LeRegrasClienteDebite(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT PConta, SolicitanteDB, SolicitanteFT FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                            {{s("c"), cliente.trimmed()}});
    if (!q.next()) return std::nullopt;
    RegrasClienteDebite r;
    // The account is mandatory only at exactly 1, while the requester marks below accept any
    // nonzero number: a 2 gives false here and true there.
    r.contaObrigatoria = q.toInt(s("PConta")) == 1;
    r.solicitanteDebite = q.toInt(s("SolicitanteDB")) != 0;
    r.solicitanteFicha = q.toInt(s("SolicitanteFT")) != 0;
    return r;
}

QString SolicitanteContaDebite(db::Database& db, const QString& cliente, const QString& conta)
{
    // A NULL requester comes out as an empty string.
    return db
        .scalar(s("SELECT Solicitante FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :p"),
                {{s("c"), cliente.trimmed()}, {s("p"), conta.trimmed()}})
        .toString()
        .trimmed();
}

} // namespace lavrix::expenses
