#pragma once
// Every statement of the lawyer registry's window: the lawyer list with its
// field definitions, the child lists of the current lawyer (costs,
// positions and salaries, cost-sector allocations, per-client hour values),
// the lookups its boxes offer, and the lawyer's own bank account.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The window's record sets, owned by the parent given. The lawyer list is
// created empty (its statement comes with each search); the child lists
// take the lawyer's code in the parameter :adv; the unit, group and sector
// lookups are open.
struct ConsultasAdvogado {
    db::RecordSet* advogado = nullptr;
    db::RecordSet* custo = nullptr;
    db::RecordSet* cargo = nullptr;
    db::RecordSet* setorAloc = nullptr;
    db::RecordSet* horas = nullptr;
    db::RecordSet* clientes = nullptr;
    db::RecordSet* grupos = nullptr;
    db::RecordSet* unidades = nullptr;
    db::RecordSet* setores = nullptr;
    db::RecordSet* tipoServico = nullptr;
};
ConsultasAdvogado CriaConsultasAdvogado(QObject* pai);

// The lawyer's own account in rirod_banco (the installations where each
// lawyer has one under the lawyer's code).
struct ContaDoAdvogado {
    QString codigo;
    QVariant nome;
};
bool ContaBancariaExiste(db::Database& db, const QString& codigo);
// In its own transaction: a failure leaves nothing and is thrown.
void CriaContaDoAdvogado(db::Database& db, const ContaDoAdvogado& conta);

} // namespace lavrix::registries
