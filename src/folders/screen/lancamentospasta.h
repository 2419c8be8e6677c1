#pragma once
// The follow-ups the lighter folder screens start in other subsystems'
// screens: time sheet, expense and deadline for the folder (or one of its
// movements), over the launches of folders/movements/lancamentosmovimento.h.
#include "platform/dataset/recordset.h"
#include "ui_common/screenregistry.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

namespace lavrix::folders {

// AbreTelaFilhaCom's parts: the open child window of that class brought to
// the front (false when none), and the parent of a new one.
bool MostraTelaFilhaAberta(const QString& tela);
QWidget* PaiDaTelaFilha(QWidget* pai);

// The child window of that class, driven by its opener through the
// interface I: the open one is shown as it is; a new one is created, given
// to `entra` and shown.
template <class I>
void AbreTelaFilhaCom(const QString& tela, QWidget* pai, const std::function<void(I&)>& entra)
{
    if (MostraTelaFilhaAberta(tela)) return;
    I* interface = nullptr;
    if (QWidget* w = ui_common::createScreenWith(tela, PaiDaTelaFilha(pai), interface)) {
        entra(*interface);
        w->show();
    }
}

// What a screen hands the time-sheet and expense screens for the folder
// (and the movement, when given); the rest comes from the folder record.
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

// What "Nova Ficha Tempo" hands the time-sheet screen for the folder, by
// installation profile. `movimento` is the movement the screen shows (0 for
// none; Pirk takes its date and lawyer).
EntradaFichaPasta FichaTempoDaPasta(const db::RecordSet& pasta, int movimento);
// What "Novo Debite  " hands the expense screen for the folder; `tarefa` is
// the code description of the movement the screen shows.
EntradaFichaPasta DebiteDaPasta(const db::RecordSet& pasta, const QString& tarefa);

} // namespace lavrix::folders
