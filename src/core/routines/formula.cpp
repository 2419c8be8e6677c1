/*
 * Parses a formula into a shared, immutable tree and computes it over one row. The text is split
 * into tokens, Analisador checks them against the allowed columns while building the nodes, and
 * avalia walks the finished tree asking a callback for column values. So "2*($valor+1)" with valor
 * at 4 gives 10. Refusals travel as a message and position during parsing; during evaluation an
 * empty optional stands for NULL.
 */
#include "core/routines/formula.h"

#include "core/routines/tokenizadorformula.h"
#include "platform/money/currency.h"
#include "platform/text/texthelpers.h"

#include <cmath>

namespace lavrix::core {

namespace {

using ::lavrix::text::s;

using No = std::shared_ptr<const NoFormula>;

// Recursive descent with one method per precedence level, all advancing the shared index m_i. A
// null node means refused, and callers pass it straight up. The tokens and the allowed list are
// held by reference, so both must outlive the object.
class Analisador {
public:
    Analisador(const QList<TokenFormula>& tokens, const QStringList& permitidas)
        : m_tokens(tokens), m_permitidas(permitidas)
    {
    }

    // The whole formula; m_erro set when refused.
    No formula()
    {
        No raiz = expressao();
        if (!raiz) return {};
        // A complete expression may end before the tokens do, as in "1 2" or "(1))"; what is left
        // over is refused here.
        if (m_i < m_tokens.size()) return recusa(s("texto fora de lugar: \"%1\"").arg(atual().texto));
        return raiz;
    }

    QString erro() const { return m_erro; }
    int posicao() const { return m_posicao; }

private:
    // Needs a token at m_i, so callers test fim() first.
    const TokenFormula& atual() const { return m_tokens.at(m_i); }
    bool fim() const { return m_i >= m_tokens.size(); }
    bool ehOperador(const char* op) const
    {
        return !fim() && atual().tipo == TokenFormula::Tipo::Operador && atual().texto == QLatin1String(op);
    }

    // Keeps the first reason only, with the position of the token reached at that moment, and
    // returns the null node so that callers can refuse and return in one step.
    No recusa(const QString& motivo)
    {
        if (m_erro.isEmpty()) {
            m_erro = motivo;
            m_posicao = fim() ? -1 : atual().posicao;
        }
        return {};
    }

    static No binario(NoFormula::Tipo tipo, No a, No b)
    {
        auto n = std::make_shared<NoFormula>();
        n->tipo = tipo;
        n->esquerda = std::move(a);
        n->direita = std::move(b);
        return n;
    }

    // The loop hangs the tree so far on the left, which makes equal operators group from the left:
    // "10-4-3" is (10-4)-3 = 3. Operands are whole terms, so "2+3*4" is 14.
    No expressao()
    {
        No a = termo();
        while (a && (ehOperador("+") || ehOperador("-"))) {
            const auto tipo = atual().texto == QLatin1String("+") ? NoFormula::Tipo::Soma : NoFormula::Tipo::Subtracao;
            ++m_i;
            No b = termo();
            if (!b) return {};
            a = binario(tipo, a, b);
        }
        return a;
    }

    No termo()
    {
        // The sign is settled before the first factor is consumed. Later factors get false, so
        // "2*-3" is refused, while "-2*3" reads as (-2)*3.
        No a = fator(podeTerSinal());
        while (a && (ehOperador("*") || ehOperador("/"))) {
            const auto tipo = atual().texto == QLatin1String("*") ? NoFormula::Tipo::Produto : NoFormula::Tipo::Divisao;
            ++m_i;
            No b = fator(false);
            if (!b) return {};
            a = binario(tipo, a, b);
        }
        return a;
    }

    // A sign is read only at the start of the formula or right after "(".
    bool podeTerSinal() const
    {
        // The test for 0 must come first, since there is no token before the first one to look at.
        return m_i == 0 || m_tokens.at(m_i - 1).tipo == TokenFormula::Tipo::AbreParentese;
    }

    No fator(bool sinalPermitido)
    {
        if (fim()) return recusa(s("fórmula incompleta"));
        // The reference stays valid after m_i advances, because the token list is not changed
        // during parsing.
        const TokenFormula& t = atual();
        switch (t.tipo) {
        case TokenFormula::Tipo::Numero: {
            auto n = std::make_shared<NoFormula>();
            n->tipo = NoFormula::Tipo::Numero;
            n->numero = t.texto.toDouble();
            ++m_i;
            return n;
        }
        case TokenFormula::Tipo::Nome: {
            // The node takes the allowed list's spelling, not the typed one, so "$VALOR" is stored
            // as "valor" and the column callback sees one form.
            for (const QString& c : m_permitidas) {
                if (c.compare(t.texto, Qt::CaseInsensitive) != 0) continue;
                auto n = std::make_shared<NoFormula>();
                n->tipo = NoFormula::Tipo::Coluna;
                n->coluna = c;
                ++m_i;
                return n;
            }
            return recusa(s("campo desconhecido: \"$%1\"").arg(t.texto));
        }
        case TokenFormula::Tipo::AbreParentese: {
            ++m_i;
            // With m_i now just after "(", a sign is allowed again inside, which is why "-(-1)" is
            // accepted.
            No dentro = expressao();
            if (!dentro) return {};
            if (fim() || atual().tipo != TokenFormula::Tipo::FechaParentese) return recusa(s("falta fechar o parêntese"));
            ++m_i;
            return dentro;
        }
        case TokenFormula::Tipo::Operador:
            if (sinalPermitido && (t.texto == QLatin1String("-") || t.texto == QLatin1String("+"))) {
                const bool menos = t.texto == QLatin1String("-");
                ++m_i;
                // False here refuses a second sign in a row, as in "--1".
                No operando = fator(false);
                if (!operando) return {};
                // A leading plus leaves no node behind.
                if (!menos) return operando;
                auto n = std::make_shared<NoFormula>();
                n->tipo = NoFormula::Tipo::Negacao;
                n->esquerda = operando;
                return n;
            }
            return recusa(s("operador fora de lugar: \"%1\"").arg(t.texto));
        case TokenFormula::Tipo::FechaParentese:
            return recusa(s("parêntese fechado sem abrir"));
        }
        return recusa(s("fórmula incompleta"));
    }

    const QList<TokenFormula>& m_tokens;
    const QStringList& m_permitidas;
    qsizetype m_i = 0;
    QString m_erro;
    int m_posicao = -1;
};

// Visits left before right, which yields the columns in the order they were written. Nodes carry
// the list's spelling, so an exact comparison is enough to drop repeats.
void colunasDe(const NoFormula* n, QStringList& lista)
{
    if (!n) return;
    if (n->tipo == NoFormula::Tipo::Coluna && !lista.contains(n->coluna)) lista << n->coluna;
    colunasDe(n->esquerda.get(), lista);
    colunasDe(n->direita.get(), lista);
}

// Needs a non-null node. Leaves and negation return from the first switch, so the code after it
// deals with nodes that have both operands.
std::optional<double> valor(const NoFormula* n, const ValorColunaFormula& valorDe)
{
    switch (n->tipo) {
    case NoFormula::Tipo::Numero:
        return n->numero;
    case NoFormula::Tipo::Coluna:
        return valorDe(n->coluna);
    case NoFormula::Tipo::Negacao: {
        const auto a = valor(n->esquerda.get(), valorDe);
        if (!a) return std::nullopt;
        return -*a;
    }
    default:
        break;
    }
    const auto a = valor(n->esquerda.get(), valorDe);
    const auto b = valor(n->direita.get(), valorDe);
    // NULL in either operand makes the whole result NULL, even in a product with 0.
    if (!a || !b) return std::nullopt;
    switch (n->tipo) {
    case NoFormula::Tipo::Soma:
        return *a + *b;
    case NoFormula::Tipo::Subtracao:
        return *a - *b;
    case NoFormula::Tipo::Produto:
        return *a * *b;
    case NoFormula::Tipo::Divisao:
        if (*b == 0) return std::nullopt;
        return *a / *b;
    default:
        return std::nullopt;
    }
}

} // namespace

const QList<CampoFormula>& CamposFormula()
{
    static const QList<CampoFormula> campos = {
        {s("perc_honorario"), s("% Honorários"), s("float")},
        {s("perc_inss"), s("% INSS"), s("float")},
        {s("perc_juros"), s("% Juros"), s("float")},
        {s("PercJurosMulta"), s("% Juros (Multa)"), s("float")},
        {s("perc_mes_juros"), s("% Juros Mês"), s("float")},
        {s("PercMesJurosMulta"), s("% Juros Mês (Multa)"), s("float")},
        {s("perc_multa"), s("% Multa"), s("float")},
        {s("valor"), s("Valor"), s("money")},
        {s("valor_correcao"), s("Valor Correção"), s("money")},
        {s("valor_corrigido"), s("Valor Corrigido"), s("money")},
        {s("valor_honorario"), s("Valor Honorário"), s("float")},
        {s("valor_inss"), s("Valor INSS"), s("float")},
        {s("valor_juros"), s("Valor Juros"), s("money")},
        {s("ValorJurosMulta"), s("Valor Juros (Multa)"), s("money")},
        {s("valor_livre_1"), s("Valor Livre 1"), s("money")},
        {s("valor_livre_2"), s("Valor Livre 2"), s("money")},
        {s("valor_multa"), s("Valor Multa"), s("money")},
    };
    return campos;
}

const QStringList& ColunasBaseFormula()
{
    static const QStringList colunas = {s("valor"),         s("valor_correcao"), s("valor_corrigido"), s("valor_juros"),
                                        s("ValorJurosMulta"), s("valor_livre_1"),  s("valor_livre_2"),   s("valor_multa")};
    return colunas;
}

QString ColunaBasePadrao() { return s("valor_corrigido"); }

QString LegendaCampoFormula(const QString& coluna)
{
    for (const CampoFormula& c : CamposFormula())
        if (c.coluna.compare(coluna, Qt::CaseInsensitive) == 0) return c.legenda;
    return {};
}

// Trims blanks before comparing, which LegendaCampoFormula does not do.
QString ColunaBase(const QString& coluna)
{
    for (const QString& c : ColunasBaseFormula())
        if (c.compare(coluna.trimmed(), Qt::CaseInsensitive) == 0) return c;
    return {};
}

QStringList ColunasDe(const QList<CampoFormula>& campos)
{
    QStringList r;
    for (const CampoFormula& c : campos) r << c.coluna;
    return r;
}

QStringList ArvoreFormula::colunas() const
{
    QStringList r;
    colunasDe(m_raiz.get(), r);
    return r;
}

FormulaAnalisada parseFormula(const QString& texto) { return parseFormula(texto, ColunasDe(CamposFormula())); }

// Has three outcomes: refused, with erro and posicao set; blank, with an empty tree and no error,
// so ok() is true; or accepted, with the tree filled. A tokenizer error is passed on before any
// parsing.
FormulaAnalisada parseFormula(const QString& texto, const QStringList& colunasPermitidas)
{
    FormulaAnalisada r;
    const TokensFormula t = TokenizaFormula(texto);
    if (!t.ok()) {
        r.erro = t.erro;
        r.posicao = t.posicao;
        return r;
    }
    if (t.tokens.isEmpty()) return r; // a blank formula
    Analisador a(t.tokens, colunasPermitidas);
    No raiz = a.formula();
    if (!raiz) {
        r.erro = a.erro();
        r.posicao = a.posicao();
        return r;
    }
    r.arvore = ArvoreFormula(std::move(raiz));
    return r;
}

std::optional<double> avalia(const ArvoreFormula& arvore, const ValorColunaFormula& valorDe)
{
    // An empty tree has no root, and valor() would dereference it.
    if (arvore.vazia()) return 0.0;
    const std::optional<double> v = valor(arvore.raiz(), valorDe);
    // Catches results too large for a double: 1e308 times 10 becomes infinite and is returned as
    // NULL.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<double> avalia(const ArvoreFormula& arvore, const QVariantHash& linha)
{
    // Keys are lowered once here and the column name at each lookup, so case does not matter on
    // either side.
    QHash<QString, QVariant> porNome;
    for (auto it = linha.constBegin(); it != linha.constEnd(); ++it) porNome.insert(it.key().toLower(), it.value());
    return avalia(arvore, [&porNome](const QString& coluna) -> std::optional<double> {
        const QVariant v = porNome.value(coluna.toLower());
        if (!v.isValid() || v.isNull()) return std::nullopt;
        // Currency goes through its own conversion, ahead of the general QVariant one below.
        if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toDouble();
        bool ok = false;
        const double d = v.toDouble(&ok);
        // A value that does not convert to a number counts as NULL, not as 0.
        if (!ok) return std::nullopt;
        return d;
    });
}

} // namespace lavrix::core
