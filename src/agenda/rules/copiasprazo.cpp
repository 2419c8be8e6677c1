/*
 * Manages the lawyers who receive a copy of a deadline, in two stages. While an entry is being
 * created, its lawyers sit in a temporary table under a copy key; once the entry has a number,
 * they are written to the permanent table under it. Because the temporary table belongs to the
 * connection, collecting and saving must run on the same one. The last two functions touch no work
 * rows: they decide whether a user may edit the copies of a saved entry and whether a given lawyer
 * may be added.
 */
#include "agenda/rules/copiasprazo.h"

#include "agenda/rules/ajusteagenda.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The work table comes into being at its first use on the connection.
void criaTabelaCopias(db::Database& db)
{
    // Repeating the statement does no harm, so each function that uses the work table calls this
    // first instead of relying on an earlier call.
    db.exec(s("CREATE TEMPORARY TABLE IF NOT EXISTS PrazoAdvTemp (Ident VARCHAR(50), Advogado VARCHAR(70))"));
}

} // namespace

QString NovaChaveCopia(const QString& login, const QDateTime& agora)
{
    // The key has a resolution of one second: the same login asking twice within a second gets the
    // same key.
    return login + agora.toString(s("ddMMyyyyhhmmss"));
}

bool ExisteCopiaPrazo(db::Database& db, const QString& chave, bool obrigarCopia)
{
    // The exemption is tested first, so an empty key also passes when no copy is required.
    if (!obrigarCopia) return true;
    if (chave.isEmpty()) return false;
    criaTabelaCopias(db);
    return db.scalar(s("SELECT COUNT(*) AS Qtd FROM PrazoAdvTemp WHERE Ident = :Ident"), {{s("Ident"), chave}}).toInt() > 0;
}

bool InsereCopiasPrazo(db::Database& db, const QString& chave, int ident, bool apagar)
{
    // A key of blanks counts as empty, and the test comes before the transaction so that a refusal
    // touches nothing.
    if (chave.trimmed().isEmpty() || ident <= 0) return false;
    db::Transaction t(db);
    criaTabelaCopias(db);
    // DISTINCT matters because the work table may hold a lawyer twice, for instance when a group
    // is added two times. The casts give the bound number a type in the select list.
    const int n = db.exec(s("INSERT INTO Rirod_Copia_prazo (Advogado, Ident_Agenda) SELECT DISTINCT Advogado, CAST(:ag AS INTEGER) "
                            "FROM PrazoAdvTemp WHERE Ident = :Ident"),
                          {{s("ag"), ident}, {s("Ident"), chave}});
    // Removing the work rows shares the transaction with the insert, so the lawyers cannot vanish
    // from one table without reaching the other.
    if (apagar) db.exec(s("DELETE FROM PrazoAdvTemp WHERE Ident = :Ident"), {{s("Ident"), chave}});
    t.commit();
    // The count comes from the insert, not from the delete, so false here means that the key had
    // no lawyers.
    return n > 0;
}

bool FiltrarAdvogadosJaEmCopia(db::Database& db, int ident, const QString& advogado)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i AND Advogado = :a"),
                     {{s("i"), ident}, {s("a"), advogado}})
               .toInt() > 0;
}

QList<AdvogadoCopia> AdvogadosOferecidosCopia(db::Database& db, const QString& advogadoPrazo)
{
    QList<AdvogadoCopia> out;
    // The code breaks ties between equal names and keeps the order stable.
    db::Query q = db.select(s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' AND Codigo <> :a "
                              "ORDER BY Nome, Codigo"),
                            {{s("a"), advogadoPrazo}});
    while (q.next()) out.append(AdvogadoCopia{q.value(0).toString(), q.value(1).toString().trimmed()});
    return out;
}

QStringList AdvogadosMarcadosCopia(db::Database& db)
{
    criaTabelaCopias(db);
    QStringList out;
    // The inner join drops codes that no longer match a lawyer; a lawyer stored twice is listed
    // twice.
    db::Query q = db.select(s("SELECT T.Advogado FROM PrazoAdvTemp T JOIN Rirod_Advogado A ON A.Codigo = T.Advogado "
                              "ORDER BY A.Nome"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

int AdicionaGrupoCopia(db::Database& db, const QString& chave, const QString& grupo, const QString& advogadoPrazo)
{
    // Without a group nothing is added and the work table is not even created.
    if (grupo.isEmpty()) return 0;
    criaTabelaCopias(db);
    // Rows already present are not checked, so the returned count includes lawyers who were in the
    // list before. InsereCopiasPrazo merges such repeats later.
    return db.exec(s("INSERT INTO PrazoAdvTemp (Ident, Advogado) SELECT :k, Codigo FROM Rirod_Advogado "
                     "WHERE GrupoAdv = :g AND Status = 'Ativo' AND Codigo <> :a"),
                   {{s("k"), chave}, {s("g"), grupo}, {s("a"), advogadoPrazo}});
}

void EsvaziaCopias(db::Database& db, const QString& chave)
{
    criaTabelaCopias(db);
    db.exec(s("DELETE FROM PrazoAdvTemp WHERE Ident = :k"), {{s("k"), chave}});
}

void SalvaCopias(db::Database& db, const QString& chave, const QStringList& marcados)
{
    db::Transaction t(db);
    criaTabelaCopias(db);
    // With no lawyers checked the table simply ends up empty, and ExisteCopiaPrazo then answers
    // false wherever a copy is required.
    db.exec(s("DELETE FROM PrazoAdvTemp"));
    for (const QString& codigo : marcados)
        db.exec(s("INSERT INTO PrazoAdvTemp (Ident, Advogado) VALUES (:k, :a)"), {{s("k"), chave}, {s("a"), codigo}});
    t.commit();
}

QString RecusaEdicaoCopia(const PrazoDaCopia& prazo, const UsuarioCopia& usuario, const QString& instalacao)
{
    // A difference in either sector or unit is enough to refuse. Either of the two user flags
    // lifts this rule, but being an administrator does not.
    if (TemAjusteAgenda(instalacao, DiferencaAgenda::SomenteSetorUnidade) && !usuario.acessoP7 && !usuario.novaRegraPrazos &&
        (prazo.setor != usuario.setor || prazo.unidade != usuario.unidade))
        return s("Você não tem acesso para alterar prazos de outro setor de custo ou unidade que não seja o seu.");
    // Only the lawyer who inserted the entry or an administrator passes; the lawyer the entry is
    // assigned to is refused unless also its inserter.
    if (usuario.advogado != prazo.advogadoOr && !usuario.administrador)
        return s("Voce Não tem acesso para mudar dados de prazos colocados por outro usuario. Procure o usuario que "
                 "inseriu o prazo e peça a mudança");
    return {};
}

RecusaCopia VerificaCopia(db::Database& db, const PrazoDaCopia& prazo, const QString& advogado)
{
    // The duplicate test comes first, so a lawyer who is both already copied and the entry's own
    // gets the warning rather than the error.
    if (FiltrarAdvogadosJaEmCopia(db, prazo.ident, advogado)) return {s("Advogado em cópia já cadastrado para este prazo."), true};
    if (advogado == prazo.advogado || advogado == prazo.advogadoOr)
        return {s("Cópia não pode ser criada para advogado original ou advogado destinatário."), false};
    return {};
}

} // namespace lavrix::agenda
