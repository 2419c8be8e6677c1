#pragma once
// The follow-ups a folder screen starts in other subsystems' screens, opened
// by name: time sheet, expense and deadline for the folder (or one of its
// movements), with the observation texts and the expense city they hand over.
#include "platform/dataset/recordset.h"

#include <QDate>
#include <QString>

class QWidget;

namespace lavrix::folders {

// Shows the open child window of that class, or creates it with the entry.
void AbreTelaFilha(const QString& tela, const QString& entrada, QWidget* pai);

// "iniciaPasta(...)" of the time-sheet and expense screens for the folder
// (and the movement, when given).
struct EntradaFichaPasta {
    QString obs;
    QString valor; // expense only: the city id ("-1" when none)
    QDate data;
    QString mov;
    QString advogado;
    QString setor; // empty: the folder's sector
    QString uf;    // expense only: the city's state
};
void AbreFichaTempoPasta(const db::RecordSet& pasta, const EntradaFichaPasta& e, QWidget* pai);
void AbreDebitePasta(const db::RecordSet& pasta, const EntradaFichaPasta& e, QWidget* pai);
// The agenda's new deadline for the folder (movement "0" for the folder as a whole).
void NovoPrazoPasta(const QString& pasta, const QString& movimentacao, const QString& advogado);

// The process number of the observation texts: NumPrc3, else NumPrc2, else
// NumPrc1, padded with blanks or cut to `tamanho`.
QString NumeroProcessoTexto(const db::RecordSet& pasta, int tamanho = 30);
// "Outra Parte: …\rProc.: …".
QString TextoCurtoPasta(const db::RecordSet& pasta);
// The observation of a folder-level expense, by installation profile: the
// base (Zorvic's description, Erlum's other party and notes, the current
// instance with usa_nova_distribuicao, else the short text with court and
// district), the identifier account, the principal folder of Merrow and
// Erlum, the task (the code description of the current movement, may be
// empty), the insurer lines of the Ulmo installations, Bexmor's own text in
// place of all that, and the client's reference when
// `LevarIdentCliParaDebite` is on.
QString TextoDebitePasta(const db::RecordSet& pasta, const QString& tarefa);
// Bexmor's observation: process, other parties, division, court, district
// and the task line (the movement's description, or empty).
QString TextoBexmorPasta(const db::RecordSet& pasta, const QString& tarefa);
// "\rSinistro:… Ramo:… Produto:…" for a profile beginning with Ulmo and a
// folder with a claim number; empty otherwise.
QString IncluiDadosSeguradora(const db::RecordSet& pasta);

// What "Nova Ficha Tempo" hands the time-sheet screen for the folder, by
// installation profile. `movimento` is the movement the screen shows (0 for
// none; Pirk takes its date and lawyer); the logged lawyer and his sector
// come from the session.
EntradaFichaPasta FichaTempoDaPasta(const db::RecordSet& pasta, int movimento);
// What "Novo Debite  " hands the expense screen for the folder.
EntradaFichaPasta DebiteDaPasta(const db::RecordSet& pasta, const QString& tarefa);
// The state handed with an expense: the folder's without district, the
// state of the district in Rirod_Capitais, or empty for an unknown district.
QString UFDebitePasta(const db::RecordSet& pasta);

} // namespace lavrix::folders
