#pragma once
// Court divisions and process numbers: the unified process number of the
// courts (NNNNNNN-DD.AAAA.J.TR.OOOO, check digits ISO 7064 MOD 97-10), the
// division of a lawsuit found or created from its type and number, the
// process number shown for a folder, the warning about a process number
// that another folder already carries, and small folder lookups.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

namespace lavrix::core {

// --- unified process number -----------------------------------------------------
// True when the digits of the text are 20 and their check digits are right.
bool ValidaNumeroCNJ(const QString& texto);
// The two check digits of the 18 other digits (NNNNNNN AAAA J TR OOOO), "01".."98".
QString DigitosVerificadoresCNJ(const QString& semDigitos18);
// The 20 digits written NNNNNNN-DD.AAAA.J.TR.OOOO; other texts unchanged.
QString FormataNumeroCNJ(const QString& texto);

// --- court divisions ----------------------------------------------------------------
// The code of the division of that type and number (number "0" or empty:
// the single division), created with its type when missing. Two users
// creating the same division at once get the same code.
QString LocalizaOuCriaVara(db::Database& db, const QString& tipo, const QString& descricao, const QString& numero);
QString LocalizaOuCriaVara(const QString& tipo, const QString& descricao, const QString& numero);
// The division's Tipo; a null value when there is no such division.
QVariant TipoDaVara(const QString& codigo);
// The division's Vara; -1 when there is no such division.
int NumeroDaVara(const QString& codigo);

// --- process numbers of a folder --------------------------------------------------
// The last filled of NumPrc4, NumPrc3, NumPrc2, NumPrc1.
QString UltimoNumeroProcesso(const QString& p1, const QString& p2, const QString& p3, const QString& p4);
// NumPrc1 under the user-defined distribution (usa_nova_distribuicao), else
// the last filled number.
QString NumeroProcessoExibido(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                              bool usaNovaDistribuicao);
QString NumeroProcessoExibido(const QString& p1, const QString& p2, const QString& p3, const QString& p4);
// The number, or an empty text when other folders already carry it in
// NumPrc1, NumPrc2 or NumPrc3 (compared by digits) and the user declines
// to keep it.
QString VerificaNumerosProcessoPasta(db::Database& db, const QString& pasta, const QString& numero);
QString VerificaNumerosProcessoPasta(const QString& pasta, const QString& numero);
// The same against the folders' digits-only NumPrc1.
QString ConfirmaProcessoRepetido(db::Database& db, const QString& pasta, const QString& numero);
QString ConfirmaProcessoRepetido(const QString& pasta, const QString& numero);
// The sector when the setting SetorOutraParte lists it ("01.;02.;"), "*"
// when the setting is "*", else empty.
QString BuscaSetorOutraParte(const QString& setor, const QString& setorOutraParte);
QString BuscaSetorOutraParte(const QString& setor);

// --- folder lookups --------------------------------------------------------------------
// Court and number of the folder's current lawsuit (D_Atual = 1); empty when none.
QString TribunalAtualPasta(const QString& pasta);
QString NumeroProcessoAtualPasta(const QString& pasta);
// The folder's business unit; empty when none or on any error.
QString BuscaUnidadePasta(const QString& pasta);
// The folder's IDForm (3: consultive folder screen); 0 for an empty or
// unknown folder or a kind other than 9. With guardar the answer is kept
// for the next folder opening (IDFormPastaGuardado).
int IDFormPasta(const QString& pasta, int tipo, bool guardar);
int IDFormPastaGuardado();
// The folder codes a folder had before and after its renumberings: mode 0
// quoted and joined by ","; mode 1 "Par1 LIKE 'code-%' OR ..."; empty when
// never renumbered.
QString NumerosAnterioresPasta(const QString& idPasta, int modo);

} // namespace lavrix::core
