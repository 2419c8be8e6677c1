#include "core/routines/tokenizadorformula.h"

namespace lavrix::core {

namespace {

bool letraDeNome(QChar c) { return (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_'); }
bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

TokensFormula TokenizaFormula(const QString& formula)
{
    TokensFormula r;
    const auto recusa = [&r](int pos, const QString& motivo) {
        r.tokens.clear();
        r.erro = motivo;
        r.posicao = pos;
        return r;
    };
    int i = 0;
    const int n = int(formula.size());
    while (i < n) {
        const QChar c = formula.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/')) {
            r.tokens.append({TokenFormula::Tipo::Operador, QString(c), i});
            ++i;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            r.tokens.append({c == QLatin1Char('(') ? TokenFormula::Tipo::AbreParentese : TokenFormula::Tipo::FechaParentese,
                             QString(c), i});
            ++i;
        } else if (digito(c)) {
            const int inicio = i;
            while (i < n && digito(formula.at(i))) ++i;
            QString numero = formula.mid(inicio, i - inicio);
            if (i < n && (formula.at(i) == QLatin1Char('.') || formula.at(i) == QLatin1Char(','))) {
                if (i + 1 >= n || !digito(formula.at(i + 1))) return recusa(i, QStringLiteral("número incompleto"));
                ++i;
                const int decimais = i;
                while (i < n && digito(formula.at(i))) ++i;
                numero += QLatin1Char('.') + formula.mid(decimais, i - decimais);
            }
            if (i < n && (letraDeNome(formula.at(i)) || formula.at(i) == QLatin1Char('.') || formula.at(i) == QLatin1Char(',')))
                return recusa(i, QStringLiteral("número mal formado"));
            r.tokens.append({TokenFormula::Tipo::Numero, numero, inicio});
        } else if (c == QLatin1Char('$')) {
            const int inicio = i++;
            while (i < n && letraDeNome(formula.at(i))) ++i;
            if (i == inicio + 1) return recusa(inicio, QStringLiteral("nome vazio depois de \"$\""));
            r.tokens.append({TokenFormula::Tipo::Nome, formula.mid(inicio + 1, i - inicio - 1), inicio});
        } else {
            return recusa(i, QStringLiteral("caractere não permitido: \"%1\"").arg(c));
        }
    }
    return r;
}

} // namespace lavrix::core
