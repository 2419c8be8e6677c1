#include "mail/mailhelpers.h"

#include "core/installcheck.h"
#include "core/session.h"
#include "mail/temail.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace lavrix::mail {

namespace {

TelaEnvioEmail& tela()
{
    static TelaEnvioEmail t;
    return t;
}

const QString kColunas = QStringLiteral(
    "codigo, email, smtp, usuario, senha, porta, ssl, tls, nome_emitente, mensagem, mensagem_boleto, "
    "assunto_boleto, email_boleto_conf, usuario_Lavrix, unidade");

EmailConfig readConfig(db::Query& q)
{
    EmailConfig c;
    c.codigo = q.toInt(QStringLiteral("codigo"));
    c.email = q.text(QStringLiteral("email"));
    c.smtp = q.text(QStringLiteral("smtp"));
    c.usuario = q.text(QStringLiteral("usuario"));
    c.senha = crypto::open(q.text(QStringLiteral("senha")));
    c.porta = q.toInt(QStringLiteral("porta"));
    c.ssl = q.toInt(QStringLiteral("ssl")) != 0;
    c.tls = q.toInt(QStringLiteral("tls")) != 0;
    c.nomeEmitente = q.text(QStringLiteral("nome_emitente"));
    c.mensagem = q.text(QStringLiteral("mensagem"));
    c.mensagemBoleto = q.text(QStringLiteral("mensagem_boleto"));
    c.assuntoBoleto = q.text(QStringLiteral("assunto_boleto"));
    c.emailBoletoConf = q.text(QStringLiteral("email_boleto_conf"));
    c.usuarioLavrix = q.text(QStringLiteral("usuario_Lavrix"));
    c.unidade = q.text(QStringLiteral("unidade"));
    return c;
}

std::optional<EmailConfig> firstConfig(db::Database& db, const QString& where, const db::Params& params)
{
    db::Query q = db.query(QStringLiteral("SELECT %1 FROM Rirod_EmailConfig WHERE %2 ORDER BY codigo LIMIT 1")
                               .arg(kColunas, where),
                           params);
    q.exec();
    if (!q.next()) return std::nullopt;
    return readConfig(q);
}

} // namespace

bool ValidaEmail(const QString& addresses, bool warn)
{
    if (addresses.trimmed().isEmpty()) return false;
    QStringList list;
    if (addresses.contains(QLatin1Char(';'))) {
        static const QRegularExpression separators(QStringLiteral("[;\\r\\n]"));
        for (const QString& part : addresses.split(separators)) {
            qsizetype i = 0;
            while (i < part.size() && part.at(i).isSpace()) ++i;
            if (i < part.size()) list << part.mid(i);
        }
    } else {
        list << addresses;
    }
    static const QString allowed = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz.-_@");
    bool ok = true;
    for (const QString& raw : list) {
        const QString address = raw.trimmed();
        bool rejected = false;
        bool stop = false;
        if (!address.contains(QLatin1Char('@')) || !address.contains(QLatin1Char('.'))) {
            rejected = stop = true;
        } else {
            for (QChar c : address)
                if (!allowed.contains(c.toLower())) {
                    rejected = true;
                    break;
                }
        }
        if (rejected) {
            ok = false;
            if (warn) ui::warning(QStringLiteral("E-mail ") + address + QStringLiteral(" inválido."));
        }
        if (stop) break;
    }
    return ok;
}

std::optional<EmailConfig> buscaConfigEmail(db::Database& db, const QString& usuario, const QString& unidade)
{
    const QString user = QStringLiteral("COALESCE(usuario_Lavrix, '') = :usu");
    const QString noUnit = QStringLiteral(" AND COALESCE(unidade, '') = ''");
    const QString unit = QStringLiteral(" AND unidade = :unidade");
    const db::Params p{{QStringLiteral("usu"), usuario}, {QStringLiteral("unidade"), unidade}};
    const db::Params all{{QStringLiteral("usu"), QStringLiteral("")}, {QStringLiteral("unidade"), unidade}};
    std::optional<EmailConfig> c;
    if (!usuario.isEmpty()) {
        if (!unidade.isEmpty()) {
            if ((c = firstConfig(db, user + unit, p))) return c;
            if ((c = firstConfig(db, user + noUnit, p))) return c;
        } else if ((c = firstConfig(db, user, p))) {
            return c;
        }
    }
    if (!unidade.isEmpty() && (c = firstConfig(db, user + unit, all))) return c;
    return firstConfig(db, user + noUnit, all);
}

std::optional<EmailConfig> leConfigEmail(db::Database& db, int codigo)
{
    return firstConfig(db, QStringLiteral("codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
}

int gravaConfigEmail(db::Database& db, const EmailConfig& c, int substituir)
{
    db::Transaction t(db);
    if (substituir > 0)
        db.exec(QStringLiteral("DELETE FROM Rirod_EmailConfig WHERE codigo = :codigo"),
                {{QStringLiteral("codigo"), substituir}});
    const QVariant codigo = db.scalar(
        QStringLiteral("INSERT INTO Rirod_EmailConfig (email, smtp, usuario, senha, porta, ssl, tls, nome_emitente, "
                       "mensagem, mensagem_boleto, assunto_boleto, email_boleto_conf, usuario_Lavrix, unidade) "
                       "VALUES (:email, :smtp, :usuario, :senha, :porta, :ssl, :tls, :nome, :mensagem, :boleto, "
                       ":assunto, :conf, :usuLavrix, :unidade) RETURNING codigo"),
        {{QStringLiteral("email"), c.email},
         {QStringLiteral("smtp"), c.smtp},
         {QStringLiteral("usuario"), c.usuario},
         {QStringLiteral("senha"), crypto::seal(c.senha)},
         {QStringLiteral("porta"), c.porta},
         {QStringLiteral("ssl"), c.ssl ? 1 : 0},
         {QStringLiteral("tls"), c.tls ? 1 : 0},
         {QStringLiteral("nome"), c.nomeEmitente},
         {QStringLiteral("mensagem"), c.mensagem},
         {QStringLiteral("boleto"), c.mensagemBoleto},
         {QStringLiteral("assunto"), c.assuntoBoleto},
         {QStringLiteral("conf"), c.emailBoletoConf},
         {QStringLiteral("usuLavrix"), c.usuarioLavrix.isEmpty() ? QVariant() : QVariant(c.usuarioLavrix)},
         {QStringLiteral("unidade"), c.unidade}});
    t.commit();
    return codigo.toInt();
}

int GravarHistEnvioEmail(db::Database& db, const PedidoEmail& pedido, const QString& mensagem, bool erro,
                         const QString& mensagemErro)
{
    return db
        .scalar(QStringLiteral("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, usuario, modulo, "
                               "identificacao, erro_envio, mensagem_erro) VALUES (:dest, :assunto, :mensagem, "
                               ":usuario, :modulo, :ident, :erro, :texto) RETURNING codigo"),
                {{QStringLiteral("dest"), pedido.destinatario.left(450)},
                 {QStringLiteral("assunto"), pedido.assunto.left(100)},
                 {QStringLiteral("mensagem"), mensagem},
                 {QStringLiteral("usuario"), core::session().userCode},
                 {QStringLiteral("modulo"), pedido.modulo},
                 {QStringLiteral("ident"), pedido.identificacao},
                 {QStringLiteral("erro"), erro ? 1 : 0},
                 {QStringLiteral("texto"), mensagemErro.left(200)}})
        .toInt();
}

EnvioSmtp enviaSmtp(const EmailConfig& config, const PedidoEmail& pedido)
{
    // The body as the mail screen holds it: the text and the standard
    // closing text as a further line.
    const QString corpo = pedido.comFechamento || config.mensagem.isEmpty() ? pedido.corpo
                                                                            : pedido.corpo + u'\n' + config.mensagem;

    TEmail email(Variante::Programa);
    email.Host = config.smtp;
    email.Usuario = config.usuario;
    email.Senha = config.senha;
    email.Porta = config.porta;
    email.EmailEmitente = config.email;
    email.EmailEmitenteNome = config.nomeEmitente;
    email.SSL = config.ssl;
    email.TSL = config.tls;
    const bool recibo = pedido.modulo == QLatin1String("GerenciadorBoleto");
    if (recibo && ValidaEmail(config.emailBoletoConf, false)) email.EmailConfirmacao = config.emailBoletoConf;
    email.EmailDestinatario = pedido.destinatario;
    QStringList listados;
    for (int i = 0; i < pedido.anexos.size(); ++i) {
        const QString& a = pedido.anexos.at(i);
        if (QFileInfo(a).isFile()) email.AdicionarAnexo(a, false, {}, pedido.tiposAnexos.value(i));
        listados << (i < pedido.rotulosAnexos.size() ? pedido.rotulosAnexos.at(i) : QFileInfo(a).fileName());
    }
    email.Assunto = pedido.assunto;
    email.MensagemEmail(corpo);
    email.MensagemEmail(QString());
    email.MensagemEmail(QString());
    email.MensagemEmail(QStringLiteral(" E-mail enviado pelo Sistema Lavrix."));
    email.MensagemEmail(QStringLiteral(" Versão : ") + QStringLiteral(LAVRIX_VERSION).left(24));
    email.MensHTML = corpo.contains(QLatin1String("<HTML>"), Qt::CaseInsensitive)
                     || config.mensagem.contains(QLatin1String("<HTML>"), Qt::CaseInsensitive);
    email.PediConfirmacao = recibo && pedido.confirmacao;

    // The history keeps the body and the list of attachments.
    EnvioSmtp r;
    r.historico = pedido.corpo;
    if (!listados.isEmpty()) {
        r.historico += QStringLiteral("\n\n ******** LISTA DE ANEXO(s) ****** \n");
        for (int i = 0; i < listados.size(); ++i)
            r.historico += QStringLiteral("\n %1 - %2").arg(i + 1).arg(listados.at(i));
    }
    try {
        QString retorno;
        r.enviado = email.EnviarEmail(retorno);
        r.erro = retorno;
    } catch (const EmailConnectionError& e) {
        r.enviado = false;
        r.erro = e.text();
    }
    return r;
}

ResultadoEnvio registraEnvio(db::Database& db, const PedidoEmail& pedido, const EnvioSmtp& envio)
{
    ResultadoEnvio r;
    r.enviado = envio.enviado;
    r.erro = envio.erro;
    r.historico = GravarHistEnvioEmail(db, pedido, envio.historico, !envio.enviado, envio.erro);
    return r;
}

ResultadoEnvio enviaComConfig(db::Database& db, const EmailConfig& config, const PedidoEmail& pedido)
{
    return registraEnvio(db, pedido, enviaSmtp(config, pedido));
}

void setTelaEnvioEmail(TelaEnvioEmail t)
{
    const QString nome = QStringLiteral("mail::TelaEnvioEmail");
    if (!core::mayInstall(nome)) return;
    tela() = std::move(t);
    core::noteHook(nome, bool(tela()));
}

bool EnviaEmailGeral(const QString& destinatario, const QString& assunto, const QString& corpo,
                     const QString& unidade, const QStringList& anexos, const QString& modulo,
                     const QString& identificacao, bool automatico, bool confirmacao)
{
    PedidoEmail p;
    p.destinatario = destinatario;
    p.assunto = assunto;
    p.corpo = corpo;
    p.unidade = unidade.isEmpty() ? core::session().unit : unidade;
    p.anexos = anexos;
    p.modulo = modulo;
    p.identificacao = identificacao;
    p.automatico = automatico;
    p.confirmacao = confirmacao;
    if (tela()) return tela()(p);
    if (!automatico) {
        ui::error(QStringLiteral("A tela de envio de e-mail não está disponível nesta instalação."));
        return false;
    }
    db::Database& db = core::database();
    const auto config = buscaConfigEmail(db, core::session().userCode, p.unidade);
    if (!config || config->email.isEmpty() || config->smtp.isEmpty()) {
        GravarHistEnvioEmail(db, p, p.corpo, true,
                             QStringLiteral("Não foi encontrado uma configuração válida de e-mail !"));
        return false;
    }
    if (!ValidaEmail(p.destinatario, false)) {
        GravarHistEnvioEmail(db, p, p.corpo, true, QStringLiteral("E-mail do destinatário inválido !"));
        return false;
    }
    return enviaComConfig(db, *config, p).enviado;
}

} // namespace lavrix::mail
