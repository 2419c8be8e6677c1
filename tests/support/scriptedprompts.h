#pragma once
// A prompt service for tests: records every prompt (kind, caption, text) and
// answers questions from a script. A question with no scripted answer fails
// the test. Installed for its lifetime.
#include "platform/ui/prompt.h"

#include <QList>
#include <QQueue>
#include <optional>

namespace lavrix::test {

class ScriptedPrompts final : public ui::PromptService {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Queue the answer to the next question (Yes/No/Cancel/Ok buttons).
    ScriptedPrompts& answer(ui::Answer a);
    // Queue the button index of the next choice among the caller's buttons.
    ScriptedPrompts& answerChoice(int index);
    // Queue the text of the next input box (nullopt: cancelled).
    ScriptedPrompts& answerInput(std::optional<QString> text);
    // Queue the path of the next file or folder choice ("" : cancelled).
    ScriptedPrompts& answerFile(const QString& path);

    const QList<ui::PromptRecord>& records() const { return m_records; }
    QStringList texts() const;
    // Text of the last prompt, or empty.
    QString lastText() const;
    void clear();

    ui::Answer ask(ui::PromptKind kind, const QString& caption, const QString& text, ui::Buttons buttons,
                   ui::Answer defaultAnswer) override;
    std::optional<QString> input(const QString& caption, const QString& label, const QString& initial,
                                 bool password) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    int choose(const QString& caption, const QString& text, const QStringList& buttonTexts, int defaultIndex) override;
    // Button texts of the last choice.
    QStringList lastChoiceButtons() const { return m_lastButtons; }

private:
    QList<ui::PromptRecord> m_records;
    QQueue<ui::Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_files;
    QQueue<int> m_choices;
    QStringList m_lastButtons;
};

} // namespace lavrix::test
