#pragma once
// One row of the invoice query: a receivable, or a group of receivables of
// one document summed, with its client, folder and business unit; and the
// values computed from it for printing.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

namespace lavrix::billing {

struct LinhaFaturaCpr {
    // The client: name, main address, contact, phones and registrations.
    QString razao, endereco, numero, complemento, bairro, cidade, cep, uf, contato, pais, fone1, fax, inscricao,
        inscricaoM;
    // The client's billing address.
    QString cobEndereco, cobNumero, cobComplemento, cobBairro, cobCidade, cobCep, cobUF, cobPais;
    QString obsFatura;       // the client's invoice observation (empty for "all listed")
    bool pessoaFisica = false;
    bool ing = false;        // the client is abroad
    Currency descontoFatura; // the client's discount
    // The receivable.
    QString cliente, tipo, portador, moeda, numdoc, prConta, unidade;
    QDateTime dtVencim, dtAceite, dtProgr;
    Currency desconto; // percent
    Currency valor, valorPg, valorOr, irrf, inss, iss, pis, cofins, csll;
    QString descricao; // the entry type's description (Word mode)
    // The folder.
    QString codigoComp, numPrc1, descPasta, obsPasta;
    // The unit's default rates (its client-abroad rates for a foreign client).
    Currency aliquotaISS, aliquotaIRRF, aliquotaCSLL, aliquotaCOFINS, aliquotaPIS, aliquotaINSS, aliquotaTotal;
    // One row per receivable only (installation rows of their own).
    int cprIdent = 0;
    QDateTime dtDigit;
};

// The values printed besides the row's own.
struct CamposFatura {
    QString extCliente;     // name, " - " and the client account when there is one
    Currency valorRet;      // retained taxes (0 with retention switched off)
    Currency valorFat;      // gross invoice value
    Currency descontoVal;   // discount amount
    Currency valorLiq;      // amount to pay
    Currency valorDaFat;    // value less paid
    QString vencIngles;     // "March 5, 2026"
    QString calcObservacao; // the receivable's own note (one-row-per-receivable layout)
    Currency impostoISS, impostoIRRF, impostoCSLL, impostoCOFINS, impostoPIS, impostoINSS, impostosTotal;
};

} // namespace lavrix::billing
