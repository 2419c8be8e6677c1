#pragma once
// "Insere CPR" (TForm_InsCPR) as the invoice register's "Inserir CPR" opens
// it: the client's open receivables to add as items of the invoice. The
// caller runs it modally and reads what it added before freeing it.
#include <QString>

namespace lavrix::ui_common {

class TelaInsereCPR {
public:
    virtual ~TelaInsereCPR() = default;
    virtual void inicia(const QString& numeroNota, const QString& cliente) = 0;
    // After it closed: the items added, and the document of the last row handled.
    virtual int inseridos() const = 0;
    virtual QString ultimoDocumento() const = 0;
};

} // namespace lavrix::ui_common
