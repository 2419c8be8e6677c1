#pragma once
// The lawyers, interns and correspondents linked to a case folder (the
// four link tables rirod_pastas_adv, rirod_pastas_est,
// rirod_pastas_adv_corresp, rirod_pastas_est_corresp): the entries a list
// shows, the lawyers it may offer by installation, and the replacement of
// the listed rows when the user confirms.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::folders_quick {

// "SEM DATA": the date text of an entry without a date.
QString SemData();
// A date as the lists show it (dd/mm/yyyy, pt_BR) and back; an invalid
// date is "SEM DATA" and "SEM DATA" (or any text that is no date) is an
// invalid date.
QString TextoDataAdvogado(const QDate& data);
QDate DataDoTexto(const QString& texto);

// True only for the four link tables (letter case ignored); the name that
// goes into a statement is always the one of this list.
bool TabelaVinculoAdvogado(const QString& tabela, QString* nomeCanonico = nullptr);

struct EntradaAdvogado {
    QString rotulo; // name + " (" + date text + ")"
    QString codigo; // Rirod_Advogado code
    QString data;   // dd/mm/yyyy or "SEM DATA"
};
QString RotuloAdvogado(const QString& nome, const QString& data);

struct VinculosPasta {
    QList<EntradaAdvogado> entradas; // by lawyer name
    QList<qlonglong> ids;            // the rows listed (their id)
};
// The folder's rows of the table whose lawyer is (correspondentes) or is
// not a correspondent.
VinculosPasta LeVinculosPasta(db::Database& db, const QString& tabela, const QString& pasta, bool correspondentes);

struct CandidatoAdvogado {
    QString nome;
    QString codigo;
};
// The active lawyers the list offers, by the installation's rule (Merrow,
// Erlum, every other), ordered by name.
QList<CandidatoAdvogado> CandidatosAdvogados(db::Database& db, const QString& instalacao, bool estagiarios,
                                             bool correspondentes);

// Replaces the rows listed when the dialog opened by the entries, in one
// transaction: an entry without a date is written without one. Rows the
// dialog did not list stay.
void GravaVinculosPasta(db::Database& db, const QString& tabela, const QString& pasta, const QList<qlonglong>& listados,
                        const QList<EntradaAdvogado>& entradas);

} // namespace lavrix::folders_quick
