#pragma once
// The transfer file two installations pass time sheets and expenses in:
// records of exactly 2328 bytes, no header, no separator. Texts are counted
// strings (one length byte, Windows-1252 characters, the rest zero),
// integers little-endian, dates IEEE doubles counted in days from
// 30/12/1899. One record type serves both kinds; a time-sheet record leaves
// the two unit prices zero, an expense record the times and TipoF.
#include "platform/money/currency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::core {

inline constexpr int kTamanhoRegistroTransferencia = 2328;
// The description travels in six pieces of 255 characters.
inline constexpr int kMaximoObsTransferencia = 6 * 255;

struct RegistroTransferencia {
    QString numero;            // the entry's number where it was written (not read back)
    QString advogado;
    QString cliente;
    QString tipo;              // service type, or the expense type
    QString setor;
    QString usuario;           // who wrote the file
    QString tempo;             // billable time "hh:mm" (time sheets)
    QString pasta;
    QString unidade;
    QString prConta;
    QString marcaExportacao;   // "EXP" + 12 digits
    QString tempoSimplificado; // worked time "hh:mm" (time sheets)
    QString obs;               // at most 1530 characters travel
    QString hist;              // at most 255 characters travel
    QDateTime data;
    Currency valor;            // value per hour, or the lawyer's expense value
    Currency valorT;
    Currency quant;
    Currency valorUnitarioCliente; // expenses
    Currency valorUnitarioAdv;     // expenses
    qint32 status = 0;
    qint32 mov = 0;
    qint32 tipoF = 0;
    // The first date or number field of the file that is not finite or lies
    // outside its range ("Data", "Valor", ...): that field reads as empty or
    // zero and the record must not be stored. Empty when all were read.
    QString campoInvalido;
};

// The record's 2328 bytes: zero everywhere no field writes, texts cut to
// their fields.
QByteArray EscreveRegistroTransferencia(const RegistroTransferencia& r);
// One record from exactly 2328 bytes; nullopt for any other size.
std::optional<RegistroTransferencia> LeRegistroTransferencia(QByteArrayView bytes);

// Windows-1252 in and out through a fixed table (whatever the machine's
// code pages); a character the page lacks goes out as "?".
QString DeWindows1252(QByteArrayView bytes);
QByteArray ParaWindows1252(const QString& texto);
// A text file's bytes: UTF-8 when they decode as such, else Windows-1252.
QString DeUtf8OuWindows1252(QByteArrayView bytes);

// A date-time as days from 30/12/1899 with the time of day as the fraction,
// and back (to the nearest millisecond). Days that are not finite or fall
// outside the years 1 to 9999 give an invalid date-time.
double DataParaDias(const QDateTime& data);
QDateTime DiasParaData(double dias);

} // namespace lavrix::core
