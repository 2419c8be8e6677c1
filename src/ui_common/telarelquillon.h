#pragma once
// The invoice cover letter window "Capas" ("TfrmRelQuillon", registered by
// the billing subsystem) as the invoicing screens open it: one window for
// the whole program, reused when open, filled with the invoice just issued
// or reprinted.
#include <QString>

class QWidget;

namespace lavrix::ui_common {

class TelaRelQuillon {
public:
    virtual ~TelaRelQuillon() = default;
    // Puts the invoice number, its cost sector and its client into the
    // window and loads the invoice (on showing, or at once when shown).
    virtual void abreFatura(const QString& fatura, const QString& setor, const QString& cliente) = 0;
};

// The menu item that shares the window.
inline constexpr char ItemMenuCapas[] = "JCapas1";

// Opens the one window on the invoice, not modally: the open one when there
// is one, else a new one shown as the menu shows it. False when the window
// is not available (the user was told).
bool AbreCapaFatura(const QString& fatura, const QString& setor, const QString& cliente);

// Whether the installation's invoicing screens offer the cover letter after
// an invoice is issued or reprinted.
bool InstalacaoComCapas(const QString& instalacao);
// What those screens call then: where the installation offers covers, asks
// "Imprimir capa?" and on Yes opens the window on the invoice.
void OfereceCapaFatura(const QString& instalacao, const QString& fatura, const QString& setor, const QString& cliente);

} // namespace lavrix::ui_common
