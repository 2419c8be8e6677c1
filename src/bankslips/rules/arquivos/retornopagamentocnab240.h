#pragma once
// Reading the bank's FEBRABAN CNAB 240 answer to a payment file (the layout
// RegistrosPagamentoCnab240 writes): the file header's bank, company
// inscription, agency and account, and per batch its payments of segments
// A, J, O and N with the key the firm sent (seu número, the slip's
// reference), the value and date the bank paid, and the occurrence field
// (positions 231-240, up to five two-character codes).
#include "bankslips/rules/resultado.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

struct PagamentoRetornoCnab240 {
    QChar segmento;         // 'A', 'J', 'O' or 'N'
    QString chave;          // trimmed, as written by the firm
    Currency valor;
    QDate dataPagamento;
    QString ocorrencias;    // the field as it stands
};

struct LoteRetornoCnab240 {
    // In the order the import walks them: A, then J, then O, then N.
    QList<PagamentoRetornoCnab240> pagamentos;
};

struct RetornoPagamentoCnab240 {
    QString banco;          // 3 digits
    QString inscricao;      // the company's CNPJ or CPF, leading zeros dropped
    qint64 agencia = 0;
    qint64 conta = 0;
    QList<LoteRetornoCnab240> lotes;
};

// The file read, or why it is no payment return (no file header of 240
// characters).
Resultado<RetornoPagamentoCnab240> LeRetornoPagamentoCnab240(const QString& arquivo);
Resultado<RetornoPagamentoCnab240> LeRetornoPagamentoCnab240(const QStringList& linhas);

// The codes of an occurrence field: its characters other than blanks,
// paired in order; an odd last one is dropped.
QStringList SepararOcorrencias(const QString& campo);

} // namespace lavrix::bankslips
