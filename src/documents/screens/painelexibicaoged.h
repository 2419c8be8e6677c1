#pragma once
// The viewer's right-hand view: one page per way of showing a file (PDF in
// Qt's PDF view, pictures, text and messages as text, ".docx" as its plain
// text, and for any other kind a panel naming the file with a button that
// opens it in its own program).
#include "documents/rules/visualizadorged.h"

#include <QStackedWidget>

class QLabel;
class QPlainTextEdit;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace lavrix::documents {

class PainelExibicaoGed : public QStackedWidget {
    Q_OBJECT
public:
    explicit PainelExibicaoGed(QWidget* parent = nullptr);
    // Shows the file; the error's text when it cannot be shown.
    QString mostra(const QString& caminho);
    void limpa();
    QString arquivo() const { return m_arquivo; }
    // The way the current file is shown (Outro while empty).
    ExibicaoGed exibicao() const { return m_exibicao; }

private:
    QString m_arquivo;
    ExibicaoGed m_exibicao = ExibicaoGed::Outro;
    QPdfDocument* m_pdf = nullptr;
    QPdfView* m_vistaPdf = nullptr;
    QLabel* m_imagem = nullptr;
    QPlainTextEdit* m_texto = nullptr;
    QLabel* m_nomeOutro = nullptr;
    QPushButton* m_abrir = nullptr;
};

} // namespace lavrix::documents
