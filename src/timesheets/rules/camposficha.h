#pragma once
// Field rules of one entry that the screen applies as the user works: the
// status captions (with the firm's name for status 2), the date field's
// state under the general retroactive-date block, the billable time that
// follows the worked time, and the "hh:mm" sums of the grid.
#include "timesheets/data/fichatempo.h"
#include "timesheets/rules/perfisficha.h"

#include <QList>
#include <QPair>
#include <QVariantList>

namespace lavrix::timesheets {

// 0 "Ok para Cobrança", 1 "Em Cobrança", 2 "Bloqueado" (or the firm's
// name for it, parameter NomenclaturaFTBloqueado), 3 "Cancelado".
QString LegendaStatusFicha(int status, const QString& nomeBloqueado = {});
// The status filter's choices: the four statuses, the two pairs and "Todos",
// each with its filter code (FiltroStatus).
QList<QPair<int, QString>> EscolhasStatusPesquisa(const QString& nomeBloqueado);

// The general retroactive-date block of the date field: under the profiles
// that have it, with the parameter on and for users without the access,
// the date of a stored entry is changed only while it is after both the
// operational closing date and the time-sheet block date.
struct BloqueioDataFicha {
    bool aplica = false;
    QDate dtFecha;   // Dt_Fecha
    QDate dtBloqFt;  // dt_bloq_ft
};
bool AplicaBloqueioDataFicha(const ComportamentoFicha& c, bool parametroLigado, bool acessoLiberado);
bool DataFichaEditavel(const BloqueioDataFicha& b, const QDate& data);

// The worked time left (typed or brought by the calculator): a task takes
// nothing here; a time sheet being inserted copies it into an empty
// billable time, and always when the user may not set the billable time;
// with FichaTEditHoraCob, while editing, a worked time that differs from
// the billable time stored before the edit is copied too.
struct RegraHorasCobraveis {
    bool inserindo = false;
    bool acessoHoraCobravel = false;  // P5D3M3R3B5
    bool editaHoraCobravel = false;   // parameter FichaTEditHoraCob
    QString tempoAntesEdicao;         // the billable time as stored
};
void AjustaHorasCobraveis(FichaTempo& f, const RegraHorasCobraveis& r);

// The sum of "hh:mm" texts (or the times of day of date-times) as "hh:mm"
// (hours may pass 99); empty when zero.
QString SomaHoras(const QVariantList& textos);

} // namespace lavrix::timesheets
