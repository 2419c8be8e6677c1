#include "scriptedprompts.h"

#include <gtest/gtest.h>

namespace lavrix::test {

ScriptedPrompts::ScriptedPrompts() { ui::setPrompts(this); }
ScriptedPrompts::~ScriptedPrompts() { ui::setPrompts(nullptr); }

ScriptedPrompts& ScriptedPrompts::answer(ui::Answer a)
{
    m_answers.enqueue(a);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerChoice(int index)
{
    m_choices.enqueue(index);
    return *this;
}

int ScriptedPrompts::choose(const QString& caption, const QString& text, const QStringList& buttonTexts, int)
{
    m_records.append({ui::PromptKind::Confirmation, caption, text, ui::Buttons::YesNo});
    m_lastButtons = buttonTexts;
    if (!m_choices.isEmpty()) return m_choices.dequeue();
    if (!m_answers.isEmpty()) return m_answers.dequeue() == ui::Answer::Yes ? 0 : 1;
    ADD_FAILURE() << "Unexpected question: " << text.toStdString();
    return -1;
}

ScriptedPrompts& ScriptedPrompts::answerInput(std::optional<QString> text)
{
    m_inputs.enqueue(std::move(text));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerFile(const QString& path)
{
    m_files.enqueue(path);
    return *this;
}

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    for (const auto& r : m_records) out << r.text;
    return out;
}

QString ScriptedPrompts::lastText() const { return m_records.isEmpty() ? QString() : m_records.last().text; }

void ScriptedPrompts::clear() { m_records.clear(); }

ui::Answer ScriptedPrompts::ask(ui::PromptKind kind, const QString& caption, const QString& text,
                                ui::Buttons buttons, ui::Answer)
{
    m_records.append({kind, caption, text, buttons});
    if (buttons == ui::Buttons::Ok) return ui::Answer::Ok;
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "Unexpected question: " << text.toStdString();
        return buttons == ui::Buttons::OkCancel ? ui::Answer::Cancel : ui::Answer::No;
    }
    return m_answers.dequeue();
}

std::optional<QString> ScriptedPrompts::input(const QString& caption, const QString& label, const QString&, bool)
{
    m_records.append({ui::PromptKind::Confirmation, caption, label, ui::Buttons::OkCancel});
    if (m_inputs.isEmpty()) {
        ADD_FAILURE() << "Unexpected input box: " << label.toStdString();
        return std::nullopt;
    }
    return m_inputs.dequeue();
}

QString ScriptedPrompts::openFile(const QString& caption, const QString&, const QString&)
{
    if (m_files.isEmpty()) {
        ADD_FAILURE() << "Unexpected file choice: " << caption.toStdString();
        return {};
    }
    return m_files.dequeue();
}

QString ScriptedPrompts::saveFile(const QString& caption, const QString& s, const QString& f)
{
    return openFile(caption, s, f);
}

QString ScriptedPrompts::chooseFolder(const QString& caption, const QString& folder)
{
    return openFile(caption, folder, {});
}

} // namespace lavrix::test
