#pragma once
// The older collection road's records: a collection agreement
// (RIROD_COBRANCA), a title waiting in the work table of the collection
// remittance (CobrTemp) and the payer's collection address a file writes
// for it (Rirod_CliFor).
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// One agreement with a bank: the account that collects, the default
// instructions and the counters of the remittance files. Several agreements
// may share a bank number (numero).
struct ConvenioCobranca {
    QString codigo;          // key; the Portador of confirmed receivables, the Conta of work rows
    QString agencia;
    QString dvAgencia;
    QString conta;
    QString dvConta;
    QString numero;          // bank number, "001", "237" ...: chooses the file layout
    QString nome;            // written in the file headers
    QString arquivo;         // file-name pattern ("%" for day and month)
    QString caminho;         // folder of the files
    QString tipoContrato;    // the carteira the remittance screen proposes
    QString contaCredito;
    QString dvContaCredito;
    QString mensagem;        // the slips' message the remittance screen proposes
    QString instrucao1;
    QString instrucao2;
    Currency mora;           // monthly interest percentage
    int protesto = 0;        // protest days
    int desconto = 0;        // days before the due date until which a discount holds
    bool aceite = false;
    QString contrato;
    QString codigoEmpresa;
    int bordero = 0;         // borderô counter
    QString origem;
    QString destino;
    int tipoCob = 0;         // 0 Simples, 1 Vinculada, 2 Caucionada, 3 Descontada, 4 Outros
    QString dvAgenciaConta;
    QString usoBanco;
    int emiteBoleto = 0;
    int distBoleto = 0;
    QString nossoNumero;     // the nosso-número series or base of the bank
    QString numeroSeq;       // remittance sequence series (bank 237)
    bool outraMoeda = false;
    QString literalMoeda;
};

// One title of the work table (a row of CobrTemp). A grouped row stands for
// the receivables of one client and due date: its tipoDoc is "FAT", its
// numDoc empty, its cprIdent 0 and its desconto the summed discount amount;
// its receivables are listed apart (CobrTemp_Titulos).
struct TituloCobranca {
    qint64 id = 0;           // key of the row, from the insert
    QString tipoDoc;
    QString numDoc;
    QString cliente;         // client code, also the payer's CPF/CNPJ in the files
    Currency valor;          // open value
    QDate dtAceite;          // issue date of the receivable
    QDate dtVencim;
    Currency desconto;       // percentage; for a grouped row the discount amount
    QDate dtBaixa;
    QString bordero;
    QDate dtEnvio;
    QString numeroBanco;     // nosso número (composed by the writer for bank 001)
    QString banco;           // bank number of the agreement
    Currency valorOr;        // original value
    QString codRemessa;      // occurrence code
    QString conta;           // the agreement's code
    int tipoCob = 0;
    int carteira = 0;
    qint64 cprIdent = 0;     // the receivable; 0 for a grouped row

    bool agrupado() const { return cprIdent == 0; }
};

// The payer's data the files write, read from the client's collection
// address; every field empty when the client is unknown.
struct PagadorCobranca {
    QString codigo;
    QString razao;
    QString endereco;
    QString bairro;
    QString cep;
    QString cidade;
    QString uf;
    bool pessoaFisica = false;
};

} // namespace lavrix::bankslips
