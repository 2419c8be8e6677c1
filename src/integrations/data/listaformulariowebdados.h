#pragma once
// The statement of "Lista de formulários web": the back-office deadlines of a
// movement code with the folder, lawsuit instance and the answers of the
// movement's web form, and the columns the grid shows, in their order.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::integrations {

struct FiltroListaFormularioWeb {
    QString codMov;
    QString cliente;    // contained in the folder's client code
    QString setor;      // equal to the folder's sector
    QString unidade;    // contained in the folder's unit
    QString escritorio; // contained in the folder's correspondent office
    // A ticked date pair: from the start day at 00:00:00 to the end day at 23:59:59.
    std::optional<std::pair<QDate, QDate>> dataPrazo;
    std::optional<std::pair<QDate, QDate>> dataCumprimento;
};

// The web form of the movement code (an existing form); empty when none.
QString formularioDoCodMov(db::Database& db, const QString& codMov);

// One column of the list: the result's field and its caption.
struct ColunaLista {
    QString campo;
    QString titulo;
    int largura = 100;
};

// Prepares rs (closed) with the statement, its bound values and the
// computed columns; the answer table is read only when formularioId names an
// existing table. Returns the columns to show, in their order.
QList<ColunaLista> preparaListaFormularioWeb(db::RecordSet& rs, db::Database& db,
                                             const FiltroListaFormularioWeb& filtro, const QString& formularioId);

} // namespace lavrix::integrations
