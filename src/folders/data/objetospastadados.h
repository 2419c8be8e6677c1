#pragma once
// The statements of the folder's objects tab: the lists its pickers offer
// and look captions up in, the folder's lawsuits it follows, the shares of
// a percentage link and the success possibility of an object.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QVariant>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

// The read-only lists: objects, decisions, courts (leaf codes), success
// possibilities, indexes and the folder's other parties (:pasta).
struct ListasObjetosPasta {
    db::RecordSet* objetos;
    db::RecordSet* decisoes;
    db::RecordSet* tribunais;
    db::RecordSet* psucesso;
    db::RecordSet* moedas;
    db::RecordSet* outrasPartes;
};
void PreparaListasObjetosPasta(db::Database& db, const ListasObjetosPasta& listas);

// The folder's lawsuit, the current first (D_Codigo), or null.
QVariant ProcessoPrincipalDaPasta(db::Database& db, const QString& pasta);
// The folder's current lawsuit (D_Atual = 1), or null.
QVariant ProcessoAtualDaPasta(db::Database& db, const QString& pasta);
// D_Atual of the folder's first lawsuit, or null.
QVariant MarcaProcessoAtualDaPasta(db::Database& db, const QString& pasta);
// The origin amounts of the percentage links of an object.
QList<Currency> ValoresOrigemDoVinculo(db::Database& db, qlonglong idDestino);
// PS_Id of a success possibility, or null.
QVariant IdPossibilidadeSucesso(db::Database& db, const QString& codigo);

} // namespace lavrix::folders
