/*
 * Sums the tax objects of the lawsuit folders for one sphere, in groups cut from the object code.
 * LeEsferaTributo first loads the catalogue of descriptions, then reads the matching objects whole
 * into memory, and only after that groups, corrects and sorts them. PrefixoTributo sets how much
 * of a code names its group, and grupoClienteTributo narrows the folders. The two remaining reads
 * supply index symbols and a lawyer's name suffix.
 */
#include "case_utilities/data/tributodados.h"

#include "core/money/valormoeda.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// Either condition, or both joined by OR.
SqlCondition grupoClienteTributo(const FiltroTributo& f)
{
    QList<SqlCondition> c;
    // The typed text is escaped, so a % or _ in it matches literally; only the outer % signs act
    // as wildcards.
    if (!f.grupo.trimmed().isEmpty())
        c << SqlCondition(QStringLiteral("P.Config3 LIKE ? ESCAPE '\\'"),
                          {QStringLiteral("%") + db::escapeLike(f.grupo.trimmed()) + QStringLiteral("%")});
    if (!f.cliente.trimmed().isEmpty()) c << SqlCondition::equals(QStringLiteral("P.Cliente"), f.cliente.trimmed());
    return SqlCondition::anyOf(c);
}

} // namespace

// One character for the first level and three for each further one: level 2 gives 4 ("1.01"),
// level 5 gives 13. A level outside 2 to 5 is clamped, so 9 also gives 13.
int PrefixoTributo(int nivel) { return 3 * std::clamp(nivel, 2, 5) - 2; }

QList<LinhaTributo> LeEsferaTributo(db::Database& db, const FiltroTributo& f, EsferaTributo esfera)
{
    const QString inicio = QString::number(int(esfera)) + QStringLiteral(".");
    const int tamanho = PrefixoTributo(f.nivel);

    // The catalogue of the sphere: the prefix's own entry before the one
    // ending in ".", so a prefix counts once.
    QHash<QString, QString> catalogo;
    {
        db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Objetos WHERE Codigo LIKE :p"),
                                {{QStringLiteral("p"), inicio + QStringLiteral("%")}});
        // Dotted entries wait here until the read ends, so the order of the rows cannot decide
        // which description wins: "1.01." fills the key "1.01" only if no plain "1.01" came.
        QHash<QString, QString> comPonto;
        while (q.next()) {
            const QString codigo = q.value(0).toString().trimmed();
            // The size test keeps a bare "1." under its own key instead of shortening it to "1".
            if (codigo.endsWith(QLatin1Char('.')) && codigo.size() > 2) comPonto.insert(codigo.chopped(1), q.value(1).toString());
            else catalogo.insert(codigo, q.value(1).toString());
        }
        for (auto it = comPonto.begin(); it != comPonto.end(); ++it)
            if (!catalogo.contains(it.key())) catalogo.insert(it.key(), it.value());
    }

    const SqlCondition c = SqlCondition::allOf(
        {SqlCondition::startsWith(QStringLiteral("M.Objeto"), inicio), grupoClienteTributo(f)});
    // The rows are read whole before the corrections query the index values.
    struct ObjetoLido {
        // The code cut to the level's length; a shorter code stays whole and so forms its own
        // group.
        QString prefixo;
        Currency valor;
        QDate cadastro;
    };
    QList<ObjetoLido> lidos;
    {
        db::Query q = db.select(QStringLiteral("SELECT M.Objeto, M.ValorObj, P.Dt_Cad FROM Rirod_ObjetosMov M "
                                           "JOIN Rirod_Pastas P ON P.Codigo_Comp = M.Codigo_Comp WHERE ") +
                                c.text(),
                            c.params());
        while (q.next())
            lidos.append({q.text(QStringLiteral("Objeto")).trimmed().left(tamanho), q.money(QStringLiteral("ValorObj")),
                          q.date(QStringLiteral("Dt_Cad"))}); // a NULL value counts as 0
    }
    const QDate hoje = f.hoje.isValid() ? f.hoje : QDate::currentDate();
    QMap<QString, LinhaTributo> grupos;
    for (const ObjetoLido& o : lidos) {
        const auto desc = catalogo.constFind(o.prefixo);
        // Must come before grupos[...], which would create a line for the unknown prefix. Such
        // objects enter neither the count nor the sums.
        if (desc == catalogo.constEnd()) continue;
        LinhaTributo& l = grupos[o.prefixo];
        l.objeto = o.prefixo;
        l.descricao = *desc;
        ++l.quantidade;
        l.total += o.valor;
        // A correction without a result adds zero, while the object still counts in quantidade and
        // total. With corrige off, totalCorrigido stays at its initial value.
        if (f.corrige && !o.valor.isZero())
            l.totalCorrigido +=
                core::dbfunctions::CorrigeValorMoeda(db, o.cadastro, hoje, f.indice, o.valor).value_or(Currency());
    }
    QList<LinhaTributo> r = grupos.values();
    // The map hands the lines over in prefix order, and the stable sort keeps that order between
    // equal descriptions.
    std::stable_sort(r.begin(), r.end(), [](const LinhaTributo& a, const LinhaTributo& b) {
        return QString::localeAwareCompare(a.descricao, b.descricao) < 0;
    });
    return r;
}

QStringList LeIndicesTributo(db::Database& db)
{
    QStringList r;
    db::Query q = db.select(QStringLiteral("SELECT Simbolo FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Simbolo"));
    while (q.next())
        if (!q.value(0).toString().trimmed().isEmpty()) r << q.value(0).toString().trimmed();
    return r;
}

QString LeAdvogadoTributo(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return {};
    const QString nome =
        db.scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c"), {{QStringLiteral("c"), codigo.trimmed()}})
            .toString()
            .trimmed();
    return nome.isEmpty() ? QString() : QStringLiteral(" - ") + nome;
}

} // namespace lavrix::case_utilities
