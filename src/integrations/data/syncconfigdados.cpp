#include "integrations/data/syncconfigdados.h"

#include "integrations/rules/configuracaosync.h"
#include "platform/db/query.h"
#include "platform/db/sqlfunctions.h"

namespace lavrix::integrations {

namespace {

QString sq(const char* t) { return QString::fromUtf8(t); }

// SyncDePara on SQLite, read through the connection it runs on; the
// PostgreSQL twin is in db/objects/481-sync-config.sql.
const db::SqlConnectionFunctionRegistrar syncDeParaFuncao(
    "SyncDePara", 3, [](const QVariantList& a, const db::ConnectionRead& le) -> QVariant {
        const QVariant codigo = a.value(2);
        const QVariantList chave{a.value(0), a.value(1), codigo};
        QVariant v = le(sq("SELECT reg_para FROM Rirod_Sync_DePara WHERE servidor = ? AND tabela_ident = ? "
                           "AND ? LIKE reg_de ORDER BY id LIMIT 1"),
                        chave);
        if (v.isValid()) return v;
        v = le(sq("SELECT reg_para FROM Rirod_Sync_DePara WHERE servidor = ? AND tabela_ident = ? "
                  "AND reg_de = '**' ORDER BY id LIMIT 1"),
               {a.value(0), a.value(1)});
        if (v.isValid()) return v;
        return codigo;
    });

int bit(bool b) { return b ? 1 : 0; }

} // namespace

std::optional<ServidorSync> LeServidorSync(db::Database& db)
{
    db::Query q = db.select(sq("SELECT Codigo, Servidor, Tipo, email_comunicado FROM Rirod_Sync_Serv ORDER BY Codigo LIMIT 1"));
    if (!q.next()) return std::nullopt;
    return ServidorSync{q.toLongLong(sq("Codigo")), q.text(sq("Servidor")), q.toInt(sq("Tipo")),
                        q.text(sq("email_comunicado"))};
}

void GravaServidorSync(db::Database& db, const ServidorSync& s)
{
    const db::Params p{{sq("s"), s.servidor}, {sq("t"), s.tipo}, {sq("e"), s.email}};
    db::Transaction t(db);
    if (s.codigo > 0) {
        db.exec(sq("UPDATE Rirod_Sync_Serv SET Servidor = :s, Tipo = :t, email_comunicado = :e"), p);
    } else {
        db.exec(sq("DELETE FROM Rirod_Sync_Serv"));
        db.exec(sq("INSERT INTO Rirod_Sync_Serv (Servidor, Tipo, email_comunicado) VALUES (:s, :t, :e)"), p);
    }
    t.commit();
}

void SolicitaRelatorioSync(db::Database& db) { db.exec(sq("UPDATE Rirod_Sync_Serv SET envia_email = 1")); }

std::vector<LinhaConfigSync> LeConfiguracoesSync(db::Database& db)
{
    std::vector<LinhaConfigSync> r;
    db::Query q = db.select(sq("SELECT Codigo, Endereco_Cli, Codigo_Resp, Ultima_Atualizacao FROM Rirod_Sync_Config ORDER BY Codigo"));
    while (q.next())
        r.push_back({q.toLongLong(sq("Codigo")), q.text(sq("Endereco_Cli")), q.text(sq("Codigo_Resp")),
                     q.dateTime(sq("Ultima_Atualizacao"))});
    return r;
}

std::optional<ConfigSync> LeConfigSync(db::Database& db, qint64 codigo)
{
    db::Query q = db.select(sq("SELECT Codigo, Endereco_Cli, Codigo_Resp, Tipo, Status, ExportAdv, exclui_reg_servidor_dest, "
                               "tipo_consulta, sessao FROM Rirod_Sync_Config WHERE Codigo = :c"),
                            {{sq("c"), codigo}});
    if (!q.next()) return std::nullopt;
    ConfigSync c;
    c.codigo = q.toLongLong(sq("Codigo"));
    c.endereco = q.text(sq("Endereco_Cli"));
    c.codigoResp = q.text(sq("Codigo_Resp"));
    c.tipo = q.toInt(sq("Tipo"));
    c.ativo = q.toInt(sq("Status")) != 0;
    c.exportaAdv = q.toInt(sq("ExportAdv")) != 0;
    c.excluiRegServDest = q.toInt(sq("exclui_reg_servidor_dest")) != 0;
    c.regra = q.toInt(sq("tipo_consulta")) == 1 ? RegraSync::ResponsavelDaPasta : RegraSync::ClienteDaPasta;
    c.sessao = q.text(sq("sessao"));
    return c;
}

std::vector<AssociacaoSync> LeAssociacoesSync(db::Database& db, qint64 codigoConfig, RegraSync regra)
{
    const QString nome = regra == RegraSync::ClienteDaPasta
                             ? sq("(SELECT C.Nome FROM Rirod_CliFor C WHERE C.Codigo = S.codigo_cliente)")
                             : sq("(SELECT A.Nome FROM Rirod_Advogado A WHERE A.Codigo = S.codigo_cliente)");
    std::vector<AssociacaoSync> r;
    db::Query q = db.select(sq("SELECT S.codigo_cliente, %1 AS nome, S.cad_auto, S.cad_confirmado, S.servidor_cad "
                               "FROM Rirod_Sync_ConfigCliente S WHERE S.codigo_config = :c ORDER BY S.id_config")
                                .arg(nome),
                            {{sq("c"), codigoConfig}});
    while (q.next())
        r.push_back({q.text(sq("codigo_cliente")), q.text(sq("nome")), q.toInt(sq("cad_auto")) != 0,
                     q.toInt(sq("cad_confirmado")) != 0, q.text(sq("servidor_cad"))});
    return r;
}

QString NomeCodigoSync(db::Database& db, const QString& codigo, RegraSync regra)
{
    const QString sql = regra == RegraSync::ClienteDaPasta ? sq("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c")
                                                            : sq("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c");
    return db.scalar(sql, {{sq("c"), codigo}}).toString();
}

bool CodigoAssociadoOutraConfigSync(db::Database& db, const QString& codigo, RegraSync regra, qint64 codigoConfig)
{
    return db
        .scalar(sq("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente S WHERE S.codigo_cliente = :cod AND S.endereco_cli IN "
                   "(SELECT C.Endereco_Cli FROM Rirod_Sync_Config C WHERE COALESCE(C.tipo_consulta, 0) = :regra "
                   "AND C.Codigo <> :cfg)"),
                {{sq("cod"), codigo}, {sq("regra"), int(regra)}, {sq("cfg"), codigoConfig}})
        .toLongLong() > 0;
}

bool ContaIdentificadoraSync(db::Database& db, const QString& codigo)
{
    return db
        .scalar(sq("SELECT COUNT(*) FROM Rirod_CliFor C JOIN Rirod_CliFor G ON G.Codigo = C.GrupoCli "
                   "WHERE C.Codigo = :c AND COALESCE(C.GrupoCli, '') <> ''"),
                {{sq("c"), codigo}})
        .toLongLong() > 0;
}

qint64 GravaConfigSync(db::Database& db, const ConfigSync& c, const std::vector<AssociacaoSync>& associacoes,
                       const std::vector<CancelamentoSync>& cancelamentos, const QString& servidorEmpresa)
{
    const QString agora = db.dialect().now();
    db::Params p{{sq("e"), c.endereco},           {sq("st"), bit(c.ativo)},      {sq("adv"), bit(c.exportaAdv)},
                 {sq("t"), c.tipo},               {sq("resp"), c.codigoResp},    {sq("regra"), int(c.regra)}};
    db::Transaction t(db);
    qint64 codigo = c.codigo;
    if (codigo == 0) {
        p.insert(sq("sessao"), c.sessao);
        codigo = db.scalar(sq("INSERT INTO Rirod_Sync_Config (Endereco_Cli, Status, ExportAdv, Tipo, Codigo_Resp, "
                              "tipo_consulta, exclui_reg_servidor_dest, sessao) "
                              "VALUES (:e, :st, :adv, :t, :resp, :regra, 0, :sessao) RETURNING Codigo"),
                           p)
                     .toLongLong();
    } else {
        db.exec(sq("DELETE FROM Rirod_Sync_ConfigCliente WHERE codigo_config = :c"), {{sq("c"), codigo}});
        p.insert(sq("c"), codigo);
        db.exec(sq("UPDATE Rirod_Sync_Config SET Endereco_Cli = :e, ExportAdv = :adv, Status = :st, Tipo = :t, "
                   "Codigo_Resp = :resp, tipo_consulta = :regra, exclui_reg_servidor_dest = 0 WHERE Codigo = :c"),
                p);
    }
    for (const AssociacaoSync& a : associacoes) {
        db.exec(sq("DELETE FROM Rirod_CliFor_Sync WHERE Codigo = :c AND FlagProcessado_Sync = 0"), {{sq("c"), a.codigo}});
        db.exec(sq("INSERT INTO Rirod_Sync_ConfigCliente (codigo_config, codigo_cliente, endereco_cli, cad_auto, "
                   "cad_confirmado, servidor_cad) VALUES (:cfg, :c, :e, :auto, :conf, :srv)"),
                {{sq("cfg"), codigo},
                 {sq("c"), a.codigo},
                 {sq("e"), c.endereco},
                 {sq("auto"), bit(a.cadAuto)},
                 {sq("conf"), bit(a.cadConfirmado)},
                 {sq("srv"), a.servidorCad}});
        if (c.regra != RegraSync::ClienteDaPasta || !a.cadAuto || a.cadConfirmado || ContaIdentificadoraSync(db, a.codigo))
            continue;
        db.exec(sq("INSERT INTO Rirod_CliFor_Sync (Operacao_Sync, DataOperacao_Sync, Dt_cad, FlagProcessado_Sync, "
                   "Condicao_Sync, Codigo, Nome, Razao, Endereco, Bairro, Cidade, Cep, UF, Pais, Status, chaveSync) "
                   "SELECT 'I', %1, %1, 0, 'Valid:Codigo', Codigo, Nome, Razao, Endereco, Bairro, Cidade, CEP, UF, Pais, "
                   "Status, :k FROM Rirod_CliFor WHERE Codigo = :c")
                    .arg(agora),
                {{sq("c"), a.codigo}, {sq("k"), ChaveCadastroSync(servidorEmpresa, a.codigo)}});
    }
    for (const CancelamentoSync& x : cancelamentos) {
        if (x.codigo.isEmpty() || x.chave.isEmpty()) continue;
        db.exec(sq("INSERT INTO Rirod_CliFor_Sync (Operacao_Sync, DataOperacao_Sync, FlagProcessado_Sync, Condicao_Sync, "
                   "Codigo, chaveSync) VALUES ('I', %1, 0, 'Codigo', :c, :k)")
                    .arg(agora),
                {{sq("c"), x.codigo}, {sq("k"), x.chave}});
    }
    t.commit();
    return codigo;
}

void ApagaConfigSync(db::Database& db, qint64 codigo)
{
    db::Transaction t(db);
    db.exec(sq("DELETE FROM Rirod_Sync_ConfigCliente WHERE codigo_config = :c"), {{sq("c"), codigo}});
    db.exec(sq("DELETE FROM Rirod_Sync_Config WHERE Codigo = :c"), {{sq("c"), codigo}});
    t.commit();
}

QStringList LeDestinosSync(db::Database& db)
{
    QStringList r;
    db::Query q = db.select(sq("SELECT DISTINCT endereco_cli FROM Rirod_Sync_ConfigCliente WHERE endereco_cli IS NOT NULL "
                               "ORDER BY endereco_cli"));
    while (q.next()) r << q.text(sq("endereco_cli"));
    return r;
}

std::vector<DeParaSync> LeDeParaSync(db::Database& db)
{
    std::vector<DeParaSync> r;
    db::Query q = db.select(sq("SELECT id, servidor, tabela_ident, reg_de, reg_para FROM Rirod_Sync_DePara ORDER BY id"));
    while (q.next())
        r.push_back({q.toLongLong(sq("id")), q.text(sq("servidor")), q.text(sq("tabela_ident")), q.text(sq("reg_de")),
                     q.text(sq("reg_para"))});
    return r;
}

qint64 GravaDeParaSync(db::Database& db, const DeParaSync& d)
{
    db::Params p{{sq("s"), d.servidor}, {sq("t"), d.tabela}, {sq("de"), d.regDe}, {sq("para"), d.regPara}};
    if (d.id == 0)
        return db
            .scalar(sq("INSERT INTO Rirod_Sync_DePara (servidor, tabela_ident, reg_de, reg_para) "
                       "VALUES (:s, :t, :de, :para) RETURNING id"),
                    p)
            .toLongLong();
    p.insert(sq("id"), d.id);
    db.exec(sq("UPDATE Rirod_Sync_DePara SET servidor = :s, tabela_ident = :t, reg_de = :de, reg_para = :para WHERE id = :id"), p);
    return d.id;
}

void ApagaDeParaSync(db::Database& db, qint64 id)
{
    db.exec(sq("DELETE FROM Rirod_Sync_DePara WHERE id = :id"), {{sq("id"), id}});
}

QVariant AvaliaSyncDePara(db::Database& db, const QVariant& servidor, const QVariant& tabela, const QVariant& codigo)
{
    return db.scalar(sq("SELECT SyncDePara(:s, :t, :c)"), {{sq("s"), servidor}, {sq("t"), tabela}, {sq("c"), codigo}});
}

} // namespace lavrix::integrations
