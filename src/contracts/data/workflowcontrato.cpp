/*
 * Gives the contract workflow its database access: finding the rules a movement triggers, loading
 * a rule with its dependencies, reading the movement and folder it is tested against, and writing
 * the results. Those results are notes on movements, deadline copies, changes to the folder and
 * queued e-mails. The functions keep no state between calls and open no transaction, so a caller
 * that needs several writes to stand or fall together must provide one. Rows are read through the
 * small helpers at the top, which settle how blank and null columns are understood.
 */
#include "contracts/data/workflowcontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

QString texto(const db::Query& q, const char* coluna) { return q.text(QString::fromLatin1(coluna)).trimmed(); }

// A number column; NULL or blank gives semValor.
int inteiro(const db::Query& q, const char* coluna, int semValor = 0)
{
    const QString c = QString::fromLatin1(coluna);
    // The default replaces only a missing value, not a stored zero: for prazo_tipo, null gives 1
    // but a stored 0 stays 0.
    return q.isNull(c) || q.text(c).trimmed().isEmpty() ? semValor : q.toInt(c);
}

bool marcado(const db::Query& q, const char* coluna) { return inteiro(q, coluna) != 0; }

// A group column holding a group (NULL, 0 and -1 name none).
int grupo(const db::Query& q, const char* coluna)
{
    const int g = inteiro(q, coluna, -1);
    return g > 0 ? g : 0;
}

TrocaAdvogado troca(const db::Query& q, const char* id, const char* usaGrupo, const char* grupoColuna)
{
    // A negative lawyer id is reduced to 0, so null, 0 and -1 all read as no lawyer.
    return {std::max(0, inteiro(q, id)), marcado(q, usaGrupo), grupo(q, grupoColuna)};
}

// The query is taken by value because next() advances it, which lets callers pass the result of
// db.select directly.
QStringList codigos(db::Query q)
{
    QStringList l;
    while (q.next()) l << q.text(s("Codigo")).trimmed();
    return l;
}

} // namespace

QList<int> regrasDisparadas(db::Database& db, const QString& contrato, const QString& codMov)
{
    QList<int> l;
    // A rule with a blank or null contract applies to every contract. When the given contract is
    // empty, a null is bound; comparing with null is never true, so only those general rules are
    // found. Higher tratamento_dependencia comes first, then the lower ident: treatments 0, 2 and
    // 1 come out as 2, 1, 0.
    db::Query q = db.select(s("SELECT ident FROM rirod_workflow WHERE movimentacao_disparo = :m "
                              "AND (COALESCE(contrato, '') = '' OR contrato = :c) "
                              "ORDER BY tratamento_dependencia DESC, ident"),
                            {{s("c"), contrato.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(contrato)},
                             {s("m"), codMov}});
    while (q.next()) l << q.toInt(s("ident"));
    return l;
}

std::optional<RegraWorkflowContrato> regraWorkflow(db::Database& db, int ident)
{
    // The movement's description gets an alias so that it cannot be confused with a column brought
    // in by w.*. The left join keeps a rule whose trigger code is not registered.
    db::Query q = db.select(s("SELECT w.*, m.Descricao AS descricao_disparo FROM rirod_workflow w "
                              "LEFT JOIN Rirod_CodMov m ON m.Codigo = w.movimentacao_disparo WHERE w.ident = :i"),
                            {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    RegraWorkflowContrato r;
    r.ident = q.toInt(s("ident"));
    r.contrato = texto(q, "contrato");
    r.disparo = texto(q, "movimentacao_disparo");
    r.descricaoDisparo = texto(q, "descricao_disparo");
    r.resultante = texto(q, "movimentacao_resultante");
    r.prazo = inteiro(q, "prazo");
    // This column, dono_prazo and Polo have their own defaults (1, 3 and -1) where the other plain
    // numbers fall back to 0. Changing one alters the meaning of rules saved with that column
    // empty.
    r.prazoTipo = inteiro(q, "prazo_tipo", 1);
    r.pelaDataMovimento = marcado(q, "calc_prazo_data_mov");
    r.referencia = texto(q, "movimentacao_referencia");
    r.considerarReferencia = inteiro(q, "considerar_referencia");
    r.avisarAntes = inteiro(q, "AvisarAntes");
    r.prazoFatal = marcado(q, "prazo_fatal");
    r.prazoFatalDias = inteiro(q, "prazo_fatal_dias");
    r.tratamento = inteiro(q, "tratamento_dependencia");
    // Read without trimming, unlike the codes around it, so the text keeps its spaces and line
    // breaks at both ends.
    r.observacao = q.text(s("observacao"));
    r.dispararPrazo = marcado(q, "disparar_prazo");
    r.advogado = texto(q, "advogado");
    r.grupoAdv = texto(q, "grupoadv");
    r.setorDisparo = texto(q, "setor_disparo");
    r.grupoUsuario = grupo(q, "grupo_usuario");
    r.respPasta = marcado(q, "prazo_resp_pasta");
    r.criadorMov = marcado(q, "prazo_criador_mov");
    r.socioPasta = marcado(q, "prazo_advogadosocio_pasta");
    r.correspPasta = marcado(q, "prazo_correspondente_pasta");
    r.emailDestino = marcado(q, "disparar_email");
    r.emailResponsavel = marcado(q, "disparar_email_responsavel");
    r.emailCliente = marcado(q, "disparar_email_cliente");
    r.donoPrazo = inteiro(q, "dono_prazo", 3);
    r.donoUsuario = texto(q, "dono_prazo_usuario");
    r.grupoDono = grupo(q, "SecG_Id_Dono");
    r.usaRoleta = marcado(q, "UsaRoleta");
    r.unidade = texto(q, "Unidade");
    r.tipoProjeto = texto(q, "TipoProjeto");
    r.decisao = texto(q, "Decisao");
    r.local = texto(q, "local_condicao");
    r.setor = texto(q, "setor_condicao");
    r.fase = texto(q, "fase_condicao");
    r.conta = texto(q, "ContaIdentificadora");
    // With -1 for an empty column, a rule that names no side differs from one that stores 0.
    // pastaWorkflow reads the folder's side with the same default.
    r.polo = inteiro(q, "Polo", -1);
    r.estrategico = inteiro(q, "GerarPrazoParaProcEstrategico");
    r.faseProjeto = texto(q, "fase_projeto");
    r.statusPasta = texto(q, "status_pasta");
    r.statusProcesso = texto(q, "status_processo");
    r.alteraAdvogado = marcado(q, "AlteraAdvogado");
    r.responsavel = troca(q, "Id_AdvogadoResp", "UsaGrupoResp", "SecG_IDResp");
    r.socio = troca(q, "Id_AdvogadoSocio", "UsaGrupoSocio", "SecG_IDSocio");
    r.correspondente = troca(q, "Id_AdvogadoCorresp", "UsaGrupoCorresp", "SecG_IDCorresp");
    // Dependencies are kept in ident order, each as a movement code with its decision, which may
    // be blank.
    db::Query d = db.select(s("SELECT movimentacao, Decisao FROM rirod_workflow_dependencia WHERE workflow = :i ORDER BY ident"),
                            {{s("i"), ident}});
    while (d.next()) r.dependencias.append({texto(d, "movimentacao"), texto(d, "Decisao")});
    return r;
}

std::optional<MovimentoWorkflow> movimentoWorkflow(db::Database& db, int ident)
{
    db::Query q = db.select(s("SELECT Codigo_Comp, CodMov, Data, Descisao, Advogado, Descricao FROM Rirod_ProcMov "
                              "WHERE Ident = :m"),
                            {{s("m"), ident}});
    if (!q.next()) return std::nullopt;
    // The values are placed by position, so their order must follow that of the MovimentoWorkflow
    // members.
    return MovimentoWorkflow{texto(q, "Codigo_Comp"), texto(q, "CodMov"),   q.dateTime(s("Data")),
                             texto(q, "Descisao"),    texto(q, "Advogado"), texto(q, "Descricao")};
}

std::optional<PastaWorkflow> pastaWorkflow(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(s("SELECT Codigo_Comp, id_pasta, Cliente, Advogado, AdvogadoSocio, advcorresp, Unidade, Setor, "
                              "TipoP, FaseP, Tribunal, PRConta, polo, PrcEstrategico FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                            {{s("p"), codigo}});
    if (!q.next()) return std::nullopt;
    PastaWorkflow p;
    p.codigo = texto(q, "Codigo_Comp");
    p.idPasta = q.value(s("id_pasta"));
    p.cliente = texto(q, "Cliente");
    p.advogado = texto(q, "Advogado");
    p.socio = texto(q, "AdvogadoSocio");
    p.correspondente = texto(q, "advcorresp");
    p.unidade = texto(q, "Unidade");
    p.setor = texto(q, "Setor");
    p.tipoProjeto = texto(q, "TipoP");
    p.fase = texto(q, "FaseP");
    p.tribunal = texto(q, "Tribunal");
    p.conta = texto(q, "PRConta");
    p.polo = inteiro(q, "polo", -1);
    // Only the value 1 makes a folder strategic; a stored 2 does not, although marcado would
    // accept it.
    p.estrategica = inteiro(q, "PrcEstrategico") == 1;
    return p;
}

bool pastaTemMovimentacao(db::Database& db, const QString& pasta, const QString& codMov, const QString& decisao, int exceto)
{
    // The movement given in exceto is left out of the count, so it cannot satisfy the search by
    // itself.
    db::Params p{{s("p"), pasta}, {s("m"), codMov}, {s("x"), exceto}};
    QString sql = s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND CodMov = :m AND Ident <> :x");
    // An empty decision adds no condition, so a movement with any decision counts, including one
    // with none.
    if (!decisao.isEmpty()) {
        sql += s(" AND Descisao = :d");
        p.insert(s("d"), decisao);
    }
    return db.scalar(sql, p).toInt() > 0;
}

void anotaMovimento(db::Database& db, int ident, const QString& nota)
{
    QString obs = db.scalar(s("SELECT Obs_expl FROM Rirod_ProcMov WHERE Ident = :m"), {{s("m"), ident}}).toString();
    // A blank text is replaced by the note, and any other text is kept with the note on a new
    // line: "a" followed by note "b" becomes "a\nb".
    obs = obs.trimmed().isEmpty() ? nota : obs + QLatin1Char('\n') + nota;
    db.exec(s("UPDATE Rirod_ProcMov SET Obs_expl = :o WHERE Ident = :m"), {{s("o"), obs}, {s("m"), ident}});
}

QDateTime prazoReferencia(db::Database& db, const QString& pasta, const QString& codMov, const QDateTime& depois)
{
    // Takes the earliest deadline strictly later than depois among the entries with Status 0; one
    // falling exactly on depois is not counted. MIN over no rows is null, which converts to an
    // invalid QDateTime, so callers must test the result.
    return db.scalar(s("SELECT MIN(Data_Prazo) FROM Rirod_Agenda_table WHERE Pasta = :p AND CodMov = :c AND Status = 0 "
                       "AND Data_Prazo > :i"),
                     {{s("p"), pasta}, {s("c"), codMov}, {s("i"), depois}})
        .toDateTime();
}

QString advogadoPorId(db::Database& db, int idAdvogado)
{
    return db.scalar(s("SELECT Codigo FROM Rirod_Advogado WHERE id_advogado = :i"), {{s("i"), idAdvogado}}).toString().trimmed();
}

QStringList advogadosAtivosGrupo(db::Database& db, const QString& grupo)
{
    // Without this return, an empty group would select the active lawyers whose group is stored as
    // an empty string.
    if (grupo.isEmpty()) return {};
    return codigos(db.select(s("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo' AND GrupoAdv = :g ORDER BY Codigo"),
                             {{s("g"), grupo}}));
}

QStringList advogadosAtivosSetor(db::Database& db, const QString& setor)
{
    // The same rule as for groups: an empty sector names nobody, not the lawyers stored with a
    // blank one.
    if (setor.isEmpty()) return {};
    return codigos(db.select(s("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo' AND Setor = :s ORDER BY Codigo"),
                             {{s("s"), setor}}));
}

void insereCopiaPrazo(db::Database& db, int identAgenda, const QString& advogado)
{
    db.exec(s("INSERT INTO Rirod_Copia_Prazo (Ident_Agenda, Advogado) VALUES (:i, :a)"),
            {{s("i"), identAgenda}, {s("a"), advogado}});
}

void trocaAdvogadoPasta(db::Database& db, const QString& pasta, PapelPasta papel, const QString& advogado)
{
    // The numeric value of papel is the index here, so the columns must stay in the order of the
    // PapelPasta values. A column name cannot be bound as a parameter; it comes from this fixed
    // list, while the lawyer and folder are bound.
    static const char* const colunas[] = {"Advogado", "AdvogadoSocio", "advcorresp"};
    db.exec(s("UPDATE Rirod_Pastas SET ") + QString::fromLatin1(colunas[static_cast<int>(papel)]) +
                s(" = :a WHERE Codigo_Comp = :p"),
            {{s("a"), advogado}, {s("p"), pasta}});
}

void executaNaPasta(db::Database& db, const QString& pasta, ExecucaoPasta coluna, const QString& valor)
{
    // Indexed by ExecucaoPasta in the same way: 0 writes FaseP, 1 Status and 2 StatusPrc. A new
    // enum value needs its column added at the matching position.
    static const char* const colunas[] = {"FaseP", "Status", "StatusPrc"};
    db.exec(s("UPDATE Rirod_Pastas SET ") + QString::fromLatin1(colunas[static_cast<int>(coluna)]) +
                s(" = :v WHERE Codigo_Comp = :p"),
            {{s("v"), valor}, {s("p"), pasta}});
}

QString emailAdvogado(db::Database& db, const QString& advogado)
{
    if (advogado.isEmpty()) return {};
    return db.scalar(s("SELECT E_mail FROM Rirod_Advogado WHERE Codigo = :c"), {{s("c"), advogado}}).toString().trimmed();
}

QString emailCliente(db::Database& db, const QString& cliente)
{
    if (cliente.isEmpty()) return {};
    return db.scalar(s("SELECT E_mail FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString().trimmed();
}

QString descricaoCodMov(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codigo}}).toString().trimmed();
}

QVariant configuracaoAlertaWorkflow(db::Database& db)
{
    // Both switches must be on, the one of this alert and the one of the configuration it points
    // to. The code found is of the kind enfileiraEmail stores in codigo_config.
    return db.scalar(
        s("SELECT c.codigo FROM Rirod_EmailAutoConfigEnvio e JOIN Rirod_EmailAutoConfig c ON c.codigo = e.codigo_config "
          "WHERE e.id = 'alertaWorkFlow' AND e.ativa_envio = 1 AND c.ativa_email_automatico = 1"));
}

void enfileiraEmail(db::Database& db, const EmailWorkflow& e)
{
    // This only queues the message, marked as pending; nothing is sent here. The id_envio text is
    // the same id that configuracaoAlertaWorkflow looks up, so the two must stay equal. The
    // request time comes from the caller, not from the database clock.
    db.exec(s("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, usuario, modulo, identificacao, "
              "datahora_solicitacao, codigo_config, id_envio, pendente_envio) "
              "VALUES (:d, :a, :m, :u, 'workflow contrato', :i, :agora, :c, 'alertaWorkFlow', 1)"),
            {{s("d"), e.destinatario},
             {s("a"), e.assunto},
             {s("m"), e.mensagem},
             {s("u"), e.usuario},
             {s("i"), e.identificacao},
             {s("agora"), e.agora},
             {s("c"), e.configuracao}});
}

} // namespace lavrix::contracts::dados
