#pragma once
// Every statement of the object values dialog: the value kinds an entry can
// take, the indexes, the entries of an object, the object's own columns,
// the defaults a new entry copies from the folder's principal entry, and
// the end of correction of the object.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <optional>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

// The kinds an entry can take; a kind a detail button passes (campo, with
// its caption legenda) is offered even when the installation has not
// listed it. Read only.
void PreparaTiposValorObjeto(db::RecordSet& rs, const QString& campo, const QString& legenda);
// The indexes with their interest and correction rule. Read only.
void PreparaMoedasObjeto(db::RecordSet& rs);
// The entries of the object (:objeto) with the caption of their kind, the
// object's end of correction and description and their index's rule; of one
// kind (:campo) when porCampo.
QString SqlValoresObjeto(bool porCampo);

// No configuration row exists yet.
bool ConfigValoresObjetoVazia(db::Database& db);

// What a new entry takes from its object.
struct ObjetoDoValor {
    QString pasta;        // Codigo_Comp
    QVariant termino;     // dt_termino_correcao
    QString moeda;        // moeda_correcao, trimmed
    QVariant referencia;  // Dt_RefValor
    QVariant valorDoTipo; // the column of the entry's kind, when it has one
};
std::optional<ObjetoDoValor> LeObjetoDoValor(db::Database& db, int idObjetoMov, const QString& colunaDoTipo);
// The column of the object (one of ColunaTipoValor's).
QVariant ValorDaColunaObjeto(db::Database& db, int idObjetoMov, const QString& coluna);
// The ValorObj entry of the folder's most recent object that has one: the
// columns asked for, by the names given.
std::optional<QVariantHash> EntradaValorObjDaPasta(db::Database& db, const QString& pasta, const QStringList& colunas);
// The other entries of the object of that kind.
int OutrasEntradasDoTipo(db::Database& db, int idObjetoMov, const QString& campo, int idEntrada);

QVariant TerminoCorrecaoObjeto(db::Database& db, int idObjetoMov);
// In the caller's transaction; a null value clears it.
void GravaTerminoCorrecaoObjeto(db::Database& db, int idObjetoMov, const QVariant& termino);

} // namespace lavrix::folders
