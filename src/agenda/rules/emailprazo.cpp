/*
 * Builds the e-mail about a deadline and sends it, after which the deadline normally passes to the
 * lawyer who was mailed. PreparaEMail returns the recipient, subject and body that EnviaEmailPrazo
 * takes as they stand. EnviaEmailPrazo checks permission, sends, and then writes the new lawyer
 * and the history line, so a refusal or a failed send returns before the deadline is changed.
 */
#include "agenda/rules/emailprazo.h"

#include "agenda/rules/servicosprazo.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>
#include <QLocale>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

std::optional<EmailPrazo> PreparaEMail(db::Database& db, int ident, int escolhaTexto, const QString& advogado)
{
    EmailPrazo e;
    e.destinatario = db.scalar(s("SELECT E_mail FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), advogado}}).toString().trimmed();
    if (e.destinatario.isEmpty()) {
        ui::information(s("O advogado selecionado para envio de e-mail não possui um e-mail cadastrado. Favor verificar o "
                          "cadastro do advogado."));
        return std::nullopt;
    }
    // The left join keeps an entry whose key is not a folder; its client then comes from the
    // entry's own P_Cliente, while a folder's client takes precedence.
    db::Query q = db.select(s("SELECT A.Pasta, A.Obs, COALESCE(P.Cliente, A.P_Cliente) AS Cliente FROM Rirod_Agenda_table A "
                              "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta WHERE A.Ident = :i"),
                            {{s("i"), ident}});
    // An entry that does not exist also gives nullopt, here without a message.
    if (!q.next()) return std::nullopt;
    const QString pasta = q.text(s("Pasta"));
    const QString processo = db.scalar(s("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 "
                                         "ORDER BY D_Codigo DESC"),
                                       {{s("p"), pasta}})
                                 .toString();
    e.assunto = s("Pasta: ") + pasta + s(" / Prazo: ") + QString::number(ident) + s(" / Processo: ") + processo;
    e.corpo = q.text(s("Obs")) + s("\n\n");
    const QString cliente = q.text(s("Cliente"));
    if (!cliente.isEmpty()) {
        // Any choice other than 2 takes the first text. The column name is joined into the SQL
        // because a name cannot be a bound parameter; it comes from these two constants and not
        // from input.
        const QString coluna = escolhaTexto == 2 ? s("TextoEMail2") : s("TextoEMail1");
        db::Query c = db.select(s("SELECT ") + coluna + s(" FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}});
        if (c.next()) e.corpo += c.value(0).toString();
    }
    return e;
}

ResultadoEmailPrazo EnviaEmailPrazo(db::Database& db, int ident, const QString& advogado, const EmailPrazo& email,
                                    const mail::EmailConfig& config, const QStringList& anexos,
                                    const OpcoesDelegacao& opcoes)
{
    // Read before the handover, because afterwards the row would give the new lawyer's name and
    // the history line needs the previous one.
    db::Query q = db.select(s("SELECT A.BackOffice, A.Advogado, D.Nome FROM Rirod_Agenda_table A "
                              "LEFT JOIN Rirod_Advogado D ON D.Codigo = A.Advogado WHERE A.Ident = :i"),
                            {{s("i"), ident}});
    if (!q.next()) return ResultadoEmailPrazo::NaoEnviado;
    const bool ordemBackOffice =
        q.toInt(s("BackOffice")) == 1 && core::datamGer().LeParametroLogico(s("BackOfficeDeProvidencia"));
    const QString nomeAnterior = q.text(s("Nome"));
    // A back-office order keeps its lawyer, so the delegation check does not apply to it.
    if (!ordemBackOffice) {
        if (const QString recusa = RecusaPermissaoDelegacao(db, ident, opcoes); !recusa.isEmpty()) {
            ui::error(recusa);
            return ResultadoEmailPrazo::Recusado;
        }
    }

    mail::PedidoEmail pedido;
    pedido.destinatario = email.destinatario;
    pedido.assunto = email.assunto;
    pedido.corpo = email.corpo;
    pedido.anexos = anexos;
    pedido.modulo = s("Agenda");
    pedido.identificacao = QString::number(ident);
    pedido.automatico = true;
    // Sent before the transaction opens, so that this transaction does not wait on the mail server
    // and a failed send has no handover to undo.
    const mail::ResultadoEnvio envio = mail::enviaComConfig(db, config, pedido);
    if (!envio.enviado) {
        ui::error(s("Não foi possível enviar o e-mail.") + s("\n") + envio.erro);
        return ResultadoEmailPrazo::NaoEnviado;
    }
    if (ordemBackOffice) return ResultadoEmailPrazo::Enviado;

    const QString nomeNovo = db.scalar(s("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), advogado}}).toString();
    const QString agora = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QString historico = s("Prazo repassado de ") + nomeAnterior + s(" para ") + nomeNovo + s(" por ") +
                              opcoes.usuario.login + s(" em ") + agora;
    // The new lawyer and the history line belong together, so they are committed as one.
    db::Transaction t(db);
    ServicoPrazos(db).altera(ident, {{s("prazo_lido"), 1},
                                     {s("Ag_StatusExecucao"), s("Em Execucao")},
                                     {s("Advogado"), advogado}});
    SP_Atualizar_Observacao_prazo(db, 0, ident, historico, 0, opcoes.usuario.login);
    t.commit();
    return ResultadoEmailPrazo::Repassado;
}

} // namespace lavrix::agenda
