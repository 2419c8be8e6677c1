#pragma once
// The intimations service's operations on a login, run without a window:
// validating a login at its court, sending or removing its capture schedule,
// and deleting a login with its schedule. Each returns the boxes the window
// shows, in order.
#include "monitoring/data/loginstribunal.h"
#include "monitoring/rules/servicointimacoes.h"

#include <QList>
#include <optional>

namespace lavrix::monitoring {

struct AvisoIntimacoes {
    enum class Tipo { Erro, Atencao, Informacao, Mensagem };
    Tipo tipo = Tipo::Erro;
    QString texto;
    QString titulo;
};

struct ResultadoIntimacoes {
    QList<AvisoIntimacoes> avisos;
    bool concluida = false; // the service answered with status 200
};

// The firm's account at the service, as the window holds it.
struct ContaIntimacoes {
    QString usuario, senha;
};

// Validates one kind-2 login: ping, token (dropped when expired, signed in
// again when missing), credentials request, the status update and the
// "TestarLogin" audit row. A failed ping changes nothing.
ResultadoIntimacoes ValidaLoginIntimacao(db::Database& db, qlonglong idLogin, const ContaIntimacoes& conta,
                                         const QDateTime& agoraUtc = QDateTime::currentDateTimeUtc());

// EnviarAgendamentoIntimacoesWS: "post", "put" or "delete" of the login's
// schedule. A "delete" sends {"id": idEnvio} and, on status 200, removes the
// login with its hours and weekdays in one transaction.
ResultadoIntimacoes EnviarAgendamentoIntimacoesWS(db::Database& db, const ServicoIntimacoes& servico, const QString& metodo,
                                                  const QByteArray& corpo, const QString& agenda, qlonglong idLogin,
                                                  const QString& token, const QString& idEnvio);

// "Excluir usuário" after its two questions: token (signed in when missing),
// the schedule "delete", the "Apagar" audit row.
ResultadoIntimacoes ExcluiLoginIntimacao(db::Database& db, qlonglong idLogin, const ContaIntimacoes& conta);

} // namespace lavrix::monitoring
