#pragma once
// The fixed-width records of the bank files (400, 240 or 500 characters):
// one record is built from its fields, each given by position (1-based),
// width, kind and name, and is handed back only when the fields cover it
// exactly, without gap or overlap. A numeric, money or key value wider than
// its field is refused with the record, the field and the value; a text is
// cut to its width. Several refusals keep the first.
#include "bankslips/rules/resultado.h"
#include "core/clock.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVector>

namespace lavrix::bankslips {

// What an empty (null) date writes.
enum class DataVazia {
    Zeros,    // all "0"
    Brancos,  // all blanks (the optional date)
    Hoje,     // the clock's date, or moment for a date and time
};

class RegistroFixo {
public:
    // registro names the record in the refusals ("Header do arquivo",
    // "Detalhe - Segmento P"...).
    RegistroFixo(QString registro, int tamanho, const core::Clock& relogio = core::systemClock());

    // Zero-filled: the text trimmed, left-filled with "0"; a wider text is
    // refused. The text is written as given (a check digit "X" stays): pass
    // its digits when the field wants only digits.
    RegistroFixo& numerico(int posicao, int largura, const QString& campo, const QString& valor);
    // A whole number zero-filled; a negative number writes 0.
    RegistroFixo& inteiro(int posicao, int largura, const QString& campo, qint64 valor);
    // The record's sequence number in the file, zero-filled.
    RegistroFixo& sequencial(int posicao, int largura, qint64 numero);
    // Whole cents zero-filled: the amount taken to two decimals by the
    // rounding the file states (halves away from zero for the collection
    // files, to the even cent for PagFor). A negative amount is refused.
    RegistroFixo& valor(int posicao, int largura, const QString& campo, Currency valor,
                        Rounding arredondamento = Rounding::HalfAwayFromZero);
    // Blank-filled and cut to the width, written as given (no trimming, no
    // case change); line breaks and other control characters become blanks.
    RegistroFixo& texto(int posicao, int largura, const QString& campo, const QString& valor);
    // The same, the text first trimmed and its letters a-z put in upper case.
    RegistroFixo& alfa(int posicao, int largura, const QString& campo, const QString& valor);
    // A text the other side matches the title by (seu número, document
    // number): blank-filled, but refused when wider than its field.
    RegistroFixo& chave(int posicao, int largura, const QString& campo, const QString& valor);
    // The literal as it stands; one of another width is refused.
    RegistroFixo& literal(int posicao, const QString& valor);
    // Blanks over the width.
    RegistroFixo& brancos(int posicao, int largura);
    // Zeros over the width.
    RegistroFixo& zeros(int posicao, int largura);

    // Dates: DDMMYY (6), DDMMYYYY (8), yyyymmdd (8), HHMMSS (6) and
    // yyyymmddhhnnss (14); a null value writes as vazia says.
    RegistroFixo& dataDDMMAA(int posicao, const QString& campo, const QDate& data, DataVazia vazia = DataVazia::Zeros);
    RegistroFixo& dataDDMMAAAA(int posicao, const QString& campo, const QDate& data,
                               DataVazia vazia = DataVazia::Zeros);
    RegistroFixo& dataAAAAMMDD(int posicao, const QString& campo, const QDate& data,
                               DataVazia vazia = DataVazia::Zeros);
    // yyyymmdd, blanks for no date.
    RegistroFixo& dataOpcional(int posicao, const QString& campo, const QDate& data);
    RegistroFixo& hora(int posicao, const QString& campo, const QTime& hora);
    RegistroFixo& dataHora(int posicao, const QString& campo, const QDateTime& momento,
                           DataVazia vazia = DataVazia::Zeros);

    // The whole line (without its line end), or the first refusal; also
    // refused when the fields leave a position empty, cover one twice or pass
    // the record's length.
    Resultado<QString> monta() const;

    const QString& registro() const { return m_registro; }
    int tamanho() const { return m_tamanho; }

private:
    void poe(int posicao, int largura, const QString& campo, const QString& conteudo);
    void recusa(const QString& campo, const QString& valor, int largura);
    QString formataData(const QDate& data, const QString& formato, int largura, DataVazia vazia) const;

    struct Campo {
        int posicao;
        int largura;
        QString nome;
        QString conteudo;
    };
    QString m_registro;
    int m_tamanho;
    const core::Clock& m_relogio;
    QVector<Campo> m_campos;
    QString m_erro;
};

// The refusal of a value wider than its field, as the kit words it.
QString MensagemCampoNaoCabe(const QString& registro, const QString& campo, const QString& valor, int largura);

} // namespace lavrix::bankslips
