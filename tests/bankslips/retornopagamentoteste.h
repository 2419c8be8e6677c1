/*
 * Builds the lines of two kinds of return file in memory and writes them to disk, so that a test
 * can give a reader known payments. Both builders start a record as blanks and lay each field over
 * it by its 1-based column, which keeps the width as long as the values fit. The lists they return
 * carry no line ends: GravaRetorno adds those when it saves the lines.
 */
#pragma once
// Return files of supplier payments written as the banks write them: a
// PagFor return (500-character records) and a FEBRABAN CNAB 240 payment
// return, from the values each payment carries.
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips::retornopagamentoteste {

inline QString rq(const char* t) { return QString::fromUtf8(t); }

// The text at its 1-based position in a record of blanks.
inline void poe(QString& linha, int posicao, const QString& valor) { linha.replace(posicao - 1, valor.size(), valor); }

struct PagamentoPagFor {
    QString numero;        // the payable's key
    qint64 centavos = 0;   // the paid value
    // Two characters, since the occurrences start two columns further on.
    QString situacao;      // "01", "02", "11", "22"...
    QString ocorrencias;   // up to five codes run together
    QDate data = QDate(2027, 4, 15);
};

inline QStringList RetornoPagFor(const QString& cnpj, const QString& codigoComunicacao,
                                 const QList<PagamentoPagFor>& pagamentos)
{
    QStringList l;
    int seq = 0;
    // The record comes in by value: the number goes into the copy that is appended. Header,
    // payments and trailer share one count, so with two payments they end in 000001 to 000004.
    const auto numera = [&](QString r) {
        poe(r, 495, QStringLiteral("%1").arg(++seq, 6, 10, QLatin1Char('0')));
        l << r;
    };
    QString h(500, QLatin1Char(' '));
    poe(h, 1, rq("0"));
    poe(h, 2, codigoComunicacao.rightJustified(8, QLatin1Char('0')));
    poe(h, 10, rq("2"));
    poe(h, 11, cnpj.rightJustified(15, QLatin1Char('0')));
    numera(h);
    for (const PagamentoPagFor& p : pagamentos) {
        QString t(500, QLatin1Char(' '));
        poe(t, 1, rq("1"));
        poe(t, 120, p.numero.leftJustified(16));
        // 12345 centavos become 000000000012345 in columns 205 to 219. Justifying pads but does
        // not cut, so a longer value would run over the columns that follow.
        poe(t, 205, QString::number(p.centavos).rightJustified(15, QLatin1Char('0')));
        poe(t, 266, p.data.toString(rq("yyyyMMdd")));
        poe(t, 277, p.situacao);
        poe(t, 279, p.ocorrencias.leftJustified(10));
        poe(t, 373, rq("0"));
        numera(t);
    }
    QString f(500, QLatin1Char(' '));
    poe(f, 1, rq("9"));
    numera(f);
    return l;
}

struct PagamentoCnab {
    QChar segmento = QLatin1Char('A');
    QString chave;
    qint64 centavos = 0;
    QString ocorrencias;
    QDate data = QDate(2027, 4, 15);
};

struct ContaCnab {
    QString banco = rq("341");
    QString cnpj = rq("12345678000195");
    QString agencia = rq("1234");
    QString conta = rq("56789");
};

inline QStringList RetornoCnab240(const ContaCnab& c, const QList<PagamentoCnab>& pagamentos)
{
    QStringList l;
    QString h(240, QLatin1Char(' '));
    poe(h, 1, c.banco);
    poe(h, 4, rq("00000"));
    poe(h, 18, rq("2"));
    poe(h, 19, c.cnpj.rightJustified(14, QLatin1Char('0')));
    poe(h, 53, c.agencia.rightJustified(5, QLatin1Char('0')));
    poe(h, 59, c.conta.rightJustified(12, QLatin1Char('0')));
    l << h;
    QString lote(240, QLatin1Char(' '));
    poe(lote, 1, c.banco + rq("00011"));
    l << lote;
    int n = 0;
    for (const PagamentoCnab& p : pagamentos) {
        QString d(240, QLatin1Char(' '));
        // Bank, batch 0001 and record type 3 fill columns 1 to 8, the number within the batch 9 to
        // 13 and the segment 14.
        poe(d, 1, c.banco + rq("00013") + QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0')) + p.segmento);
        const QString valor = QString::number(p.centavos).rightJustified(15, QLatin1Char('0'));
        const QString data = p.data.toString(rq("ddMMyyyy"));
        // The segment decides the columns of key, date and value; anything but A is laid out as J.
        if (p.segmento == QLatin1Char('A')) {
            poe(d, 74, p.chave.leftJustified(20));
            poe(d, 94, data);
            poe(d, 155, data);
            poe(d, 163, valor);
        } else {  // J
            poe(d, 18, QString(44, QLatin1Char('1')));
            poe(d, 145, data);
            poe(d, 153, valor);
            poe(d, 183, p.chave.leftJustified(20));
        }
        poe(d, 231, p.ocorrencias.leftJustified(10));
        l << d;
    }
    QString t5(240, QLatin1Char(' '));
    poe(t5, 1, c.banco + rq("00015"));
    l << t5;
    QString t9(240, QLatin1Char(' '));
    poe(t9, 1, c.banco + rq("99999"));
    l << t9;
    return l;
}

inline QString GravaRetorno(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    // Latin-1 gives one byte per character, so an accent does not shift the columns. The last
    // record ends in CR LF too.
    for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
    return caminho;
}

} // namespace lavrix::bankslips::retornopagamentoteste
