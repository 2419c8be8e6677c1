#pragma once
// Steps of the folder save that later folder tabs own. Each is empty until
// the subsystem part that owns it installs it at start; an empty step is
// skipped.
#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace lavrix::folders {

class Tpastas;

// The monitoring status line of a lawsuit instance: its text and how it is
// painted (the panel's colours, yellow with black text, red with white text).
enum class CorStatusVigilo { Painel, Pendente, Problema };
struct LinhaStatusVigilo {
    QString texto;
    CorStatusVigilo cor = CorStatusVigilo::Painel;
};

struct GanchosPasta {
    // The folder's values against the sums of its objects, asked by the save
    // check of an edited folder while PastaVObjeto is above 0 (objects tab).
    // It may change the folder's values; it throws ui::Abort to refuse.
    std::function<void(Tpastas&)> VerificaValoresObjetos;
    // Enrolment of the folder's current lawsuit in the folder's monitoring
    // rule (monitoring links). Runs after the folder row is written, inside
    // its transaction, and shows nothing: it throws ErroGravacaoPasta with
    // its text to undo the save (the text is shown after the undo).
    std::function<void(Tpastas&, db::Database&)> AtualizaRegraVigilo;
    // The monitoring status line of an instance row (D_Codigo), the robot's
    // last-run suffix given (monitoring links); empty line while unset.
    std::function<LinhaStatusVigilo(db::Database&, qlonglong dCodigo, const QString& sufixo)> StatusVigilo;
    // The folder's titles marked filed after the save button stored it.
    std::function<void(db::Database&, const QString& pasta)> AtualizaTitulo;
};

// The program's steps (one set for every folder record).
GanchosPasta& ganchosPasta();

// A step after the folder row was written refused the save: the write is
// undone and the text shown as an error.
class ErroGravacaoPasta : public std::runtime_error {
public:
    explicit ErroGravacaoPasta(const QString& texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromStdString(what()); }
};

} // namespace lavrix::folders
