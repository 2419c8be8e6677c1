#pragma once
// The invoice generation screens as their openers reach them by name:
// "Gerar NFSe" (TFrm_NFSe_Gerar), from the receivables screen's "Gerar NF"
// on the chosen receivables or from the slip manager on one slip, and
// "Câmbio NF" (TFrm_NFSe_Cambio), which converts foreign-currency
// receivables before they become items. The caller creates the screen with
// createScreenWith, may preset the invoice number ("Número da Fatura"),
// calls Inicia and, when it answers true, shows the screen modally.
#include <QList>
#include <QString>

namespace lavrix::ui_common {

class TelaGerarNFSe {
public:
    virtual ~TelaGerarNFSe() = default;
    // "Número da Fatura", before Inicia.
    virtual void defineNumeroFatura(const QString& numero) = 0;
    // The receivables (a slip code of 1 or more: that slip's, the list is
    // ignored). False after the refusal was shown; the caller then frees
    // the screen.
    virtual bool Inicia(const QList<qint64>& cprs, qint64 codigoBoleto) = 0;
};

class TelaCambioNF {
public:
    virtual ~TelaCambioNF() = default;
    // Loads the receivables and shows the screen modally. Mode 2 writes
    // the converted values into the items of the invoice numbered so;
    // mode 1 belongs to "Gerar NFSe", which opens it itself.
    virtual void Inicia(const QList<qint64>& cprs, int modo, const QString& numeroNota) = 0;
};

} // namespace lavrix::ui_common
