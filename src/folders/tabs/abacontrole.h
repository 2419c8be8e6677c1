#pragma once
// The "Controle" tab of the folder screen: the folder's audit trail (rows of
// Rirod_AUDIT written by the folder record, the movements, the simplified
// folder screen and the folder workflow), newest first, including the rows
// written under the folder's former numbers.
#include "platform/dataset/recordset.h"

#include <QStringList>
#include <QWidget>

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

// The folder codes whose audit rows belong to the folder: its code and, when
// it was renumbered, every former and new number of its history.
QStringList CodigosAuditoriaPasta(db::Database& db, const QString& pasta, const QVariant& idPasta);

// Fills the record set (usuario, Data, Tempo, Tipo, Operacao) with the audit
// rows of those folder codes: Par1 equal to a code or beginning with the code
// followed by "-", every value bound.
void CarregaControlePasta(db::Database& db, const QStringList& codigos, db::RecordSet& rows);

class AbaControle : public QObject {
    Q_OBJECT
public:
    // Puts its grid on the screen's "Controle" page and registers its loader
    // branch and its list with the screen.
    explicit AbaControle(ContextoPasta& tela, QObject* parent = nullptr);
    db::RecordSet& linhas() { return m_linhas; }

private:
    ContextoPasta& m_tela;
    db::RecordSet m_linhas;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::folders
