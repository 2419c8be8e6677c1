#pragma once
// The agenda's own release dialogs (592 x 160): the compliance and the
// confirmation choice (three action buttons, "Cancelar" and the memo
// "Justificativa \ Comentário") and the question on the movement a
// compliance writes ("&Sim" / "&Não" with a free-text memo).
#include "agenda/rules/cumprimentoprazo.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace lavrix::agenda {

class TForm_LiberaAgenda : public QDialog {
    Q_OBJECT
public:
    explicit TForm_LiberaAgenda(QWidget* parent = nullptr);

    // Prepares the action panel for the compliance or confirmation choice.
    void preparaAcoes(const DialogoCumprimento& d);
    // Prepares the main panel for a question with a free text.
    void preparaPergunta(const QString& titulo, const QString& pergunta);
    // The button that closed the dialog: 0 confirm (or "&Sim"), 1 dispense,
    // 2 review; -1 cancel, "&Não" or closed.
    int acao() const { return m_acao; }
    QString justificativa() const;
    QString texto() const;

    // Shows the dialogs modally.
    static EscolhaCumprimento escolhe(QWidget* parent, const DialogoCumprimento& d);
    static std::optional<QString> perguntaTexto(QWidget* parent, const QString& titulo, const QString& pergunta);

private:
    void fechaCom(int acao);

    QStackedWidget* m_paineis = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnRevisao = nullptr;
    QPushButton* btnDispensar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPlainTextEdit* mmJustificativa = nullptr;
    QLabel* lblPergunta = nullptr;
    QPlainTextEdit* mmTexto = nullptr;
    int m_acao = -1;
};

} // namespace lavrix::agenda
