/*
 * Holds the rules behind the mail screen as free functions that keep no state between calls. One
 * group builds text: the default messages, the bank-slip template with a placeholder added, and
 * the sender line. The other checks what was typed and answers with message texts and the field
 * concerned, leaving display and focus to the caller. Only enviaTesteConfig at the end goes
 * further and sends a mail; it checks nothing itself, so validaCamposConfig and validaTeste have
 * to run before it.
 */
#include "integrations/rules/regrasenviaremail.h"

#include <algorithm>

namespace lavrix::integrations {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<CampoBoleto>& camposBoleto()
{
    static const QList<CampoBoleto> campos = {
        {QStringLiteral("Nome Sacado"), QStringLiteral("{NOMESACADO}")},
        {QStringLiteral("CPF/CNPJ Sacado"), QStringLiteral("{CPFCNPJSACADO}")},
        {QStringLiteral("Nosso Numero"), QStringLiteral("{NOSSONUMERO}")},
        {QStringLiteral("Nº Documento"), QStringLiteral("{NUMERODOCUMENTO}")},
        {QStringLiteral("Data Vencimento"), QStringLiteral("{DATAVENCIMENTO}")},
        {QStringLiteral("Valor Boleto"), QStringLiteral("{VALORBOLETO}")},
        {QStringLiteral("Número NF"), QStringLiteral("{NF-NUMERO}")},
        {QStringLiteral("RPS NF"), QStringLiteral("{NF-RPS}")},
        {QStringLiteral("Empresa Emitente"), QStringLiteral("{EMPRESAEMITENTE}")},
    };
    return campos;
}

QString mensagemPadraoInicial()
{
    return QStringLiteral(" \n ** FAVOR NÃO RESPONDER ESTE E-MAIL");
}

// This template already carries a "{DADOSNF}" block, so adicionaTextoBoleto puts invoice
// placeholders at the caret here and appends a second block only if the user deletes the opening
// marker.
QString mensagemBoletoInicial()
{
    return QStringList{
        QStringLiteral("Segue o boleto em anexo com vencimento  {DATAVENCIMENTO}  no valor de : R$  {VALORBOLETO}  ."),
        QStringLiteral("  Nome do Sacado :  {NOMESACADO} "),
        QStringLiteral("  Cpf / CNPJ :  {CPFCNPJSACADO}   "),
        QStringLiteral("  Nosso número :  {NOSSONUMERO} "),
        QStringLiteral("  Nº Documento :  {NUMERODOCUMENTO} "),
        QStringLiteral("{DADOSNF}"),
        QStringLiteral("  Numero da NF :  {NF-NUMERO}"),
        QStringLiteral("  Protocolo :  {NF-PROTOCOLO}"),
        QStringLiteral("{/DADOSNF}"),
    }.join(u'\n');
}

InsercaoBoleto adicionaTextoBoleto(const QString& modelo, int cursor, const QString& campo)
{
    InsercaoBoleto r;
    const QString marcado = u' ' + campo + u' ';
    // The block is opened once: after that, invoice placeholders take the caret path below like
    // the others.
    if (campo.contains(QLatin1String("NF")) && !modelo.contains(QLatin1String("{DADOSNF}"))) {
        QString base = modelo;
        if (!base.isEmpty() && !base.endsWith(u'\n')) base += u'\n';
        // The caret is ignored here and the block goes to the end on its own lines. "Oi" with
        // "{NF-RPS}" becomes "Oi", "{DADOSNF}", " {NF-RPS} " and "{/DADOSNF}" on four lines, with
        // the caret at 34, after the closing marker.
        r.texto = base + QStringLiteral("{DADOSNF}\n") + marcado + QStringLiteral("\n{/DADOSNF}");
        r.cursor = int(r.texto.size());
        return r;
    }
    // A caret outside the text is pulled to the nearest end, so the cut below stays in range. "Oi"
    // with caret 1 and "{NOMESACADO}" gives "O {NOMESACADO} i" and caret 15: 1 plus the 14
    // characters inserted.
    const int at = std::clamp(cursor, 0, int(modelo.size()));
    r.texto = modelo.left(at) + marcado + modelo.mid(at);
    r.cursor = at + int(marcado.size());
    return r;
}

// Both parts carry their own outer blanks, so user "ana1" and unit "Sul" are separated by two
// blanks and the text ends in one.
QString textoEmitente(const mail::EmailConfig& config)
{
    QString t = config.nomeEmitente;
    if (!config.usuarioLavrix.isEmpty()) t += QStringLiteral(" ( ") + config.usuarioLavrix + QStringLiteral(" ) ");
    if (!config.unidade.isEmpty()) t += QStringLiteral(" ( ") + config.unidade + QStringLiteral(" ) ");
    return t;
}

ChecagemConfigEmail validaCamposConfig(const CamposConfigEmail& c)
{
    ChecagemConfigEmail r;
    // Failures are appended in the order of the checks, so the first entry is the topmost problem.
    auto falha = [&r](CampoConfigEmail campo, const char* texto) { r.falhas.append({campo, QString::fromUtf8(texto)}); };
    if (c.email.trimmed().isEmpty() || !mail::ValidaEmail(c.email, false)) falha(CampoConfigEmail::Email, "E-mail inválido !");
    if (c.smtp.trimmed().isEmpty()) falha(CampoConfigEmail::Smtp, "SMTP inválido !");
    if (c.usuario.trimmed().isEmpty()) falha(CampoConfigEmail::Usuario, "Usuário inválido !");
    // The password is not trimmed, unlike the other fields, because blanks may be part of it.
    if (c.senha.isEmpty() && !c.senhaGuardada) falha(CampoConfigEmail::Senha, "Senha inválida !");
    const QString porta = c.porta.trimmed();
    if (porta.isEmpty()) {
        falha(CampoConfigEmail::Porta, "Porta inválida !");
    } else {
        bool numero = false;
        const int valor = porta.toInt(&numero);
        // A conversion error goes to erroConversao and not to falhas, so ok() has to look at both.
        // It quotes the port as typed, outer blanks included; a number too large for an int ends
        // here too.
        if (!numero) r.erroConversao = QStringLiteral("'%1' não é um número inteiro válido.").arg(c.porta);
        else if (valor == 0) falha(CampoConfigEmail::Porta, "Porta inválida !");
    }
    return r;
}

// Stops at the first failure, unlike validaCamposConfig, since it has a single message and focus
// to give. The configuration comes first because no field of the send tab can cure it, hence no
// focus.
ChecagemEnvio validaEnvio(const mail::EmailConfig& config, const QString& destinatario, const QString& assunto)
{
    if (config.email.trimmed().isEmpty() || config.smtp.trimmed().isEmpty())
        return {QStringLiteral("Não foi encontrado uma configuração válida de e-mail !"), true, CampoEnvio::Nenhum};
    if (!mail::ValidaEmail(destinatario, true))
        return {QStringLiteral("E-mail do destinatário inválido !"), false, CampoEnvio::Destinatario};
    if (assunto.trimmed().isEmpty()) return {QStringLiteral("Assunto inválido"), true, CampoEnvio::Assunto};
    return {QString(), false, CampoEnvio::Nenhum};
}

QString validaTeste(const QString& destinatario, const QString& assunto, bool usuarioEscolhido)
{
    if (destinatario.trimmed().isEmpty() || !mail::ValidaEmail(destinatario, false))
        return QStringLiteral("E-mail de destinatário inválido !");
    if (assunto.trimmed().isEmpty()) return QStringLiteral("Assunto de teste inválido !");
    if (!usuarioEscolhido) return QStringLiteral("Favor selecionar o usuário !");
    return {};
}

} // namespace lavrix::integrations

#include "mail/temail.h"

namespace lavrix::integrations {

QString enviaTesteConfig(const mail::EmailConfig& config, const QString& destinatario, const QString& assunto)
{
    mail::TEmail email(mail::Variante::Programa);
    email.Host = config.smtp;
    email.Usuario = config.usuario;
    email.Senha = config.senha;
    email.Porta = config.porta;
    email.EmailEmitente = config.email;
    email.EmailEmitenteNome = config.nomeEmitente;
    email.SSL = config.ssl;
    email.TSL = config.tls;
    email.EmailDestinatario = destinatario;
    email.Assunto = assunto;
    email.MensagemEmail(config.mensagem);
    try {
        QString retorno;
        if (email.EnviarEmail(retorno)) return {};
        return retorno.isEmpty() ? QStringLiteral("falha no envio") : retorno;
    } catch (const mail::EmailConnectionError& e) {
        return e.text();
    }
}

} // namespace lavrix::integrations
