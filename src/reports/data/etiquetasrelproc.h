#pragma once
// The labels of the case-folder report ("Etiqueta"): the rows of the folders
// added to the label list with their names, current lawsuit and, with the
// folders' volume, their physical folders; and the marking of the physical
// folders whose labels were printed. Every value is bound.
#include "platform/db/database.h"
#include "reports/data/selecaorelproc.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace lavrix::reports {

struct EtiquetasRelProc {
    QStringList colunas;       // the result's columns, in order
    QList<LinhaRelProc> linhas; // one per folder (per physical folder with the volume)
    QList<int> identsFisicas;  // the physical folders of the rows (with the volume)
};

// The label rows of the folders (codes of "&Adicionar Lista"). With the
// volume (chbEtiqueta) each physical folder gives a row; date kind 5 keeps
// the unprinted ones registered within the dates; identPastaFisica above 0
// keeps that one.
EtiquetasRelProc LeEtiquetasRelProc(db::Database& db, const QStringList& pastas, const FiltroRelProc& f);
// The display labels of the result's columns (with Erlum's).
QList<QPair<QString, QString>> RotulosEtiquetasRelProc(const QString& perfil);
// Marks those physical folders printed, in one statement; the count marked.
int MarcaPastasFisicasImpressas(db::Database& db, const QList<int>& idents);

} // namespace lavrix::reports
