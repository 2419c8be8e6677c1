#pragma once
// The decisions of the batch settlement "Baixa de Conta(s)"
// (TForm_LiberapgFX): the texts of its two modes (2 the records listed in
// the grid, 3 the selected ones), which records it settles, the payment row
// of one record for its whole open balance, the audit reasons and the
// cheque's total. Nothing here reads the database or shows a window; the
// reads and the per-record transaction are payables/data/liberapgfxdados.h,
// the dialog payables/screens/tform_liberapgfx.h.
#include "core/routines/ajusteperfil.h"
#include "payables/data/baixas.h"
#include "payables/rules/liberapg.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace lavrix::payables {

namespace modofx {
inline constexpr int Faixa = 2;   // "Baixa por &Faixa"
inline constexpr int Selecao = 3; // "Baixa por &Seleção"
} // namespace modofx

// "Baixa de Conta por Faixa" / "Baixa de Conta por Seleção".
QString TituloLiberapgFX(int modo);
// The question before anything is written.
QString PerguntaLiberapgFX(int modo);
// "- Conta Baixada por Faixa em " / "- Conta Baixada por Seleção em ".
QString TextoHistoricoLiberapgFX(int modo);
// The note before the cheque.
QString AvisoChequeLiberapgFX(int modo);

// What an installation profile changes in the batch dialog.
enum class DiferencaLiberapgFX {
    ChequeDaSelecao, // no note before the cheque; its total is the selection's in both modes
};
inline const std::vector<core::LinhaDiferenca<DiferencaLiberapgFX>>& TabelaAjusteLiberapgFX()
{
    static const std::vector<core::LinhaDiferenca<DiferencaLiberapgFX>> tabela = {
        {"Ulmo-SP", DiferencaLiberapgFX::ChequeDaSelecao},
    };
    return tabela;
}
inline bool TemAjusteLiberapgFX(const QString& perfil, DiferencaLiberapgFX d)
{
    return core::DiferencaDoPerfil(TabelaAjusteLiberapgFX(), perfil, d) != nullptr;
}

// One record as the batch reads it before its loop.
struct CPRLiberapgFX {
    CPRLiberapg cpr;
    int statusEnvioPagfor = 0;
    // Status, Valor, Valor_pg and status_envio_pagfor exactly as read (a
    // record typed on the screen keeps Valor_pg Null until its first payment):
    // the record's update goes through only while they still hold.
    db::Params lidos;
    int origemCpr = 0;
    QString codigoComp;
    // The open balance B = Valor - Valor_pg.
    Currency saldo() const { return cpr.valor - cpr.valorPg; }
    // A transfer whose destination is the chosen account.
    bool transferenciaParaConta(const QString& conta) const;
    // Client, sector and entry type filled, released or partly paid, never sent.
    bool completa() const;
};

// The exchange the dialog's currency panel gives under MultiplasMoedas.
struct CambioLiberapgFX {
    bool porValor = false; // "Se basear por": "Valor do câmbio" (else "Data do câmbio")
    QDate data;            // "Data Câmbio"
    Currency valor;        // "Valor Câmbio" as typed
    QString valorTexto;    // the text typed (a "0" or an empty text refuses)
};
// Step 7 of the confirm: the refusal's message and audit reason, or none.
struct RecusaLiberapgFX {
    QString mensagem;
    QString motivo; // par1 of "TBaixa"/"ErroBx_Fx"
};
std::optional<RecusaLiberapgFX> RecusaCambioLiberapgFX(const CambioLiberapgFX& c);

// The payment's value and currency (computed in payables/data/liberapgfxdados.h).
struct ValorBaixaLiberapgFX {
    Currency valor;
    QString moeda;
    QDateTime dataCambio;                // invalid: Null
    std::optional<Currency> valorCambio; // empty: Null
};

// What the user typed, the same for every record.
struct DigitadoLiberapgFX {
    QString tipodoc, numdoc, portador, obs;
    QDateTime dtBaixa;
    QDateTime dtConcil; // invalid: Null
};

// The payment row of one record for its whole balance: the record's
// columns, the dialog's document, date and account, no interest nor
// discount, the record's observation followed by the dialog's.
Baixa BaixaLiberapgFX(const CPRLiberapgFX& r, const DigitadoLiberapgFX& d, const ValorBaixaLiberapgFX& v,
                      const QString& usuario);

// The duplicate message of the single settlement with "[Baixa por faixa]".
QString MensagemDuplicidadeLiberapgFX(const CPRLiberapg& r);
// "O banco da baixa não pode ser o mesmo cliente da CPR por se tratar de transferência.\rCPR " + number.
QString MensagemTransferenciaLiberapgFX(const QString& numdoc);
// "Erro ao realizar a baixa da CPR " + number + CR + the message.
QString MensagemErroLiberapgFX(const QString& numdoc, const QString& erro);

// --- the cheque --------------------------------------------------------------

struct LinhaChequeLiberapgFX {
    QString tipo, numdoc;
    int status = 0;
    int statusEnvioPagfor = 0;
    Currency valor, valorPg;
};
struct TotalChequeLiberapgFX {
    std::optional<QString> recusa; // the error that refuses the cheque
    Currency total;
};
// The open balance of the released or partly paid records not sent to the
// bank; a receivable refuses: over the whole dataset (selecao false) with
// one message, over a selection with the record's number.
TotalChequeLiberapgFX SomaChequeLiberapgFX(const QList<LinhaChequeLiberapgFX>& linhas, bool selecao);

} // namespace lavrix::payables
