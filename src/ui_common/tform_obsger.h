#pragma once
// "Observações": the small remark dialog the screens ask before they stamp a
// text (restriction notes, folders, agenda, payables). Registered by name as
// "TForm_ObsGer"; the caller reads the memo after OK.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace lavrix::ui_common {

class TForm_ObsGer : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ObsGer(QWidget* parent = nullptr);

    QPlainTextEdit* Obs;
    QPushButton* btnOK;
    QPushButton* btnCancelar;

    // The memo's text; empty after "Cancelar" or closing without OK.
    QString texto() const;

    void done(int r) override;
};

// Shows the registered observation dialog modally with an empty memo: the
// typed text, empty when cancelled; confirmado tells whether OK was pressed.
QString observacaoDigitada(QWidget* parent, bool* confirmado = nullptr);

// Registers the shared dialogs of this library by name.
void registerUiCommonScreens();

} // namespace lavrix::ui_common
