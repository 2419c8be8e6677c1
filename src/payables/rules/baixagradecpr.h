#pragma once
// The decisions around a payment saved from the payments grid of the
// payables/receivables screen: the defaults of a new payment, and the
// checks of a save in their order (the refusal of a payment of another
// record, the currency it takes, the question of a payment above what is
// still due).
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

// The record the payments grid shows, as a new payment takes it.
struct CprDaBaixaGrade {
    int ident = 0;
    QString tipo;       // "R" or "P"
    QString obs;
    QDateTime dtProgr;  // the programmed date
    QString tipodoc, numdoc, cliente, tipolan, centro, unidade, moeda, portador;
};

// What a new payment starts with.
struct NovaBaixaGrade {
    int identCpr = 0;
    QString obs;
    QDateTime dtConcil; // invalid: none
    // The record's document (also the payment's origin), party,
    // classification, currency and bearer.
    QString tipodoc, numdoc, cliente, tipo, tipolan, centro, unidade, moeda, portador;
};
// Obs and Ident_Cpr from the record; a receivable's reconciliation date is
// its programmed date, except for the installation profile "Dravik". The
// payment also takes the record's document, party, kind, entry type,
// sector, unit, currency and bearer, which a stored payment needs.
NovaBaixaGrade NovaBaixaGradeCPR(const CprDaBaixaGrade& cpr, const QString& perfil);

struct EntradaBaixaGrade {
    int identCprBaixa = 0;  // the payment's Ident_Cpr
    int identCprAtual = 0;  // the record on the screen
    bool multiplasMoedas = false;
    QString moedaBaixa, moedaCpr;
    Currency valor, juros;  // the payment's
    Currency valoratu;      // the record's current value (Valoratu)
};

inline constexpr const char* MsgBaixaDeOutraCPR = "Esta baixa não pertence à CPR selecionada!";
inline constexpr const char* TituloBaixaInconsistente = "** ATENÇÃO **";

struct VerificacaoBaixaGrade {
    // Not empty: the warning, and nothing is saved.
    QString recusa;
    // The currency the payment is saved with.
    QString moeda;
    // Set: the Yes/No question; a Yes saves with the audit row "InconsValor".
    std::optional<QString> pergunta;
};
VerificacaoBaixaGrade VerificaBaixaGradeCPR(const EntradaBaixaGrade& e);

} // namespace lavrix::payables
