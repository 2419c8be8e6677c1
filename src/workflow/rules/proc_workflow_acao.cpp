#include "workflow/rules/proc_workflow_acao.h"

#include "core/serviceregistry.h"
#include "core/services/insercaoprazos.h"
#include "platform/db/query.h"
#include "workflow/rules/calculaprazoworkflow.h"

#include <QHash>
#include <QSet>

namespace lavrix::workflow {

namespace {

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

std::optional<int> inteiro(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toInt();
}

bool marcado(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

// The columns of the folder the action reads or changes.
struct Pasta {
    QVariant idPasta;
    QString cliente, advogado, advogadoSocio, escritorio, unidade, sub, numPrc, descricao, fase, setor;
    int status = 0;
    QDateTime dataLimite;
};

class Aplicacao {
public:
    Aplicacao(db::Database& base, const core::Calendario& cal, const QString& usuario, const QString& pasta,
              const QDateTime& agora, const QDateTime& horaCliente)
        : base(base), cal(cal), usuario(usuario), pasta(pasta), agora(agora), horaCliente(horaCliente)
    {
    }

    bool carrega(int id)
    {
        db::Query a = base.select(QStringLiteral("SELECT * FROM Rirod_Pastas_workflow WHERE PW_ID = :id"), {{"id", id}});
        if (!a.next()) return false;
        for (int i = 0; i < a.columnCount(); ++i) acao.insert(a.columnName(i).toLower(), a.value(i));
        acaoId = id;
        nomeAcao = texto(v("PW_Descricao"));
        return lePasta();
    }

    void aplica()
    {
        audita(QStringLiteral("Work.Acao"), (QString::number(acaoId) + nomeAcao).left(12).prepend(QStringLiteral("Acao - ")),
               horaCliente.toString(Qt::ISODate));
        prazo();
        status();
        execucoesSimples();
        subStatus();
        fechaHistorico();
        responsavel();
        socio();
        escritorioResp();
        outrasExecucoes();
        abreHistorico();
        prazosAviso();
        emails();
    }

private:
    QVariant v(const char* coluna) const { return acao.value(QString::fromLatin1(coluna).toLower()); }
    QString t(const char* coluna) const { return texto(v(coluna)); }

    bool lePasta()
    {
        db::Query q = base.select(QStringLiteral("SELECT id_pasta, Cliente, Advogado, AdvogadoSocio, Escritorio, Unidade, "
                                              "PA_WSub_Descricao, NumPrc1, Descricao, FaseP, Setor, PA_Workflowstatus, "
                                              "PA_Work_datalimite FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                               {{"p", pasta}});
        if (!q.next()) return false;
        f.idPasta = q.value("id_pasta");
        f.cliente = q.text("Cliente").trimmed();
        f.advogado = q.text("Advogado").trimmed();
        f.advogadoSocio = q.text("AdvogadoSocio").trimmed();
        f.escritorio = q.text("Escritorio").trimmed();
        f.unidade = q.text("Unidade").trimmed();
        f.sub = q.text("PA_WSub_Descricao");
        f.numPrc = q.text("NumPrc1");
        f.descricao = q.text("Descricao");
        f.fase = q.text("FaseP").trimmed();
        f.setor = q.text("Setor").trimmed();
        f.status = q.toInt("PA_Workflowstatus");
        f.dataLimite = q.dateTime("PA_Work_datalimite");
        return true;
    }

    void audita(const QString& operacao, const QString& par2, const QString& par5 = {})
    {
        base.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, par5, valor) "
                               "VALUES (:u, %1, 'TWorkflow', :op, :p1, :p2, :p5, :v)")
                    .arg(base.dialect().now()),
                {{"u", usuario},
                 {"op", operacao},
                 {"p1", pasta},
                 {"p2", par2},
                 {"p5", par5.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(par5)},
                 {"v", acaoId}});
    }
    void auditaValor(const char* operacao, const QString& valor) { audita(QString::fromLatin1(operacao), valor.left(18)); }

    void altera(const char* coluna, const QVariant& valor)
    {
        base.exec(QStringLiteral("UPDATE Rirod_Pastas SET %1 = :v WHERE Codigo_Comp = :p").arg(QString::fromLatin1(coluna)),
                {{"v", valor}, {"p", pasta}});
    }

    // The Data_Prazo of the open reference deadline with the earliest Data
    // (the lowest Ident among equal dates).
    std::optional<QDateTime> referencia()
    {
        db::Query q = base.select(QStringLiteral("SELECT Data_Prazo FROM Rirod_Agenda_table WHERE Pasta = :p AND Status = 0 "
                                              "AND Data_Prazo >= :agora AND CodMov IN (SELECT codmov FROM "
                                              "Rirod_MovPrazoRef_Assoc WHERE id_workflow = :a) ORDER BY Data, Ident LIMIT 1"),
                               {{"p", pasta}, {"agora", agora}, {"a", acaoId}});
        if (q.next()) return q.dateTime("Data_Prazo");
        return std::nullopt;
    }

    void prazo()
    {
        RegraPrazoWorkflow r;
        r.horas = marcado(v("PW_PRAZO_HORA_UTIL"));
        r.diasUteis = marcado(v("PW_prazo_dia_util"));
        r.diasMistos = marcado(v("PW_Prazo_Dia_Misto"));
        r.dias = v("PW_Prazo").toInt();
        r.quantidadeHoras = v("PW_AvisoHorasCad").toInt();
        r.tipoHora = inteiro(v("PW_TipoHoraCad"));
        r.tratamentoReferencia = v("PW_considerar_referencia").toInt();
        const PrazoWorkflow p = CalculaPrazoWorkflow(cal, r, agora, referencia(), f.status == acaoId);
        if (p.efeito == PrazoWorkflow::Efeito::Define) {
            limite = p.data;
            altera("PA_Work_datalimite", p.data);
        } else if (p.efeito == PrazoWorkflow::Efeito::Limpa) {
            limite = {};
            altera("PA_Work_datalimite", QVariant(QMetaType(QMetaType::QDateTime)));
        } else {
            limite = f.dataLimite;
        }
    }

    void status()
    {
        const int vaiPara = v("PW_VaiPara").toInt();
        if (vaiPara <= 0) return;
        altera("PA_Workflowstatus", vaiPara);
        f.status = vaiPara;
        auditaValor("Work.AltStatus", QString::number(vaiPara));
    }

    void execucoesSimples()
    {
        const struct {
            const char* origem;
            const char* destino;
            const char* operacao;
        } itens[] = {{"PW_Pasta_Status", "Status", "Work.StatusPasta"},
                     {"PW_Processo_Status", "StatusPrc", "Work.StatusProcesso"},
                     {"PW_Fase_Codigo", "FaseP", "Work.FasePasta"}};
        for (const auto& i : itens) {
            const QString valor = t(i.origem);
            if (valor.isEmpty()) continue;
            altera(i.destino, valor);
            auditaValor(i.operacao, valor);
        }
        if (!t("PW_Fase_Codigo").isEmpty()) f.fase = t("PW_Fase_Codigo");
    }

    void subStatus()
    {
        const QString sub = t("PW_WSub_Descricao");
        altera("PA_WSub_Descricao", sub.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(sub));
        f.sub = sub;
        auditaValor("Work.SubStatus", sub);
    }

    void fechaHistorico()
    {
        base.exec(QStringLiteral("UPDATE Rirod_Pastas_workflow_Hist SET data_saida = :agora, usuario_saida = :u, DtHoraAtualizacaoReg = :agora "
                               "WHERE pasta = :p AND data_saida IS NULL"),
                {{"agora", agora}, {"u", usuario}, {"p", pasta}});
        base.exec(QStringLiteral("UPDATE Rirod_Pastas_workflow_Hist SET atual = 0, DtHoraAtualizacaoReg = :agora WHERE pasta = :p AND atual = 1"),
                {{"p", pasta}, {"agora", agora}});
    }

    QString advogadoUltimaMovimentacao()
    {
        return texto(base.scalar(QStringLiteral("SELECT Advogado FROM Rirod_ProcMov WHERE Codigo_Comp = :p "
                                              "ORDER BY Ident DESC LIMIT 1"),
                               {{"p", pasta}}));
    }

    // -1 leaves the lawyer; an empty option counts as 0.
    void responsavel()
    {
        const int opcao = inteiro(v("PW_Alterar_Responsavel_Para")).value_or(0);
        QString novo;
        switch (opcao) {
        case 0: novo = t("PW_Advogado_Responsavel"); break;
        case 1: novo = advogadoUltimaMovimentacao(); break;
        case 2: novo = f.advogadoSocio; break;
        case 3: novo = f.escritorio; break;
        default: return;
        }
        if (novo.isEmpty()) return;
        altera("Advogado", novo);
        f.advogado = novo;
        auditaValor("Work.RespPasta", novo);
    }

    void socio()
    {
        const int opcao = inteiro(v("PW_Alterar_AdvogadoSocio_Para")).value_or(0);
        QString novo;
        if (opcao == 0) {
            novo = t("PW_Advogado_Socio");
        } else if (opcao == 1) {
            novo = texto(base.scalar(
                QStringLiteral("SELECT m.Advogado FROM Rirod_ProcMov m JOIN Rirod_Advogado a ON a.Codigo = m.Advogado "
                               "JOIN Rirod_GrupoAdvogado g ON g.Codigo = a.GrupoAdv "
                               "WHERE m.Codigo_Comp = :p AND COALESCE(g.Socio, 0) <> 0 ORDER BY m.Ident DESC LIMIT 1"),
                {{"p", pasta}}));
        } else {
            return;
        }
        if (novo.isEmpty()) return;
        altera("AdvogadoSocio", novo);
        f.advogadoSocio = novo;
        auditaValor("Work.AdvogadoSocio", novo);
    }

    void escritorioResp()
    {
        const std::optional<int> opcao = inteiro(v("PW_Alterar_EscritorioResp_Para"));
        if (!opcao) return;
        QString novo;
        const char* operacao = nullptr;
        switch (*opcao) {
        case 0:
            novo = t("PW_Escritorio_Responsavel");
            operacao = "Work.Adv.Especifico";
            break;
        case 1: {
            novo = advogadoUltimaMovimentacao();
            operacao = "Work.EscritorioResp";
            const bool filtra = base.scalar(QStringLiteral("SELECT COALESCE(MAX(filtra_correspondente), 0) FROM Rirod_Default_")).toInt() == 1;
            if (filtra && !novo.isEmpty()
                && base.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = :a AND "
                                            "COALESCE(Correspondente, 0) <> 0 AND COALESCE(Status, 'Ativo') = 'Ativo'"),
                             {{"a", novo}})
                           .toInt()
                       == 0)
                novo.clear();
            break;
        }
        case 2:
            novo = f.advogadoSocio;
            operacao = "Work.AdvogadoSocio";
            break;
        default: return;
        }
        if (novo.isEmpty()) return;
        altera("Escritorio", novo);
        f.escritorio = novo;
        auditaValor(operacao, novo);
    }

    void outrasExecucoes()
    {
        const auto troca = [&](const char* origem, const char* destino, const char* operacao) {
            const QString valor = t(origem);
            if (valor.isEmpty()) return;
            altera(destino, valor);
            auditaValor(operacao, valor);
        };
        troca("PW_Setor_Exec", "Setor", "Work.Setor");
        if (!t("PW_Setor_Exec").isEmpty()) f.setor = t("PW_Setor_Exec");
        if (!t("PW_Cliente_Codigo").isEmpty() && f.cliente == t("PW_Cliente_Codigo"))
            troca("PW_PrConta", "PRConta", "Work.ContaIdent");
        troca("PW_Unidade", "Unidade", "Work.Unidade");
        if (!t("PW_Unidade").isEmpty()) f.unidade = t("PW_Unidade");
        troca("PW_Status_Cliente", "TipoDemanda", "Work.StatusCliente");
        if (const std::optional<int> polo = inteiro(v("PW_Polo"))) {
            altera("polo", *polo);
            auditaValor("Work.Polo", QString::number(*polo));
        }
        troca("PW_Status_Arquivo", "Status_Arquivo", "Work.Status_Arquivo");
        troca("PW_Esfera", "esfera", "Work.Esfera");
        troca("PW_Rito", "Rito", "Work.Rito");
    }

    void abreHistorico()
    {
        const int vaiPara = v("PW_VaiPara").toInt();
        QVariant statusId(QMetaType(QMetaType::Int)), statusNome(QMetaType(QMetaType::QString));
        if (vaiPara > 0) {
            statusId = vaiPara;
            statusNome = base.scalar(QStringLiteral("SELECT PW_Descricao FROM Rirod_Pastas_workflow WHERE PW_ID = :id"),
                                   {{"id", vaiPara}});
        }
        base.exec(QStringLiteral("INSERT INTO Rirod_Pastas_workflow_Hist (pasta, acao_id, acao_descricao, status_id, "
                               "status_descricao, SubStatus_descricao, data_entrada, usuario_entrada, prazo, "
                               "prazo_dia_util, Prazo_Dia_Misto, Prazo_Hora_Util, data_limite, atual, DtHoraAtualizacaoReg) VALUES "
                               "(:p, :a, :an, :s, :sn, :sub, :agora, :u, :prazo, :du, :dm, :hu, :lim, 1, :agora)"),
                {{"p", pasta},
                 {"a", acaoId},
                 {"an", nomeAcao},
                 {"s", statusId},
                 {"sn", statusNome},
                 {"sub", f.sub.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(f.sub)},
                 {"agora", agora},
                 {"u", usuario},
                 {"prazo", v("PW_Prazo").toInt()},
                 {"du", marcado(v("PW_prazo_dia_util")) ? 1 : 0},
                 {"dm", marcado(v("PW_Prazo_Dia_Misto")) ? 1 : 0},
                 {"hu", marcado(v("PW_PRAZO_HORA_UTIL")) ? 1 : 0},
                 {"lim", limite.isValid() ? QVariant(limite) : QVariant(QMetaType(QMetaType::QDateTime))}});
    }

    // The lawyer code a user stands for (empty when none).
    QString advogadoDoUsuario(const QString& u)
    {
        if (u.isEmpty()) return {};
        return texto(base.scalar(QStringLiteral("SELECT CPFCGC FROM Rirod_Sistema WHERE Codigo = :u"), {{"u", u}}));
    }

    QStringList lista(const QString& sql, const db::Params& p)
    {
        QStringList r;
        db::Query q = base.select(sql, p);
        while (q.next()) r << texto(q.value(0));
        return r;
    }

    void prazosAviso()
    {
        db::Query regras = base.select(QStringLiteral("SELECT * FROM Rirod_Pastas_workflow_Perm WHERE PWP_PW_ID = :a AND "
                                                   "PWP_Tipo IN (1, 2) AND COALESCE(PWP_TipoMov, '') <> '' ORDER BY PWP_ID"),
                                    {{"a", acaoId}});
        struct Regra {
            int tipo;
            QString usuario, grupoAdv, setor, tipoMov, obs;
            QVariant grupo, horas, tipoHora;
            bool socio, escritorio, entrada;
            int dias;
        };
        QList<Regra> lidas;
        while (regras.next())
            lidas.append(Regra{regras.toInt("PWP_Tipo"), regras.text("PWP_Usuarios").trimmed(), regras.text("GrupoAdv").trimmed(),
                          regras.text("Setor").trimmed(), regras.text("PWP_TipoMov").trimmed(), regras.text("Obs"),
                          regras.value("PWP_Grupo"), regras.value("PWP_AvisoHoras"), regras.value("PWP_TipoHora"),
                          marcado(regras.value("AdvogadoSocio")), marcado(regras.value("EscritorioCorresp")),
                          marcado(regras.value("UsuarioEntradaWorkflow")), regras.toInt("PWP_AvisoDias")});
        for (const Regra& r : lidas) {
            QStringList destinatarios;
            if (r.tipo == 2) {
                destinatarios << f.advogado;
            } else {
                destinatarios << advogadoDoUsuario(r.usuario);
                if (!r.grupo.isNull())
                    destinatarios << lista(QStringLiteral("SELECT s.CPFCGC FROM Rirod_SecUsers g JOIN Rirod_Sistema s ON "
                                                          "s.Codigo = g.JS_Codigo WHERE g.SecGU_SecG_id = :g ORDER BY s.Codigo"),
                                           {{"g", r.grupo}});
                if (r.socio) destinatarios << f.advogadoSocio;
                if (r.escritorio) destinatarios << f.escritorio;
                if (!r.grupoAdv.isEmpty())
                    destinatarios << lista(QStringLiteral("SELECT Codigo FROM Rirod_Advogado WHERE GrupoAdv = :g ORDER BY Codigo"),
                                           {{"g", r.grupoAdv}});
                if (!r.setor.isEmpty())
                    destinatarios << lista(QStringLiteral("SELECT Codigo FROM Rirod_Advogado WHERE Setor = :s ORDER BY Codigo"),
                                           {{"s", r.setor}});
                if (r.entrada)
                    destinatarios << advogadoDoUsuario(texto(base.scalar(
                        QStringLiteral("SELECT usuario_entrada FROM Rirod_Pastas_workflow_Hist WHERE pasta = :p AND "
                                       "COALESCE(atual, 0) = 0 ORDER BY data_entrada DESC, id_hist DESC LIMIT 1"),
                        {{"p", pasta}})));
            }
            QDateTime dataPrazo;
            if (!r.tipoHora.isNull() && r.tipoHora.toInt() == 0)
                dataPrazo = agora.addSecs(qint64(r.horas.toInt()) * 3600);
            else if (!r.tipoHora.isNull() && r.tipoHora.toInt() == 1)
                dataPrazo = cal.SomaHorasUteis(agora, r.horas.toInt());
            else
                dataPrazo = agora.addDays(r.dias);
            QSet<QString> feitos;
            for (const QString& d : destinatarios) {
                if (d.isEmpty() || feitos.contains(d)) continue;
                feitos.insert(d);
                core::NovoPrazo p;
                p.pasta = pasta;
                p.idPasta = f.idPasta;
                p.advogado = d;
                p.advogadoOr = f.advogado;
                p.codMov = r.tipoMov;
                p.unidade = f.unidade;
                p.data = agora;
                p.dataPrazo = dataPrazo;
                p.historico = QStringLiteral("Prazo automático gerado por ") + usuario +
                              QStringLiteral(" pela seleção da ação via workflow: ") + nomeAcao;
                p.obs = r.obs;
                inserePrazo(p);
            }
        }
    }

    void inserePrazo(const core::NovoPrazo& p) { core::insereNovoPrazo(base, p); }

    void emails()
    {
        if (nomeAcao.isEmpty()) return;
        const QVariant config = base.scalar(
            QStringLiteral("SELECT c.codigo FROM Rirod_EmailAutoConfigEnvio e JOIN Rirod_EmailAutoConfig c ON "
                           "c.codigo = e.codigo_config WHERE e.id = 'alertaWorkFlow' AND e.ativa_envio = 1 AND "
                           "c.ativa_email_automatico = 1"));
        if (config.isNull()) return;
        const QString nomeStatus = texto(base.scalar(
            QStringLiteral("SELECT PW_Descricao FROM Rirod_Pastas_workflow WHERE PW_ID = :s"), {{"s", f.status}}));
        db::Query cliente = base.select(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{"c", f.cliente}});
        if (nomeStatus.isEmpty() || !cliente.next()) return;
        const QVariant razao = cliente.value("Razao");

        QStringList destinos;
        db::Query q = base.select(QStringLiteral("SELECT emails, email_responsavel FROM Rirod_Pastas_workflow_Perm WHERE "
                                              "PWP_PW_ID = :a AND PWP_Tipo = 3 ORDER BY PWP_ID"),
                               {{"a", acaoId}});
        QList<std::pair<QString, bool>> regras;
        while (q.next()) regras.append({q.text("emails"), marcado(q.value("email_responsavel"))});
        for (const auto& [enderecos, responsavel] : regras) {
            if (!enderecos.trimmed().isEmpty()) destinos << enderecos;
            if (responsavel) {
                const QString e = texto(base.scalar(QStringLiteral("SELECT E_mail FROM Rirod_Advogado WHERE Codigo = :a"),
                                                  {{"a", f.advogado}}));
                if (!e.isEmpty()) destinos << e;
            }
        }
        destinos.removeDuplicates();
        if (destinos.isEmpty()) return;

        const QString faseNome = texto(base.scalar(QStringLiteral("SELECT Descricao FROM Rirod_FaseP WHERE Codigo = :f"), {{"f", f.fase}}));
        const auto h = [](const QString& s) { return s.toHtmlEscaped(); };
        const QString corpo =
            QStringLiteral("Ação Workflow - ") + h(nomeAcao) + QStringLiteral(".<br><br>") +
            QStringLiteral("<b>Informações de Pasta:</b> <br> Número: ") + h(pasta) + QStringLiteral(" Processo: ") +
            h(f.numPrc) + QStringLiteral("<br> Cliente: ") + h(texto(razao)) + QStringLiteral("<br> Descrição: ") +
            h(f.descricao) + QStringLiteral("<br> Fase: ") + h(faseNome) + QStringLiteral(" WorkFlow: ") + h(nomeStatus) +
            QStringLiteral("<br> Sub.status: ") + h(f.sub) + QStringLiteral("<br> Work Data Limite: ") +
            (limite.isValid() ? limite.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
        const QString login = base.userName().isEmpty() ? usuario : base.userName();
        for (const QString& d : destinos)
            base.exec(QStringLiteral("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, usuario, modulo, "
                                   "identificacao, datahora_solicitacao, codigo_config, id_envio, pendente_envio) VALUES "
                                   "(:d, :a, :m, :u, 'workflow', 'auto', :agora, :c, 'alertaWorkFlow', 1)"),
                    {{"d", d},
                     {"a", (QStringLiteral("Lavrix - Workflow - ") + nomeAcao).left(100)},
                     {"m", corpo},
                     {"u", login},
                     {"agora", agora},
                     {"c", config}});
    }

    db::Database& base;
    const core::Calendario& cal;
    QString usuario;
    QString pasta;
    QDateTime agora;
    QDateTime horaCliente;
    QHash<QString, QVariant> acao;
    int acaoId = 0;
    QString nomeAcao;
    Pasta f;
    QDateTime limite;
};

} // namespace

Proc_Workflow_acao::Proc_Workflow_acao(db::Database& db, const core::Calendario& calendario, QString usuario)
    : m_db(db), m_cal(calendario), m_usuario(std::move(usuario))
{
}

bool Proc_Workflow_acao::Executa(int acao, const QString& pasta, const QDateTime& horaCliente)
{
    if (acao <= 0 || pasta.trimmed().isEmpty()) return false;
    db::Transaction tr(m_db);
    Aplicacao a(m_db, m_cal, m_usuario, pasta.trimmed(), m_cal.agora(), horaCliente);
    if (!a.carrega(acao)) return false;
    a.aplica();
    tr.commit();
    return true;
}

} // namespace lavrix::workflow
