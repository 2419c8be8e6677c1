/*
 * Masks the text as a date and converts it to and from QDate, with an empty field standing for an
 * invalid date.
 */
#include "contracts/screens/campodata.h"

#include <algorithm>

namespace lavrix::contracts {

CampoData::CampoData(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    // Room for the whole date whatever the layout gives.
    const int largura = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12;
    setMinimumWidth(largura);
    // The maximum is never below the minimum width.
    setMaximumWidth(std::max(largura, 95));
}

bool CampoData::vazio() const
{
    QString t = text();
    // An empty masked field still returns its separators, "//", so these are stripped before the
    // test.
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    return t.isEmpty();
}

QDate CampoData::date() const
{
    if (vazio()) return {};
    return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
}

void CampoData::setDate(const QDate& d)
{
    if (d.isValid())
        setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    else
        clear();
}

} // namespace lavrix::contracts
