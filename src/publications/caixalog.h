#pragma once
// The progress box of an import: the caller's multi-line text control, seen
// by the store and the readers through this interface (it may be absent).
#include <QString>

class QPlainTextEdit;

namespace lavrix::publications {

class CaixaLog {
public:
    virtual ~CaixaLog() = default;
    virtual void limpa() = 0;
    virtual void adiciona(const QString& linha) = 0;
};

// A CaixaLog over a QPlainTextEdit of the screen.
class CaixaLogTexto : public CaixaLog {
public:
    explicit CaixaLogTexto(QPlainTextEdit* editor) : m_editor(editor) {}
    void limpa() override;
    void adiciona(const QString& linha) override;

private:
    QPlainTextEdit* m_editor;
};

// Clears the box when asked, then adds the line when it is not empty;
// nothing without a box.
void AdicionaLinhaLog(CaixaLog* caixa, const QString& linha, bool limpar = false);
// A progress line: the current date and time (dd/mm/yyyy hh:mm:ss), then the text.
void AdicionaLinhaLogHora(CaixaLog* caixa, const QString& texto);

} // namespace lavrix::publications
