#pragma once
// The invoice print window "Faturas" ("TForm_FatCpr", registered by the
// billing subsystem) as the payables/receivables screen opens it by name
// (createScreenWith): it hands over the receivable's values, and for the
// invoice letter the template, then shows the window or runs its preview
// without showing it. Every value goes to the window's query bound.
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::ui_common {

struct DadosFaturaCpr {
    int idCpr = 0;
    QString obs;
    QString tipoDoc, numDoc, cliente;
    bool ingles = false;         // the client's foreign-language flag
    QDateTime vencimento, digitacao;
    bool doCpr = true;           // printed from a record: "Faturas a imprimir:" offered
    // "Todas as contas exibidas": the receivables the screen lists (empty:
    // none given), or for the letter the document number, client and cost
    // sector of the record.
    QList<int> exibidas;
    QString numDocTodas, clienteTodas, centroTodas;
};

class TelaFatCpr {
public:
    virtual ~TelaFatCpr() = default;
    virtual void preencheFatura(const DadosFaturaCpr& dados) = 0;
    // The invoice letter: "Faturas a imprimir:" on its first choice, the
    // template and "Modelo da Fatura pelo Word" ticked.
    virtual void preparaCarta(const QString& modelo) = 0;
    // "Preview Fat." without showing the window, which closes.
    virtual void previewSemExibir() = 0;
};

} // namespace lavrix::ui_common
