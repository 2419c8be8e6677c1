#pragma once
// The title band of the borderless login dialogs: white text on blue.
#include <QLabel>

namespace lavrix::shell {

inline QLabel* titlePanel(QWidget* parent, const QString& text, const char* objectName)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QString::fromLatin1(objectName));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f3f9f; padding: 6px; font-weight: bold; }"));
    return title;
}

} // namespace lavrix::shell
