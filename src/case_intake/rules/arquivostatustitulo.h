#pragma once
// The provider's status file answering the title export: lines "A2"
// (header), "G" (one title's settlement or cancellation) and "Z" (trailer),
// fixed positions counted from 1, ddmmyyyy dates ("00000000" for none),
// amounts with two implied decimals, trimmed texts. The check reads every
// line and builds the titles' statuses in file order.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lavrix::case_intake {

// One "G" line.
struct TTitulo {
    int linha = 0;            // line of the file, from 1
    int tipoBaixa = 0;        // TipoBaixa
    QDate datTipoBaixa;       // null: the file holds no date
    QString origemFatura;     // read only
    QString nrFatura;         // key
    QString campo33;          // read only
    QDate data36;             // read only
    Currency valRecebido;
    Currency valRemun;
    qint64 numero65 = 0;      // read only
    QDate datComplemento;     // null: the file holds no date
    QString motiCancArrec;
    qint64 nrDevedor = 0;     // key
    qint64 nrUC = 0;          // key
};

// The header "A2" (the last one read).
struct CabecalhoStatusTitulo {
    QString codigoEmpresa, nomeEmpresa;
    int codigoPrestador = 0;
    QString nomePrestador;
    QDate dataArquivo;
    int controle = 0;
};

// The trailer "Z".
struct TrailerStatusTitulo {
    qint64 numeros[4] = {0, 0, 0, 0};
    Currency valores[2];
};

struct VerificacaoArquivoTitulo {
    bool ok = false;
    QString mensagem;          // the error, or the success text
    bool focaArquivo = false;  // the path did not lead to a file
    std::vector<TTitulo> titulos;
    bool temCabecalho = false, temTrailer = false;
    CabecalhoStatusTitulo cabecalho;
    TrailerStatusTitulo trailer;
};

// The check of the file at that path, with the list of its statuses.
VerificacaoArquivoTitulo VerificaArquivo(const QString& caminho);
// The same over the file's lines (no line ends), numbered from 1.
VerificacaoArquivoTitulo VerificaLinhas(const QStringList& linhas, const QString& caminho);

} // namespace lavrix::case_intake
