#pragma once
// The report runner " Executar Relatório ": preview, PDF shown, PDF saved,
// PDF sent by e-mail.
#include "platform/report/bandedreport.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace lavrix::ui_common {

class TFrm_ExecutaRelatorio : public QDialog {
    Q_OBJECT
public:
    TFrm_ExecutaRelatorio(report::Report& report, const QString& title, QWidget* parent = nullptr);

    void VisualizarClick();
    void VisualizarPDFClick();
    void SalvarPDFClick();
    void SalvarExcelClick();
    void EnviarEmailClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    report::Report& m_report;
    QLabel* m_title = nullptr;
    QWidget* m_top = nullptr;
    QPoint m_drag;
};

} // namespace lavrix::ui_common
