#pragma once
// The agenda's deadlines of a case folder as the folder screens show them:
// each row's status flag and colours, the deadline list of a movement (or of
// the whole folder), and the widget under the movement panel that lists the
// current movement's deadlines and opens one in the agenda.
#include "platform/dataset/recordset.h"

#include <QDate>
#include <QStyledItemDelegate>
#include <QWidget>

class QTableView;

namespace lavrix::folders {

// The flag of a deadline row, by the first rule that holds: "INAT"
// (complied), "CONF" (awaiting confirmation), "**" (overdue), "->" (due
// today), "ATRA" (inside the warning days) or empty.
QString FlagPrazo(const QVariant& status, const QDate& dataPrazo, int avisoDias, const QDate& hoje);

// The deadline colours: red text when overdue, bold red when due today,
// maroon inside the warning days, gray when complied; a yellow background
// for correspondent status 1 and RGB(24, 137, 220) for 0. The record set
// holds the calculated "Flag" and "status_correspondente".
class CoresPrazo : public QStyledItemDelegate {
public:
    CoresPrazo(db::RecordSet* rs, QObject* pai) : QStyledItemDelegate(pai), m_rs(rs) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;

private:
    db::RecordSet* m_rs;
};

// The deadlines of a folder (parameter "pasta"), or of one of its movements
// (also "mov"), newest deadline first, with the lawyer's name (Nome_Adv),
// the code's description (Desc_Mov) and the calculated Flag.
db::RecordSet* ListaPrazos(QObject* pai, const char* nome, bool porMovimentacao);

// The deadlines of the current movement (under the movement panel).
class PrazosMovimento : public QWidget {
    Q_OBJECT
public:
    explicit PrazosMovimento(QWidget* parent = nullptr);

    // The movement shown: its deadlines are read when the number is above 0
    // and they are not open for it already; 0 (a movement being inserted)
    // empties the list.
    void setMovimento(const QString& pasta, int movimento);
    // Reads the open movement's deadlines again (after a store, a providence).
    void rele();
    void fecha();
    db::RecordSet& prazos() { return *m_prazos; }
    QTableView* grade() const { return m_grade; }
    // "Num": the row's deadline in the agenda.
    void NumClick();

private:
    db::RecordSet* m_prazos = nullptr;
    QTableView* m_grade = nullptr;
    QString m_pasta;
    int m_mov = 0;
};

} // namespace lavrix::folders
