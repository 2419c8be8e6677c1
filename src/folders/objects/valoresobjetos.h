#pragma once
// The folder's values against the sums of its objects: ValorCausa,
// ValorPCausa, ValorCond and ValorFinal correspond to the sums of ValorObj,
// ValorPObj, ValorCond_O and ValorFinal_O, compared as the settings column
// PastaVObjeto says (0 no check; 1 inform; 2 and above offer the
// correction). The Sarvek installation keeps three of them equal to the sums
// without asking.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::folders {

class Tpastas;

struct SomaObjetos {
    int numero = 0;
    Currency valor, provavel, arbitrado, final;
};

// The folder's objects counted and summed; with a court only the objects of
// that court.
SomaObjetos SomaObjetosPasta(db::Database& db, const QString& pasta, const QString& tribunal);

// The lines of the folder values that differ from the sums (empty when all
// agree).
struct ValoresPasta {
    Currency causa, pcausa, cond, final;
};
QString TextoValoresObjetos(const ValoresPasta& pasta, const SomaObjetos& soma);

// Which tab the check brings to the front afterwards.
enum class AbaValores { Nenhuma, Objetos, Complemento };

// The check of the folder record's values (TForm_Pastas.VerificaValoresObjetos).
// Runs when ValorCausa or ValorPCausa is above 0 or pastaVObjeto is 2; with
// differences, PastaVObjeto 1 informs and any other value asks "Deseja
// Corrigir?": Yes puts the sums into the folder (in edit) and, with
// gravaPasta, saves it. False when that save failed.
bool VerificaValoresObjetos(Tpastas& pastas, bool gravaPasta, int pastaVObjeto, AbaValores* aba = nullptr);

// The Sarvek totals: ValorPCausa, ValorCond and ValorFinal take the sums of
// the folder's objects and the folder is saved. False when that save failed.
bool TotaisPastaObjetos(Tpastas& pastas);

} // namespace lavrix::folders
