#pragma once
// The printer of a web form's answers, as the subsystem that keeps the web
// forms installs it. Callers use requireService<ImpressaoFormulario>():
// while none is installed the user is told the function is not available.
#include <QDateTime>
#include <QString>

namespace lavrix::core {

class ImpressaoFormulario {
public:
    virtual ~ImpressaoFormulario() = default;
    // Prints the answers of the form for the record, headed "Formulário"
    // with the correspondent's name and the date; false when nothing was printed.
    virtual bool ImprimeFormulario(const QString& formularioId, const QString& correspondente, const QDateTime& data,
                                   int registro) = 0;
};

} // namespace lavrix::core
