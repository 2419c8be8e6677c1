#pragma once
// The bound fields both "Dados" tabs of the expense screen build.
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"

#include <QLineEdit>

namespace lavrix::expenses {

// A line edit named nome bound to the record's campo.
inline QLineEdit* campoDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(text::s(nome));
    db::bindEdit(e, rs, text::s(campo));
    return e;
}

// The same for a date, typed as dd/mm/yyyy.
inline QLineEdit* dataDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(text::s(nome));
    db::bindMaskedEdit(e, rs, text::s(campo), text::s("99/99/9999"));
    return e;
}

} // namespace lavrix::expenses
