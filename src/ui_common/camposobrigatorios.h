#pragma once
// The mandatory-field check over editors that are not bound to a record set
// (the bound ones: VerificaCamposObrigatorios of regrastela.h, same message).
#include <QList>
#include <QString>

class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

struct ControleObrigatorio {
    QWidget* controle = nullptr;
    QString legenda;  // the caption the message lists
};

// True when every control painted mandatory is filled; otherwise tells the
// user which ones are empty and returns false.
bool VerificaCamposObrigatorios(const QList<ControleObrigatorio>& controles, const QString& operacao);

// The bound check of regrastela.h without telling: the message it would
// give, empty when every mandatory field of the form is filled.
QString FaltasCamposObrigatorios(QWidget* form, db::RecordSet* source, const QString& operacao);

} // namespace lavrix::ui_common
