#pragma once
// Every message box, question, input box and file choice of the programs
// goes through one service, so that texts stay exact and tests can read
// them and answer questions.
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::ui {

enum class PromptKind { Information, Warning, Error, Confirmation };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct PromptRecord {
    PromptKind kind;
    QString caption;
    QString text;
    Buttons buttons;
};

class PromptService {
public:
    virtual ~PromptService() = default;

    // A message box. Returns the button pressed (Ok for a plain message).
    virtual Answer ask(PromptKind kind, const QString& caption, const QString& text, Buttons buttons,
                       Answer defaultAnswer) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& caption, const QString& label, const QString& initial,
                                         bool password = false) = 0;
    // File and folder choices; empty when cancelled.
    virtual QString openFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    // As openFile with one of the filters ("Name (*.ext)") chosen at the
    // start; a service without its own answers as openFile.
    virtual QString openFileChoosing(const QString& caption, const QString& folder, const QString& filter,
                                     const QString& chosenFilter)
    {
        (void)chosenFilter;
        return openFile(caption, folder, filter);
    }
    virtual QString saveFile(const QString& caption, const QString& suggested, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;
    // A question with buttons of the caller's own texts (e.g. "&Sim, gravar",
    // "&Não"); returns the index of the button pressed, -1 when closed.
    // The default maps two buttons onto a Yes/No question.
    virtual int choose(const QString& caption, const QString& text, const QStringList& buttonTexts, int defaultIndex);
};

// The program's service (Qt dialogs unless a test installed its own).
PromptService& prompts();
// Installs a service (tests); nullptr restores the Qt dialogs.
void setPrompts(PromptService* service);

// Default caption of each kind: "Informação", "Aviso", "Erro", "Confirmação".
QString defaultCaption(PromptKind kind);

// Conveniences under their familiar names.
// ShowMessage: information with the program's name as caption.
void showMessage(const QString& text);
void information(const QString& text, const QString& caption = {});
void warning(const QString& text, const QString& caption = {});
void error(const QString& text, const QString& caption = {});
// Yes/No question; true for Yes. Caption defaults to "Confirmação".
bool confirm(const QString& text, const QString& caption = {}, PromptKind kind = PromptKind::Confirmation,
             Answer defaultAnswer = Answer::Yes);
Answer yesNoCancel(const QString& text, const QString& caption = {}, PromptKind kind = PromptKind::Confirmation);

// Loads Qt's own Portuguese (Brazil) translations (qtbase_pt_BR.qm), so the
// stock dialogs, context menus and buttons speak Portuguese. Call once after
// the application object exists; answers whether they were found.
bool installPortugueseTranslations();

} // namespace lavrix::ui
