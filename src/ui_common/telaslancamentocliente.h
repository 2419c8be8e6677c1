#pragma once
// What the client registry asks of the money screens it opens by name
// (createScreenWith): a new time sheet or expense made from a contact with
// the client, the payables and receivables screen on one document and the
// invoice register on one invoice number. The screens offer these
// interfaces when their subsystems register them.
#include <QDate>
#include <QString>

namespace lavrix::ui_common {

// A new entry made from a contact of the client's history: no folder, the
// text as description, kind -1 (an active client) or 2 (any other status),
// the contact's Id_Cont, the lawyer of the logged user and the client
// (empty: none).
struct LancamentoDeContato {
    QString pasta;
    QString texto;
    int tipo = -1;
    QDate data;
    int idContato = 0;
    QString advogado;
    QString cliente;
};

// TForm_ficha.iniciaPasta_ContCli.
class TelaFichaContato {
public:
    virtual ~TelaFichaContato() = default;
    virtual void iniciaPasta_ContCli(const LancamentoDeContato& l) = 0;
};

// TForm_Debite.iniciaCont_Cli.
class TelaDebiteContato {
public:
    virtual ~TelaDebiteContato() = default;
    virtual void iniciaCont_Cli(const LancamentoDeContato& l) = 0;
};

// A single-window screen already open that takes an entry operation as a
// new one takes it when created ("iniciaPasta(...)").
class TelaComEntrada {
public:
    virtual ~TelaComEntrada() = default;
    virtual void entra(const QString& entrada) = 0;
};

// TForm_cpr: Inicia(modo), the document type into ProcDoc and the number
// into proc, the date filter udata off, then its search procb.
class TelaCprDocumento {
public:
    virtual ~TelaCprDocumento() = default;
    virtual void ProcuraDocumento(int modo, const QString& tipoDoc, const QString& numDoc) = 0;
    // The same with the supplier's code in the client/supplier filter (a
    // payment return's line).
    virtual void ProcuraDocumentoFornecedor(int modo, const QString& fornecedor, const QString& tipoDoc,
                                            const QString& numDoc) = 0;
};

// TForm_cpr on a client's receivable (the slip manager's receivables):
// Inicia(modo), the date filter udata off, the client into Edit3, the
// number into proc, "Receber" in CrBox, then its search procb.
class TelaCprDocumentoCliente {
public:
    virtual ~TelaCprDocumentoCliente() = default;
    virtual void ProcuraDocumentoCliente(int modo, const QString& cliente, const QString& numDoc) = 0;
};

// TForm_cpr on a document billed by an invoice: ProcuraDocumento's search
// narrowed to that invoice number and, with somenteReceber, to receivables
// (an invoice item's double click).
class TelaCprDocumentoNota {
public:
    virtual ~TelaCprDocumentoNota() = default;
    virtual void ProcuraDocumentoNota(int modo, const QString& tipoDoc, const QString& numDoc, const QString& numeroNota,
                                      bool somenteReceber) = 0;
};

// TForm_cpr on one receivable (the contract's receivables): Inicia(modo),
// the date filter off, the pay/receive selector disabled, the receivable id
// into its filter, then its search.
class TelaCprConta {
public:
    virtual ~TelaCprConta() = default;
    virtual void ProcuraConta(int modo, int cprIdent) = 0;
};

// TForm_Notaf: the date filter udata off, the number into edtProc, then its
// search SpeedButton3.
class TelaNotafBusca {
public:
    virtual ~TelaNotafBusca() = default;
    virtual void ProcuraNota(const QString& numero) = 0;
};

} // namespace lavrix::ui_common
