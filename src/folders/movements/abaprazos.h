#pragma once
// The folder tab "Prazos": every deadline of the folder in the agenda,
// newest first, complied ones in silver; a double click opens the deadline
// in the agenda (a new agenda window each time with PermiteVariosPrazos).
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>

class QTableView;
class QWidget;

namespace lavrix::folders {

class ContextoPasta;

class AbaPrazos : public QObject {
    Q_OBJECT
public:
    explicit AbaPrazos(ContextoPasta& tela, QWidget* parent = nullptr);

    // Reads the open list again, or builds and opens it for the folder.
    void carrega(const QString& pasta);
    db::RecordSet& prazos() { return *m_prazos; }
    QTableView* grade() const { return m_grade; }
    // The double click on the current row.
    void abrePrazo();

private:
    void monta(QWidget* pagina);

    db::RecordSet* m_prazos = nullptr;
    QTableView* m_grade = nullptr;
    QString m_pasta;
};

} // namespace lavrix::folders
