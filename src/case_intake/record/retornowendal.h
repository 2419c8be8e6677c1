#pragma once
// The paid installments of a tuition-collection client reported back in the
// 400-character return file: the configuration values the file repeats and
// one row per payment listed.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lavrix::case_intake {

// A client of the client list: one entry per configuration.
struct ClienteConfigWendal {
    QString codigo;
    QString nome;
    qint64 codigoConf = 0;
};

// The chosen configuration's values the list and the file read.
struct ConfigRetornoWendal {
    QString cliente;
    QString identServico;
    QString associado;
    QString codigoKeltra;
    QString unidadeNegocio;
    QString cpfcnpj;
    QString tipoLanJurosRepasse;
    QString tipoLanJurosPagar;
};

// One payment listed.
struct ParcelaPagaWendal {
    qint64 identBaixa = 0;      // the payment's key (B_Ident), the row the generation marks
    QString numDoc;             // the receivable's document
    QString numDocOr;           // the receivable's contract (the file's document number)
    QString obs;
    QString numeroParcelaPaga;
    QString totalParcelasAcordadas;
    QDate dtBaixa;              // of the receivable
    Currency valorPg;
    qint64 codAcordo = 0;
    bool temAcordo = false;
    Currency honorariosKeltra;
    Currency descontoKeltra;
    Currency jurosKeltra;
    Currency jurosParcelaTotal;
    Currency jurosParcela;
    Currency custasProcessuaisKeltra;
    QDate dataVencimento;
    Currency valorDebito;
    QString nome;               // cut to 40
    QDate dtConcil;             // of the payment
    QString tipolan;
    Currency vlpg;              // the payment's value
    Currency valor;             // vlpg + jurosParcela
    Currency jurosTot;          // jurosParcelaTotal + jurosKeltra
    bool exportado = false;
};

struct PeriodoRetornoWendal {
    QDate inicio;
    QDate fim;
};

} // namespace lavrix::case_intake
