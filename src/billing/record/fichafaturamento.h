#pragma once
// A time sheet as the invoicing screen lists it: the stored values, the
// registry names looked up for it and the values computed for the row.
// The preview, the generation and the printouts read the same rows.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

namespace lavrix::billing {

struct FichaFaturamento {
    int numero = 0;
    QString advogado;
    QString cliente;
    QDateTime data;
    QString obs;
    Currency valor;   // per hour or per unit, as stored
    Currency valorT;  // the time sheet's total, as stored
    int status = 0;
    QString fatura;
    QString hist;
    QString setor;
    QString usuario;
    QString tempo;
    Currency quant;
    int tipoF = 0;    // 0 time sheet, 1 task
    QString codigoComp;
    QString pasta;
    int mov = 0;
    QString prConta;
    QString unidade;
    QString tipo;     // service code
    QString solicitante;
    QString tempoSimplificado;
    bool revisado = false;
    QString moeda;

    // Looked up.
    QString cliExt;      // client's Razao
    QString nomeCliExt;  // client's Nome
    QString nomeExt;     // lawyer's name
    QString tipoExt;     // service description
    QString typeExt;     // its English description
    QString descPrConta; // account description
    QString descPasta;   // folder description
    bool clienteIngles = false;

    // Computed.
    QString statusExt;
    QString tipoFExt;
    QString calcObs;
    Currency valorConv;
    Currency valorConvT;
};

} // namespace lavrix::billing
