#pragma once
// The rules of the proposals screen: the status filter, the required
// fields, closing and refusing, the captions of the client's agenda list
// and the access codes of the installation.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace lavrix::contracts {

// The statuses a proposal takes, in the screen's order.
QStringList statusProposta();
// The status filter adds a condition only for the first five statuses
// ("Todos" and no choice: every status).
bool filtraStatusProposta(const QString& status);

// A required field of a proposal: the column, its caption and its control.
struct CampoObrigatorioProposta {
    const char* campo;
    const char* rotulo;
    const char* controle;
};
// The first required field left empty (a blank text counts as empty), read
// through `valor`; none when all are filled.
std::optional<CampoObrigatorioProposta> campoObrigatorioVazioProposta(
    const std::function<QVariant(const QString&)>& valor);

// Closing ("Fechada") or refusing ("Recusada").
struct DesfechoProposta {
    QString status;
    QString obs;
    std::optional<QDate> fechamento;  // closing only
    QString operacao;                 // the audit row's operation
};
// The error that forbids it for a proposal in that status, or empty.
QString impedimentoDesfecho(const QString& statusAtual, bool fechar);
QString perguntaDesfecho(bool fechar);
DesfechoProposta desfechoProposta(bool fechar, const QString& obs, const QString& usuario, const QDateTime& agora);

// The client's agenda list: "Inativo" for status 1, else "Ativo"; the
// fulfilment "Cumprido", "A Conf." or, for an open entry, its execution
// status unless it is "Criado".
QString statusPrazoProposta(int status);
QString cumprimentoPrazoProposta(int status, const QString& execucao);

// The access codes of the five base operations under the installation.
struct AcessosPropostas {
    const char *gravar, *inserir, *apagar, *editar, *ok;
};
AcessosPropostas acessosPropostas(const QString& instalacao);

} // namespace lavrix::contracts
