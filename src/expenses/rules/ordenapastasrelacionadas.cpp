/*
 * Groups the listed expenses by account, places every folder of an account once by walking the
 * links from principal to appended folder, then makes a second pass to name the folder each one is
 * totalled under. That second pass reads the finished order, so it depends on appended folders
 * standing right after their principal.
 */
#include "expenses/rules/ordenapastasrelacionadas.h"

#include "platform/text/texthelpers.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <functional>

namespace lavrix::expenses {

using ::lavrix::text::s;

OrdemPastasDeb OrdenaPastasRelacionadas(const AmbienteFaturaDeb& a, const CriteriosFaturaDeb& c,
                                        const std::vector<ContaPastaDeb>& despesas,
                                        const std::vector<LigacaoPastaDeb>& ligacoes)
{
    OrdemPastasDeb r;
    if (a.multiMoeda && c.moeda.trimmed().isEmpty()) {
        r.erro = s("Selecione a moeda.");
        return r;
    }
    QMap<QString, QSet<QString>> porConta; // ordered by account
    for (const ContaPastaDeb& d : despesas) porConta[d.conta].insert(d.pasta);

    for (auto conta = porConta.cbegin(); conta != porConta.cend(); ++conta) {
        QStringList pastas(conta->cbegin(), conta->cend());
        std::sort(pastas.begin(), pastas.end());
        const QSet<QString>& L = conta.value();
        QHash<QString, QString> pai;
        QHash<QString, QStringList> filhos;
        for (const LigacaoPastaDeb& l : ligacoes) {
            // A link counts only when both ends have expenses in this account, so a folder whose
            // principal is not listed here starts its own group.
            if (l.principal.isEmpty() || l.apenso.isEmpty() || !L.contains(l.principal) || !L.contains(l.apenso)) continue;
            // The first stored principal decides the sort key and the totalling flag, while filhos
            // keeps every link. With folders A, B, C and B as principal of A, the keys are (B, A),
            // ("", B), ("", C) and the placed order is B, A, C.
            if (!pai.contains(l.apenso)) pai.insert(l.apenso, l.principal);
            filhos[l.principal] << l.apenso;
        }
        // Folders without principal first, then by principal and folder.
        std::stable_sort(pastas.begin(), pastas.end(), [&](const QString& x, const QString& y) {
            return std::pair(pai.value(x), x) < std::pair(pai.value(y), y);
        });
        QSet<QString> colocadas;
        const std::function<void(const QString&)> insere = [&](const QString& p) {
            if (colocadas.contains(p)) return;
            // Marked before the recursion, so a link cycle ends here instead of recursing forever.
            colocadas.insert(p);
            r.ordem.push_back({int(r.ordem.size()) + 1, conta.key(), p, !pai.contains(p), {}});
            for (const QString& f : filhos.value(p)) insere(f);
        };
        for (const QString& p : pastas) insere(p);
    }
    // Points into r.ordem, which is valid only because the loop below adds no element to the
    // vector.
    const OrdemPastaDeb* totalizadora = nullptr;
    for (OrdemPastaDeb& o : r.ordem) {
        if (totalizadora && totalizadora->conta != o.conta) totalizadora = nullptr;
        if (o.totaliza || !totalizadora) totalizadora = &o;
        o.principal = totalizadora->pasta;
    }
    return r;
}

} // namespace lavrix::expenses
