/*
 * Applies the contract workflow rules to a recorded movement, inside one transaction. AplicaRegras
 * builds a Disparo, whose executa loads the movement and its folder, collects the candidate rules
 * and takes each through conditions, dependencies and effects: new folder lawyers or a deadline
 * with copies and mails, then phase and statuses, then the audit. The folder is read once and
 * shared by the rules, so an update made by one rule is not seen in the folder data the next one
 * uses. A refusal, by false or by exception, skips the commit for the rules that had already fired
 * too.
 */
#include "catalogues/rules/trigger_geral_rirod_procmov.h"
#include "platform/db/query.h"

#include "catalogues/rules/roletaprazos.h"
#include "catalogues/rules/membrosgrupo.h"
#include "core/audit/audit.h"
#include "core/services/insercaoprazos.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <QStringList>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

QVariant nuloTexto() { return QVariant(QMetaType(QMetaType::QString)); }

// One row read into a map by lower-case column name.
class Linha {
public:
    explicit Linha(const db::Query& q)
    {
        // Names are lowered here and again on lookup, because PostgreSQL folds unquoted names to
        // lower case: "CodMov" and "codmov" must find the same entry. A column that is absent
        // reads like NULL.
        for (int i = 0; i < q.columnCount(); ++i) m_v.insert(q.columnName(i).toLower(), q.value(i));
    }
    Linha() = default;
    QVariant valor(const char* c) const { return m_v.value(QString::fromLatin1(c).toLower()); }
    QString texto(const char* c) const { return valor(c).toString().trimmed(); }
    int inteiro(const char* c, int semValor = 0) const
    {
        // NULL and blank text give semValor, so a caller can tell "not set" from a stored 0:
        // inteiro("Polo", -1) is -1 for NULL and 0 for 0. Text that is not a number gives 0, not
        // semValor.
        const QVariant v = valor(c);
        return v.isNull() || v.toString().trimmed().isEmpty() ? semValor : v.toInt();
    }
    bool marcado(const char* c) const { return inteiro(c) != 0; }

private:
    QHash<QString, QVariant> m_v;
};

// The folder's row with trimmed copies of the fields used most. They keep the values loaded at the
// start of the run, even after a rule has updated Rirod_Pastas.
struct Pasta {
    Linha l;
    QString codigo, cliente;
    QString advogado, socio, corresp;
};

// A group column holding a group (NULL, 0 and -1 name none).
int grupoDe(const Linha& r, const char* coluna)
{
    const int g = r.inteiro(coluna, -1);
    return g > 0 ? g : 0;
}

// One run for one movement. The private methods count on executa having filled m_movimento and
// m_pasta, so it must come first.
class Disparo {
public:
    Disparo(db::Database& db, const core::MovimentacaoInserida& mov, const core::Clock& relogio)
        : m_db(db), m_mov(mov), m_agora(relogio.now()), m_cal(core::Calendario::doBanco(db, relogio))
    {
    }

    // Returns false only when a rule refuses a movement that came from monitoring; for other
    // origins the refusal is thrown. A movement not found, a movement without code or a folder not
    // found means no rule applies, which is a success.
    bool executa()
    {
        db::Query qm = m_db.select(s("SELECT * FROM Rirod_ProcMov WHERE Ident = :m"), {{s("m"), m_mov.ident}});
        if (!qm.next()) return true;
        m_movimento = Linha(qm);
        const QString codMov = m_movimento.texto("CodMov");
        if (codMov.isEmpty()) return true;
        db::Query qp = m_db.select(s("SELECT * FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                   {{s("p"), m_movimento.texto("Codigo_Comp")}});
        if (!qp.next()) return true;
        m_pasta.l = Linha(qp);
        m_pasta.codigo = m_pasta.l.texto("Codigo_Comp");
        m_pasta.cliente = m_pasta.l.texto("Cliente");
        m_pasta.advogado = m_pasta.l.texto("Advogado");
        m_pasta.socio = m_pasta.l.texto("AdvogadoSocio");
        m_pasta.corresp = m_pasta.l.texto("advcorresp");

        // The folder's contract, else its client's master contract.
        QString contrato = m_pasta.l.texto("Contrato");
        // Of several master contracts the lowest number wins. If none is found contrato stays
        // empty, and then only rules without a contract of their own are selected below.
        if (contrato.isEmpty() && !m_pasta.cliente.isEmpty())
            contrato = m_db.scalar(s("SELECT CAST(Numero AS VARCHAR(30)) FROM Rirod_Contratos WHERE Cliente = :c AND Master = 1 "
                                     "ORDER BY Numero LIMIT 1"),
                                   {{s("c"), m_pasta.cliente}})
                           .toString()
                           .trimmed();

        // The rules are copied to a list before the first one fires, so the query is fully read
        // before other statements write on the same connection. Higher treatments run first and
        // equal ones by ident, which also fixes the order in which roulette picks are made.
        QList<Linha> regras;
        db::Query qr = m_db.select(s("SELECT * FROM rirod_workflow WHERE movimentacao_disparo = :cod "
                                     "AND (COALESCE(contrato, '') = '' OR contrato = :k) "
                                     "ORDER BY tratamento_dependencia DESC, ident"),
                                   {{s("cod"), codMov}, {s("k"), contrato}});
        while (qr.next()) regras << Linha(qr);

        for (const Linha& r : regras) {
            if (!condicoesAtendidas(r)) continue;
            const QStringList faltam = dependenciasAusentes(r.inteiro("ident"));
            const int tratamento = r.inteiro("tratamento_dependencia");
            // Missing dependencies matter unless the treatment is 3, which fires the rule anyway.
            // Treatment 1 refuses the whole movement; other values write a note on the movement
            // and go on to the next rule. Conditions are tested first, so a rule meant for other
            // folders can neither refuse nor leave a note.
            if (!faltam.isEmpty() && tratamento != 3) {
                if (tratamento == 1) {
                    if (m_mov.origem == core::OrigemMovimentacao::Monitoramento) return false;
                    throw core::MovimentacaoRecusada(
                        s("A movimentação não pode ser incluída: a regra %1 do workflow de contrato exige na pasta a(s) "
                          "movimentação(ões) %2.")
                            .arg(r.inteiro("ident"))
                            .arg(faltam.join(s(", "))));
                }
                anotaAusentes(r.inteiro("ident"), faltam);
                continue;
            }
            dispara(r);
        }
        return true;
    }

private:
    // Step 2 of the rule: each condition left empty never excludes a folder.
    bool condicoesAtendidas(const Linha& r) const
    {
        const Linha& p = m_pasta.l;
        const auto igual = [](const QString& condicao, const QString& valor) {
            return condicao.isEmpty() || condicao == valor;
        };
        // The rule's value is a prefix, so it also takes in longer codes below it: condition "01"
        // accepts a folder with "0105" but not one with "02".
        const auto prefixo = [](const QString& condicao, const QString& valor) {
            return condicao.isEmpty() || valor.startsWith(condicao);
        };
        if (!igual(r.texto("Unidade"), p.texto("Unidade"))) return false;
        if (!prefixo(r.texto("setor_condicao"), p.texto("Setor"))) return false;
        if (!igual(r.texto("TipoProjeto"), p.texto("TipoP"))) return false;
        if (!igual(r.texto("Decisao"), m_movimento.texto("Descisao"))) return false;
        if (!prefixo(r.texto("local_condicao"), p.texto("Tribunal"))) return false;
        if (!igual(r.texto("fase_condicao"), p.texto("FaseP"))) return false;
        if (!igual(r.texto("ContaIdentificadora"), p.texto("PRConta"))) return false;
        // Here -1 means no condition, on both sides. A rule asking for 0 or 1 therefore rejects a
        // folder whose polo is NULL, since that reads as -1.
        const int polo = r.inteiro("Polo", -1);
        if (polo != -1 && p.inteiro("polo", -1) != polo) return false;
        // 1 takes only strategic folders, 2 only the others, and other values do not filter. A
        // NULL PrcEstrategico counts as not strategic.
        const int estrategico = r.inteiro("GerarPrazoParaProcEstrategico");
        const bool pastaEstrategica = p.inteiro("PrcEstrategico") == 1;
        if (estrategico == 1 && !pastaEstrategica) return false;
        if (estrategico == 2 && pastaEstrategica) return false;
        return true;
    }

    // The dependencies the folder's earlier movements do not meet, as
    // "code" or "code (decisão d)".
    QStringList dependenciasAusentes(int regra)
    {
        QList<QPair<QString, QString>> deps;
        db::Query q = m_db.select(s("SELECT movimentacao, Decisao FROM rirod_workflow_dependencia WHERE workflow = :w "
                                    "ORDER BY ident"),
                                  {{s("w"), regra}});
        while (q.next()) deps.append({q.text(s("movimentacao")).trimmed(), q.text(s("Decisao")).trimmed()});
        QStringList faltam;
        for (const auto& [codigo, decisao] : deps) {
            db::Params p{{s("p"), m_pasta.codigo}, {s("m"), m_mov.ident}, {s("c"), codigo}};
            // The movement being processed is left out by its Ident, so it cannot meet its own
            // rule's dependency. A single other movement with the code is enough, and the decision
            // is compared only when the dependency names one.
            QString sql = s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND Ident <> :m AND CodMov = :c");
            if (!decisao.isEmpty()) {
                sql += s(" AND Descisao = :d");
                p.insert(s("d"), decisao);
            }
            const int n = m_db.scalar(sql, p).toInt();
            if (n == 0) faltam << (decisao.isEmpty() ? codigo : codigo + s(" (decisão ") + decisao + QLatin1Char(')'));
        }
        return faltam;
    }

    // Reads the text again from the table each time instead of using m_movimento, because an
    // earlier rule of this run may have added its own note, which must be kept.
    void anotaAusentes(int regra, const QStringList& faltam)
    {
        const QString nota = s("Workflow de contrato %1 não disparado: faltam na pasta a(s) movimentação(ões) %2.")
                                 .arg(regra)
                                 .arg(faltam.join(s(", ")));
        QString obs = m_db.scalar(s("SELECT Obs_expl FROM Rirod_ProcMov WHERE Ident = :m"), {{s("m"), m_mov.ident}}).toString();
        obs = obs.trimmed().isEmpty() ? nota : obs + QLatin1Char('\n') + nota;
        m_db.exec(s("UPDATE Rirod_ProcMov SET Obs_expl = :o WHERE Ident = :m"), {{s("o"), obs}, {s("m"), m_mov.ident}});
    }

    // The lawyer code of a program user, else empty.
    QString advogadoDoUsuario(const QString& usuario)
    {
        if (usuario.isEmpty()) return {};
        return m_db.scalar(s("SELECT CPFCGC FROM Rirod_Sistema WHERE Codigo = :u"), {{s("u"), usuario}}).toString().trimmed();
    }

    // Whoever recorded the movement: the user's lawyer, else the movement's.
    QString criador()
    {
        const QString a = advogadoDoUsuario(m_mov.usuario);
        return a.isEmpty() ? m_movimento.texto("Advogado") : a;
    }

    // The column name is joined into the SQL since it cannot be bound, so it has to be a literal
    // from the calling code. An empty value returns no one instead of matching lawyers whose
    // column is empty.
    QStringList advogadosAtivos(const char* coluna, const QString& valor)
    {
        QStringList r;
        if (valor.isEmpty()) return r;
        db::Query q = m_db.select(s("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo' AND ") + QString::fromLatin1(coluna) +
                                      s(" = :v ORDER BY Codigo"),
                                  {{s("v"), valor}});
        while (q.next()) r << q.text(s("Codigo")).trimmed();
        return r;
    }

    QString roleta(int grupo, int regra) { return SorteiaRoleta(m_db, grupo, regra, m_mov.ident, m_agora); }

    // Changing lawyers takes precedence: a rule with both flags marked creates no deadline. A rule
    // with neither still applies phase and statuses and is audited.
    void dispara(const Linha& r)
    {
        const int regra = r.inteiro("ident");
        if (r.marcado("AlteraAdvogado")) {
            alteraAdvogados(r);
        } else if (r.marcado("disparar_prazo")) {
            if (!geraPrazo(r)) return; // no reference deadline: the rule has no effect
        }
        aplicaExecucoes(r);
        // The audit row is written through m_db like the effects, inside the run's transaction.
        core::GravaSegNaConexao(m_db, m_mov.usuario, s("Workflow Contrato"), s("Disparo"), QString::number(regra),
                                QString::number(m_mov.ident), m_pasta.codigo);
    }

    // Each role is settled alone. With the group flag marked only the roulette is consulted and
    // the fixed lawyer id is ignored; if no code results, the folder keeps its present lawyer for
    // that role. Two roles naming the same group make two successive picks, so a group of two or
    // more members gives different lawyers.
    void alteraAdvogados(const Linha& r)
    {
        struct Papel {
            const char* id;
            const char* usaGrupo;
            const char* grupo;
            const char* coluna;
        };
        static const Papel papeis[] = {{"Id_AdvogadoResp", "UsaGrupoResp", "SecG_IDResp", "Advogado"},
                                       {"Id_AdvogadoSocio", "UsaGrupoSocio", "SecG_IDSocio", "AdvogadoSocio"},
                                       {"Id_AdvogadoCorresp", "UsaGrupoCorresp", "SecG_IDCorresp", "advcorresp"}};
        for (const Papel& p : papeis) {
            QString codigo;
            if (r.marcado(p.usaGrupo)) {
                if (const int g = grupoDe(r, p.grupo)) codigo = roleta(g, r.inteiro("ident"));
            } else if (const int id = r.inteiro(p.id); id > 0) {
                codigo = m_db.scalar(s("SELECT Codigo FROM Rirod_Advogado WHERE id_advogado = :i"), {{s("i"), id}})
                             .toString()
                             .trimmed();
            }
            if (codigo.isEmpty()) continue;
            m_db.exec(s("UPDATE Rirod_Pastas SET ") + QString::fromLatin1(p.coluna) + s(" = :a WHERE Codigo_Comp = :p"),
                      {{s("a"), codigo}, {s("p"), m_pasta.codigo}});
        }
    }

    // Step 8: phase and statuses, where set (-1 or empty leaves them).
    void aplicaExecucoes(const Linha& r)
    {
        static const QPair<const char*, const char*> execucoes[] = {
            {"fase_projeto", "FaseP"}, {"status_pasta", "Status"}, {"status_processo", "StatusPrc"}};
        for (const auto& [regra, coluna] : execucoes) {
            const QString v = r.texto(regra);
            // Only empty and -1 mean "leave as it is"; a 0 is written to the folder.
            if (v.isEmpty() || v == s("-1")) continue;
            m_db.exec(s("UPDATE Rirod_Pastas SET ") + QString::fromLatin1(coluna) + s(" = :v WHERE Codigo_Comp = :p"),
                      {{s("v"), v}, {s("p"), m_pasta.codigo}});
        }
    }

    // Step 4: the deadline's date; invalid when the rule asks for a
    // reference deadline the folder does not have open.
    QDateTime dataDoPrazo(const Linha& r)
    {
        QDateTime inicio = m_agora;
        if (r.marcado("calc_prazo_data_mov") && m_movimento.valor("Data").toDateTime().isValid())
            inicio = m_movimento.valor("Data").toDateTime();
        // The time is cut off so that the count starts from a whole day, whether it begins at the
        // movement's date or at the present moment.
        inicio = QDateTime(inicio.date(), QTime(0, 0));
        const int prazo = r.inteiro("prazo");
        const int tipo = r.inteiro("prazo_tipo", 1);
        const int considerar = r.inteiro("considerar_referencia");
        const QString referencia = r.texto("movimentacao_referencia");
        // 1 counts forward from the reference deadline and 2 counts backward; with another value,
        // or without a reference code, the count runs from the start date.
        if ((considerar == 1 || considerar == 2) && !referencia.isEmpty()) {
            const QDateTime ref = m_db.scalar(s("SELECT MIN(Data_Prazo) FROM Rirod_Agenda_table WHERE Pasta = :p AND CodMov = :c "
                                                "AND Status = 0 AND Data_Prazo > :i"),
                                              {{s("p"), m_pasta.codigo}, {s("c"), referencia}, {s("i"), inicio}})
                                      .toDateTime();
            // The invalid date travels up through geraPrazo, which returns false, and makes
            // dispara stop before the executions and the audit.
            if (!ref.isValid()) return {};
            const QDateTime data = SomaPrazo(m_cal, QDateTime(ref.date(), QTime(0, 0)), prazo, tipo, considerar == 2);
            // Never earlier than the start: with start 10 March, reference 12 March and 5 running
            // days backward the sum is 7 March, so 10 March is returned.
            return data < inicio ? inicio : data;
        }
        return SomaPrazo(m_cal, inicio, prazo, tipo);
    }

    // Returns false only for a missing reference deadline. When there is no one to receive the
    // deadline it returns true, so the rule's executions and audit still follow.
    bool geraPrazo(const Linha& r)
    {
        const int regra = r.inteiro("ident");
        QDateTime data = dataDoPrazo(r);
        if (!data.isValid()) return false;
        QDateTime fatal;
        if (r.marcado("prazo_fatal")) {
            // The calculated date becomes the fatal one, and the ordinary deadline is moved back
            // from it by prazo_fatal_dias working days.
            fatal = data;
            data = m_cal.SomaDiasUteisAnteriores(fatal, r.inteiro("prazo_fatal_dias"));
        }

        // Recipients in the table's column order; a roulette group without
        // an active member gives no deadline.
        bool semMembro = false;
        QStringList destino;
        // Keeps the first appearance and drops empty codes and repeats. Order matters: the first
        // code gets the deadline and the rest get copies, so A followed by a group with B and A
        // gives A the deadline and B one copy.
        const auto junta = [&destino](const QStringList& codigos) {
            for (const QString& c : codigos)
                if (!c.isEmpty() && !destino.contains(c)) destino << c;
        };
        junta({r.texto("advogado")});
        junta(advogadosAtivos("GrupoAdv", r.texto("grupoadv")));
        junta(advogadosAtivos("Setor", r.texto("setor_disparo")));
        if (const int g = grupoDe(r, "grupo_usuario")) {
            if (r.marcado("UsaRoleta")) {
                const QString escolhido = roleta(g, regra);
                semMembro = escolhido.isEmpty();
                junta({escolhido});
            } else {
                junta(AdvogadosAtivosDoGrupo(m_db, g));
            }
        }
        if (r.marcado("prazo_resp_pasta")) junta({m_pasta.advogado});
        if (r.marcado("prazo_criador_mov")) junta({criador()});
        if (r.marcado("prazo_advogadosocio_pasta")) junta({m_pasta.socio});
        if (r.marcado("prazo_correspondente_pasta")) junta({m_pasta.corresp});

        QString dono;
        // An unset or unknown value makes the folder's lawyer the owner, as 3 does.
        switch (r.inteiro("dono_prazo", 3)) {
        case 0: {
            const QString usuario = r.texto("dono_prazo_usuario");
            dono = advogadoDoUsuario(usuario);
            // A user without a lawyer code is recorded as owner under the user code itself.
            if (dono.isEmpty()) dono = usuario;
            break;
        }
        case 1: dono = m_pasta.socio; break;
        case 2: dono = m_pasta.corresp; break;
        case 4: dono = criador(); break;
        case 5:
            if (const int g = grupoDe(r, "SecG_Id_Dono")) {
                if (r.marcado("UsaRoleta")) {
                    dono = roleta(g, regra);
                    // An owner roulette without a pick cancels the deadline just as a recipient
                    // one does. Without the roulette, an empty group only leaves the owner empty.
                    semMembro = semMembro || dono.isEmpty();
                } else {
                    dono = AdvogadosAtivosDoGrupo(m_db, g).value(0);
                }
            }
            break;
        default: dono = m_pasta.advogado; break;
        }
        // This comes after the owner is settled, so a roulette pick already made stays in the
        // group's history even though no deadline is created.
        if (semMembro || destino.isEmpty()) return true;

        core::NovoPrazo p;
        p.pasta = m_pasta.codigo;
        p.idPasta = m_pasta.l.valor("id_pasta");
        p.advogado = destino.first();
        p.advogadoOr = dono;
        p.codMov = r.texto("movimentacao_resultante");
        p.unidade = m_pasta.l.texto("Unidade");
        p.data = m_agora;
        p.dataPrazo = data;
        p.prazoFatal = fatal;
        p.avisoDias = r.inteiro("AvisarAntes");
        p.obs = r.valor("observacao").toString();
        p.historico = s("Prazo gerado pela regra %1 do workflow de contrato, pela movimentação %2 (%3).")
                          .arg(regra)
                          .arg(m_mov.ident)
                          .arg(m_movimento.texto("CodMov"));
        p.wfId = regra;
        p.mov = m_mov.ident;
        p.cliente = m_pasta.cliente;
        const int prazo = core::insereNovoPrazo(m_db, p);
        // Starts at 1 because the first recipient is already the deadline's own lawyer.
        for (int i = 1; i < destino.size(); ++i)
            m_db.exec(s("INSERT INTO Rirod_Copia_Prazo (Ident_Agenda, Advogado) VALUES (:i, :a)"),
                      {{s("i"), prazo}, {s("a"), destino.at(i)}});
        enfileiraEmails(r, destino, p, prazo);
        return true;
    }

    // The disparar_email flags queue one mail per address, the deadline's
    // data in the text (escaped).
    void enfileiraEmails(const Linha& r, const QStringList& destino, const core::NovoPrazo& p, int prazo)
    {
        QStringList enderecos;
        const auto email = [this](const char* sql, const QString& codigo) {
            return codigo.isEmpty() ? QString()
                                    : m_db.scalar(QString::fromLatin1(sql), {{s("c"), codigo}}).toString().trimmed();
        };
        // Repeats are removed by address, not by lawyer, so two recipients sharing a mailbox, or a
        // folder lawyer who is also a recipient, cause one mail.
        const auto junta = [&enderecos](const QString& e) {
            if (!e.isEmpty() && !enderecos.contains(e)) enderecos << e;
        };
        if (r.marcado("disparar_email"))
            for (const QString& a : destino) junta(email("SELECT E_mail FROM Rirod_Advogado WHERE Codigo = :c", a));
        if (r.marcado("disparar_email_responsavel"))
            junta(email("SELECT E_mail FROM Rirod_Advogado WHERE Codigo = :c", m_pasta.advogado));
        if (r.marcado("disparar_email_cliente")) junta(email("SELECT E_mail FROM Rirod_CliFor WHERE Codigo = :c", m_pasta.cliente));
        if (enderecos.isEmpty()) return;

        const QVariant config = m_db.scalar(
            s("SELECT c.codigo FROM Rirod_EmailAutoConfigEnvio e JOIN Rirod_EmailAutoConfig c ON c.codigo = e.codigo_config "
              "WHERE e.id = 'alertaWorkFlow' AND e.ativa_envio = 1 AND c.ativa_email_automatico = 1"));
        const auto h = [](const QString& t) { return t.toHtmlEscaped(); };
        const QString descricaoMov =
            m_db.scalar(s("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), p.codMov}}).toString().trimmed();
        // The observation is escaped before its line breaks become br tags; in the opposite order
        // the tags would be escaped and shown as text.
        const QString corpo =
            s("Um prazo foi gerado pelo workflow de contrato.<br><br>") + s("<b>Pasta:</b> ") + h(p.pasta) +
            s("<br><b>Prazo:</b> ") + h(p.codMov) + (descricaoMov.isEmpty() ? QString() : s(" - ") + h(descricaoMov)) +
            s("<br><b>Data do prazo:</b> ") + p.dataPrazo.toString(s("dd/MM/yyyy")) +
            (p.prazoFatal.isValid() ? s("<br><b>Prazo fatal:</b> ") + p.prazoFatal.toString(s("dd/MM/yyyy")) : QString()) +
            s("<br><b>Advogado:</b> ") + h(p.advogado) +
            (p.obs.trimmed().isEmpty() ? QString() : s("<br><b>Observação:</b> ") + h(p.obs).replace(QLatin1Char('\n'), s("<br>")));
        for (const QString& e : enderecos)
            m_db.exec(s("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, usuario, modulo, identificacao, "
                        "datahora_solicitacao, codigo_config, id_envio, pendente_envio) "
                        "VALUES (:d, :a, :m, :u, 'workflow contrato', :i, :agora, :c, 'alertaWorkFlow', 1)"),
                      {{s("d"), e},
                       {s("a"), (s("Lavrix - Workflow de Contrato - Prazo da pasta ") + p.pasta).left(100)},
                       {s("m"), corpo},
                       {s("u"), m_mov.usuario},
                       {s("i"), QString::number(prazo)},
                       {s("agora"), m_agora},
                       {s("c"), config}});
    }

    db::Database& m_db;
    // A reference, so the movement passed to the constructor must outlive this object.
    const core::MovimentacaoInserida& m_mov;
    // Read from the clock once, so picks, deadline and mails of one run carry the same moment.
    const QDateTime m_agora;
    const core::Calendario m_cal;
    Linha m_movimento;
    Pasta m_pasta;
};

} // namespace

// Months and years are fixed blocks of 30 and 365 days, not calendar steps: one month from 31
// January 2025 is 2 March. The product is made in qint64 so that a large prazo does not overflow
// int. An unknown type counts running days.
QDateTime SomaPrazo(const core::Calendario& cal, const QDateTime& inicio, int prazo, int tipo, bool anterior)
{
    const int sinal = anterior ? -1 : 1;
    switch (static_cast<TipoPrazo>(tipo)) {
    case TipoPrazo::DiasUteis: return anterior ? cal.SomaDiasUteisAnteriores(inicio, prazo) : cal.SomaDiasUteis(inicio, prazo);
    case TipoPrazo::Meses: return inicio.addDays(qint64(sinal) * 30 * prazo);
    case TipoPrazo::Anos: return inicio.addDays(qint64(sinal) * 365 * prazo);
    case TipoPrazo::DiasMistos:
        return anterior ? cal.SomaDiasMistosAnteriores(inicio, prazo) : cal.SomaDiasMistos(inicio, prazo);
    case TipoPrazo::DiasCorridos:
    default: return inicio.addDays(qint64(sinal) * prazo);
    }
}

// Only the address is kept, so the clock must live as long as the trigger.
Trigger_Geral_Rirod_ProcMov::Trigger_Geral_Rirod_ProcMov(const core::Clock& relogio) : m_relogio(&relogio) {}

bool Trigger_Geral_Rirod_ProcMov::AplicaRegras(db::Database& db, const core::MovimentacaoInserida& mov)
{
    db::Transaction t(db);
    Disparo disparo(db, mov, *m_relogio);
    // Returning here, or an exception from executa, skips the commit below, so the caller must
    // treat false as a refused movement and not as "no rule applied", which is true.
    if (!disparo.executa()) return false;
    t.commit();
    return true;
}

} // namespace lavrix::catalogues
