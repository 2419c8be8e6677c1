#pragma once
// Date, time and working-day routines. A working day is Monday to Friday
// and not a holiday of Rirod_Feriados (day and month, every year). Typed
// dates follow the Brazilian form dd/mm/yyyy.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>

namespace lavrix::core {

// The firm's holidays by day and month.
class Feriados {
public:
    Feriados() = default;
    // All rows of Rirod_Feriados.
    static Feriados carrega(db::Database& db);
    void adiciona(int dia, int mes) { m_dias.insert(mes * 100 + dia); }
    bool contem(const QDate& data) const { return data.isValid() && m_dias.contains(data.month() * 100 + data.day()); }
    bool vazio() const { return m_dias.isEmpty(); }

private:
    QSet<int> m_dias;
};

// The overloads without a holiday list use the main data module's cached
// holidays (TDatam_Ger::EhFeriado), which the holiday registry refreshes.
bool DiaUtil(const QDate& data, const Feriados& feriados);
bool DiaUtil(const QDate& data);
// The date itself when a working day, else the next working day.
QDate ProximoDiaUtil(const QDate& data, const Feriados& feriados);
QDate ProximoDiaUtil(const QDate& data);
QDate IncrementaDias(int n, const QDate& data);
// The date plus n days plus one for each non-working day among the n days
// after the date (the added days are not tested again).
QDate SomaDiasProrrogados(int n, const QDate& data, const Feriados& feriados);
QDate SomaDiasProrrogados(int n, const QDate& data);
// The date minus n days; with recuar, then moved back to a working day.
QDate SubtraiDias(int n, bool recuar, const QDate& data, const Feriados& feriados);
QDate SubtraiDias(int n, bool recuar, const QDate& data);
// The day on which the n-th working day after the date is reached; the
// date itself for n <= 0.
QDate AvancaDiasUteis(int n, const QDate& data, const Feriados& feriados);
QDate AvancaDiasUteis(int n, const QDate& data);
QDate RecuaDiasUteis(int n, const QDate& data, const Feriados& feriados);
QDate RecuaDiasUteis(int n, const QDate& data);
// The same day n months later, clipped to the end of a shorter month.
QDate IncrementaMeses(int n, const QDate& data);
// Periods between two dates counted as calendar boundaries crossed (SQL
// Server's DATEDIFF): periodo 0 days, 1 months, 2 years; any other period 0.
// 31/12 to 01/01 is one day, one month and one year; negative when ate is
// before de; 0 when a date is missing.
int PeriodosEntre(int periodo, const QDate& de, const QDate& ate);

// A typed date (and optional time) in the Brazilian form: d/m/yy or
// d/m/yyyy, then optionally h:mm or h:mm:ss; a time alone gives the day
// zero 30/12/1899. Two-digit years fall within the 50 years around today.
std::optional<QDateTime> TextoParaDataHora(const QString& texto);
// The day zero of the stored date-times (30/12/1899).
QDate DiaZero();

bool DataValida(const QString& texto, bool brancoPermitido, bool antigasPermitidas);

// Kinds of a partly typed date or time (CompletaDataHora, the edit masks).
enum TipoDataHora { DataSimples = 0, HoraMinuto = 1, HoraMinutoSegundo = 2, DataHora = 3, DataHoraSegundo = 4 };
// Completes a partly typed date or time from the reference text of its kind
// ("dd/mm/yyyy", "hh:mm", "hh:mm:ss", "dd/mm/yyyy hh:mm", "dd/mm/yyyy
// hh:mm:ss" of today; the time is `hora` when it reads as one, else now).
// What was typed up to the first blank or "_" is kept (the blank between
// date and time is no gap) and the reference goes on from there; a shorter
// text without a gap is followed by the rest of the reference. "15" and
// "15/__/____" give "15/12/2026" on 15 December 2026. A text without
// digits comes back unchanged.
QString CompletaDataHora(const QString& texto, int tipo, const QString& hora, const QDateTime& agora);
QString CompletaDataHora(const QString& texto, int tipo, const QString& hora = {});
// True when the text has no digit or reads as a time.
bool HoraValida(const QString& texto);
// True when the text reads as a date-time; otherwise the error box
// "Data inválida!".
bool AvisaDataInvalida(const QString& texto);
// DDMMYYHHNNSS.
QString DataHoraCompacta(const QDateTime& momento);
// "2026-12-15T10:00" gives "15/12/2026"; other texts unchanged.
QString DataISOParaBR(const QString& texto);
int HoraEmMinutos(const QString& texto);
QString SomaHoras(const QString& a, const QString& b);
// 605 gives "10:05 " (the minutes keep the formatter's sign place).
QString MinutosEmHora(int minutos);
QString TotalMinutosEmHoras(int minutos);
QString DiaDaSemana(const QDate& data);
QString MesPortugues(int mes);
QString MesIngles(int mes);
QString MesInglesFatura(int mes);
QString MesEspanhol(int mes);
// The database server's current date and time.
QDateTime DataServidor(db::Database& db);
QDateTime DataServidor();

// --- date-entry warnings ------------------------------------------------------

// The firm's thresholds (named parameters) and the user's right to enter
// retroactive dates beyond the block.
struct RegrasDataPassada {
    bool alertarPassada = false;  // AlertarDataPassada
    int diasPassada = 0;
    bool bloquearPassada = false; // BloquearDataPassadaPrazo
    int diasBloqueio = 0;
    bool alertarFutura = false;   // AlertarDataFutura
    int diasFutura = 0;
    bool podeRetroativa = false;  // holds the override access code
    QDateTime agora;              // now (the program's clock)
};
// The logged user holds the right to enter dates beyond the block.
bool PodeInserirDataRetroativa();
// The named parameters (the data module's cache) and the logged user's right.
RegrasDataPassada LeRegrasDataPassada();

// A date field of a record being saved.
struct CampoData {
    QString rotulo;       // the field's display label
    QVariant valor;       // QDate or QDateTime; null when empty
    QVariant valorAntigo; // the value before the edit
    bool inserindo = false;
};

// True when the save may go on; every refusal is told first.
bool VerificaDataPassadaCampo(const CampoData& campo, bool checaPassada, bool checaBloqueio, bool checaFutura,
                              const RegrasDataPassada& regras);
bool VerificaDataPassada(const QString& rotulo, bool checaPassada, bool checaBloqueio, const QDateTime& data,
                         bool checaFutura, const RegrasDataPassada& regras);
bool VerificaDataPassadaCampo(const CampoData& campo, bool checaPassada, bool checaBloqueio, bool checaFutura);
bool VerificaDataPassada(const QString& rotulo, bool checaPassada, bool checaBloqueio, const QDateTime& data,
                         bool checaFutura);

// The program's short date format ("dd/MM/yyyy" unless changed).
void AjustaFormatoData();
QString LeFormatoData();
void DefineFormatoData(const QString& formato);
// A date written d/m/y rewritten in the layout of the format.
QString ConverteFormatoData(const QString& data, const QString& formato);
// The text, rewritten for the short date format, as a date-time; the
// default when it does not convert.
QDateTime TextoParaData(const QString& texto, const QDateTime& padrao);
// The date's day lies before the server's current day.
bool DataAnteriorHoje(const QDate& data);
// Default start date of a search, "dd/mm/yyyy", from the given base:
// n > 0 n days back, 0 the base, n < 0 the first of the base's month.
QString DataInicioPesquisa(int n, const QDateTime& base);
QString DataInicioPesquisa(int n);

} // namespace lavrix::core
