#pragma once
// What the payables/receivables screen asks of its settlement dialogs,
// created by name with createScreenWith: "TForm_Liberapg" (one payment of
// the current record, mode 1) and "TForm_LiberapgFX" (the batch: mode 2 the
// records listed in the grid, mode 3 the selected ones). Until a dialog is
// registered its button answers "Esta função não está disponível nesta
// versão do Lavrix.".
//
// A dialog records its payment through payables/data/geracprbaixa.h: the
// settlement kind decided (and its question asked) before the transaction,
// then RegistraBaixaCPR with the record as read here (lidos), so another
// user's change since "&Baixa" refuses the payment.
#include "payables/rules/baixacpr.h"
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <optional>

namespace lavrix::payables {

// The payment the screen starts on its current record.
struct BaixaEmCursoCPR {
    int cprIdent = 0;
    db::Params lidos;                          // the record as read when it was put in edit (LeCPR)
    int tipoBaixaPreset = tipobaixa::Indefinido;
    bool multiplasMoedas = false;
    // "Usar data base para conversão da moeda" ticked: the date the
    // currency is converted at.
    std::optional<QDate> dataBase;
};

// How the dialog ended.
struct DesfechoBaixaCPR {
    bool gravado = false;     // a payment was recorded
    bool conflito = false;    // another user changed the record (MsgBaixaAlteradaPorOutro shown)
    int bIdent = 0;           // the payment recorded
};

class TelaLiberapg {
public:
    virtual ~TelaLiberapg() = default;
    // Runs the dialog modally in its mode (1 from "&Baixa") on the record.
    virtual DesfechoBaixaCPR inicia(int modo, const BaixaEmCursoCPR& baixa) = 0;
};

// The batch dialog settles the records itself, each payment through
// GeracprBaixa with the kind it presets.
class TelaLiberapgFX {
public:
    virtual ~TelaLiberapgFX() = default;
    // Mode 2: the records listed in the grid ("Baixa por &Faixa"); mode 3:
    // the selected ones ("Baixa por &Seleção"); cprIdents in grid order.
    virtual void inicia(int modo, const QList<int>& cprIdents, bool multiplasMoedas) = 0;
};

} // namespace lavrix::payables
