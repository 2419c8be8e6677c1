/*
 * Answers lookups by code from a hash that is filled on first use from a resource built into the
 * program and then kept until exit.
 */
#include "expenses/data/municipiosibge.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace lavrix::expenses {

namespace {

const QHash<QString, MunicipioIBGE>& tabelaMunicipiosIBGE()
{
    static const QHash<QString, MunicipioIBGE> tabela = [] {
        QHash<QString, MunicipioIBGE> t;
        QFile f(QStringLiteral(":/core/municipiosibge.tsv"));
        // A failed open leaves an empty table for the whole run: each search then finds nothing
        // and the total is 0.
        if (!f.open(QIODevice::ReadOnly)) return t;
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        t.reserve(linhas.size());
        for (const QString& linha : linhas) {
            const QStringList c = linha.split(QLatin1Char('\t'));
            // Lines without exactly three fields are skipped; a repeated code keeps its last line.
            if (c.size() == 3) t.insert(c[0], MunicipioIBGE{c[0], c[1], c[2]});
        }
        return t;
    }();
    return tabela;
}

} // namespace

std::optional<MunicipioIBGE> BuscaMunicipioIBGE(const QString& codigo)
{
    const auto& t = tabelaMunicipiosIBGE();
    const auto it = t.constFind(codigo.trimmed());
    if (it == t.constEnd()) return std::nullopt;
    return *it;
}

int TotalMunicipiosIBGE() { return int(tabelaMunicipiosIBGE().size()); }

} // namespace lavrix::expenses
