#pragma once
// The import screen's progress box: a CaixaLog over its multi-line text control.
#include "publications/rules/caixalog.h"

class QPlainTextEdit;

namespace lavrix::publications {

class CaixaLogTexto : public CaixaLog {
public:
    explicit CaixaLogTexto(QPlainTextEdit* editor) : m_editor(editor) {}
    void limpa() override;
    void adiciona(const QString& linha) override;

private:
    QPlainTextEdit* m_editor;
};

} // namespace lavrix::publications
