#pragma once
// The progress box of an import: the caller's multi-line text control, seen
// by the store and the readers through this interface (it may be absent).
// The screen's box is CaixaLogTexto (screens/caixalogtexto.h).
#include <QString>

namespace lavrix::publications {

class CaixaLog {
public:
    virtual ~CaixaLog() = default;
    virtual void limpa() = 0;
    virtual void adiciona(const QString& linha) = 0;
};

// Clears the box when asked, then adds the line when it is not empty;
// nothing without a box.
void AdicionaLinhaLog(CaixaLog* caixa, const QString& linha, bool limpar = false);
// A progress line: the current date and time (dd/mm/yyyy hh:mm:ss), then the text.
void AdicionaLinhaLogHora(CaixaLog* caixa, const QString& texto);

} // namespace lavrix::publications
