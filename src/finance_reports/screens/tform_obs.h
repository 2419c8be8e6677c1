#pragma once
// "Observações": the observation (Obs) and history (Historico) of a record
// behind a cash-flow cell, read-only, or the edit of a day's observation
// (DBEdit1, bound by the daily cash flow to its day row's OBS).
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::finance_reports {

class TForm_obs : public QDialog {
    Q_OBJECT
public:
    explicit TForm_obs(QWidget* parent = nullptr);

    // Kinds 1 and 3 show both memos, 2 and 4 only the observation.
    int inicia(int tipo, const QString& obs, const QString& historico);

    QPlainTextEdit* DBMemo1;
    QPlainTextEdit* DBMemo2;
    QLineEdit* DBEdit1;
    QPushButton* BtnOk;
};

} // namespace lavrix::finance_reports
