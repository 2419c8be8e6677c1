#include "workflow/rules/filtroavancado.h"

#include <QSet>
#include <stdexcept>

namespace lavrix::workflow {

namespace {

struct Token {
    enum Tipo { Palavra, Texto, Numero, Simbolo, Fim } tipo = Fim;
    QString valor;
};

struct Invalido {};

QList<Token> tokens(const QString& s)
{
    QList<Token> r;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_' || s[j] == u'.')) ++j;
            r.append(Token{Token::Palavra, s.mid(i, j - i)});
            i = j;
        } else if (c.isDigit()) {
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == u'.')) ++j;
            r.append(Token{Token::Numero, s.mid(i, j - i)});
            i = j;
        } else if (c == u'\'') {
            QString v;
            int j = i + 1;
            for (;;) {
                if (j >= n) throw Invalido{};
                if (s[j] == u'\'') {
                    if (j + 1 < n && s[j + 1] == u'\'') {
                        v += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                v += s[j++];
            }
            r.append(Token{Token::Texto, v});
            i = j + 1;
        } else {
            static const QStringList duplos{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                            QStringLiteral("!=")};
            const QString dois = s.mid(i, 2);
            if (duplos.contains(dois)) {
                r.append(Token{Token::Simbolo, dois == QLatin1String("!=") ? QStringLiteral("<>") : dois});
                i += 2;
            } else if (QStringLiteral("=<>(),-").contains(c)) {
                r.append(Token{Token::Simbolo, QString(c)});
                ++i;
            } else {
                throw Invalido{};
            }
        }
    }
    r.append(Token{Token::Fim, {}});
    return r;
}

class Leitor {
public:
    Leitor(QList<Token> t, QString alias, const QStringList& colunas) : t(std::move(t)), alias(std::move(alias))
    {
        for (const QString& c : colunas) this->colunas.insert(c.toLower());
    }

    bool palavra(const char* p)
    {
        if (t[i].tipo == Token::Palavra && t[i].valor.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) {
            ++i;
            return true;
        }
        return false;
    }
    bool simbolo(const char* p)
    {
        if (t[i].tipo == Token::Simbolo && t[i].valor == QLatin1String(p)) {
            ++i;
            return true;
        }
        return false;
    }
    void exige(bool ok) const
    {
        if (!ok) throw Invalido{};
    }
    bool fim() const { return t[i].tipo == Token::Fim; }

    db::SqlCondition expressao()
    {
        QList<db::SqlCondition> partes{termo()};
        while (palavra("OR")) partes << termo();
        return partes.size() == 1 ? partes.first() : db::SqlCondition::anyOf(partes);
    }

private:
    db::SqlCondition termo()
    {
        QList<db::SqlCondition> partes{fator()};
        while (palavra("AND")) partes << fator();
        return partes.size() == 1 ? partes.first() : db::SqlCondition::allOf(partes);
    }

    db::SqlCondition fator()
    {
        if (palavra("NOT")) return fator().negated();
        if (simbolo("(")) {
            db::SqlCondition c = expressao();
            exige(simbolo(")"));
            return db::SqlCondition(QStringLiteral("(") + c.positionalSql() + QStringLiteral(")"), c.values());
        }
        return comparacao();
    }

    QString coluna()
    {
        exige(t[i].tipo == Token::Palavra);
        const QString nome = t[i++].valor;
        const QStringList partes = nome.split(u'.');
        QString col;
        if (partes.size() == 1) {
            col = partes[0];
        } else {
            exige(partes.size() == 2 && partes[0].compare(alias, Qt::CaseInsensitive) == 0);
            col = partes[1];
        }
        static const QSet<QString> reservadas{"and", "or", "not", "like", "in", "is", "null", "select", "exists"};
        exige(!col.isEmpty() && !reservadas.contains(col.toLower()) && colunas.contains(col.toLower()));
        return alias + u'.' + col;
    }

    QVariant literal()
    {
        const bool negativo = simbolo("-");
        const Token k = t[i];
        if (k.tipo == Token::Texto && !negativo) {
            ++i;
            return k.valor;
        }
        exige(k.tipo == Token::Numero);
        ++i;
        bool ok = false;
        if (k.valor.contains(u'.')) {
            const double d = k.valor.toDouble(&ok);
            exige(ok);
            return negativo ? -d : d;
        }
        const qlonglong v = k.valor.toLongLong(&ok);
        exige(ok);
        return negativo ? -v : v;
    }

    db::SqlCondition comparacao()
    {
        const QString c = coluna();
        if (palavra("IS")) {
            const bool nao = palavra("NOT");
            exige(palavra("NULL"));
            return db::SqlCondition(c + (nao ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL")));
        }
        const bool nao = palavra("NOT");
        if (palavra("LIKE")) {
            exige(t[i].tipo == Token::Texto);
            return db::SqlCondition(c + (nao ? QStringLiteral(" NOT LIKE ?") : QStringLiteral(" LIKE ?")), {t[i++].valor});
        }
        if (palavra("IN")) {
            exige(simbolo("("));
            QVariantList valores{literal()};
            while (simbolo(",")) valores << literal();
            exige(simbolo(")"));
            QStringList marcas;
            for (int k = 0; k < valores.size(); ++k) marcas << QStringLiteral("?");
            return db::SqlCondition(c + (nao ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                                        marcas.join(QStringLiteral(", ")) + u')',
                                    valores);
        }
        exige(!nao);
        exige(t[i].tipo == Token::Simbolo);
        const QString op = t[i].valor;
        static const QStringList ops{"=", "<>", "<", "<=", ">", ">="};
        exige(ops.contains(op));
        ++i;
        return db::SqlCondition(c + u' ' + op + QStringLiteral(" ?"), {literal()});
    }

    QList<Token> t;
    int i = 0;
    QString alias;
    QSet<QString> colunas;
};

} // namespace

std::optional<db::SqlCondition> LeFiltroAvancado(const QString& texto, const QString& alias, const QStringList& colunas)
{
    if (texto.trimmed().isEmpty()) return db::SqlCondition();
    try {
        Leitor l(tokens(texto), alias, colunas);
        if (!l.palavra("AND")) return std::nullopt;
        db::SqlCondition c = l.expressao();
        if (!l.fim()) return std::nullopt;
        return c;
    } catch (const Invalido&) {
        return std::nullopt;
    }
}

} // namespace lavrix::workflow
