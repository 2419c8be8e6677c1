#pragma once
// The text of the chosen publication under the treatment grid: its size,
// the font zoom, saving it to a file and the search in the texts (the
// search of the work table is the screen's; the panel marks what was
// searched in the shown text).
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::publications {

class PainelTextoPublicacao : public QWidget {
    Q_OBJECT
public:
    explicit PainelTextoPublicacao(QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return m_texto; }
    QString textoPesquisado() const;

    void SB_ZoomIn_FontClick();
    void SB_ZoomOut_FontClick();
    // Saves the text to the file (asked for when not given; ".txt" added
    // when it has no extension).
    void SB_Salvar_Texto_PubClick(const QString& caminho = {});
    // Selects the first place of the searched text in the shown text.
    void SetTextoPesquisa();

signals:
    void pesquisaPedida();

private:
    QLabel* m_tamanho = nullptr;
    QLineEdit* m_pesquisa = nullptr;
    QPlainTextEdit* m_texto = nullptr;
};

} // namespace lavrix::publications
