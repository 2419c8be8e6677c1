#include "config_tools/labelededit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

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

void showWholeText(QLineEdit* edit)
{
    const int designed = edit->minimumWidth();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, designed](const QString& text) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QMargins margins = edit->textMargins();
        // The frame and the inner margins of the edit, around the text itself.
        const QSize inner(edit->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 8,
                          edit->fontMetrics().height());
        int wanted = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, edit).width();
        if (const QScreen* screen = edit->screen()) wanted = qMin(wanted, screen->availableGeometry().width() * 3 / 4);
        edit->setMinimumWidth(qMax(designed, wanted));
        edit->setToolTip(text);
    });
}

void loginEdits(QWidget* parent, QGridLayout* grid, int row, QLineEdit*& user, QLineEdit*& password)
{
    user = labeledEdit(parent, grid, row, "Le_usuario", QStringLiteral("Usuário"));
    password = labeledEdit(parent, grid, row + 1, "Le_senha", QStringLiteral("Senha"));
    password->setEchoMode(QLineEdit::Password);
}

} // namespace lavrix::config_tools
