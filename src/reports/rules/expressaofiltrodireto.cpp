/*
 * Turns the lines of a direct filter into one SQL condition with its bound values. After the
 * parentheses are checked, ExpressaoFiltroDireto walks the lines with a stack of open groups and
 * asks condicaoLinhaFiltro for each condition. That function takes the column from the catalogue,
 * converts the typed values to the field's kind and throws when something does not fit. SQL text
 * and values grow together, so the order of the "?" marks must match the order of the values at
 * every step.
 */
#include "reports/rules/expressaofiltrodireto.h"

#include "reports/rules/filtrodireto.h"
#include "platform/money/currency.h"

#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::reports {

using core::LinhaFiltroDireto;

namespace {

// A value of the field's kind, bound as such; an invalid variant when its
// form is wrong.
QVariant valorTipadoFiltro(TipoCampo tipo, const QString& texto)
{
    if (tipo == TipoCampo::Data) {
        const auto d = dataFiltroDireto(texto);
        return d ? QVariant(*d) : QVariant();
    }
    if (tipo == TipoCampo::Numero) {
        // The form is checked before parsing, and both steps must succeed for the number to be
        // bound.
        if (!numeroFiltroDiretoValido(texto)) return {};
        const auto c = Currency::parseBr(texto.trimmed());
        return c ? QVariant(c->toDouble()) : QVariant();
    }
    // Text is bound as typed, outer spaces included; an empty one still makes a valid variant and
    // is compared as such.
    return texto;
}

// One condition line; throws std::runtime_error with the reason.
db::SqlCondition condicaoLinhaFiltro(const LinhaFiltroDireto& l, const Catalogo& catalogo, const QString& alias)
{
    const CampoCatalogo* campo = catalogo.campo(l.campo);
    // The field must be in the catalogue and open to direct filtering. The column name then comes
    // from the catalogue's entry, not from the line.
    if (!campo || !campo->filtroDireto()) throw std::runtime_error("campo");
    const QString coluna = colunaCatalogo(alias, campo->nome);
    if (coluna.isEmpty()) throw std::runtime_error("coluna");
    // Throws instead of binding an invalid variant, so a badly typed value refuses the filter.
    const auto valor = [&](const QString& t) {
        const QVariant v = valorTipadoFiltro(campo->tipo, t);
        if (!v.isValid()) throw std::runtime_error("valor");
        return v;
    };
    db::SqlCondition c;
    switch (OperadorFiltro(l.operador)) {
    case OperadorFiltro::Igual: c = db::SqlCondition(coluna + QStringLiteral(" = ?"), {valor(l.valor1)}); break;
    case OperadorFiltro::Maior: c = db::SqlCondition(coluna + QStringLiteral(" > ?"), {valor(l.valor1)}); break;
    case OperadorFiltro::Menor: c = db::SqlCondition(coluna + QStringLiteral(" < ?"), {valor(l.valor1)}); break;
    // BETWEEN includes both ends and the values are not reordered, so 10 and 5 match nothing.
    case OperadorFiltro::Entre:
        c = db::SqlCondition(coluna + QStringLiteral(" BETWEEN ? AND ?"), {valor(l.valor1), valor(l.valor2)});
        break;
    case OperadorFiltro::Existe: {
        // The whole folder is tested: it has (or, with "não", has not) a
        // record of the page's view with the field equal to the value.
        if (catalogo.visao() == VisaoRelatorio::Pastas) throw std::runtime_error("operador");
        const QString pasta = colunaCatalogo(alias, QStringLiteral("Pasta"));
        // The subquery reads the page's view under its own alias, EXV, which keeps its columns
        // apart from the outer query's.
        const QString interna = colunaCatalogo(QStringLiteral("EXV"), campo->nome);
        // A date matches the records of that whole day.
        const QVariant v = valor(l.valor1);
        const db::SqlCondition igual = campo->tipo == TipoCampo::Data
                                           ? db::SqlCondition::halfOpen(interna, v, v.toDate().addDays(1))
                                           : db::SqlCondition(interna + QStringLiteral(" = ?"), {v});
        // Returns at once because NOT IN already carries the "não"; the negation at the end would
        // undo it. Negating the inner test instead would keep a folder that has both a matching
        // and a different record.
        return db::SqlCondition(pasta + (l.nao ? QStringLiteral(" NOT IN (SELECT EXV.Pasta FROM ") : QStringLiteral(" IN (SELECT EXV.Pasta FROM ")) +
                                    nomeVisao(catalogo.visao()) + QStringLiteral(" EXV WHERE ") + igual.positionalSql() + QLatin1Char(')'),
                                igual.values());
    }
    // The cast lets LIKE work on numbers and dates too, so the value is not converted to the
    // field's kind. The ESCAPE character must be the one escapeLike puts before wildcards.
    case OperadorFiltro::Contem:
        c = db::SqlCondition(QStringLiteral("CAST(") + coluna + QStringLiteral(" AS VARCHAR(4000)) LIKE ? ESCAPE '\\'"),
                             {QStringLiteral("%") + db::escapeLike(l.valor1) + QStringLiteral("%")});
        break;
    default: throw std::runtime_error("operador");
    }
    return l.nao ? c.negated() : c;
}

} // namespace

// Returns the plain name where SqlCondition accepts it, else the name in double quotes, else an
// empty text. The alias is tried with a dummy "x" to tell a bad alias from a name that merely
// needs quoting. The pattern admits no quote mark, so a name cannot close its own quoting.
QString colunaCatalogo(const QString& alias, const QString& nome)
{
    static const QRegularExpression citavel(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    const QString cabeca = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    if (db::SqlCondition::isColumnReference(cabeca + nome)) return cabeca + nome;
    if (!db::SqlCondition::isColumnReference(cabeca + QStringLiteral("x")) || !citavel.match(nome).hasMatch()) return {};
    return cabeca + QLatin1Char('"') + nome + QLatin1Char('"');
}

ExpressaoFiltro ExpressaoFiltroDireto(const QList<LinhaFiltroDireto>& linhas, const Catalogo& catalogo, const QString& alias)
{
    // The walk below depends on this: a ")" without its "(" would take the base group off the
    // stack and leave nothing to append to.
    if (!ConstrutorFiltroDireto::parentesesBalanceados(linhas))
        return {{}, QStringLiteral("Os parênteses do filtro não estão balanceados.")};
    // Each open group gathers its text and values; a ")" closes it into one
    // operand of the enclosing group.
    struct Grupo {
        QString sql;
        QVariantList valores;
    };
    // The base group is always at the bottom. For A, OU (, B, E C, ) it holds "(A) OR " while the
    // second group gathers "(B) AND (C)", and closing joins them as "(A) OR ((B) AND (C))".
    QList<Grupo> pilha{Grupo{}};
    try {
        for (int i = 0; i < linhas.size(); ++i) {
            const LinhaFiltroDireto& l = linhas[i];
            if (l.tipo == LinhaFiltroDireto::Tipo::Fecha) {
                const Grupo g = pilha.takeLast();
                // An empty pair of parentheses is not valid SQL, so the filter is refused.
                if (g.sql.isEmpty()) throw std::runtime_error("grupo");
                pilha.last().sql += QLatin1Char('(') + g.sql + QLatin1Char(')');
                pilha.last().valores += g.valores;
                continue;
            }
            Grupo& atual = pilha.last();
            // An opening line's connector is written in the enclosing group, before the new one is
            // pushed. The empty test keeps a connector from starting a group, and anything but
            // "OU" joins with AND.
            if (ConstrutorFiltroDireto::ligaAnterior(linhas, i) && !atual.sql.isEmpty())
                atual.sql += l.conector == QLatin1String("OU") ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
            if (l.tipo == LinhaFiltroDireto::Tipo::Abre) {
                // Growing the list may move its elements, so "atual" must not be used after this.
                pilha << Grupo{};
                continue;
            }
            const db::SqlCondition c = condicaoLinhaFiltro(l, catalogo, alias);
            // Each condition has its own parentheses, so an AND or OR inside it cannot mix with
            // the connectors around it.
            atual.sql += QLatin1Char('(') + c.positionalSql() + QLatin1Char(')');
            atual.valores += c.values();
        }
    } catch (const std::exception&) {
        // The short reasons thrown above stay internal; the user gets this one message and no
        // partial condition.
        return {{}, QStringLiteral("O filtro direto contém uma condição inválida.")};
    }
    if (pilha.size() != 1) return {{}, QStringLiteral("Os parênteses do filtro não estão balanceados.")};
    // No lines means no condition and no error, which the caller must tell apart from a refusal.
    if (pilha.first().sql.isEmpty()) return {};
    return {db::SqlCondition(QLatin1Char('(') + pilha.first().sql + QLatin1Char(')'), pilha.first().valores), {}};
}

} // namespace lavrix::reports
