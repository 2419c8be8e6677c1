#pragma once
// Client contacts as an address book imports them: the telephone roles the
// export gives each number and the vCard 3.0 text of a list of contacts.
#include <QList>
#include <QString>

namespace lavrix::registries {

struct TelefonesContato {
    QString celular;
    QString principal; // also the business number
    QString outro;
    QString fax;       // business fax
};

// The roles of a contact's numbers: "Fone 1" is the mobile when it holds
// ") 9" (an area code in parentheses followed by a 9), else the primary
// number; "Fone 2" is the mobile when none is set yet and it holds ") 9",
// else the primary when none is set yet, else the other number; "Fax" the
// business fax.
TelefonesContato papeisTelefones(const QString& fone1, const QString& fone2, const QString& fax);

struct ContatoExportado {
    QString nome;
    QString email;
    QString fone1;
    QString fone2;
    QString fax;
};

// One VCARD (version 3.0) per contact: FN and N with the name, EMAIL, and a
// TEL per filled role (CELL; WORK,VOICE,PREF for the primary; VOICE for the
// other; WORK,FAX). Lines end in CRLF and longer ones are folded.
QString vcards(const QList<ContatoExportado>& contatos);

} // namespace lavrix::registries
