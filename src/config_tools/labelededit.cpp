#include "config_tools/labelededit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::config_tools {

QLineEdit* labeledEdit(QWidget* parent, QGridLayout* grid, int row, const char* objectName, const QString& caption)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(objectName) + QStringLiteral("_Label"));
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void loginEdits(QWidget* parent, QGridLayout* grid, int row, QLineEdit*& user, QLineEdit*& password)
{
    user = labeledEdit(parent, grid, row, "Le_usuario", QStringLiteral("Usuário"));
    password = labeledEdit(parent, grid, row + 1, "Le_senha", QStringLiteral("Senha"));
    password->setEchoMode(QLineEdit::Password);
}

} // namespace lavrix::config_tools
