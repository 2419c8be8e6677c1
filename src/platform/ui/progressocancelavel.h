#pragma once
// The progress of a long run over the firm's records with a working Cancel.
// The run (a rule, with no window of its own) takes an Avanco and calls it
// between its steps with the count done and the total; a false answer means
// the user cancelled: the run stops and rolls its transaction back, so
// nothing is left half written. ProgressoCancelavel is the window of such a
// run on the screen's thread: a progress bar with "n de total" and a
// "Cancelar" button, repainted and answering the click at each call. It
// shows once the run has taken atrasoMs (a quick run never flashes it) and
// gives the focus back where it was when it goes. A run that counts in
// qint64 and asks for the Cancel apart (core::Andamento) calls avanca() and
// cancelado() directly.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QProgressDialog;

namespace lavrix::ui {

using Avanco = std::function<bool(int feitos, int total)>;

class ProgressoCancelavel {
public:
    // titulo: the window's caption; rotulo: the text before the count.
    ProgressoCancelavel(QWidget* pai, const QString& titulo, const QString& rotulo);
    ~ProgressoCancelavel();
    ProgressoCancelavel(const ProgressoCancelavel&) = delete;
    ProgressoCancelavel& operator=(const ProgressoCancelavel&) = delete;

    // The callback to hand to the run; valid while this object lives.
    Avanco avanco();
    // Records done of the total; false once "Cancelar" was pressed.
    bool avanca(qint64 feitos, qint64 total);
    bool cancelado() const { return m_cancelado; }
    // How long a run goes before the window shows (tests set 0).
    static inline int atrasoMs = 400;
    // The window (objectName "dlgProgresso", its bar "barraProgresso" and
    // its button "btnCancelarProgresso"), shown from the first call.
    QProgressDialog* janela() const { return m_janela.get(); }

private:
    std::unique_ptr<QProgressDialog> m_janela;
    QString m_rotulo;
    bool m_cancelado = false;
    QPointer<QWidget> m_foco;
    QElapsedTimer m_relogio;
};

} // namespace lavrix::ui
