#pragma once
// The "Lista de Sub Status" tab of the folder workflow designer: the
// sub-status names with their list and buttons; a rename reaches the
// folders and rules that carry the old name, in the row's transaction.
#include <QString>
#include <QWidget>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::workflow {

class PainelSubStatusWorkflow : public QWidget {
    Q_OBJECT
public:
    // acoesMostradas: refreshed after a save (it shows the names).
    PainelSubStatusWorkflow(db::RecordSet* subStatus, db::RecordSet* acoesMostradas, QWidget* parent = nullptr);

    void gravarSubStatus();
    void apagarSubStatus();

private:
    db::RecordSet* qrySubStatus;
    db::RecordSet* qryMostrar;
    QString m_subAntigo, m_subNovo;
    bool m_esperaSubStatus = false;
};

} // namespace lavrix::workflow
