// The formula tokenizer: what it accepts and what it refuses.
#include "core/routines/tokenizadorformula.h"

#include <gtest/gtest.h>

using lavrix::core::TokenFormula;
using lavrix::core::TokenizaFormula;

namespace {

// Tokens written back as "kind:text" for a readable comparison.
QString escreve(const QString& formula)
{
    const auto t = TokenizaFormula(formula);
    if (!t.ok()) return QStringLiteral("recusa@%1").arg(t.posicao);
    QStringList partes;
    for (const TokenFormula& k : t.tokens) {
        const char* tipo = k.tipo == TokenFormula::Tipo::Numero           ? "n"
                           : k.tipo == TokenFormula::Tipo::Nome           ? "$"
                           : k.tipo == TokenFormula::Tipo::Operador       ? "o"
                           : k.tipo == TokenFormula::Tipo::AbreParentese  ? "("
                                                                          : ")";
        partes << QString::fromLatin1(tipo) + QLatin1Char(':') + k.texto;
    }
    return partes.join(QLatin1Char(' '));
}

TEST(TokenizadorFormula, AcceptsNumbersOperatorsParenthesesAndNames)
{
    const std::pair<const char*, const char*> casos[] = {
        {"($valor1+$valor2)*2", "(:( $:valor1 o:+ $:valor2 ):) o:* n:2"},
        {" 10 / 4 - 1,5 ", "n:10 o:/ n:4 o:- n:1.5"},
        {"$valor_corrigido*0.1", "$:valor_corrigido o:* n:0.1"},
        {"", ""},
        {"1; DROP TABLE Rirod_Pastas", "recusa@1"},
        {"$a -- comentario", "recusa@6"},
        {"SUM($a)", "recusa@0"},
        {"$", "recusa@0"},
        {"$a'", "recusa@2"},
        {"2.", "recusa@1"},
        {"12abc", "recusa@2"},
        {"$valor€", "recusa@6"},
    };
    for (const auto& [formula, esperado] : casos)
        EXPECT_EQ(escreve(QString::fromUtf8(formula)), QString::fromUtf8(esperado)) << formula;
}

} // namespace
