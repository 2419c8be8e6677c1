#pragma once
// The links that make an object's value a percentage of other objects of
// its folder (Rirod_VinculoObj: destination, origin, the origin's value and
// the destination's share of it).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::folders {

// Writes into every link of the destination, in the order read, its share
// ValorOrigem × percentual / 100 and answers their sum (0 when it is not
// above 0): the destination's new ValorObj.
Currency RecalculaVinculosObjeto(db::Database& db, qlonglong destino, double percentual);

// Whether a link takes part of the object's value (an origin cannot become
// a percentage object nor be deleted).
bool ObjetoEhOrigemVinculo(db::Database& db, qlonglong objeto);
// Whether any of the objects is an origin.
bool AlgumObjetoEhOrigemVinculo(db::Database& db, const QList<qlonglong>& objetos);

// The share of an origin's value at the percentage (one rounding).
Currency ParteVinculo(Currency valorOrigem, double percentual);

class FonteIndices;

// What the link window ("Vínculo de Objetos") shows and writes for one
// percentage object (the destination). Corrected values come from the
// object value library (CorrigeValorObjeto) up to `data`.
struct CandidatoVinculo {
    qlonglong id = 0; // Id_ObjetoMov
    QString descricao;
    Currency valor, corrigido;
};
struct VinculoObjeto {
    qlonglong cod = 0;
    QString objeto;
    Currency valorOrigem, corrigido;
    Currency valorDestino;      // stored: the origin's value at link time × percentage
    Currency corrigidoDestino;  // the corrected value × percentage, for information
};
// The folder's value objects (ValorPercent 0) not yet linked to the
// destination, by description.
QList<CandidatoVinculo> CandidatosVinculo(db::Database& db, qlonglong destino, const QString& pasta,
                                          FonteIndices& indices, const QDate& data);
// The destination's links, in the order made.
QList<VinculoObjeto> VinculosDoObjeto(db::Database& db, qlonglong destino, double percentual, FonteIndices& indices,
                                      const QDate& data);
// Links an origin: ValorOrigem its ValorObj, ValorDestino its share.
void VinculaObjeto(db::Database& db, qlonglong destino, qlonglong origem, double percentual);
// Removes one link of the destination.
void DesvinculaObjeto(db::Database& db, qlonglong destino, qlonglong cod);
// The sum of the destination's shares (0 when none or not above 0),
// written into its ValorObj; answers it.
Currency GravaValorVinculos(db::Database& db, qlonglong destino);
// The destination's description (Rirod_Objetos through its movement).
QString DescricaoObjetoMov(db::Database& db, qlonglong id);

} // namespace lavrix::folders
