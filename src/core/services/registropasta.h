#pragma once
// The case folder record as the co-litigant screens reach it: the folder
// screen implements it over its live record (its window derives from it, so
// a screen opened with the folder screen as parent finds it); tests use a
// fake. Field names are the columns of Rirod_Pastas (Codigo_Comp, Cliente,
// Setor, polo, Litis, OutraParte, litisconsorcio).
#include <QString>
#include <QVariant>

namespace lavrix::core {

class RegistroPasta {
public:
    virtual ~RegistroPasta() = default;
    virtual QVariant campo(const QString& nome) const = 0;
    // Whether the record is in edit or insert.
    virtual bool emEdicao() const = 0;
    // Puts the record in edit (nothing when it already is).
    virtual void edita() = 0;
    // Needs the record in edit.
    virtual void defineCampo(const QString& nome, const QVariant& valor) = 0;
    // The safe save of the record, with or without the folder's own
    // before-save check (suspended for this one save, restored after it
    // whatever happens). False when nothing was saved (the save told why).
    virtual bool grava(bool comVerificacao) = 0;
};

} // namespace lavrix::core
