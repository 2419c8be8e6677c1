#include "contracts/screens/campodata.h"

namespace lavrix::contracts {

CampoData::CampoData(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    setMaximumWidth(95);
}

bool CampoData::vazio() const
{
    QString t = text();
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
