#pragma once
// The deadline reminder: a small borderless blue window over the main
// window's lower right corner that never takes the focus. One at a time: a
// new count updates the open one; closing it forgets it. A click on its text
// opens the agenda on the user's unread deadlines.
#include "core/services/lembreteprazos.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace lavrix::registries {

class TfrmMensagem : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMensagem(QWidget* parent = nullptr);
    ~TfrmMensagem() override;

    // The open reminder, nullptr when none.
    static TfrmMensagem* instancia();
    // Creates the reminder when none is open, sets the count's text and
    // places it 312 pixels left of the main window's right edge and 112
    // above its bottom edge; a new window is shown.
    static TfrmMensagem* mostra(QWidget* janelaPrincipal, int quantidade);

    QLabel* lblMensagem;
    QPushButton* btnFechar;

    void lblMensagemClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class LembretePrazosJanela : public core::LembretePrazos {
public:
    void mostra(QWidget* janelaPrincipal, int quantidade) override { TfrmMensagem::mostra(janelaPrincipal, quantidade); }
};

} // namespace lavrix::registries
