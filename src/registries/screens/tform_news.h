#pragma once
// "Novidades do Sistema": shown once per update and user at the start (while
// the user's Aviso_NV is 1) with the program's version and the release notes.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::registries {

class TForm_News : public QDialog {
    Q_OBJECT
public:
    // Reads the release notes and marks the news as seen by the logged user.
    explicit TForm_News(QWidget* parent = nullptr);

    QLabel* lblVersao;
    QPlainTextEdit* Memo1;
    QPushButton* btnFechar;
};

// The start sequence's news step: the window, modally.
void MostraNovidades(QWidget* parent);

} // namespace lavrix::registries
