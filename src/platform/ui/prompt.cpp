#include "platform/ui/prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>

namespace lavrix::ui {

namespace {

class QtPrompts final : public PromptService {
public:
    Answer ask(PromptKind kind, const QString& caption, const QString& text, Buttons buttons,
               Answer defaultAnswer) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setText(text);
        switch (kind) {
        case PromptKind::Information: box.setIcon(QMessageBox::Information); break;
        case PromptKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case PromptKind::Error: box.setIcon(QMessageBox::Critical); break;
        case PromptKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
        QPushButton* yes = nullptr;
        QPushButton* no = nullptr;
        switch (buttons) {
        case Buttons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case Buttons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        case Buttons::YesNo:
            yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
            break;
        case Buttons::YesNoCancel:
            yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        }
        QPushButton* def = defaultAnswer == Answer::Yes ? yes
                           : defaultAnswer == Answer::No ? no
                           : defaultAnswer == Answer::Cancel ? cancel
                                                             : ok;
        if (def) box.setDefaultButton(def);
        if (cancel) box.setEscapeButton(cancel);
        else if (no) box.setEscapeButton(no);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == yes && yes) return Answer::Yes;
        if (clicked == no && no) return Answer::No;
        if (clicked == cancel && cancel) return Answer::Cancel;
        if (clicked == ok && ok) return Answer::Ok;
        return cancel ? Answer::Cancel : (no ? Answer::No : Answer::Ok);
    }

    std::optional<QString> input(const QString& caption, const QString& label, const QString& initial,
                                 bool password) override
    {
        bool ok = false;
        const QString v = QInputDialog::getText(QApplication::activeWindow(), caption, label,
                                                password ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
        if (!ok) return std::nullopt;
        return v;
    }

    QString openFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
    }

    QString openFileChoosing(const QString& caption, const QString& folder, const QString& filter,
                             const QString& chosenFilter) override
    {
        QString escolhido = chosenFilter;
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter, &escolhido);
    }

    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
    }

    QString chooseFolder(const QString& caption, const QString& folder) override
    {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
    }

    int choose(const QString& caption, const QString& text, const QStringList& buttonTexts, int defaultIndex) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setText(text);
        box.setIcon(QMessageBox::Question);
        QList<QPushButton*> buttons;
        for (const QString& t : buttonTexts) buttons << box.addButton(t, QMessageBox::ActionRole);
        if (defaultIndex >= 0 && defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
        box.exec();
        return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    }
};

QtPrompts& qtPrompts()
{
    static QtPrompts p;
    return p;
}

PromptService* current = nullptr;

} // namespace

int PromptService::choose(const QString& caption, const QString& text, const QStringList& buttonTexts, int defaultIndex)
{
    const Answer a = ask(PromptKind::Confirmation, caption, text, Buttons::YesNo,
                         defaultIndex == 1 ? Answer::No : Answer::Yes);
    Q_UNUSED(buttonTexts);
    return a == Answer::Yes ? 0 : 1;
}

bool installPortugueseTranslations()
{
    // Brazilian dates, numbers, calendar day and month names whatever the
    // machine's locale, before the first window is made.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator* translator = nullptr;
    if (translator) return true;
    auto* t = new QTranslator(qApp);
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QStringLiteral("/usr/share/qt6/translations")};
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QStringLiteral("/qtbase_pt_BR.qm"))
            && t->load(QStringLiteral("qtbase_pt_BR"), folder)) {
            QCoreApplication::installTranslator(t);
            translator = t;
            return true;
        }
    }
    delete t;
    return false;
}

PromptService& prompts() { return current ? *current : static_cast<PromptService&>(qtPrompts()); }

void setPrompts(PromptService* service) { current = service; }

QString defaultCaption(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Information: return QStringLiteral("Informação");
    case PromptKind::Warning: return QStringLiteral("Aviso");
    case PromptKind::Error: return QStringLiteral("Erro");
    case PromptKind::Confirmation: return QStringLiteral("Confirmação");
    }
    return {};
}

static QString captionOr(const QString& caption, PromptKind kind)
{
    return caption.isEmpty() ? defaultCaption(kind) : caption;
}

void showMessage(const QString& text)
{
    const QString name = QApplication::applicationName().isEmpty() ? QStringLiteral("Lavrix")
                                                                   : QApplication::applicationName();
    prompts().ask(PromptKind::Information, name, text, Buttons::Ok, Answer::Ok);
}

void information(const QString& text, const QString& caption)
{
    prompts().ask(PromptKind::Information, captionOr(caption, PromptKind::Information), text, Buttons::Ok, Answer::Ok);
}

void warning(const QString& text, const QString& caption)
{
    prompts().ask(PromptKind::Warning, captionOr(caption, PromptKind::Warning), text, Buttons::Ok, Answer::Ok);
}

void error(const QString& text, const QString& caption)
{
    prompts().ask(PromptKind::Error, captionOr(caption, PromptKind::Error), text, Buttons::Ok, Answer::Ok);
}

bool confirm(const QString& text, const QString& caption, PromptKind kind, Answer defaultAnswer)
{
    return prompts().ask(kind, captionOr(caption, PromptKind::Confirmation), text, Buttons::YesNo, defaultAnswer)
           == Answer::Yes;
}

Answer yesNoCancel(const QString& text, const QString& caption, PromptKind kind)
{
    return prompts().ask(kind, captionOr(caption, PromptKind::Confirmation), text, Buttons::YesNoCancel, Answer::Yes);
}

} // namespace lavrix::ui
