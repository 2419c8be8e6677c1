#pragma once
// What the case-folder screens ask of the time-sheet and expense screens
// they open by name (createScreenWith): a new entry for a folder or one of
// its movements, the time-sheet screen's client checks and focus, and each
// screen searching one of its records (the movement grid's buttons). The
// screens offer these interfaces when their subsystems register them.
#include <QDate>
#include <QString>

namespace lavrix::ui_common {

// TForm_ficha.iniciaPasta: a new time-sheet entry.
struct EntradaFichaPasta {
    QString pasta;
    QString obs;
    bool entradaUnica = false; // the mandatory single-entry mode
    QDate data;
    int tipoEntrada = 0;       // the folder's GeraFt
    int movimentacao = 0;      // 0: none
    QString conta;             // identifier account (PRConta)
    QString setor;
    QString advogado;
    QString cliente;
};

// TForm_Debite.iniciaPasta: a new expense.
struct EntradaDebitePasta {
    QString pasta;
    QString obs;
    int cidade = -1; // Rirod_Capitais.Id
    QString uf;
    QDate data;
    int movimentacao = 0;
    QString conta;
    QString setor;
    QString advogado;
    QString cliente;
};

class TelaFichaPasta {
public:
    virtual ~TelaFichaPasta() = default;
    virtual void iniciaPasta(const EntradaFichaPasta& e) = 0;
    // The client checks of the screen (DBEdit1Exit).
    virtual void VerificaCliente() = 0;
    // The focus to the client field, then to the time field, when enabled.
    virtual void FocaClienteTempo() = 0;
    // Normal mode (inicia with both flags off), calendar filter "Não usar",
    // the number filter, the last status entry, the search and the data tab.
    virtual void ProcuraFicha(int numero) = 0;
    // Frees the folder field and its picker, for an entry opened without a folder.
    virtual void HabilitaEscolhaPasta() {}
};

class TelaDebitePasta {
public:
    virtual ~TelaDebitePasta() = default;
    virtual void iniciaPasta(const EntradaDebitePasta& e) = 0;
    // The number filter, paid "Todos", the sixth status entry, the search
    // without dates, then "Usar Datas" on the current month and the data tab.
    virtual void ProcuraDebite(int numero) = 0;
};

} // namespace lavrix::ui_common
