#pragma once
// The data module's automatic deadline insert, used by the folder, agenda
// and contract screens, and the lookup of a client's default fee contract.
#include <QDateTime>
#include <QString>

namespace lavrix::core {

class Clock;

struct PedidoPrazo {
    QString pasta;          // the owner key: a folder's Codigo_Comp or a contract number
    QString codMov;
    QString advogadoOr;     // the responsible lawyer; empty stored as null
    QString advogado;       // empty stored as null
    QString obs;
    QString mov;            // the movement row, as text
    QString socioCopia;     // partner lawyer copied (installation Gorsk only)
    QString advogadoCopia;  // lawyer copied
    QDateTime dataPrazo;
    bool substitui = false; // removes the open deadlines of the same owner and movement code first
};

// Days of advance warning of a new deadline: 3; for the installation Gorsk
// the whole days from `agora` to the deadline, plus 1.
int diasAvisoPrazo(const QString& instalacao, const QDateTime& agora, const QDateTime& dataPrazo);

// Inserts the deadline on the program's connection, stamped with the
// server's time. Reports its own failures to the user and never raises: a
// failed insert keeps nothing; a failed copy row keeps the deadline.
void InserePrazo(const PedidoPrazo& pedido);

// The client's active default contract: the folder's contract when a folder
// is given (empty when it has none), else the client's first contract of
// that type and account, else its master contract of that type. Empty when
// none. Two master contracts are a database error (DbError, SQLSTATE 21000).
QString Get_Contrato_Default(const QString& cliente, const QString& prConta, const QString& tipoCli, const QString& pasta);

} // namespace lavrix::core
