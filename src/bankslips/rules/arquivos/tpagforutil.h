#pragma once
// The field formats of the PagFor payment files (Bradesco, records of 500
// characters) and their readers. Every field goes through the record kit:
// a number, amount or key wider than its field is refused with the field's
// name instead of losing digits, and amounts are read as 64-bit cents.
//   N  digits, left-filled with "0"       I  a whole number (a negative one: 0)
//   V  whole cents, halves to the even cent
//   A  trimmed, a-z in upper case, cut and blank-filled
//   D  yyyymmdd, no date: today           D? yyyymmdd, no date: blanks
//   T  yyyymmddhhnnss, none: now
#include "bankslips/rules/resultado.h"
#include "core/clock.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace lavrix::bankslips {

class TPagForUtil {
public:
    static QString Repete(const QString& texto, int vezes);
    static QString SoNumeros(const QString& texto);
    // The leading characters other than 1-9 dropped, never the last one:
    // "000120" gives "120", "000" gives "0".
    static QString TiraZerosEsquerda(const QString& texto);

    // One field on its own; campo names it in a refusal.
    static Resultado<QString> FormataNumerico(const QString& texto, int largura,
                                              const QString& campo = QStringLiteral("Campo"));
    static Resultado<QString> FormataInteiro(qint64 valor, int largura, const QString& campo = QStringLiteral("Campo"));
    static Resultado<QString> FormataValor(int largura, Currency valor, const QString& campo = QStringLiteral("Campo"));
    static QString FormataAlfa(const QString& texto, int largura);
    static QString FormataData(const QDate& data, const core::Clock& relogio = core::systemClock());
    static QString FormataDataOpcional(const QDate& data);
    static QString FormataDataHora(const QDateTime& momento, const core::Clock& relogio = core::systemClock());

    // Readers of a field's text. A date that passes the ranges but is no
    // calendar date (31 February) reads as no date; numbers are 64-bit.
    static QDate LeData(const QString& texto);
    static QDateTime LeDataHora(const QString& texto);
    static qint64 LeInteiro(const QString& texto);
    static Currency LeValor(const QString& texto);
};

// "2" for 14 digits (CNPJ), "1" for 11 (CPF), "3" otherwise.
int TipoInscricaoPagFor(const QString& inscricao);

} // namespace lavrix::bankslips
