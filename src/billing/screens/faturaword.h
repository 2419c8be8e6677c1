#pragma once
// The invoice print screen's Word mode: one invoice row's template filled,
// saved where the mode asks and opened with the system's program.
#include "platform/docx/docxtemplate.h"

#include <QString>

namespace lavrix::billing {

struct PedidoFaturaWord {
    QString modelo;  // the template's path as typed
    bool padrao = false; // standard mode: saved and stored under the receivable
    int idCpr = 0;
    QString numdoc;
    QList<docx::Placeholder> valores;
};

// The modes' texts.
QString MensagemLocalFaturaWord();
QString PerguntaSomenteLeituraWord();
QString MensagemMesmoNomeModelo();
QString MensagemMesmoNomeModeloPadrao();
QString MensagemDocumentoWordGerado();

// True when both paths name the same file (absolute, "." and ".." resolved,
// links followed where the file exists).
bool MesmoArquivo(const QString& a, const QString& b);

// Asks what the mode asks, fills the template and opens the document; the
// path of the document written, empty when none was (a dialog cancelled, a
// refusal, a template that cannot be read: each told to the user).
QString GeraFaturaWord(const PedidoFaturaWord& p);

} // namespace lavrix::billing
