#pragma once
// What a caller of the invoice print screen hands it: the receivable (or
// the document) to print and how the invoice is to be delivered.
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

namespace lavrix::billing {

// "Faturas a imprimir:": one receivable, the receivables of its document,
// or every receivable listed by the caller.
enum class SelecaoFatura { Selecionada = 0, Documento = 1, Todas = 2 };

// The receivables meant by "Todas as contas exibidas": those of a document
// number, client and cost sector, or the receivables a screen lists by key;
// all empty when the caller lists every receivable.
struct FiltroTodasFatura {
    QString numdoc, cliente, centro;
    QList<int> ids;
    bool vazio() const { return numdoc.isEmpty() && cliente.isEmpty() && centro.isEmpty() && ids.isEmpty(); }
};

struct EntradaFatCpr {
    int IdCPR = 0;
    QString TipoDocFat;
    QString NumDocFat;  // also names the stored document
    QString ClienteFat;
    QString ObsCPR;
    QString TextoObs;   // the observation memo's first text
    QDateTime DtVencimento;
    QDateTime DtDigitacao;
    bool FaturaIngles = false;
    bool ModoLista = false;
    FiltroTodasFatura FiltroTodas;
    QString DescricaoCapa;
    bool GravaNoGED = false;     // store a PDF in the document store instead of showing it
    QPointer<QObject> FormOrigem; // the calling screen, raised while storing
    QString ChaveGED;            // the receivable's key in the document store
    // The audit file of the "SalvaGED" row written once the store has kept
    // the PDF (document number, the key); empty: none.
    QString AuditoriaGED;
};

} // namespace lavrix::billing
