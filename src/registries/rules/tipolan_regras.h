#pragma once
// Save rules of the entry-type registry and of its accounting map.
#include "platform/dataset/recordset.h"

#include <QString>

namespace lavrix::registries {

// What the entry type held when editing began.
struct InicioEdicaoTipolan {
    bool existente = false; // editing a saved record (not inserting)
    QString codigo;
    QString tipo;
};

// The checks before an entry type is saved, in their order: a percentage of
// charges not below zero (empty counts as 0), the right to save ("D6"), and
// for a saved record an unchanged kind and never the fixed record "TRANSF".
// Each refusal has shown its message.
bool ConsisteGravacaoTipolan(const db::RecordSet& tipolan, const InicioEdicaoTipolan& inicio);

// The checks before a map row is saved, in their order; codigoTipolan is
// the entry type the row belongs to.
bool ConsisteMapaContabil(const db::RecordSet& mapa, const QString& codigoTipolan);

// The texts of the account and value origins ("" for other values).
QString TextoOrigemConta(const QVariant& origem);
QString TextoOrigemValor(const QVariant& origem);
// The kind's text: "Débito" for "P", otherwise "Crédito"; empty for a group.
QString TextoTipoLancamento(const QString& codigo, const QString& tipo);

} // namespace lavrix::registries
