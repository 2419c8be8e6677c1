#pragma once
// The windows a new movement's follow-ups open in other subsystems: the
// document store on the movement, a time sheet and an expense for it. Each
// subsystem installs its launcher at start; while none is installed the
// folder screen tells the user the function is not available and goes on
// with the next follow-up. A launched window reports when it stored or
// cancelled its record and when it closed; the folder screen goes on with
// its follow-ups only after the close.
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::core {

// What a follow-up window is opened with (the movement and its folder).
struct EntradaAcompanhamento {
    QString pasta;        // Codigo_Comp
    int movimentacao = 0; // Ident
    QString observacao;   // the movement's description
    QDate data;           // the movement's date
    QString advogado;     // the movement's lawyer
    QString cliente;      // the folder's client
    QString setor;        // the folder's sector (or the lawyer's, by the settings)
    QString conta;        // the folder's PRConta
    int tipoEntrada = 0;  // the folder's GeraFt (time sheet)
    QString cidade;       // expense: the city id ("-1" when none)
    QString uf;           // expense: the city's state
    // Time sheet: ObrigaFT. On: always a new window in the mandatory
    // single-entry mode; off: an open time-sheet screen is reused.
    bool obrigaFT = false;
};

// The launched window's reports.
struct AvisosAcompanhamento {
    std::function<void()> gravadaOuCancelada; // the record was stored or cancelled
    std::function<void()> fechada;            // the window closed (the wait ends)
};

class LancadorAcompanhamento {
public:
    virtual ~LancadorAcompanhamento() = default;
    // Opens the window with a new record for the movement. False when no
    // window opened (the wait ends at once); otherwise the window calls
    // avisos.fechada exactly once when it closes.
    virtual bool abre(QWidget* pai, const EntradaAcompanhamento& entrada, const AvisosAcompanhamento& avisos) = 0;
};

// The document store on the movement (owner "Pastas", folder code, movement
// number), with a new document started.
class LancadorGedMovimentacao : public LancadorAcompanhamento {};
// The time-sheet screen with a new entry for the movement.
class LancadorFichaMovimentacao : public LancadorAcompanhamento {};
// The expense screen with a new expense for the movement.
class LancadorDebiteMovimentacao : public LancadorAcompanhamento {};

} // namespace lavrix::core
