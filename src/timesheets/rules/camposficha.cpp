/*
 * Holds small stateless rules for a single entry: status captions and filter choices, the lock on
 * its date, the billable time that follows the worked time, and the sum of grid times. Nothing
 * here reads the database; callers pass in parameters, access rights and stored values.
 */
#include "timesheets/rules/camposficha.h"

#include "timesheets/data/pesquisafichas.h"

namespace lavrix::timesheets {

QString LegendaStatusFicha(int status, const QString& nomeBloqueado)
{
    switch (status) {
    case OkParaCobranca: return QStringLiteral("Ok para Cobrança");
    case EmCobranca: return QStringLiteral("Em Cobrança");
    case Bloqueado: return nomeBloqueado.trimmed().isEmpty() ? QStringLiteral("Bloqueado") : nomeBloqueado.trimmed();
    case Cancelado: return QStringLiteral("Cancelado");
    default: return {};
    }
}

QList<QPair<int, QString>> EscolhasStatusPesquisa(const QString& nomeBloqueado)
{
    QList<QPair<int, QString>> l;
    // Relies on the four statuses having consecutive values; a status added outside this range
    // would be missing from the filter.
    for (int s = OkParaCobranca; s <= Cancelado; ++s) l.append({s, LegendaStatusFicha(s, nomeBloqueado)});
    l.append({int(StatusOkBloqueado), QStringLiteral("Ok para Cobrança + ") + LegendaStatusFicha(Bloqueado, nomeBloqueado)});
    l.append({int(StatusOkEmCobranca), QStringLiteral("Ok para Cobrança + Em Cobrança")});
    l.append({int(StatusTodos), QStringLiteral("Todos")});
    return l;
}

bool AplicaBloqueioDataFicha(const ComportamentoFicha& c, bool parametroLigado, bool acessoLiberado)
{
    return c.bloqueioGeralDataRetroativa && parametroLigado && !acessoLiberado;
}

bool DataFichaEditavel(const BloqueioDataFicha& b, const QDate& data)
{
    if (!b.aplica) return true;
    if (!data.isValid()) return false;
    // A date equal to a limit is still locked: with a closing date of 31/03, 31/03 is refused and
    // 01/04 accepted. A limit that is not set restricts nothing.
    return (!b.dtFecha.isValid() || data > b.dtFecha) && (!b.dtBloqFt.isValid() || data > b.dtBloqFt);
}

void AjustaHorasCobraveis(FichaTempo& f, const RegraHorasCobraveis& r)
{
    if (f.tipoF != 0) return;
    const bool cobravelVazia = MinutosDe(f.tempo) == 0;
    if (r.inserindo && (cobravelVazia || !r.acessoHoraCobravel)) {
        f.tempo = f.tempoSimplificado;
        return;
    }
    // With 01:00 stored as billable, a worked time of 01:30 is copied, while 01:00 leaves the
    // billable time as it stands. The comparison is between texts, not minutes.
    if (!r.inserindo && r.editaHoraCobravel && MinutosDe(f.tempoSimplificado) > 0 && f.tempoSimplificado != r.tempoAntesEdicao)
        f.tempo = f.tempoSimplificado;
}

QString SomaHoras(const QVariantList& textos)
{
    // Adding "01:30" to a date-time at 14:45 gives 90 + 885 = 975 minutes, that is 16:15. Seconds
    // of a date-time are dropped.
    qint64 minutos = 0;
    for (const QVariant& t : textos) {
        // A start or end time counts its time of day.
        if (t.metaType() == QMetaType::fromType<QDateTime>()) {
            const QTime h = t.toDateTime().time();
            minutos += h.hour() * 60 + h.minute();
        } else {
            minutos += MinutosDe(t.toString());
        }
    }
    return minutos == 0 ? QString() : TextoHoras(int(minutos));
}

} // namespace lavrix::timesheets
