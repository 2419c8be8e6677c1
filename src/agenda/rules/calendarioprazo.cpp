/*
 * Turns stored deadlines into iCalendar text through libical. A row of the agenda view is loaded
 * into a plain struct, and the subject, place, description and reminder are derived from that
 * struct alone. The exported functions then build a VCALENDAR tree, hang one event per item or a
 * single invitation item on it, and serialise it. Whatever is added to a parent belongs to the
 * tree, and the final step frees the tree from its root. The UID is not computed while building:
 * the caller puts it into the item beforehand.
 */
#include "agenda/rules/calendarioprazo.h"

#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/listagemagenda.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QFileInfo>

#include <libical/ical.h>

#include <cstdlib>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;
QByteArray u8(const QString& t) { return t.toUtf8(); }

// A local (floating) date and time, as the calendar program shows it.
icaltimetype horario(const QDateTime& d)
{
    // Starting from the null time leaves the zone unset, which is what makes the value floating:
    // it is written without a UTC mark or a time zone.
    icaltimetype t = icaltime_null_time();
    t.year = d.date().year();
    t.month = d.date().month();
    t.day = d.date().day();
    t.hour = d.time().hour();
    t.minute = d.time().minute();
    t.second = d.time().second();
    t.is_date = 0;
    return t;
}

// The component takes ownership of the property, so a property passed here must not be freed or
// added to a second component.
void adiciona(icalcomponent* c, icalproperty* p) { icalcomponent_add_property(c, p); }

// The reminder of an item, minutes before its start.
void alarme(icalcomponent* item, int minutos, const QString& texto)
{
    icalcomponent* a = icalcomponent_new(ICAL_VALARM_COMPONENT);
    adiciona(a, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    adiciona(a, icalproperty_new_description(u8(texto).constData()));
    icaltriggertype gatilho;
    // libical writes a trigger as an absolute time unless that time is null, so the null time is
    // needed for the duration below to count.
    gatilho.time = icaltime_null_time();
    // A negative duration lies before the start: 20 minutes become -1200 seconds.
    gatilho.duration = icaldurationtype_from_int(-minutos * 60);
    adiciona(a, icalproperty_new_trigger(gatilho));
    icalcomponent_add_component(item, a);
}

icalcomponent* novoCalendario(bool convite)
{
    icalcomponent* cal = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    adiciona(cal, icalproperty_new_prodid("-//Lavrix//Agenda de Prazos//PT-BR"));
    adiciona(cal, icalproperty_new_version("2.0"));
    // REQUEST asks the recipient's program to treat the item as an invitation to answer, while
    // PUBLISH only offers it for import.
    adiciona(cal, icalproperty_new_method(convite ? ICAL_METHOD_REQUEST : ICAL_METHOD_PUBLISH));
    return cal;
}

// The fields both kinds of item share.
void comuns(icalcomponent* c, const ItemCalendario& item, const QString& instalacao)
{
    const PrazoCalendario& p = item.prazo;
    // The temporary byte array lives until the end of the full expression, long enough for libical
    // to copy the text. The same holds for the other text properties.
    adiciona(c, icalproperty_new_uid(u8(item.uid).constData()));
    // The stamp is the moment of creation in UTC, unlike the start below, which stays in floating
    // local time.
    adiciona(c, icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    adiciona(c, icalproperty_new_summary(u8(AssuntoCalendario(p, instalacao)).constData()));
    adiciona(c, icalproperty_new_description(u8(CorpoCalendario(p)).constData()));
    adiciona(c, icalproperty_new_priority(1));
    adiciona(c, icalproperty_new_dtstart(horario(p.dataPrazo)));
}

// Builds the event for both uses: the plain export passes empty addresses, the invitation passes
// real ones.
void evento(icalcomponent* cal, const ItemCalendario& item, const QString& instalacao, const QString& organizador,
            const QString& participante)
{
    const PrazoCalendario& p = item.prazo;
    icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    comuns(ev, item, instalacao);
    // 0.01 day after the start (14.4 minutes).
    adiciona(ev, icalproperty_new_dtend(horario(p.dataPrazo.addSecs(864))));
    adiciona(ev, icalproperty_new_location(u8(LocalCalendario(p)).constData()));
    // An empty address leaves its property out altogether, which is how exported events come to
    // have neither organizer nor attendee.
    if (!organizador.isEmpty()) adiciona(ev, icalproperty_new_organizer(u8(s("mailto:") + organizador).constData()));
    if (!participante.isEmpty()) {
        icalproperty* at = icalproperty_new_attendee(u8(s("mailto:") + participante).constData());
        // The three parameters mark the attendee as required, not yet answered and asked for a
        // reply.
        icalproperty_add_parameter(at, icalparameter_new_role(ICAL_ROLE_REQPARTICIPANT));
        icalproperty_add_parameter(at, icalparameter_new_partstat(ICAL_PARTSTAT_NEEDSACTION));
        icalproperty_add_parameter(at, icalparameter_new_rsvp(ICAL_RSVP_TRUE));
        adiciona(ev, at);
    }
    alarme(ev, MinutosAviso(p.avisoDias), AssuntoCalendario(p, instalacao));
    icalcomponent_add_component(cal, ev);
}

// Consumes the tree: the component is freed here, so the caller must not touch cal afterwards.
QByteArray texto(icalcomponent* cal)
{
    // The _r variant returns a heap buffer owned by the caller. It is copied into the QByteArray
    // before being released.
    char* bruto = icalcomponent_as_ical_string_r(cal);
    QByteArray out(bruto);
    std::free(bruto);
    icalcomponent_free(cal);
    return out;
}

} // namespace

std::optional<PrazoCalendario> LePrazoCalendario(db::Database& db, int ident)
{
    db::Query q = db.select(s("SELECT A.Ident, A.Pasta, A.Descricao, A.NumPrc1, A.NumPrc2, A.NumPrc3, A.Advogado, A.Advogado_ext, "
                              "A.Mov_ext, A.Cliente_ext, A.OutraParte, A.VarasDesc, A.Tribunal_ext, A.Comarca, A.UF, A.Obs, "
                              "A.DescMov, A.Data_Prazo, A.Aviso_dias, A.Ag_EOS, A.BackOffice "
                              "FROM VW_Rirod_Agenda A WHERE A.Ident = :i"),
                            {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    PrazoCalendario p;
    p.ident = ident;
    p.pasta = q.text("Pasta");
    p.descricaoPasta = q.text("Descricao");
    // The first number is kept as stored for the description, while the number chosen from all
    // three columns goes into the subject.
    p.numPrc1 = q.text("NumPrc1");
    p.numProcAtual = NumProcAtual(q.text("NumPrc1"), q.text("NumPrc2"), q.text("NumPrc3"));
    p.advogado = q.text("Advogado");
    p.advogadoNome = q.text("Advogado_ext");
    p.movimentacao = q.text("Mov_ext");
    p.cliente = q.text("Cliente_ext");
    p.outraParte = q.text("OutraParte");
    p.varas = q.text("VarasDesc");
    p.tribunal = q.text("Tribunal_ext");
    p.comarca = q.text("Comarca");
    p.uf = q.text("UF");
    p.obs = q.text("Obs");
    p.descMov = q.text("DescMov");
    p.dataPrazo = q.value(s("Data_Prazo")).toDateTime();
    // A null warning becomes 0, which MinutosAviso later turns into the 20-minute reminder.
    p.avisoDias = q.isNull("Aviso_dias") ? 0 : q.toInt("Aviso_dias");
    p.agEos = q.toInt("Ag_EOS");
    p.backOffice = q.toInt("BackOffice") == 1;
    return p;
}

QString AssuntoCalendario(const PrazoCalendario& p, const QString& instalacao)
{
    // Both forms hold lawyer, client, opposing party and lawsuit, but this one leads with the
    // lawsuit and also appends the movement.
    if (TemAjusteAgenda(instalacao, DiferencaAgenda::AssuntoPeloProcesso))
        return p.numProcAtual + s(" - ") + p.cliente + s(" X ") + p.outraParte.trimmed() + s(" - ") + p.advogadoNome +
               s(" - ") + p.movimentacao;
    return p.advogadoNome + s(" - ") + p.cliente + s(" X ") + p.outraParte.trimmed() + s(" - ") + p.numProcAtual;
}

QString LocalCalendario(const PrazoCalendario& p)
{
    return p.varas + s("/") + p.tribunal + s("/") + p.comarca + s("-") + p.uf;
}

QString CorpoCalendario(const PrazoCalendario& p)
{
    return s("Local: ") + LocalCalendario(p) + s("\n\nObservação Prazo: ") + p.obs + s("\nMovimentação: ") + p.descMov +
           s("\nEm: ") + p.pasta + s(" - ") + p.descricaoPasta + s(" - ") + p.numPrc1 + s("\nDe: ") + p.cliente;
}

// Three warning days give 4320 minutes; zero or a negative number gives 20.
int MinutosAviso(int avisoDias) { return avisoDias > 0 ? avisoDias * 1440 : 20; }

QString MarcadorCalendario(int ident) { return s("Tessar#") + QString::number(ident); }

QString IdentidadeBanco(const db::Database& db)
{
    const db::ConnectionTarget& t = db.target();
    // An SQLite database has no server, so its file name stands in. Only the last suffix is
    // dropped: "agenda.v2.db" gives "agenda.v2".
    if (t.engine == db::Engine::SQLite) return QFileInfo(t.database).completeBaseName();
    return t.database + s(".") + t.host;
}

QString UidCalendario(int ident, const QString& identidadeBanco, const QString& variante)
{
    QString uid = MarcadorCalendario(ident);
    if (!variante.isEmpty()) uid += s(".") + variante;
    return uid + s("@") + identidadeBanco;
}

QByteArray CalendarioCompromissos(const QList<ItemCalendario>& itens, const QString& instalacao)
{
    // An empty list still yields a valid tree to serialise, a calendar with its header properties
    // and no events.
    icalcomponent* cal = novoCalendario(false);
    for (const ItemCalendario& i : itens) evento(cal, i, instalacao, {}, {});
    return texto(cal);
}

QByteArray ConviteCalendario(TipoConvite tipo, const ItemCalendario& item, const QString& instalacao,
                             const QString& organizador, const QString& participante)
{
    icalcomponent* cal = novoCalendario(true);
    if (tipo == TipoConvite::Compromisso) {
        evento(cal, item, instalacao, organizador, participante);
    } else {
        // A task starts at the deadline and reminds 20 minutes before.
        icalcomponent* td = icalcomponent_new(ICAL_VTODO_COMPONENT);
        // The deadline goes in as the start of the task; no end or due property is written.
        comuns(td, item, instalacao);
        adiciona(td, icalproperty_new_organizer(u8(s("mailto:") + organizador).constData()));
        icalproperty* at = icalproperty_new_attendee(u8(s("mailto:") + participante).constData());
        icalproperty_add_parameter(at, icalparameter_new_role(ICAL_ROLE_REQPARTICIPANT));
        icalproperty_add_parameter(at, icalparameter_new_partstat(ICAL_PARTSTAT_NEEDSACTION));
        icalproperty_add_parameter(at, icalparameter_new_rsvp(ICAL_RSVP_TRUE));
        adiciona(td, at);
        // The reminder is fixed here, so the warning days of the deadline affect appointments
        // only.
        alarme(td, 20, AssuntoCalendario(item.prazo, instalacao));
        icalcomponent_add_component(cal, td);
    }
    return texto(cal);
}

} // namespace lavrix::agenda
