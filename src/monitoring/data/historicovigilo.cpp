#include "monitoring/data/historicovigilo.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

HistoricoVigilo LeHistoricoVigilo(db::Database& db, const QString& pasta, int nivel)
{
    HistoricoVigilo h;
    db::Query q = db.select(s("SELECT m.peca, m.data_atualizacao, m.data_audiencia, h.data, h.Texto, h.instancia, h.peca_GED "
                              "FROM Rirod_PluvoMovimento m JOIN Rirod_PluvoHistorico h ON h.chave = m.chave "
                              "WHERE m.codigo_comp = :p AND h.instancia = :n ORDER BY h.data, h.codigo"),
                            {{s("p"), pasta}, {s("n"), nivel}});
    bool primeiro = true;
    while (q.next()) {
        const int instancia = q.toInt(s("instancia"));
        const LinhaHistoricoVigilo linha{q.dateTime(s("data")), q.text(s("Texto")), instancia == 0 ? 1 : instancia};
        if (q.toInt(s("peca")) == 0) {
            if (primeiro) {
                primeiro = false;
                h.atualizacao = q.dateTime(s("data_atualizacao"));
                const QDateTime a = q.dateTime(s("data_audiencia"));
                if (a.isValid() && a.date() > QDate(1899, 12, 30)) h.audiencia = a;
            }
            h.andamentos << linha;
        } else if (q.toInt(s("peca")) == 1 && q.toInt(s("peca_GED")) == 1) {
            h.pecas << linha;
        }
    }
    return h;
}

} // namespace lavrix::monitoring
