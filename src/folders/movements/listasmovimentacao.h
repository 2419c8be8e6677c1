#pragma once
// The lists of the folder screen's "Movimentação" tab (lawyers, movement
// codes, decisions, currencies and the folder's lawsuits) and the columns of
// its movement list: the joined and computed ones, and the lawyer's name.
#include "platform/dataset/recordset.h"

#include <QDate>
#include <QString>
#include <functional>

namespace lavrix::folders {

class ListasMovimentacao {
public:
    db::RecordSet advogados, codigos, decisoes, moedas, instancias;

    // Puts the lists' statements on db (nothing is read yet).
    void prepara(db::Database db);
    // Opens the lists not yet open (the lawsuits open with their folder).
    void abre();
    void abreInstancias(const QString& pasta);
    // The credit/debit flag of a movement code, from the open list or read.
    QString credDeb(db::Database& db, const QString& codigo) const;
    // The movement list's statement and columns on the lists' database: the
    // read-only join columns, the computed "Vigilo", publisher text and
    // corrected value (up to saidaPasta's date where the correction is
    // automatic), and the lawyer's name from the lawyer list.
    void defineMovimentacoes(db::RecordSet& mov, bool visitante, std::function<QDate()> saidaPasta);
};

} // namespace lavrix::folders
