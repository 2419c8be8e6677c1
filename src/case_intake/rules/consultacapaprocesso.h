#pragma once
// The process-cover lookups: the typed lawsuit numbers stored once each,
// then every pending number sent to the robot server's distribution
// service with the robot account of the monitoring settings. A failed
// request (transport or HTTP status) is tried once more; an accepted number
// becomes a distribution waiting for the monitoring product's return.
#include "monitoring/rules/servicovigilo.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::case_intake {

// The texts of msgretorno and their "Status" column.
QString StatusConsultaCapa(const QString& msgretorno);

struct ResultadoEnvioCapa {
    bool semCredenciais = false; // nothing was written
    bool advertencia = false;    // an invalid number or a server error
    int errosServidor = 0;       // rows marked "erro_servidor"
    int inseridos = 0;
    int enviados = 0;
};

struct PedidoEnvioCapa {
    QStringList numeros;  // the memo's lines (consult mode: none)
    QString usuario;      // the login
    QDate hoje = QDate::currentDate();
    // After each pending row: position and total.
    std::function<void(int, int)> progresso;
};

ResultadoEnvioCapa ExecutaEnvioCapa(db::Database& db, const monitoring::ServicoVigilo& servico, const PedidoEnvioCapa& p);

} // namespace lavrix::case_intake
