#pragma once
// What the case folder screen asks of the labour-case data of a folder (the
// simplified-folders subsystem installs it at start): the labour data a
// movement code demands before a movement is entered, and the deletion of a
// labour record with its lists. While none is installed,
// service<ModuloTrabalhista>() is nullptr and no labour data is demanded.
#include "platform/db/database.h"

#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

namespace lavrix::core {

class ModuloTrabalhista {
public:
    virtual ~ModuloTrabalhista() = default;
    // What the folder lacks for a movement of that code, each entry in
    // double quotes, as the folder screen lists it (a folder without a
    // labour record first gets a bare one); empty when nothing is missing.
    virtual QStringList RequisitosFaltando(db::Database& db, const QString& codMov, const QString& codigoPasta,
                                           int idPasta) = 0;
    // What a movement code may demand of a folder, as (key, caption): the six
    // labour lists first ("_cad_funcao"...), then each labour-case column that
    // carries a display label (the column, its label), in the table's order.
    virtual QList<QPair<QString, QString>> CamposExigiveis() const = 0;
    // The warning listing what is missing.
    virtual QString MensagemFaltando(const QStringList& faltando) = 0;
    // Deletes a labour record with its lists, in one transaction.
    virtual void ApagaRegistro(db::Database& db, int id) = 0;
};

} // namespace lavrix::core
