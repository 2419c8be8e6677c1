#pragma once
// "I&mprimir" of the invoice register: the invoice on its pre-printed form,
// through the machine's text printer. The questions come in order; an
// issued NFS-e is never printed here (the register hands it to the NFS-e
// print); nothing is sent when the printer is refused or the template is
// missing; the audit row follows the print, and the user's confirmation is
// the register's to save.
#include "platform/db/database.h"
#include "platform/print/textprinter.h"

#include <QString>
#include <QStringList>

namespace lavrix::invoices {

enum class ResultadoImpressaoNotaF {
    Parou,            // no number, a No, the printer refused, no template, a failure
    ViaNFSe,          // an issued NFS-e: the register's NFS-e print
    Impressa,         // printed, the user did not confirm it
    ImpressaConfirmada,  // printed and confirmed: Status 1 through the register's save
};

// The per-machine printer of the forms: section "ImpressoraNotaF", keys
// "Fila" (the CUPS queue), "CodePage" (CP850 by default) and "Arquivo" (a
// file instead of a queue).
print::TextPrinterTarget ImpressoraNotaF();

// The template's path: the unit's (a leaf unit naming one), else
// "NotaF.txt" in the installation folder.
QString ModeloNotaF(db::Database& db, const QString& unidade);
// The template's lines (UTF-8, or Latin-1 when it does not read as UTF-8);
// false when it cannot be read.
bool LeModeloNotaF(const QString& caminho, QStringList* linhas);

// The printed lines of the invoice over the template, for the installation.
QStringList LinhasNotaF(db::Database& db, const QString& numero, const QStringList& modelo, const QString& instalacao);

// The audit row goes on db for the user named.
ResultadoImpressaoNotaF ImprimeNotaF(db::Database& db, const QString& numero, const QString& instalacao,
                                     const print::TextPrinterTarget& impressora, const QString& usuario);

} // namespace lavrix::invoices
