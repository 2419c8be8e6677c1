#pragma once
// "Inserir Multiplos Arquivos no GED": files and mail messages collected by
// dropping and inserted as new documents of the document screen's owner,
// each saved row optionally checked in at once.
#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;

namespace lavrix::documents {

class ListaArrastoGed;
struct ArrastoGed;

// What the dialog asks of the document screen.
struct OperacoesGedMult {
    // Saves a new row for the path; its id, or 0 when the save linked a
    // stored document of the same name instead. A failure throws.
    std::function<int(const QString& caminho)> insere;
    // Checks the saved row in, moving the source file when asked.
    std::function<void(int idDoc, bool moverOriginal)> checkin;
    // Writes a dropped message into the working folder; its path, or empty.
    std::function<QString(const QByteArray& mensagem)> gravaMensagem;
    std::function<void()> inicio, fim; // repainting and state handling held, restored
};

class TFRmGedMult : public QDialog {
    Q_OBJECT
public:
    TFRmGedMult(OperacoesGedMult operacoes, QWidget* parent = nullptr);

    ListaArrastoGed* lstArquivos;
    ListaArrastoGed* lstMensagens;
    QPushButton* btnInserirDados;
    QCheckBox* chkCheckin;

    void InserirDados();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void soltaArquivos(const ArrastoGed& a);
    void soltaMensagens(const ArrastoGed& a);
    void atualizaBotoes();
    void limpa();
    bool insereLista(ListaArrastoGed* lista, const QString& resposta);

    OperacoesGedMult m_op;
    bool m_saindo = false;
};

} // namespace lavrix::documents
