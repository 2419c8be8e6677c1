#pragma once
// The pieces the folder search conditions are built of: bound patterns
// compared without case or accents, code lists, periods and the SQLite
// trigram narrowing. Shared by the search builder's files only.
#include "folders/search/montapesquisapastas.h"
#include "platform/db/sqltext.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QVariantList>
#include <algorithm>
#include <optional>
#include <utility>

namespace lavrix::folders::condicoes_pesquisa {

using db::SqlCondition;

inline SqlCondition S(const QString& sql, const QVariantList& values = {}) { return SqlCondition(sql, values); }

// prefix + the condition's text ("1 = 1" when empty) + suffix, with its values.
inline SqlCondition envolve(const QString& prefixo, const SqlCondition& dentro, const QString& sufixo)
{
    if (dentro.isEmpty()) return S(prefixo + QStringLiteral("1 = 1") + sufixo);
    return S(prefixo + dentro.positionalSql() + sufixo, dentro.values());
}

// "coluna IN (sub-select)" of a sub-select that narrows the folders. On
// PostgreSQL it is written "coluna = ANY (ARRAY(sub-select))": the
// sub-select runs first and the column's index reads its few keys, where
// the planner would otherwise hash the sub-select and scan every folder
// (and an OR with another indexed condition can still use both indexes).
// SQLite drives the IN from the sub-select by itself.
inline SqlCondition emSelecao(db::Dialect dialect, const QString& coluna, const QString& select, const SqlCondition& onde)
{
    if (dialect.engine() == db::Engine::SQLite)
        return envolve(coluna + QStringLiteral(" IN (") + select + QStringLiteral(" WHERE "), onde, QStringLiteral(")"));
    return envolve(coluna + QStringLiteral(" = ANY (ARRAY(") + select + QStringLiteral(" WHERE "), onde, QStringLiteral("))"));
}

// A LIKE pattern compared as every text: without regard to case or accents.
inline SqlCondition padrao(const QString& coluna, const QString& padraoLike)
{
    return S(QStringLiteral("fold(") + coluna + QStringLiteral(") LIKE ? ESCAPE '\\'"), {db::fold(padraoLike)});
}
// Case- and accent-insensitive "contains" of a typed text.
inline SqlCondition contemTexto(const QString& coluna, const QString& t)
{
    return padrao(coluna, QLatin1Char('%') + db::escapeLike(t) + QLatin1Char('%'));
}
// "contains" and "starts with" of codes and numbers, compared as every text
// ("airr" finds "AIRR-100-...").
inline SqlCondition contem(const QString& coluna, const QString& t) { return contemTexto(coluna, t); }
// "contains" of a digits-only column (no case to fold; its index reads the
// column as it is).
inline SqlCondition contemDigitos(const QString& coluna, const QString& digitos)
{
    return S(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"), {QLatin1Char('%') + db::escapeLike(digitos) + QLatin1Char('%')});
}
inline SqlCondition comeca(const QString& coluna, const QString& t) { return padrao(coluna, db::escapeLike(t) + QLatin1Char('%')); }
inline SqlCondition igual(const QString& coluna, const QVariant& v) { return SqlCondition::equals(coluna, v); }

inline QVariantList variantes(const QStringList& l)
{
    QVariantList v;
    for (const QString& s : l) v << s;
    return v;
}

// A comma list of codes: one IN list; with prefixos, when a code ends in
// "." (a group), every code matches as a prefix.
inline SqlCondition listaMontapesquisa(const QString& coluna, const QString& texto, bool prefixos = true)
{
    const QStringList codigos = codigosDaLista(texto);
    if (codigos.isEmpty()) return {};
    if (prefixos && std::any_of(codigos.begin(), codigos.end(), [](const QString& s) { return s.endsWith('.'); })) {
        QList<SqlCondition> termos;
        for (const QString& s : codigos) termos << comeca(coluna, s);
        return SqlCondition::anyOf(termos);
    }
    return SqlCondition::in(coluna, variantes(codigos));
}
// A single code or a comma list.
inline SqlCondition umOuLista(const QString& coluna, const QString& valor)
{
    if (valor.contains(QLatin1Char(','))) return listaMontapesquisa(coluna, valor);
    return igual(coluna, valor);
}
inline QStringList naoVazios(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l)
        if (!s.trimmed().isEmpty()) out << s.trimmed();
    return out;
}

using Periodo = std::optional<std::pair<QDate, QDate>>;
inline Periodo periodo(const PeriodoDigitado& p)
{
    if (!preenchido(p.inicial) || !preenchido(p.final_)) return std::nullopt;
    return std::make_pair(*dataDigitada(p.inicial), *dataDigitada(p.final_));
}
// The days from..to of a date-time column.
inline SqlCondition dias(const QString& coluna, const std::pair<QDate, QDate>& p)
{
    return SqlCondition::halfOpen(coluna, QDateTime(p.first, QTime(0, 0)), QDateTime(p.second.addDays(1), QTime(0, 0)));
}
inline SqlCondition umDia(const QString& coluna, const QDate& d) { return dias(coluna, {d, d}); }

inline bool temDigito(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch.isDigit(); });
}

// SQLite: the folders (or lawsuits) whose process numbers hold every typed
// text somewhere, from the trigram table the structure keeps beside the
// table (case aside). It only narrows: the LIKE of the criterion still
// decides, so the result is the scan's. A text under three characters has
// no trigram and the LIKE reads every row. Each term: the columns (blank
// separated) and the text one of them must contain.
inline SqlCondition trigramas(db::Dialect dialect, const QString& chave, const QString& tabela,
                       const QList<QPair<QString, QString>>& termos)
{
    if (dialect.engine() != db::Engine::SQLite || termos.isEmpty()) return {};
    QStringList ou;
    for (const auto& [colunas, texto] : termos) {
        if (texto.toUcs4().size() < 3) return {};
        // The trigram tables fold case but not accents: a term with letters
        // beyond ASCII is left to the LIKE alone.
        for (const QChar ch : texto)
            if (ch.unicode() > 0x7f) return {};
        QString frase = texto;
        frase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        ou << QStringLiteral("{%1} : \"%2\"").arg(colunas, frase);
    }
    return S(chave + QStringLiteral(" IN (SELECT rowid FROM ") + tabela + QStringLiteral(" WHERE ") + tabela +
                 QStringLiteral(" MATCH ?)"),
             {ou.join(QStringLiteral(" OR "))});
}

} // namespace lavrix::folders::condicoes_pesquisa
