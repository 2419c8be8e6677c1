#pragma once
// The firm's business calendar: the one count of working days, mixed days,
// calendar months and years and business hours that the deadline rules, the
// workflow actions and the agenda share.
//
// A working day is Monday to Friday and not a holiday of Rirod_Feriados (day
// and month, every year). Business hours run inside one daily window on
// working days, 09:00 to 17:00 unless the named parameters
// HoraInicioExpediente and HoraFimExpediente ("hh:mm") say otherwise.
// Counts keep the time of day of the date they start from.
#include "core/clock.h"
#include "core/routines/datas.h"
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace lavrix::core {

// How the day allowance of a business-hours count is counted.
enum class TipoDias { Nenhum, Uteis, Mistos };

class Calendario {
public:
    explicit Calendario(Feriados feriados = {}, const Clock& relogio = systemClock());
    // The holidays and the daily window of the database.
    static Calendario doBanco(db::Database& db, const Clock& relogio = systemClock());

    QDateTime agora() const { return m_relogio->now(); }
    const Feriados& feriados() const { return m_feriados; }
    bool diaUtil(const QDate& dia) const { return DiaUtil(dia, m_feriados); }

    // The daily window of business hours (start before end).
    void defineExpediente(const QTime& inicio, const QTime& fim);
    QTime inicioExpediente() const { return m_inicio; }
    QTime fimExpediente() const { return m_fim; }

    // n working days after (or before) the moment; n <= 0 leaves it.
    QDateTime SomaDiasUteis(const QDateTime& de, int n) const;
    QDateTime SomaDiasUteisAnteriores(const QDateTime& de, int n) const;
    // n one-day steps; after the first step and again after the last one the
    // date moves on to the next working day, so the count starts and ends on
    // working days with calendar days between. Backwards the mirror: it
    // moves back to the previous working day. n <= 0 leaves the moment.
    QDateTime SomaDiasMistos(const QDateTime& de, int n) const;
    QDateTime SomaDiasMistosAnteriores(const QDateTime& de, int n) const;
    // The same day number n months (years) later, or the last day of a
    // shorter month; negative n counts back.
    QDateTime SomaMeses(const QDateTime& de, int n) const;
    QDateTime SomaAnos(const QDateTime& de, int n) const;
    // First the day allowance (dias counted as tipo says), then horas
    // business hours from there: a moment outside the window starts at the
    // next window opening, and hours beyond a day's closing carry on at the
    // next working day's opening. horas <= 0 adds no hours.
    QDateTime SomaHorasUteis(const QDateTime& de, int horas, TipoDias tipo = TipoDias::Nenhum, int dias = 0) const;

private:
    QDate proximoUtil(const QDate& dia) const;
    QDate anteriorUtil(const QDate& dia) const;

    Feriados m_feriados;
    const Clock* m_relogio;
    QTime m_inicio{9, 0};
    QTime m_fim{17, 0};
};

} // namespace lavrix::core
