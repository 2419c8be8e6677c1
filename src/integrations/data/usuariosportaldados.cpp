/*
 * Reads and writes the web portal's users with SQL on the database passed in, keeping no state
 * between calls. The save turns the kind of user, lawyer or client, into one set of column values,
 * writes the user first and then its rights row under the same id. Values travel as bound
 * parameters and result columns are read by position, so a SELECT list and the code reading it
 * must change together. Cost sectors and folder statuses are rows of their own, changed by row id
 * outside the save.
 */
#include "integrations/data/usuariosportaldados.h"

#include "core/routines/verificaregistros.h"
#include "platform/db/dberror.h"
#include "platform/db/nullvalue.h"
#include "platform/db/query.h"

namespace lavrix::integrations {

namespace {

QString sp(const char* t) { return QString::fromUtf8(t); }

QList<QPair<QString, QString>> paresPortal(db::Database& db, const QString& sql, const db::Params& p = {})
{
    QList<QPair<QString, QString>> out;
    db::Query q = db.select(sql, p);
    while (q.next()) out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

} // namespace

// Each filled filter appends its condition and binds its parameter in the same branch, so the SQL
// names no parameter without a value. WHERE 1 = 1 lets each condition start with AND, whichever
// comes first.
QList<LinhaUsuarioPortal> ListaUsuariosPortal(db::Database& db, const FiltroUsuariosPortal& f)
{
    QString sql = sp("SELECT usuarioId, usuarioNome AS NOME, usuarioLogin AS LOGIN, Codigo_Cli, "
                     "CASE WHEN status = 'A' THEN 'Ativo' ELSE 'Inativo' END AS Status, "
                     "CASE WHEN codigo_adv IS NOT NULL AND codigo_adv <> '' THEN 'Advogado' ELSE 'Cliente' END AS Tipo "
                     "FROM Lavweb_usuario WHERE 1 = 1");
    db::Params p;
    if (!f.advogado.isEmpty()) {
        sql += sp(" AND codigo_adv = :adv");
        p[sp("adv")] = f.advogado;
    }
    if (!f.cliente.isEmpty()) {
        sql += sp(" AND Codigo_Cli = :cli");
        p[sp("cli")] = f.cliente;
    }
    if (!f.nome.isEmpty()) {
        // The text matches anywhere in the column: typing "ana" binds "%ana%". A typed % or _
        // works as a wildcard, here and in the login filter.
        sql += sp(" AND usuarioNome LIKE :nome");
        p[sp("nome")] = QLatin1Char('%') + f.nome + QLatin1Char('%');
    }
    if (!f.login.isEmpty()) {
        sql += sp(" AND usuarioLogin LIKE :login");
        p[sp("login")] = QLatin1Char('%') + f.login + QLatin1Char('%');
    }
    if (f.status == sp("Ativo")) sql += sp(" AND status = 'A'");
    else if (f.status == sp("Inativo")) sql += sp(" AND status = 'I'");
    if (f.tipo == sp("Advogado")) sql += sp(" AND codigo_adv IS NOT NULL");
    else if (f.tipo == sp("Cliente")) sql += sp(" AND Codigo_Cli IS NOT NULL");
    sql += sp(" ORDER BY usuarioNome, usuarioId");
    QList<LinhaUsuarioPortal> out;
    db::Query q = db.select(sql, p);
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString()});
    return out;
}

// The inner join makes the rights row a condition of the read: a user without one gives nullopt,
// the same as an unknown id. GravaUsuarioPortal inserts a missing rights row, so the user can be
// read after a save.
std::optional<UsuarioPortal> LeUsuarioPortal(db::Database& db, int id)
{
    db::Query q = db.select(
        sp("SELECT u.usuarioId, u.usuarioNome, u.usuarioLogin, u.usuarioSenha, u.codigo_adv, u.codigo_setor_adv, "
           "u.Codigo_Cli, u.codigo_ge, u.codigo_gf, u.codigo_pc, u.status, a.modulo_acesso, a.tipo_acesso, "
           "a.nivel_acesso, a.carrega_prazos_web FROM Lavweb_usuario u "
           "JOIN Lavweb_acesso_usuario a ON u.usuarioId = a.codigo_usuario WHERE u.usuarioId = :id"),
        {{sp("id"), id}});
    if (!q.next()) return std::nullopt;
    UsuarioPortal u;
    u.id = q.value(0).toInt();
    u.nome = q.value(1).toString();
    u.login = q.value(2).toString();
    u.senha = q.value(3).toString();
    u.codigoAdv = q.value(4).toString();
    u.codigoSetorAdv = q.value(5).toString();
    u.codigoCli = q.value(6).toString();
    u.codigoGe = q.value(7).toString();
    // The save writes this column as a number or NULL. The explicit test keeps NULL as empty text,
    // since a null numeric QVariant can convert to "0".
    u.codigoGf = q.value(8).isNull() ? QString() : q.value(8).toString();
    u.codigoPc = q.value(9).toString();
    u.status = q.value(10).toString();
    u.direitos = {q.value(11).toString(), q.value(12).toString(), q.value(13).toString()};
    u.carregaPrazos = q.value(14).toString();
    return u;
}

QList<QPair<QString, QString>> AdvogadosAtivosPortal(db::Database& db)
{
    return paresPortal(db, sp("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

QList<QPair<QString, QString>> ClientesAtivosPortal(db::Database& db)
{
    return paresPortal(db, sp("SELECT Codigo, Nome FROM Rirod_CliFor WHERE TipoCF IN ('C', 'A') AND Status = 'Ativo' "
                              "ORDER BY Nome"));
}

QList<QPair<QString, QString>> ContasClientePortal(db::Database& db, const QString& cliente)
{
    return paresPortal(db, sp("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c ORDER BY Descricao"),
                       {{sp("c"), cliente}});
}

// The id in exceto leaves out the user being edited, who would otherwise collide with its own
// login: for user 12, only rows with another id count. The save does not run this test itself, so
// it belongs before GravaUsuarioPortal.
bool LoginPortalEmUso(db::Database& db, const QString& login, int exceto)
{
    return db.scalar(sp("SELECT COUNT(*) FROM Lavweb_usuario WHERE usuarioLogin = :l AND usuarioId <> :id"),
                     {{sp("l"), login}, {sp("id"), exceto}})
               .toInt() > 0;
}

int GravaUsuarioPortal(db::Database& db, const GravacaoUsuarioPortal& g)
{
    db::Transaction t(db);
    db::Params p{{sp("nome"), g.nome}, {sp("login"), g.login}, {sp("status"), g.status}};
    QString colunas;
    // Both branches fill the same keys, adv, setor, cli, ge, gf and pc, because the INSERT and the
    // UPDATE below name all of them; a key missing from one branch would leave a placeholder
    // without a value.
    if (g.advogado) {
        // The sector comes from the lawyer's own record, not from the caller, so each save copies
        // its present value to the user.
        const QVariant setor =
            db.scalar(sp("SELECT Setor FROM Rirod_Advogado WHERE Codigo = :c"), {{sp("c"), g.codigoAdv}});
        p[sp("adv")] = g.codigoAdv;
        p[sp("setor")] = setor.isNull() ? QVariant() : QVariant(setor.toString());
        p[sp("cli")] = db::textoOuNulo(g.codigoCli);
        // The client options belong to client users only.
        p[sp("ge")] = QVariant();
        p[sp("gf")] = QVariant();
        p[sp("pc")] = QVariant();
    } else {
        db::Query q = db.select(sp("SELECT codigo_grupofinanceiro, GrupoCli FROM Rirod_CliFor WHERE Codigo = :c"),
                                {{sp("c"), g.codigoCli}});
        // Empty texts, not NULL, when the options are not ticked.
        QVariant gf, ge = QStringLiteral("");
        // With no such client, or with neither option ticked, ge stays an empty text and gf is
        // stored as NULL. With grupoFinanceiro ticked and a group of 7, gf is written as the
        // number 7.
        if (q.next()) {
            if (g.grupoFinanceiro) gf = q.value(0);
            if (g.grupoEconomico) ge = q.value(1).toString();
        }
        // The lawyer columns go, so the portal no longer sees a lawyer.
        p[sp("adv")] = QVariant();
        p[sp("setor")] = QVariant();
        p[sp("cli")] = g.codigoCli;
        p[sp("ge")] = ge;
        p[sp("gf")] = gf.isNull() ? QVariant() : QVariant(gf.toInt());
        p[sp("pc")] = g.contaCliente.isEmpty() ? QStringLiteral("") : g.contaCliente;
    }
    int id = g.id;
    // RETURNING hands back the new key, which the rights row needs and the caller receives. From
    // here on id is the real one while g.id is still 0, which is how the rights step recognises a
    // new user.
    if (id == 0) {
        p[sp("senha")] = g.senha.value_or(QString());
        id = db.scalar(sp("INSERT INTO Lavweb_usuario (usuarioNome, usuarioLogin, usuarioSenha, codigo_adv, "
                          "codigo_setor_adv, Codigo_Cli, codigo_ge, codigo_gf, codigo_pc, status) VALUES (:nome, "
                          ":login, :senha, :adv, :setor, :cli, :ge, :gf, :pc, :status) RETURNING usuarioId"),
                       p)
                 .toInt();
    } else {
        p[sp("id")] = id;
        QString senha;
        // The column and its parameter are added together. Without a digest the UPDATE does not
        // name usuarioSenha, so the stored one stays.
        if (g.senha) {
            p[sp("senha")] = *g.senha;
            senha = sp(", usuarioSenha = :senha");
        }
        db.exec(sp("UPDATE Lavweb_usuario SET usuarioNome = :nome, usuarioLogin = :login, codigo_adv = :adv, "
                   "codigo_setor_adv = :setor, Codigo_Cli = :cli, codigo_ge = :ge, codigo_gf = :gf, codigo_pc = :pc, "
                   "status = :status") +
                    senha + sp(" WHERE usuarioId = :id"),
                p);
    }
    db::Params d{{sp("id"), id},
                 {sp("m"), g.direitos.modulos},
                 {sp("t"), g.direitos.tipos},
                 {sp("n"), g.direitos.niveis}};
    // Client users keep the column's default.
    if (g.advogado) d[sp("c")] = g.carregaPrazos ? sp("V") : sp("F");
    // The placeholder :c appears in the SQL only when d holds a value for it. An UPDATE for a
    // client user leaves the column as stored.
    const QString carrega = g.advogado ? sp(", carrega_prazos_web = :c") : QString();
    // A new user counts as 0 changed rows without running the UPDATE, which leads straight to the
    // INSERT. For an existing user the count decides: 1 means the rights row was there and is now
    // written, 0 means it was missing and is inserted.
    const int alterados =
        g.id == 0 ? 0
                  : db.exec(sp("UPDATE Lavweb_acesso_usuario SET modulo_acesso = :m, tipo_acesso = :t, nivel_acesso = :n") +
                                carrega + sp(" WHERE codigo_usuario = :id"),
                            d);
    if (alterados == 0) {
        if (g.advogado)
            db.exec(sp("INSERT INTO Lavweb_acesso_usuario (codigo_usuario, codigo_grupo, modulo_acesso, tipo_acesso, "
                       "nivel_acesso, carrega_prazos_web) VALUES (:id, 0, :m, :t, :n, :c)"),
                    d);
        else
            db.exec(sp("INSERT INTO Lavweb_acesso_usuario (codigo_usuario, codigo_grupo, modulo_acesso, tipo_acesso, "
                       "nivel_acesso) VALUES (:id, 0, :m, :t, :n)"),
                    d);
    }
    t.commit();
    return id;
}

// Database errors come back as text instead of being thrown, and the first failure ends the work.
// No transaction is opened here, so when the second step fails the user's DELETE has already run.
QString ApagaUsuarioPortal(db::Database& db, int id)
{
    try {
        db.exec(sp("DELETE FROM Lavweb_usuario WHERE usuarioId = :id"), {{sp("id"), id}});
    } catch (const db::DbError& e) {
        return sp("Erro ao apagar usuario!") + QLatin1Char('\n') + sp("Erro: ") + e.text();
    }
    try {
        if (core::UsuarioTemAcessoPortal(db, QString::number(id)))
            db.exec(sp("DELETE FROM Lavweb_controle_acesso WHERE controleUsuarioId = :id"), {{sp("id"), id}});
    } catch (const db::DbError& e) {
        return sp("Erro interno no Sistema!") + QLatin1Char('\n') + sp("Erro: ") + e.text();
    }
    return {};
}

// The left join keeps a link whose sector code has no row in Rirod_Setor; its descricao is then
// empty. The id returned is the link row's own, the one the change and delete functions take.
QList<SetorUsuarioPortal> SetoresUsuarioPortal(db::Database& db, int usuario)
{
    QList<SetorUsuarioPortal> out;
    db::Query q = db.select(sp("SELECT s.id_usuario_setor, s.codigo_setor, r.Descricao FROM Lavweb_usuario_setor s "
                               "LEFT JOIN Rirod_Setor r ON s.codigo_setor = r.Codigo WHERE s.id_usuario = :u "
                               "ORDER BY s.id_usuario_setor"),
                            {{sp("u"), usuario}});
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

QString DescricaoSetorPortal(db::Database& db, const QString& codigo)
{
    return db.scalar(sp("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :cod"), {{sp("cod"), codigo}}).toString();
}

int InsereSetorUsuarioPortal(db::Database& db, int usuario, const QString& codigo)
{
    return db.scalar(sp("INSERT INTO Lavweb_usuario_setor (id_usuario, codigo_setor) VALUES (:u, :c) "
                        "RETURNING id_usuario_setor"),
                     {{sp("u"), usuario}, {sp("c"), codigo}})
        .toInt();
}

void AlteraSetorUsuarioPortal(db::Database& db, int id, int usuario, const QString& codigo)
{
    db.exec(sp("UPDATE Lavweb_usuario_setor SET id_usuario = :u, codigo_setor = :c WHERE id_usuario_setor = :id"),
            {{sp("u"), usuario}, {sp("c"), codigo}, {sp("id"), id}});
}

void ApagaSetorUsuarioPortal(db::Database& db, int id)
{
    db.exec(sp("DELETE FROM Lavweb_usuario_setor WHERE id_usuario_setor = :id"), {{sp("id"), id}});
}

// The list is built once, on the first call, and later calls return a reference to the same
// object.
const QStringList& StatusPastaPortal()
{
    static const QStringList status{sp("Ativa"),      sp("Inativa"),        sp("Desaparecida"), sp("Emprestada"),
                                    sp("Especial"),   sp("Devolvida Cli."), sp("Documentos")};
    return status;
}

QList<StatusPastaUsuarioPortal> StatusPastaDoUsuarioPortal(db::Database& db, int usuario)
{
    QList<StatusPastaUsuarioPortal> out;
    db::Query q = db.select(sp("SELECT id, StatusPasta FROM Lavweb_usuario_StatusPasta WHERE codigo_usuario = :u "
                               "ORDER BY id"),
                            {{sp("u"), usuario}});
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

// The text is stored as given and not compared with StatusPastaPortal, so keeping to its entries
// is up to the caller.
void InsereStatusPastaPortal(db::Database& db, int usuario, const QString& status)
{
    db.exec(sp("INSERT INTO Lavweb_usuario_StatusPasta (codigo_usuario, StatusPasta) VALUES (:u, :s)"),
            {{sp("u"), usuario}, {sp("s"), status}});
}

void AlteraStatusPastaPortal(db::Database& db, int id, const QString& status)
{
    db.exec(sp("UPDATE Lavweb_usuario_StatusPasta SET StatusPasta = :s WHERE id = :id"), {{sp("s"), status}, {sp("id"), id}});
}

void ApagaStatusPastaPortal(db::Database& db, int id)
{
    db.exec(sp("DELETE FROM Lavweb_usuario_StatusPasta WHERE id = :id"), {{sp("id"), id}});
}

} // namespace lavrix::integrations
