#pragma once
// TfrmObservacaoFT ("Observação no histórico de FTs"): the reviewer's text
// for an entry's history. Opened without blocking; `confirmada` carries the
// text on OK. The memo is emptied whenever the dialog closes.
#include <QDialog>

class QPlainTextEdit;

namespace lavrix::timesheets {

class TfrmObservacaoFT : public QDialog {
    Q_OBJECT
public:
    explicit TfrmObservacaoFT(QWidget* parent = nullptr);

signals:
    void confirmada(const QString& texto);

protected:
    void done(int r) override;

private:
    QPlainTextEdit* memObs;
};

} // namespace lavrix::timesheets
