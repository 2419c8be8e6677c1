#pragma once
// Reading the fields of a fixed-width record of a bank's file. Positions
// are 1-based; a field past the end of a short line reads as empty. Nothing
// here refuses: an unreadable number reads as 0 and an unreadable date as
// no date (null), which the readers then judge.
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace lavrix::bankslips {

class LeituraRegistro {
public:
    explicit LeituraRegistro(QString linha) : m_linha(std::move(linha)) {}

    const QString& linha() const { return m_linha; }
    int tamanho() const { return int(m_linha.size()); }

    // The characters as they stand.
    QString bruto(int posicao, int largura) const;
    // Trimmed.
    QString texto(int posicao, int largura) const;
    // Trimmed; empty gives 0; the leading characters other than 1-9 dropped
    // (never the last one) and the rest read as a 64-bit number; anything
    // else gives 0.
    qint64 inteiro(int posicao, int largura) const;
    // The field as a whole number of cents; 0 unless it is positive.
    Currency valor(int posicao, int largura) const;
    // DDMMYY (years 2000-2099), DDMMYYYY, yyyymmdd: a date of year after
    // 1990, month 1-12, day 1-31 that exists; otherwise null.
    QDate dataDDMMAA(int posicao) const;
    QDate dataDDMMAAAA(int posicao) const;
    QDate dataAAAAMMDD(int posicao) const;
    // HHMMSS, each part below 60 (hours below 24); otherwise null.
    QTime hora(int posicao) const;
    // yyyymmddhhnnss under both rules; otherwise null.
    QDateTime dataHora(int posicao) const;

private:
    QString m_linha;
};

} // namespace lavrix::bankslips
