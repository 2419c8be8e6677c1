#pragma once
// The folder tab "Mov.Destaque": the folder's movements of one kind at a
// time (publications, decisions, financial movements, deposits, guarantees,
// seizures), on six sub-tabs over one list. The four money sub-tabs split
// each value into its credit and debit parts and show the running balance of
// the kind; every sub-tab shows the value corrected by the movement's index.
// A user holding the area "V" sees only the movements shown to the client.
#include "platform/dataset/recordset.h"

#include <QDate>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

// The kind (TipoMov) of each sub-tab, in the sub-tabs' order.
const QStringList& TiposMovDestaque();
// Whether the sub-tab of that kind shows money (credit, debit, balance).
bool TipoMovComSaldo(const QString& tipo);

class AbaMovDestaque : public QObject {
    Q_OBJECT
public:
    // Puts its controls on the "Mov.Destaque" page of the folder screen.
    explicit AbaMovDestaque(ContextoPasta& tela, QWidget* parent = nullptr);

    // Rebuilds the list for the folder and the active sub-tab's kind.
    void carrega(const QString& pasta);
    void fecha();
    db::RecordSet& lista() { return *m_lista; }
    QTabWidget* subAbas() const { return m_abas; }
    ui_common::Grid* grade(int subAba) const { return m_grades.value(subAba); }

private:
    void monta(QWidget* pagina);

    ContextoPasta& m_tela;
    db::RecordSet* m_lista = nullptr;
    QTabWidget* m_abas = nullptr;
    QList<ui_common::Grid*> m_grades;
    QList<QPlainTextEdit*> m_descricoes;
    QString m_pasta;
};

} // namespace lavrix::folders
