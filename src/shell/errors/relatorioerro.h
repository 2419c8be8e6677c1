#pragma once
// What the error dialog sends to the support: the text report
// "RelatorioErro.txt" (attached to the support e-mail, in frames of 101
// columns), the ticket file "RelatorioChamado.txt", the e-mail's subject and
// HTML parts, the ticket program's arguments, and the installation settings
// the support report is sent with.
#include <QString>
#include <QStringList>

namespace lavrix::shell {

// One error as the dialog shows it.
struct DadosComunicado {
    QString instalacao;        // installation code
    QString empresa;           // firm name
    QString cnpj;              // the firm's CPF/CNPJ
    QString usuario;
    QString estacao;           // the computer's name
    QString versao;            // the program version
    QString mensagem;          // the message memo
    QString outrasInformacoes; // the caller's extra text
    QString classeFormulario;
    QString componenteErro;
    QString contato;           // "Nome do responsável"
    QString telefone;
    QString email;
    QString descricao;         // what the user wrote about the event
    QString bancoDeDados;      // the connection's target
};

// The lines of a memo text (none for an empty text).
QStringList linhasMemo(const QString& texto);

// The contents of "RelatorioErro.txt".
QString RelatorioErro(const DadosComunicado& d);
// The contents of "RelatorioChamado.txt".
QString RelatorioChamado(const DadosComunicado& d);
// The support e-mail's subject: an alert when the user described the event.
QString assuntoComunicado(const DadosComunicado& d);
// The HTML parts of the support e-mail's body, in order.
QStringList corpoComunicado(const DadosComunicado& d);
// The ticket program's arguments, one element each (no shell).
QStringList argumentosChamado(const DadosComunicado& d);

// Installation settings of the support report (group "ComunicadoErro"); no
// built-in values. The password is kept sealed (crypto::seal).
struct ConfiguracaoComunicado {
    QString remetente;        // "Remetente": sender mailbox, also the SMTP user
    QString senhaSelada;      // "Senha": its password, sealed
    QString destinatarios;    // "Destinatarios": support mailboxes separated by ";"
    QString provedorPublico;  // "ProvedorPublico": the public mail provider's domain
    QString programaChamado;  // "ProgramaChamado": the ticket program
};
ConfiguracaoComunicado leConfiguracaoComunicado();
// The ticket program's path: the setting, or "LavrixChamado" in the
// installation folder.
QString programaChamado(const ConfiguracaoComunicado& c);

// A send failure as the user sees it: "Falha ao enviar relatório : " and the
// error text without the domains of the sender and of the public provider.
QString textoFalhaEnvio(const QString& erro, const ConfiguracaoComunicado& c);

} // namespace lavrix::shell
