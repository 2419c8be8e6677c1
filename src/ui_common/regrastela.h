#pragma once
// Form preparation every screen runs when it is created: the installation's
// captions, the user's component rules and the mandatory colour; and the
// check screens run before saving, which refuses a save while a mandatory
// field is empty.
#include <QString>

class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

// Prepares one form; never fails towards the caller.
void AplicaRegrasTela(QWidget* form);

// True when every mandatory field of the form bound to `source` is filled;
// otherwise tells the user which ones are empty and returns false.
// `operacao` ends the message ("... para gravar o cliente", say).
bool VerificaCamposObrigatorios(QWidget* form, db::RecordSet* source, const QString& operacao);

} // namespace lavrix::ui_common
