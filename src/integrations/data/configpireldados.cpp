#include "integrations/data/configpireldados.h"

#include "platform/db/query.h"

namespace lavrix::integrations {

namespace {

QString pq(const char* t) { return QString::fromUtf8(t); }

QVariant ouNulo(const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); }

QList<OpcaoPirel> opcoesPirel(db::Database& db, const char* sql)
{
    QList<OpcaoPirel> r;
    db::Query q = db.select(pq(sql));
    while (q.next()) r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

QString textoPirel(db::Database& db, const char* sql, const QVariant& v)
{
    return db.scalar(pq(sql), {{pq("v"), v}}).toString();
}

} // namespace

std::optional<ConfigPirel> LeConfigPirel(db::Database& db)
{
    db::Query q = db.select(pq(
        "SELECT P.*, C.Nome AS NomeCliente, S.Descricao AS DescricaoSetor, U.Descricao AS DescricaoUnidade "
        "FROM Rirod_ImportPirelConfig P LEFT JOIN Rirod_CliFor C ON C.Codigo = P.cliente "
        "LEFT JOIN Rirod_Setor S ON S.Codigo = P.setor LEFT JOIN Rirod_Unidade U ON U.Codigo = P.unidade"));
    if (!q.next()) return std::nullopt;
    ConfigPirel c;
    c.cliente = q.text(pq("cliente"));
    c.setor = q.text(pq("setor"));
    c.contaIdent = q.text(pq("conta_ident"));
    c.tipoProjeto = q.text(pq("tipo_projeto"));
    c.faseProjeto = q.text(pq("fase_projeto"));
    c.rito = q.text(pq("rito"));
    c.contrato = q.text(pq("contrato"));
    c.esfera = q.text(pq("esfera"));
    c.unidade = q.text(pq("unidade"));
    c.statusCliente = q.text(pq("status_cliente"));
    c.codMov = q.text(pq("cod_mov"));
    c.responsavel = q.text(pq("responsavel"));
    c.codLitisConsumidor = q.text(pq("cod_litis_consumidor"));
    c.codLitisRevenda = q.text(pq("cod_litis_revenda"));
    c.statusWorkflow = q.text(pq("status_workflow"));
    c.usuarioWs = q.text(pq("usuario_ws"));
    c.senhaWs = q.text(pq("senha_ws"));
    c.codigoCompanhia = q.text(pq("codigo_companhia"));
    c.updateReceived = q.text(pq("update_received"));
    c.nomeCliente = q.text(pq("NomeCliente"));
    c.descricaoSetor = q.text(pq("DescricaoSetor"));
    c.descricaoUnidade = q.text(pq("DescricaoUnidade"));
    return c;
}

void GravaConfigPirelLinha(db::Database& db, const ConfigPirel& c)
{
    db::Transaction t(db);
    db.exec(pq("DELETE FROM Rirod_ImportPirelConfig"));
    db.exec(pq("INSERT INTO Rirod_ImportPirelConfig (cliente, setor, conta_ident, tipo_projeto, fase_projeto, rito, "
               "contrato, esfera, unidade, status_cliente, cod_mov, responsavel, cod_litis_consumidor, "
               "cod_litis_revenda, status_workflow, usuario_ws, senha_ws, codigo_companhia, update_received) VALUES "
               "(:cliente, :setor, :conta, :tipo, :fase, :rito, :contrato, :esfera, :unidade, :status, :codmov, "
               ":resp, :litc, :litr, :stw, :usr, :senha, :comp, :upd)"),
            {{pq("cliente"), ouNulo(c.cliente)},
             {pq("setor"), ouNulo(c.setor)},
             {pq("conta"), ouNulo(c.contaIdent)},
             {pq("tipo"), ouNulo(c.tipoProjeto)},
             {pq("fase"), ouNulo(c.faseProjeto)},
             {pq("rito"), ouNulo(c.rito)},
             {pq("contrato"), ouNulo(c.contrato)},
             {pq("esfera"), ouNulo(c.esfera)},
             {pq("unidade"), ouNulo(c.unidade)},
             {pq("status"), ouNulo(c.statusCliente)},
             {pq("codmov"), ouNulo(c.codMov)},
             {pq("resp"), ouNulo(c.responsavel)},
             {pq("litc"), ouNulo(c.codLitisConsumidor)},
             {pq("litr"), ouNulo(c.codLitisRevenda)},
             {pq("stw"), ouNulo(c.statusWorkflow)},
             {pq("usr"), ouNulo(c.usuarioWs)},
             {pq("senha"), ouNulo(c.senhaWs)},
             {pq("comp"), ouNulo(c.codigoCompanhia)},
             {pq("upd"), ouNulo(c.updateReceived)}});
    t.commit();
}

QString nomeClientePirel(db::Database& db, const QString& codigo)
{
    return textoPirel(db, "SELECT Nome FROM Rirod_CliFor WHERE Codigo = :v", codigo);
}

QString descricaoSetorPirel(db::Database& db, const QString& codigo)
{
    return textoPirel(db, "SELECT Descricao FROM Rirod_Setor WHERE Codigo = :v", codigo);
}

QString descricaoCodMovPirel(db::Database& db, const QString& codigo)
{
    return textoPirel(db, "SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :v", codigo);
}

QString descricaoStatusWorkflowPirel(db::Database& db, int status)
{
    return textoPirel(db, "SELECT PW_Descricao FROM Rirod_Pastas_workflow WHERE PW_ID = :v", status);
}

ListasPirel LeListasPirel(db::Database& db)
{
    ListasPirel l;
    // Types and phases: the leaf codes (a group's code ends in ".").
    l.tipos = opcoesPirel(db, "SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
    l.fases = opcoesPirel(db, "SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
    l.ritos = opcoesPirel(db, "SELECT Codigo, Codigo FROM Rirod_Rito ORDER BY Codigo");
    l.esferas = opcoesPirel(db, "SELECT Descricao, Descricao FROM Rirod_Esfera ORDER BY Descricao");
    l.statusCliente = opcoesPirel(db, "SELECT Codigo, Codigo FROM Rirod_TipoDema ORDER BY Codigo");
    l.advogados = opcoesPirel(db, "SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome");
    l.plantas = opcoesPirel(db, "SELECT Descricao, Descricao FROM Rirod_Plantas ORDER BY Descricao");
    return l;
}

QList<MovimentoPirel> LeMovimentosPirel(db::Database& db)
{
    QList<MovimentoPirel> r;
    db::Query q = db.select(pq("SELECT M.cod_pirel, M.descricao, M.codmov, C.Descricao AS DescMov, "
                               "M.codigo_mediacao_erro FROM Rirod_ImportPirelCodMov M "
                               "LEFT JOIN Rirod_CodMov C ON C.Codigo = M.codmov ORDER BY M.id"));
    while (q.next())
        r.append({q.text(pq("cod_pirel")), q.text(pq("descricao")), q.text(pq("codmov")), q.text(pq("DescMov")),
                  q.text(pq("codigo_mediacao_erro"))});
    return r;
}

QList<AdicionalPirel> LeAdicionaisPirel(db::Database& db)
{
    QList<AdicionalPirel> r;
    db::Query q = db.select(pq("SELECT cod_pirel, envia_historico_alteracao, envia_arquivo_ged "
                               "FROM Rirod_ImportPirelCodMovConfigAdicional ORDER BY id"));
    while (q.next())
        r.append({q.text(pq("cod_pirel")), q.toInt(pq("envia_historico_alteracao")) != 0,
                  q.toInt(pq("envia_arquivo_ged")) != 0});
    return r;
}

QList<WorkflowPirel> LeWorkflowsPirel(db::Database& db)
{
    QList<WorkflowPirel> r;
    db::Query q = db.select(pq("SELECT W.codigo_pirel, W.descricao, W.codigo_status_workflow, P.PW_Descricao, "
                               "W.codigo_substatus_workflow FROM Rirod_ImportPirelworkflow W "
                               "LEFT JOIN Rirod_Pastas_workflow P ON P.PW_ID = W.codigo_status_workflow ORDER BY W.id"));
    while (q.next())
        r.append({q.text(pq("codigo_pirel")), q.text(pq("descricao")), q.toInt(pq("codigo_status_workflow")),
                  q.text(pq("PW_Descricao")), q.text(pq("codigo_substatus_workflow"))});
    return r;
}

void GravaMovimentosPirel(db::Database& db, const QList<MovimentoPirel>& linhas)
{
    db::Transaction t(db);
    db.exec(pq("DELETE FROM Rirod_ImportPirelCodMov"));
    for (const MovimentoPirel& m : linhas)
        db.exec(pq("INSERT INTO Rirod_ImportPirelCodMov (cod_pirel, descricao, codmov, codigo_mediacao_erro) "
                   "VALUES (:c, :d, :m, :e)"),
                {{pq("c"), m.codPirel}, {pq("d"), m.descricao}, {pq("m"), m.codMov}, {pq("e"), m.mediacaoErro}});
    t.commit();
}

void GravaAdicionaisPirel(db::Database& db, const QList<AdicionalPirel>& linhas)
{
    db::Transaction t(db);
    db.exec(pq("DELETE FROM Rirod_ImportPirelCodMovConfigAdicional"));
    for (const AdicionalPirel& a : linhas)
        db.exec(pq("INSERT INTO Rirod_ImportPirelCodMovConfigAdicional (cod_pirel, envia_historico_alteracao, "
                   "envia_arquivo_ged) VALUES (:c, :h, :g)"),
                {{pq("c"), a.codPirel}, {pq("h"), a.enviaHistorico ? 1 : 0}, {pq("g"), a.enviaGed ? 1 : 0}});
    t.commit();
}

void GravaWorkflowsPirel(db::Database& db, const QList<WorkflowPirel>& linhas)
{
    db::Transaction t(db);
    db.exec(pq("DELETE FROM Rirod_ImportPirelworkflow"));
    for (const WorkflowPirel& w : linhas)
        db.exec(pq("INSERT INTO Rirod_ImportPirelworkflow (codigo_pirel, descricao, codigo_status_workflow, "
                   "codigo_substatus_workflow) VALUES (:c, :d, :s, :u)"),
                {{pq("c"), w.codigoPirel}, {pq("d"), w.descricao}, {pq("s"), w.status}, {pq("u"), w.subStatus}});
    t.commit();
}

} // namespace lavrix::integrations

namespace lavrix::integrations {

void PostaConfigPirelLinha(db::Database& db, const ConfigPirel& c)
{
    auto v = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    const db::Params p{{QStringLiteral("cliente"), v(c.cliente)},   {QStringLiteral("setor"), v(c.setor)},
                       {QStringLiteral("conta"), v(c.contaIdent)},  {QStringLiteral("tipo"), v(c.tipoProjeto)},
                       {QStringLiteral("fase"), v(c.faseProjeto)},  {QStringLiteral("rito"), v(c.rito)},
                       {QStringLiteral("contrato"), v(c.contrato)}, {QStringLiteral("esfera"), v(c.esfera)},
                       {QStringLiteral("unidade"), v(c.unidade)},   {QStringLiteral("status"), v(c.statusCliente)},
                       {QStringLiteral("codmov"), v(c.codMov)},     {QStringLiteral("resp"), v(c.responsavel)},
                       {QStringLiteral("stw"), v(c.statusWorkflow)}, {QStringLiteral("usr"), v(c.usuarioWs)},
                       {QStringLiteral("comp"), v(c.codigoCompanhia)}, {QStringLiteral("upd"), v(c.updateReceived)}};
    db::Transaction t(db);
    const int n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ImportPirelConfig")).toInt();
    if (n > 0)
        db.exec(QStringLiteral("UPDATE Rirod_ImportPirelConfig SET cliente = :cliente, setor = :setor, conta_ident = :conta, "
                               "tipo_projeto = :tipo, fase_projeto = :fase, rito = :rito, contrato = :contrato, "
                               "esfera = :esfera, unidade = :unidade, status_cliente = :status, cod_mov = :codmov, "
                               "responsavel = :resp, status_workflow = :stw, usuario_ws = :usr, "
                               "codigo_companhia = :comp, update_received = :upd"),
                p);
    else
        db.exec(QStringLiteral("INSERT INTO Rirod_ImportPirelConfig (cliente, setor, conta_ident, tipo_projeto, "
                               "fase_projeto, rito, contrato, esfera, unidade, status_cliente, cod_mov, responsavel, "
                               "status_workflow, usuario_ws, codigo_companhia, update_received) VALUES (:cliente, "
                               ":setor, :conta, :tipo, :fase, :rito, :contrato, :esfera, :unidade, :status, :codmov, "
                               ":resp, :stw, :usr, :comp, :upd)"),
                p);
    t.commit();
}

} // namespace lavrix::integrations
