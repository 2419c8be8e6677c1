#include "core/routines/calendario.h"

#include "core/datamodule/parametros.h"

namespace lavrix::core {

namespace {

QTime leHora(const QString& texto, const QTime& padrao)
{
    const QTime t = QTime::fromString(texto.trimmed(), QStringLiteral("H:mm"));
    return t.isValid() ? t : padrao;
}

} // namespace

Calendario::Calendario(Feriados feriados, const Clock& relogio) : m_feriados(std::move(feriados)), m_relogio(&relogio) {}

Calendario Calendario::doBanco(db::Database& db, const Clock& relogio)
{
    Calendario c(Feriados::carrega(db), relogio);
    ParameterCache parametros;
    c.defineExpediente(leHora(parametros.texto(db, QStringLiteral("HoraInicioExpediente")), c.m_inicio),
                       leHora(parametros.texto(db, QStringLiteral("HoraFimExpediente")), c.m_fim));
    return c;
}

void Calendario::defineExpediente(const QTime& inicio, const QTime& fim)
{
    // A window that does not open before it closes is ignored.
    if (!inicio.isValid() || !fim.isValid() || inicio >= fim) return;
    m_inicio = inicio;
    m_fim = fim;
}

QDate Calendario::proximoUtil(const QDate& dia) const { return ProximoDiaUtil(dia, m_feriados); }

QDate Calendario::anteriorUtil(const QDate& dia) const
{
    QDate d = dia;
    while (d.isValid() && !diaUtil(d)) d = d.addDays(-1);
    return d;
}

QDateTime Calendario::SomaDiasUteis(const QDateTime& de, int n) const
{
    return QDateTime(AvancaDiasUteis(n, de.date(), m_feriados), de.time());
}

QDateTime Calendario::SomaDiasUteisAnteriores(const QDateTime& de, int n) const
{
    return QDateTime(RecuaDiasUteis(n, de.date(), m_feriados), de.time());
}

QDateTime Calendario::SomaDiasMistos(const QDateTime& de, int n) const
{
    QDate d = de.date();
    for (int passo = 1; passo <= n; ++passo) {
        d = d.addDays(1);
        if (passo == 1 || passo == n) d = proximoUtil(d);
    }
    return QDateTime(d, de.time());
}

QDateTime Calendario::SomaDiasMistosAnteriores(const QDateTime& de, int n) const
{
    QDate d = de.date();
    for (int passo = 1; passo <= n; ++passo) {
        d = d.addDays(-1);
        if (passo == 1 || passo == n) d = anteriorUtil(d);
    }
    return QDateTime(d, de.time());
}

QDateTime Calendario::SomaMeses(const QDateTime& de, int n) const { return QDateTime(de.date().addMonths(n), de.time()); }

QDateTime Calendario::SomaAnos(const QDateTime& de, int n) const { return QDateTime(de.date().addYears(n), de.time()); }

QDateTime Calendario::SomaHorasUteis(const QDateTime& de, int horas, TipoDias tipo, int dias) const
{
    QDateTime t = de;
    if (tipo == TipoDias::Uteis) t = SomaDiasUteis(t, dias);
    else if (tipo == TipoDias::Mistos) t = SomaDiasMistos(t, dias);
    if (horas <= 0 || !t.isValid()) return t;
    qint64 resta = qint64(horas) * 3600;
    for (;;) {
        // Where the hours can start: inside a working day's window.
        QDate dia = t.date();
        if (!diaUtil(dia) || t.time() >= m_fim) {
            dia = proximoUtil(diaUtil(dia) ? dia.addDays(1) : dia);
            t = QDateTime(dia, m_inicio);
        } else if (t.time() < m_inicio) {
            t = QDateTime(dia, m_inicio);
        }
        const qint64 cabe = t.secsTo(QDateTime(dia, m_fim));
        if (resta <= cabe) return t.addSecs(resta);
        resta -= cabe;
        t = QDateTime(proximoUtil(dia.addDays(1)), m_inicio);
    }
}

} // namespace lavrix::core
