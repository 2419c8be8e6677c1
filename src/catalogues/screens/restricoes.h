#pragma once
// Client information and restriction notes (Rirod_Restric) without a
// window: the area string, the party code, the appended lines, the
// deactivation rule, the next note number and the query of the valid notes
// of a party that the restriction pop-up shows.
#include "platform/db/database.h"
#include "ui_common/restricoescliente.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lavrix::catalogues {

// The nine areas in their written order: R, M, P, B, D, A, C, T, E.
const QString& letrasAreas();
// Each checked area as its letter and "1", in that order ("R1P1").
QString montaStatus(const QList<bool>& marcadas);
// Which of the nine areas a Status names (each pair's first letter).
QList<bool> areasDoStatus(const QString& status);

// A picker's result: code and name joined by "¨", split at the first one;
// without it the whole text is the code.
QPair<QString, QString> SeparaCodigoNome(const QString& resultado);

// A party code typed in the record: exactly 8 characters is a CNPJ root;
// anything else goes through the shared CPF/CNPJ field check (which tells
// the user why it refuses).
bool codigoParteValido(const QString& codigo);

// The line appended to a note's text (shared with the restriction pop-up).
using ui_common::TipoLinha;
using ui_common::acrescentaLinha;

// Whether the user may deactivate the note. Desativar "T" and "U" need the
// administrator test (level 8 in any area); "U" also needs the note's
// author; every choice needs access to one of the note's areas. A refusal
// has been told to the user.
bool podeDesativar(const QString& desativar, const QString& status, const QString& autor, const QString& usuario);

// The number after the highest stored one.
int proximoNumero(db::Database& db);

// The valid notes of a party, as the pop-up lists them: active notes whose
// CPF is the code or, for a 14-digit code, its first 8 digits; "I" notes only
// when their Status names one of the given area letters, other severities
// always. Numbers in ascending order.
QList<int> restricoesValidas(db::Database& db, const QString& codigo, const QStringList& areas);

} // namespace lavrix::catalogues
