#pragma once
// Opening the bank-slip screen for a receivable (AbreBoleto). The screen
// belongs to the bank-slip subsystem, which registers "TfrmBoletos" with the
// screen registry; until it does, the user is told the function is not
// available.
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::ui_common {

// What the bank-slip screen offers AbreBoleto besides its controls
// (edtNumeroTitulo, mskDataVencimento, edtNossoNumeroBco, edtValorDocto,
// edtOutrosAcrescimos, edtDescAbatimentos, edtOutrasDeducoes and the
// own-number button btnNossoNumero). TfrmBoletos implements it.
class TelaBoletos {
public:
    virtual ~TelaBoletos() = default;
    // The caller's reference texts, yes/no marker and origin kind, kept for
    // the screen's own saving.
    virtual void defineOrigem(const QStringList& referencias, bool marcador, int tipoOrigem) = 0;
    // Loads the client's data into the screen.
    virtual void DadosCliente(const QString& cliente) = 0;
    // Selects the bank account (by its code) when the screen's account list
    // has it: its layout number chooses the layout entry and filters the
    // auxiliary account list. False when the account is not there.
    virtual bool selecionaConta(const QString& codigo) = 0;
    // Applies the slip rules of the chosen account.
    virtual void AtivaRegraBoleto() = 0;
    // What the slip collects, as the caller knows it: the receivables
    // (Cpr_Ident, in the caller's order) and the folder of a tuition
    // agreement.
    virtual void defineCobrados(const QList<int>& /*cprs*/, const QString& /*pasta*/) {}
};

// The service-invoice register (TForm_Notaf) after a slip was linked to its
// invoice: to the front, its nosso-número button hidden, the number
// read-only and the invoice read again.
class TelaNotafBoleto {
public:
    virtual ~TelaNotafBoleto() = default;
    virtual void boletoAssociado(const QString& numeroNota) = 0;
};

struct DadosBoleto {
    QString numeroTitulo;
    QDate vencimento;
    QString nossoNumero;   // the bank own number
    Currency valor;
    QString contaBancaria; // the bank account code
    QString cliente;
    int tipoOrigem = 0;    // 5: the slip takes a new bank own number at once
    bool marcador = false;
    QStringList referencias; // contract, payer account, NFS-e number, invoice number
    // What the slip collects: the receivables (Cpr_Ident) in the caller's
    // order, every listed one when one slip covers them all (origins 1, 2
    // and 3); the invoice is referencias' last (4 and 41); the folder, with
    // the document as numeroTitulo and the client (5).
    QList<int> cprs;
    QString pasta;
};

// Creates the bank-slip screen, fills it with the slip's data ("##0.00"
// amounts, "0,00" in the other additions and deductions), selects the
// account, presses the own-number button for origin kind 5 and shows it
// modally.
void AbreBoleto(const DadosBoleto& dados, QWidget* parent = nullptr);

// Whether the program has the bank-slip screen, so that issuing a slip
// can be offered.
bool EmissaoBoletoDisponivel();

} // namespace lavrix::ui_common
