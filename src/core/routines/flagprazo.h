#pragma once
// The flag of a deadline row and the text colour it gives, shared by every
// deadline list (agenda, task list, the folder's deadlines).
#include <QColor>
#include <QDate>
#include <QString>

class QStyleOptionViewItem;

namespace lavrix::core {

// "INAT" (status 1), "CONF" (status 2); otherwise by the deadline's day:
// "**" past, "->" today, "ATRA" inside the warning days, else empty (also
// without a date).
QString FlagPrazo(int status, const QDate& dataPrazo, int avisoDias, const QDate& hoje);

// The text of a row with that flag: red for past and today (today in
// bold), dark red inside the warning days, `inativo` for an inactive one,
// black otherwise.
struct CorFlagPrazo {
    QColor texto = QColor(Qt::black);
    bool negrito = false;
};
CorFlagPrazo CorDoFlagPrazo(const QString& flag, const QColor& inativo = QColor(Qt::gray));
// The same on a cell being painted: its text colour, and bold for today.
void PintaFlagPrazo(QStyleOptionViewItem* opcao, const QString& flag, const QColor& inativo = QColor(Qt::gray));

} // namespace lavrix::core
