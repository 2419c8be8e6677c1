/*
 * Runs the workflow rules a recorded movement triggers and turns them into database writes.
 * Multi_Contrato_WorkFlow loads the movement and its folder once, then hands the rules one by one
 * to a Disparo, which tests conditions, then dependencies, then acts. A rule either swaps lawyers
 * or creates a deadline, and afterwards sets phase and statuses and leaves an audit entry. Two
 * results travel back to the caller: false drops the movement silently, and MovimentacaoRecusada
 * refuses it with a message. Writes made by earlier rules are not undone here, so the caller's
 * transaction has to cover the whole run.
 */
#include "contracts/rules/workflowcontrato.h"

#include "contracts/data/contratocliente.h"
#include "catalogues/rules/membrosgrupo.h"
#include "catalogues/rules/roletaprazos.h"
#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/services/insercaoprazos.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

// Kinds 1 and 5 have separate calendar functions for each direction, while kinds 2 to 4 apply a
// sign to plain days. The sign is 64-bit, so the products are computed in 64 bits and a large term
// cannot overflow an int. Example: kind 3 with prazo 2 gives 1 * 30 * 2 = 60 days ahead, or 60
// days back with anterior.
std::optional<QDateTime> vencimentoWorkflow(int prazoTipo, int prazo, const QDateTime& inicio,
                                            const core::Calendario& calendario, bool anterior)
{
    const qint64 sinal = anterior ? -1 : 1;
    switch (prazoTipo) {
    case 1:
        return anterior ? calendario.SomaDiasUteisAnteriores(inicio, prazo) : calendario.SomaDiasUteis(inicio, prazo);
    case 2:
        return inicio.addDays(sinal * prazo);
    case 3:
        return inicio.addDays(sinal * 30 * prazo);
    case 4:
        return inicio.addDays(sinal * 365 * prazo);
    case 5:
        return anterior ? calendario.SomaDiasMistosAnteriores(inicio, prazo) : calendario.SomaDiasMistos(inicio, prazo);
    default:
        return std::nullopt;
    }
}

namespace {

// One movement's run over the rules it triggers.
class Disparo {
public:
    Disparo(db::Database& db, const core::MovimentacaoWorkflow& m, const MovimentoWorkflow& mov, const PastaWorkflow& pasta,
            const OpcoesWorkflowContrato& o)
        : m_db(db), m_m(m), m_mov(mov), m_pasta(pasta), m_o(o)
    {
    }

    // False when the movement must be dropped without a word.
    bool aplica(const RegraWorkflowContrato& r)
    {
        // Conditions come first because a rule that does not fit the folder must have no effect at
        // all, not even a note about missing dependencies. True here means "carry on with the next
        // rule", not "the rule fired".
        if (!condicoesAtendidas(r)) return true;
        const QStringList faltam = dependenciasAusentes(r);
        // Treatment 3 fires even with dependencies missing; the other treatments leave the rule
        // out.
        if (!faltam.isEmpty() && r.tratamento != 3) {
            if (r.tratamento == 1) {
                // An import has nobody to read a refusal, so the same unmet dependency becomes a
                // silent false here and an exception for the other origins.
                if (m_m.origem == core::OrigemMovimentacao::Monitoramento) return false;
                throw core::MovimentacaoRecusada(
                    s("A dependência no workflow desta movimentação não foi cumprida. A inclusão foi cancelada."));
            }
            dados::anotaMovimento(m_db, m_m.movimento,
                                  s("Workflow de contrato %1 não disparado: faltam na pasta a(s) movimentação(ões) %2.")
                                      .arg(r.ident)
                                      .arg(faltam.join(s(", "))));
            // The message box is limited to movements typed on screen; with another origin the
            // note on the movement is the one trace left.
            if (r.tratamento == 2 && m_m.origem == core::OrigemMovimentacao::Tela)
                ui::information(s("A dependência no workflow desta movimentação não foi cumprida.\r\nA movimentação será "
                                  "inserida, mas nenhum prazo será criado."));
            return true;
        }
        dispara(r);
        return true;
    }

private:
    // A condition left empty never excludes a folder.
    bool condicoesAtendidas(const RegraWorkflowContrato& r) const
    {
        const auto igual = [](const QString& condicao, const QString& valor) {
            return condicao.isEmpty() || condicao == valor;
        };
        // Sector and court match by prefix, so a condition on a parent code covers its children:
        // "01" accepts "01" and "0102", but not "10". The fields tested with igual need the whole
        // value.
        const auto prefixo = [](const QString& condicao, const QString& valor) {
            return condicao.isEmpty() || valor.startsWith(condicao);
        };
        if (!igual(r.unidade, m_pasta.unidade) || !prefixo(r.setor, m_pasta.setor) || !igual(r.tipoProjeto, m_pasta.tipoProjeto) ||
            !igual(r.decisao, m_mov.decisao) || !prefixo(r.local, m_pasta.tribunal) || !igual(r.fase, m_pasta.fase) ||
            !igual(r.conta, m_pasta.conta))
            return false;
        // A polo of -1 accepts either side. For estrategico, 1 demands a strategic folder, 2 a
        // non-strategic one, and another value tests nothing.
        if (r.polo != -1 && m_pasta.polo != r.polo) return false;
        if (r.estrategico == 1 && !m_pasta.estrategica) return false;
        if (r.estrategico == 2 && m_pasta.estrategica) return false;
        return true;
    }

    // The dependencies the folder's earlier movements do not meet, as
    // "code" or "code (decisão d)".
    QStringList dependenciasAusentes(const RegraWorkflowContrato& r)
    {
        QStringList faltam;
        for (const DependenciaRegraWorkflow& d : r.dependencias)
            if (!dados::pastaTemMovimentacao(m_db, m_pasta.codigo, d.movimentacao, d.decisao, m_m.movimento))
                faltam << (d.decisao.isEmpty() ? d.movimentacao : d.movimentacao + s(" (decisão ") + d.decisao + QLatin1Char(')'));
        return faltam;
    }

    // Each call is a draw of its own, so a rule with a recipient group and an owner group draws
    // twice. Callers read an empty result as "nobody drawn".
    QString roleta(int grupo, int regra)
    {
        return catalogues::SorteiaRoleta(m_db, grupo, regra, m_m.movimento, m_o.agora);
    }

    // Whoever recorded the movement: the user's lawyer, else the movement's.
    QString criador()
    {
        // The result is trimmed so that a blank lawyer code counts as none and falls through to
        // the movement's lawyer.
        const QString a = m_m.usuario.isEmpty() ? QString() : dados::advogadoDoUsuario(m_db, m_m.usuario).trimmed();
        return a.isEmpty() ? m_mov.advogado : a;
    }

    // The order matters: geraPrazo can still cancel the rule, so it runs before the phase and
    // statuses are written. A cancelled rule therefore leaves the folder untouched and gets no
    // "Disparo" audit entry.
    void dispara(const RegraWorkflowContrato& r)
    {
        // Replacing lawyers takes precedence: a rule with both flags set creates no deadline. A
        // rule with neither flag still goes on to the phase and statuses.
        if (r.alteraAdvogado)
            alteraAdvogados(r);
        else if (r.dispararPrazo && !geraPrazo(r))
            return; // no due date: the rule has no effect
        const std::pair<ExecucaoPasta, QString> execucoes[] = {
            {ExecucaoPasta::Fase, r.faseProjeto}, {ExecucaoPasta::Status, r.statusPasta},
            {ExecucaoPasta::StatusProcesso, r.statusProcesso}};
        // Both an empty value and "-1" mean "leave this column as it is".
        for (const auto& [coluna, valor] : execucoes)
            if (!valor.isEmpty() && valor != s("-1")) dados::executaNaPasta(m_db, m_pasta.codigo, coluna, valor);
        core::GravaSegNaConexao(m_db, m_m.usuario, s("Workflow Contrato"), s("Disparo"), QString::number(r.ident),
                                QString::number(m_m.movimento), m_pasta.codigo);
    }

    void alteraAdvogados(const RegraWorkflowContrato& r)
    {
        const std::pair<PapelPasta, TrocaAdvogado> papeis[] = {
            {PapelPasta::Responsavel, r.responsavel}, {PapelPasta::Socio, r.socio},
            {PapelPasta::Correspondente, r.correspondente}};
        for (const auto& [papel, t] : papeis) {
            QString codigo;
            // With usaGrupo set, idAdvogado is ignored, even when the group is 0. Whatever the
            // path, a code left empty keeps the folder's present lawyer in that role instead of
            // erasing it.
            if (t.usaGrupo) {
                if (t.grupo) codigo = roleta(t.grupo, r.ident);
            } else if (t.idAdvogado > 0) {
                codigo = dados::advogadoPorId(m_db, t.idAdvogado);
            }
            if (!codigo.isEmpty()) dados::trocaAdvogadoPasta(m_db, m_pasta.codigo, papel, codigo);
        }
    }

    // The deadline's due moment; nullopt when the rule gives none (an
    // unknown kind of term, or a reference deadline the folder lacks).
    std::optional<QDateTime> dataDoPrazo(const RegraWorkflowContrato& r)
    {
        // The count starts at the movement's date if the rule asks for it and the date is valid,
        // otherwise at the current moment. The time is then cut to midnight, so that the
        // comparison with the reference result below is between whole days.
        QDateTime inicio = r.pelaDataMovimento && m_mov.data.isValid() ? m_mov.data : m_o.agora;
        inicio = QDateTime(inicio.date(), QTime(0, 0));
        // Mode 1 counts forward from the reference deadline and mode 2 backward. Other modes, or
        // an empty reference, count forward from inicio.
        if ((r.considerarReferencia == 1 || r.considerarReferencia == 2) && !r.referencia.isEmpty()) {
            const QDateTime ref = dados::prazoReferencia(m_db, m_pasta.codigo, r.referencia, inicio);
            if (!ref.isValid()) return std::nullopt;
            const std::optional<QDateTime> data = vencimentoWorkflow(r.prazoTipo, r.prazo, QDateTime(ref.date(), QTime(0, 0)),
                                                                     m_o.calendario, r.considerarReferencia == 2);
            if (!data) return data;
            // A term counted from a reference never falls due before the start day. Example:
            // inicio 10 March, reference 12 March, mode 2, 5 calendar days: 7 March is too early,
            // so 10 March is returned; with 1 day, 11 March stands.
            return *data < inicio ? inicio : *data;
        }
        return vencimentoWorkflow(r.prazoTipo, r.prazo, inicio, m_o.calendario);
    }

    // False means there is no due date, and it makes dispara abandon the rule. True does not
    // promise a deadline: without recipients nothing is inserted, yet the rule still sets the
    // phase and statuses.
    bool geraPrazo(const RegraWorkflowContrato& r)
    {
        // Tested ahead of dataDoPrazo so that a bad kind is logged; a missing reference deadline,
        // which also ends in false, leaves no log entry.
        if (r.prazoTipo < 1 || r.prazoTipo > 5) {
            core::GravaLog(QString(), QString(),
                           s("Workflow de contrato ") + QString::number(r.ident) + s(": tipo de prazo ") +
                               QString::number(r.prazoTipo) + s(" sem data de vencimento; nenhum prazo foi criado."));
            return false;
        }
        const std::optional<QDateTime> vencimento = dataDoPrazo(r);
        if (!vencimento) return false;
        QDateTime data = *vencimento;
        QDateTime fatal;
        // The computed date becomes the fatal one, and the working date moves back from it by
        // prazoFatalDias working days.
        if (r.prazoFatal) {
            fatal = data;
            data = m_o.calendario.SomaDiasUteisAnteriores(fatal, r.prazoFatalDias);
        }

        // Recipients in the rule's column order; a roulette group without an
        // active member gives no deadline.
        bool semMembro = false;
        QStringList destino;
        // Keeps the first occurrence of each code and skips blanks, so a lawyer reached by several
        // routes gets one deadline. The order counts: the first in the list receives the main
        // deadline, the rest get copies.
        const auto junta = [&destino](const QStringList& codigos) {
            for (const QString& c : codigos)
                if (!c.isEmpty() && !destino.contains(c)) destino << c;
        };
        junta({r.advogado});
        junta(dados::advogadosAtivosGrupo(m_db, r.grupoAdv));
        junta(dados::advogadosAtivosSetor(m_db, r.setorDisparo));
        if (r.grupoUsuario) {
            if (r.usaRoleta) {
                const QString escolhido = roleta(r.grupoUsuario, r.ident);
                // An empty draw blocks the deadline even if other recipients were found, whereas
                // an empty group without roulette merely adds nobody.
                semMembro = escolhido.isEmpty();
                junta({escolhido});
            } else {
                junta(catalogues::AdvogadosAtivosDoGrupo(m_db, r.grupoUsuario));
            }
        }
        if (r.respPasta) junta({m_pasta.advogado});
        if (r.criadorMov) junta({criador()});
        if (r.socioPasta) junta({m_pasta.socio});
        if (r.correspPasta) junta({m_pasta.correspondente});

        QString dono;
        // The owner goes to advogadoOr and is separate from the recipients. In case 0 the user is
        // turned into a lawyer code, and the user value itself stands when no lawyer is found.
        // Values without a case of their own fall to the folder's lawyer.
        switch (r.donoPrazo) {
        case 0:
            dono = r.donoUsuario.isEmpty() ? QString() : dados::advogadoDoUsuario(m_db, r.donoUsuario).trimmed();
            if (dono.isEmpty()) dono = r.donoUsuario;
            break;
        case 1: dono = m_pasta.socio; break;
        case 2: dono = m_pasta.correspondente; break;
        case 4: dono = criador(); break;
        case 5:
            if (r.grupoDono) {
                if (r.usaRoleta) {
                    dono = roleta(r.grupoDono, r.ident);
                    semMembro = semMembro || dono.isEmpty();
                } else {
                    // value(0) yields an empty string for an empty list, where at(0) would be out
                    // of range. The owner is then blank, but the deadline is still created.
                    dono = catalogues::AdvogadosAtivosDoGrupo(m_db, r.grupoDono).value(0);
                }
            }
            break;
        default: dono = m_pasta.advogado; break;
        }
        if (semMembro || destino.isEmpty()) return true;

        // The note: the movement's heading, " - ", the rule's observation.
        QStringList partes;
        // Blank parts are left out so that no stray separator appears: "Sentença" and "Recorrer"
        // give "Sentença - Recorrer", while a blank heading gives just "Recorrer".
        for (const QString& parte : {m_m.texto.trimmed(), r.observacao.trimmed()})
            if (!parte.isEmpty()) partes << parte;
        const QString nota = partes.join(s(" - "));
        core::NovoPrazo p;
        p.pasta = m_pasta.codigo;
        p.idPasta = m_pasta.idPasta;
        p.advogado = destino.first();
        p.advogadoOr = dono;
        p.codMov = r.resultante;
        p.unidade = m_pasta.unidade;
        p.data = m_o.agora;
        p.dataPrazo = QDateTime(data.date(), QTime(0, 0));
        p.prazoFatal = fatal;
        p.avisoDias = r.avisarAntes;
        p.obs = s("Prazo gerado automaticamente ao cadastrar a movimentação ") +
                (r.descricaoDisparo.isEmpty() ? r.disparo : r.descricaoDisparo) + s(" na pasta ") + m_pasta.codigo + s(". ") +
                nota;
        p.historico = s("Prazo gerado pela regra %1 do workflow de contrato, pela movimentação %2 (%3).")
                          .arg(r.ident)
                          .arg(m_m.movimento)
                          .arg(m_mov.codMov);
        p.wfId = r.ident;
        p.mov = m_m.movimento;
        p.cliente = m_pasta.cliente;
        int prazo = 0;
        // The copies share the try with the main deadline, so a failure in any of them refuses the
        // movement as a whole. The loop starts at 1 because destino[0] already holds the main
        // deadline.
        try {
            prazo = core::insereNovoPrazo(m_db, p);
            for (int i = 1; i < destino.size(); ++i) dados::insereCopiaPrazo(m_db, prazo, destino.at(i));
        } catch (const db::DbError& e) {
            throw core::MovimentacaoRecusada(s("Ocorreu algum erro ao inserir o prazo : ") + e.text() +
                                             s("\nContate o Administrador."));
        }
        // Mails come last because they carry the number of the deadline just inserted.
        enfileiraEmails(r, destino, p, prazo);
        return true;
    }

    // The mail flags queue one mail per address, the deadline's data in the
    // text (escaped).
    void enfileiraEmails(const RegraWorkflowContrato& r, const QStringList& destino, const core::NovoPrazo& p, int prazo)
    {
        QStringList enderecos;
        const auto junta = [&enderecos](const QString& e) {
            if (!e.isEmpty() && !enderecos.contains(e)) enderecos << e;
        };
        if (r.emailDestino)
            for (const QString& a : destino) junta(dados::emailAdvogado(m_db, a));
        if (r.emailResponsavel) junta(dados::emailAdvogado(m_db, m_pasta.advogado));
        if (r.emailCliente) junta(dados::emailCliente(m_db, m_pasta.cliente));
        if (enderecos.isEmpty()) return;

        const auto h = [](const QString& t) { return t.toHtmlEscaped(); };
        const QString descricaoMov = dados::descricaoCodMov(m_db, p.codMov);
        // The body is HTML, so free text is escaped. In the observation the escaping comes before
        // line breaks become br tags; the other way round the tags themselves would be escaped and
        // shown as text.
        const QString corpo =
            s("Um prazo foi gerado pelo workflow de contrato.<br><br>") + s("<b>Pasta:</b> ") + h(p.pasta) +
            s("<br><b>Prazo:</b> ") + h(p.codMov) + (descricaoMov.isEmpty() ? QString() : s(" - ") + h(descricaoMov)) +
            s("<br><b>Data do prazo:</b> ") + p.dataPrazo.toString(s("dd/MM/yyyy")) +
            (p.prazoFatal.isValid() ? s("<br><b>Prazo fatal:</b> ") + p.prazoFatal.toString(s("dd/MM/yyyy")) : QString()) +
            s("<br><b>Advogado:</b> ") + h(p.advogado) +
            (r.observacao.trimmed().isEmpty()
                 ? QString()
                 : s("<br><b>Observação:</b> ") + h(r.observacao).replace(QLatin1Char('\n'), s("<br>")));
        dados::EmailWorkflow e;
        e.assunto = (s("Lavrix - Workflow de Contrato - Prazo da pasta ") + p.pasta).left(100);
        e.mensagem = corpo;
        e.usuario = m_m.usuario;
        e.identificacao = QString::number(prazo);
        e.agora = m_o.agora;
        e.configuracao = dados::configuracaoAlertaWorkflow(m_db);
        // The same record is reused for all addresses; just the recipient changes between calls.
        for (const QString& endereco : enderecos) {
            e.destinatario = endereco;
            dados::enfileiraEmail(m_db, e);
        }
    }

    // Held by reference, so a Disparo must not outlive the objects it was built from; the caller
    // keeps them alive as locals or parameters during the loop.
    db::Database& m_db;
    const core::MovimentacaoWorkflow& m_m;
    const MovimentoWorkflow& m_mov;
    const PastaWorkflow& m_pasta;
    const OpcoesWorkflowContrato& m_o;
};

} // namespace

bool Multi_Contrato_WorkFlow(db::Database& db, core::RegrasContrato& regras, const core::MovimentacaoWorkflow& m,
                             const OpcoesWorkflowContrato& o)
{
    if (m.codMov.trimmed().isEmpty()) return true;
    const std::optional<MovimentoWorkflow> mov = dados::movimentoWorkflow(db, m.movimento);
    // Read once before the loop: each rule's conditions see the folder as it stood then, not the
    // phase, status or lawyers written by an earlier rule of the same run.
    const std::optional<PastaWorkflow> pasta = dados::pastaWorkflow(db, m.chaves.pasta);
    // With no movement or folder to work on, no rule runs and the movement is accepted.
    if (!mov || !pasta) return true;
    const QString contrato = m.contrato.isEmpty() ? regras.Get_Contrato_Num(db, m.chaves).trimmed() : m.contrato;
    Disparo disparo(db, m, *mov, *pasta, o);
    // An ident whose rule cannot be loaded is skipped. The first false ends the loop, so the
    // remaining rules do not run.
    for (int ident : dados::regrasDisparadas(db, contrato, m.codMov))
        if (const std::optional<RegraWorkflowContrato> r = dados::regraWorkflow(db, ident))
            if (!disparo.aplica(*r)) return false;
    return true;
}

} // namespace lavrix::contracts
