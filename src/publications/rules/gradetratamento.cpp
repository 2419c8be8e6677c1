#include "publications/rules/gradetratamento.h"

#include "platform/db/query.h"
#include "publications/data/tabelastrabalho.h"

namespace lavrix::publications {

CorLinha CorLinhaTratamento(const EstadoLinhaTratamento& l, bool agrupado)
{
    const auto cor = [](const QColor& c) { return CorLinha{c, c != QColor(Qt::black)}; };
    if (agrupado) return cor(Qt::black);
    if (l.ignorado) return cor(QColor(0, 128, 128));
    if (l.desprezada) return cor(QColor(0, 128, 0));
    if (l.duplicada) return cor(QColor(255, 83, 0));
    if (l.numProcesso.trimmed().isEmpty()) return cor(QColor(255, 0, 0));
    if (l.codigoComp.trimmed().isEmpty()) return cor(QColor(0, 0, 255));
    if (l.importado) return cor(QColor(254, 200, 37));
    return cor(Qt::black);
}

std::optional<CorLinha> CorLinhaDataVenia(const QVariant& atualiza)
{
    if (atualiza.toInt() != 0) return std::nullopt;
    return CorLinha{QColor(255, 0, 0), false};
}

bool LinhaOcultaTratamento(const EstadoLinhaTratamento& l, const ExibicaoTratamento& e)
{
    return (!e.importando && !e.importados && l.importado) || (!e.ignorando && !e.ignorados && l.ignorado)
           || (!e.desprezando && !e.desprezados && l.desprezada) || (!e.analisando && !e.duplicados && l.duplicada);
}

QList<int> MovimentosProvidencia(db::Database& db, const QList<int>& sequenciais)
{
    QList<int> r;
    for (int seq : sequenciais) {
        db::Query q = db.select(QStringLiteral("SELECT COALESCE(IdentMov, 0) FROM %1 WHERE Sequencial = :s")
                                    .arg(TabelaTrabalho),
                                {{QStringLiteral("s"), seq}});
        if (!q.next()) continue;
        // An imported row whose grid value was not refreshed still finds its
        // movement here; a row with none is skipped.
        if (q.value(0).toInt() > 0) r << q.value(0).toInt();
    }
    return r;
}

} // namespace lavrix::publications
