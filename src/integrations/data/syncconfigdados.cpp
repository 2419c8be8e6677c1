/*
 * Loads and saves the synchronisation settings, and queues client rows for the outbox as
 * associations change. A number of 0 in a struct means a row not stored yet, and the saving
 * functions choose between insert and update by it. RegraSync decides whether an associated code
 * is looked up among the clients or among the lawyers, so the same rule has to go with a code
 * through loading, checking and saving. Saves of several statements run in one transaction. The
 * code mappings edited here are the rows that the SQL function SyncDePara reads.
 */
#include "integrations/data/syncconfigdados.h"

#include "integrations/rules/configuracaosync.h"
#include "platform/db/query.h"
#include "platform/db/sqlfunctions.h"

namespace lavrix::integrations {

namespace {

QString txtSyncDados(const char* t) { return QString::fromUtf8(t); }

// SyncDePara on SQLite, read through the connection it runs on; the
// PostgreSQL twin is in db/objects/481-sync-config.sql.
const db::SqlConnectionFunctionRegistrar syncDeParaFuncao(
    "SyncDePara", 3, [](const QVariantList& a, const db::ConnectionRead& le) -> QVariant {
        // The arguments arrive as installation, table and code, the order AvaliaSyncDePara passes
        // them in.
        const QVariant codigo = a.value(2);
        const QVariantList chave{a.value(0), a.value(1), codigo};
        // The stored reg_de is the pattern and the code is the text tested against it, the reverse
        // of a usual search. A row with reg_de '10%' and reg_para 'A' turns code '105' into 'A'.
        // When several patterns match, the lowest id wins.
        QVariant v = le(txtSyncDados("SELECT reg_para FROM Rirod_Sync_DePara WHERE servidor = ? AND tabela_ident = ? "
                           "AND ? LIKE reg_de ORDER BY id LIMIT 1"),
                        chave);
        if (v.isValid()) return v;
        // The '**' row is the fallback for the whole installation and table, and it is compared
        // literally, not as a pattern. It is tried only after the patterns, so it cannot hide a
        // more specific row even when its id is lower.
        v = le(txtSyncDados("SELECT reg_para FROM Rirod_Sync_DePara WHERE servidor = ? AND tabela_ident = ? "
                  "AND reg_de = '**' ORDER BY id LIMIT 1"),
               {a.value(0), a.value(1)});
        if (v.isValid()) return v;
        // A code without any mapping passes through unchanged, so callers can apply the function
        // to every code.
        return codigo;
    });

int bitSync(bool b) { return b ? 1 : 0; }

} // namespace

std::optional<ServidorSync> LeServidorSync(db::Database& db)
{
    db::Query q = db.select(txtSyncDados("SELECT Codigo, Servidor, Tipo, email_comunicado FROM Rirod_Sync_Serv ORDER BY Codigo LIMIT 1"));
    if (!q.next()) return std::nullopt;
    return ServidorSync{q.toLongLong(txtSyncDados("Codigo")), q.text(txtSyncDados("Servidor")), q.toInt(txtSyncDados("Tipo")),
                        q.text(txtSyncDados("email_comunicado"))};
}

void GravaServidorSync(db::Database& db, const ServidorSync& s)
{
    // Both branches bind the same three values. The row's number is not among them, because
    // neither statement selects by it.
    const db::Params p{{txtSyncDados("s"), s.servidor}, {txtSyncDados("t"), s.tipo}, {txtSyncDados("e"), s.email}};
    db::Transaction t(db);
    if (s.codigo > 0) {
        db.exec(txtSyncDados("UPDATE Rirod_Sync_Serv SET Servidor = :s, Tipo = :t, email_comunicado = :e"), p);
    } else {
        // Emptying the table first leaves exactly one row after the insert, the one LeServidorSync
        // will then find. Both statements belong to the same transaction.
        db.exec(txtSyncDados("DELETE FROM Rirod_Sync_Serv"));
        db.exec(txtSyncDados("INSERT INTO Rirod_Sync_Serv (Servidor, Tipo, email_comunicado) VALUES (:s, :t, :e)"), p);
    }
    t.commit();
}

void SolicitaRelatorioSync(db::Database& db) { db.exec(txtSyncDados("UPDATE Rirod_Sync_Serv SET envia_email = 1")); }

std::vector<LinhaConfigSync> LeConfiguracoesSync(db::Database& db)
{
    std::vector<LinhaConfigSync> r;
    db::Query q = db.select(txtSyncDados("SELECT Codigo, Endereco_Cli, Codigo_Resp, Ultima_Atualizacao FROM Rirod_Sync_Config ORDER BY Codigo"));
    while (q.next())
        r.push_back({q.toLongLong(txtSyncDados("Codigo")), q.text(txtSyncDados("Endereco_Cli")), q.text(txtSyncDados("Codigo_Resp")),
                     q.dateTime(txtSyncDados("Ultima_Atualizacao"))});
    return r;
}

std::optional<ConfigSync> LeConfigSync(db::Database& db, qint64 codigo)
{
    db::Query q = db.select(txtSyncDados("SELECT Codigo, Endereco_Cli, Codigo_Resp, Tipo, Status, ExportAdv, exclui_reg_servidor_dest, "
                               "tipo_consulta, sessao FROM Rirod_Sync_Config WHERE Codigo = :c"),
                            {{txtSyncDados("c"), codigo}});
    if (!q.next()) return std::nullopt;
    ConfigSync c;
    c.codigo = q.toLongLong(txtSyncDados("Codigo"));
    c.endereco = q.text(txtSyncDados("Endereco_Cli"));
    c.codigoResp = q.text(txtSyncDados("Codigo_Resp"));
    c.tipo = q.toInt(txtSyncDados("Tipo"));
    // The flags are stored as numbers: any value other than 0 reads as true, while bitSync writes
    // only 0 or 1.
    c.ativo = q.toInt(txtSyncDados("Status")) != 0;
    c.exportaAdv = q.toInt(txtSyncDados("ExportAdv")) != 0;
    c.excluiRegServDest = q.toInt(txtSyncDados("exclui_reg_servidor_dest")) != 0;
    // Only 1 selects the lawyer rule; any other stored value reads as the client rule.
    c.regra = q.toInt(txtSyncDados("tipo_consulta")) == 1 ? RegraSync::ResponsavelDaPasta : RegraSync::ClienteDaPasta;
    c.sessao = q.text(txtSyncDados("sessao"));
    return c;
}

std::vector<AssociacaoSync> LeAssociacoesSync(db::Database& db, qint64 codigoConfig, RegraSync regra)
{
    // The name comes from a subquery and not from a join, so an association whose code is no
    // longer in the register still appears in the list, with no name. Only these two fixed texts
    // ever replace %1 below.
    const QString nome = regra == RegraSync::ClienteDaPasta
                             ? txtSyncDados("(SELECT C.Nome FROM Rirod_CliFor C WHERE C.Codigo = S.codigo_cliente)")
                             : txtSyncDados("(SELECT A.Nome FROM Rirod_Advogado A WHERE A.Codigo = S.codigo_cliente)");
    std::vector<AssociacaoSync> r;
    db::Query q = db.select(txtSyncDados("SELECT S.codigo_cliente, %1 AS nome, S.cad_auto, S.cad_confirmado, S.servidor_cad "
                               "FROM Rirod_Sync_ConfigCliente S WHERE S.codigo_config = :c ORDER BY S.id_config")
                                .arg(nome),
                            {{txtSyncDados("c"), codigoConfig}});
    while (q.next())
        r.push_back({q.text(txtSyncDados("codigo_cliente")), q.text(txtSyncDados("nome")), q.toInt(txtSyncDados("cad_auto")) != 0,
                     q.toInt(txtSyncDados("cad_confirmado")) != 0, q.text(txtSyncDados("servidor_cad"))});
    return r;
}

QString NomeCodigoSync(db::Database& db, const QString& codigo, RegraSync regra)
{
    const QString sql = regra == RegraSync::ClienteDaPasta ? txtSyncDados("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c")
                                                            : txtSyncDados("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c");
    return db.scalar(sql, {{txtSyncDados("c"), codigo}}).toString();
}

bool CodigoAssociadoOutraConfigSync(db::Database& db, const QString& codigo, RegraSync regra, qint64 codigoConfig)
{
    // The match goes through the address, not the configuration number. When configuration 5 is
    // being edited and code 77 is associated with the address of configuration 8, which has the
    // same rule, the count is 1 and the answer true. The COALESCE makes a configuration without a
    // rule count as ClienteDaPasta, whose value is 0.
    return db
        .scalar(txtSyncDados("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente S WHERE S.codigo_cliente = :cod AND S.endereco_cli IN "
                   "(SELECT C.Endereco_Cli FROM Rirod_Sync_Config C WHERE COALESCE(C.tipo_consulta, 0) = :regra "
                   "AND C.Codigo <> :cfg)"),
                {{txtSyncDados("cod"), codigo}, {txtSyncDados("regra"), int(regra)}, {txtSyncDados("cfg"), codigoConfig}})
        .toLongLong() > 0;
}

bool ContaIdentificadoraSync(db::Database& db, const QString& codigo)
{
    // The inner join requires the group to exist: a client whose GrupoCli names no row of the
    // register counts 0 and is an ordinary account.
    return db
        .scalar(txtSyncDados("SELECT COUNT(*) FROM Rirod_CliFor C JOIN Rirod_CliFor G ON G.Codigo = C.GrupoCli "
                   "WHERE C.Codigo = :c AND COALESCE(C.GrupoCli, '') <> ''"),
                {{txtSyncDados("c"), codigo}})
        .toLongLong() > 0;
}

qint64 GravaConfigSync(db::Database& db, const ConfigSync& c, const std::vector<AssociacaoSync>& associacoes,
                       const std::vector<CancelamentoSync>& cancelamentos, const QString& servidorEmpresa)
{
    // This is SQL text, not a value, so it is placed into the statements with arg instead of being
    // bound, and the database supplies the time.
    const QString agora = db.dialect().now();
    // These markers are common to the insert and the update; each branch adds the one that only
    // its own statement uses.
    db::Params p{{txtSyncDados("e"), c.endereco},           {txtSyncDados("st"), bitSync(c.ativo)},      {txtSyncDados("adv"), bitSync(c.exportaAdv)},
                 {txtSyncDados("t"), c.tipo},               {txtSyncDados("resp"), c.codigoResp},    {txtSyncDados("regra"), int(c.regra)}};
    db::Transaction t(db);
    qint64 codigo = c.codigo;
    if (codigo == 0) {
        // The session marker is written only for a new configuration; an update leaves the stored
        // one as it is.
        p.insert(txtSyncDados("sessao"), c.sessao);
        // The association rows below need the new number, so it is taken from the insert itself.
        codigo = db.scalar(txtSyncDados("INSERT INTO Rirod_Sync_Config (Endereco_Cli, Status, ExportAdv, Tipo, Codigo_Resp, "
                              "tipo_consulta, exclui_reg_servidor_dest, sessao) "
                              "VALUES (:e, :st, :adv, :t, :resp, :regra, 0, :sessao) RETURNING Codigo"),
                           p)
                     .toLongLong();
    } else {
        // The associations are replaced as a whole, so the caller must pass the complete list: a
        // code left out of it is no longer associated after the save.
        db.exec(txtSyncDados("DELETE FROM Rirod_Sync_ConfigCliente WHERE codigo_config = :c"), {{txtSyncDados("c"), codigo}});
        p.insert(txtSyncDados("c"), codigo);
        db.exec(txtSyncDados("UPDATE Rirod_Sync_Config SET Endereco_Cli = :e, ExportAdv = :adv, Status = :st, Tipo = :t, "
                   "Codigo_Resp = :resp, tipo_consulta = :regra, exclui_reg_servidor_dest = 0 WHERE Codigo = :c"),
                p);
    }
    for (const AssociacaoSync& a : associacoes) {
        // This must run before the new outbox row is queued, or it would discard that row too.
        // Rows already processed are kept.
        db.exec(txtSyncDados("DELETE FROM Rirod_CliFor_Sync WHERE Codigo = :c AND FlagProcessado_Sync = 0"), {{txtSyncDados("c"), a.codigo}});
        db.exec(txtSyncDados("INSERT INTO Rirod_Sync_ConfigCliente (codigo_config, codigo_cliente, endereco_cli, cad_auto, "
                   "cad_confirmado, servidor_cad) VALUES (:cfg, :c, :e, :auto, :conf, :srv)"),
                {{txtSyncDados("cfg"), codigo},
                 {txtSyncDados("c"), a.codigo},
                 {txtSyncDados("e"), c.endereco},
                 {txtSyncDados("auto"), bitSync(a.cadAuto)},
                 {txtSyncDados("conf"), bitSync(a.cadConfirmado)},
                 {txtSyncDados("srv"), a.servidorCad}});
        // The association is already stored here; the test decides only whether a registration is
        // queued as well. A client with cadAuto set, cadConfirmado unset and no group gets a row,
        // while a lawyer's code never does. The account check comes last because it costs a query.
        if (c.regra != RegraSync::ClienteDaPasta || !a.cadAuto || a.cadConfirmado || ContaIdentificadoraSync(db, a.codigo))
            continue;
        // Since the values are selected from the register, a code that is not there queues nothing
        // and raises no error. arg replaces both %1 marks, so the two dates get the same
        // expression.
        db.exec(txtSyncDados("INSERT INTO Rirod_CliFor_Sync (Operacao_Sync, DataOperacao_Sync, Dt_cad, FlagProcessado_Sync, "
                   "Condicao_Sync, Codigo, Nome, Razao, Endereco, Bairro, Cidade, Cep, UF, Pais, Status, chaveSync) "
                   "SELECT 'I', %1, %1, 0, 'Valid:Codigo', Codigo, Nome, Razao, Endereco, Bairro, Cidade, CEP, UF, Pais, "
                   "Status, :k FROM Rirod_CliFor WHERE Codigo = :c")
                    .arg(agora),
                {{txtSyncDados("c"), a.codigo}, {txtSyncDados("k"), ChaveCadastroSync(servidorEmpresa, a.codigo)}});
    }
    // The cancellations follow the association loop because its DELETE would otherwise discard a
    // cancellation queued for the same code.
    for (const CancelamentoSync& x : cancelamentos) {
        if (x.codigo.isEmpty() || x.chave.isEmpty()) continue;
        // A cancellation also carries operation 'I'. It differs from a registration by its
        // Condicao_Sync, 'Codigo' instead of 'Valid:Codigo', and by having no register data.
        db.exec(txtSyncDados("INSERT INTO Rirod_CliFor_Sync (Operacao_Sync, DataOperacao_Sync, FlagProcessado_Sync, Condicao_Sync, "
                   "Codigo, chaveSync) VALUES ('I', %1, 0, 'Codigo', :c, :k)")
                    .arg(agora),
                {{txtSyncDados("c"), x.codigo}, {txtSyncDados("k"), x.chave}});
    }
    t.commit();
    return codigo;
}

void ApagaConfigSync(db::Database& db, qint64 codigo)
{
    db::Transaction t(db);
    // Only the configuration and its associations go; rows already queued in Rirod_CliFor_Sync are
    // left alone.
    db.exec(txtSyncDados("DELETE FROM Rirod_Sync_ConfigCliente WHERE codigo_config = :c"), {{txtSyncDados("c"), codigo}});
    db.exec(txtSyncDados("DELETE FROM Rirod_Sync_Config WHERE Codigo = :c"), {{txtSyncDados("c"), codigo}});
    t.commit();
}

QStringList LeDestinosSync(db::Database& db)
{
    QStringList r;
    // The addresses are taken from the associations, so a configuration without any associated
    // code does not offer its address here.
    db::Query q = db.select(txtSyncDados("SELECT DISTINCT endereco_cli FROM Rirod_Sync_ConfigCliente WHERE endereco_cli IS NOT NULL "
                               "ORDER BY endereco_cli"));
    while (q.next()) r << q.text(txtSyncDados("endereco_cli"));
    return r;
}

std::vector<DeParaSync> LeDeParaSync(db::Database& db)
{
    std::vector<DeParaSync> r;
    // The order by id is also the order in which SyncDePara prefers matching patterns, so the list
    // shows which one wins.
    db::Query q = db.select(txtSyncDados("SELECT id, servidor, tabela_ident, reg_de, reg_para FROM Rirod_Sync_DePara ORDER BY id"));
    while (q.next())
        r.push_back({q.toLongLong(txtSyncDados("id")), q.text(txtSyncDados("servidor")), q.text(txtSyncDados("tabela_ident")), q.text(txtSyncDados("reg_de")),
                     q.text(txtSyncDados("reg_para"))});
    return r;
}

qint64 GravaDeParaSync(db::Database& db, const DeParaSync& d)
{
    db::Params p{{txtSyncDados("s"), d.servidor}, {txtSyncDados("t"), d.tabela}, {txtSyncDados("de"), d.regDe}, {txtSyncDados("para"), d.regPara}};
    if (d.id == 0)
        return db
            .scalar(txtSyncDados("INSERT INTO Rirod_Sync_DePara (servidor, tabela_ident, reg_de, reg_para) "
                       "VALUES (:s, :t, :de, :para) RETURNING id"),
                    p)
            .toLongLong();
    p.insert(txtSyncDados("id"), d.id);
    // The row keeps its id when edited, and with it its precedence among the patterns that match
    // the same code.
    db.exec(txtSyncDados("UPDATE Rirod_Sync_DePara SET servidor = :s, tabela_ident = :t, reg_de = :de, reg_para = :para WHERE id = :id"), p);
    return d.id;
}

void ApagaDeParaSync(db::Database& db, qint64 id)
{
    db.exec(txtSyncDados("DELETE FROM Rirod_Sync_DePara WHERE id = :id"), {{txtSyncDados("id"), id}});
}

QVariant AvaliaSyncDePara(db::Database& db, const QVariant& servidor, const QVariant& tabela, const QVariant& codigo)
{
    // Going through SQL gives the result that statements using SyncDePara get, from the function
    // registered above on SQLite and from the database's own on PostgreSQL.
    return db.scalar(txtSyncDados("SELECT SyncDePara(:s, :t, :c)"), {{txtSyncDados("s"), servidor}, {txtSyncDados("t"), tabela}, {txtSyncDados("c"), codigo}});
}

} // namespace lavrix::integrations
