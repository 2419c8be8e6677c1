#pragma once
// The formula tokenizer: object-value formulas are numbers, the operators
// + - * /, parentheses and "$" names (columns of the formula-field list).
// Anything else refuses the whole formula, so no other text ever reaches a
// statement or an evaluator built on these tokens.
#include <QList>
#include <QString>

namespace lavrix::core {

struct TokenFormula {
    enum class Tipo { Numero, Operador, AbreParentese, FechaParentese, Nome };
    Tipo tipo;
    // Numbers with "." as the decimal point (typed "2,5" gives "2.5");
    // operators and parentheses as typed; names without the "$".
    QString texto;
    int posicao = 0; // where it starts in the formula (0-based)
};

struct TokensFormula {
    QList<TokenFormula> tokens;
    QString erro;     // empty when the formula was accepted
    int posicao = -1; // where the refused text starts
    bool ok() const { return erro.isEmpty(); }
};

// Numbers: digits with an optional decimal part after "." or ",". Names: "$"
// followed by letters, digits or "_". Blanks separate tokens.
TokensFormula TokenizaFormula(const QString& formula);

} // namespace lavrix::core
