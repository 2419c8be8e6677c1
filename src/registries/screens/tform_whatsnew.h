#pragma once
// "Alterações do sistema": the cumulative release notes built into the
// program, newest version first.
#include <QDialog>

class QPlainTextEdit;

namespace lavrix::registries {

// The release notes: per version a line "Alterações desta Versão " and the
// version, then one line per change beginning with "-".
QString notasVersao();

class TForm_whatsnew : public QDialog {
    Q_OBJECT
public:
    explicit TForm_whatsnew(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;
};

} // namespace lavrix::registries
