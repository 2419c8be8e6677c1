#pragma once
// "Adicona/Subtrai Valores": the amount of a manual adjustment of the daily
// cash flow. One dialog for the session (a module of the start sequence).
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace lavrix::finance_reports {

class TForm_soma : public QDialog {
    Q_OBJECT
public:
    explicit TForm_soma(QWidget* parent = nullptr);
    // The session's dialog (created on first use when the start sequence
    // did not).
    static TForm_soma* instancia();

    QLineEdit* MaskEdit1;
    QPushButton* BtnOk;
    QPushButton* BtnCancela;

    // Leaving the edit without a mask: the text with 2 decimals, "0,00" when empty.
    void MaskEdit1Exit();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

} // namespace lavrix::finance_reports
