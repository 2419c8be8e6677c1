#pragma once
// Object-value formulas: an arithmetic expression over one value entry,
// made of numbers, "+ - * /", parentheses and "$" column tokens of the
// formula-field list. A formula is parsed into a tree (over the tokens of
// TokenizaFormula, the one tokenizer of formulas) and evaluated in C++;
// nothing of its text ever reaches a statement.
//
// Grammar: expressao = termo { ("+" | "-") termo }; termo = fator
// { ("*" | "/") fator }; fator = numero | coluna | "(" expressao ")" |
// ("+" | "-") fator, the sign only at the start of the formula or right
// after "(" (so "1--1", which a statement would read as a comment, is
// refused). A column token names a column of the allowed list (compared
// without regard to case).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace lavrix::core {

// A column offered in the formula editor: its name, caption and type word
// ("float" or "money").
struct CampoFormula {
    QString coluna;
    QString legenda;
    QString tipo;
};

// The formula fields of the value entries, in the editor's order.
const QList<CampoFormula>& CamposFormula();
// The columns on which INSS and fees may be computed (base columns).
const QStringList& ColunasBaseFormula();
// The base column every installation starts with.
QString ColunaBasePadrao(); // "valor_corrigido"
// The caption of a formula field; empty when it is not one.
QString LegendaCampoFormula(const QString& coluna);
// The list's own spelling of a base column (compared without regard to
// case); empty when it is not a base column.
QString ColunaBase(const QString& coluna);
// The column names of a list of fields.
QStringList ColunasDe(const QList<CampoFormula>& campos);

struct NoFormula {
    enum class Tipo { Numero, Coluna, Soma, Subtracao, Produto, Divisao, Negacao };
    Tipo tipo = Tipo::Numero;
    double numero = 0;                         // Numero
    QString coluna;                            // Coluna: the allowed list's spelling
    std::shared_ptr<const NoFormula> esquerda; // operands (Negacao: esquerda only)
    std::shared_ptr<const NoFormula> direita;
};

// A parsed formula; an empty one (a blank text) evaluates to 0.
class ArvoreFormula {
public:
    ArvoreFormula() = default;
    explicit ArvoreFormula(std::shared_ptr<const NoFormula> raiz) : m_raiz(std::move(raiz)) {}
    bool vazia() const { return !m_raiz; }
    const NoFormula* raiz() const { return m_raiz.get(); }
    // The columns the formula reads, each once, in order of appearance.
    QStringList colunas() const;

private:
    std::shared_ptr<const NoFormula> m_raiz;
};

struct FormulaAnalisada {
    ArvoreFormula arvore;
    QString erro;     // empty when the formula was accepted (Portuguese, for the user)
    int posicao = -1; // where the refused text starts (0-based), -1 at the end
    bool ok() const { return erro.isEmpty(); }
};

// Parses a formula against the allowed columns (default: the formula-field
// list). A refused formula carries the reason in erro.
FormulaAnalisada parseFormula(const QString& texto);
FormulaAnalisada parseFormula(const QString& texto, const QStringList& colunasPermitidas);

// The value of a column in the row being evaluated; nullopt for NULL.
using ValorColunaFormula = std::function<std::optional<double>(const QString& coluna)>;

// The formula's value over one row: NULL when a column it reads is NULL or
// a divisor is 0 (the cell stays empty); 0 for an empty formula.
std::optional<double> avalia(const ArvoreFormula& arvore, const ValorColunaFormula& valorDe);
// Over a row of named values (names compared without regard to case; a
// missing or null value is NULL).
std::optional<double> avalia(const ArvoreFormula& arvore, const QVariantHash& linha);

} // namespace lavrix::core
