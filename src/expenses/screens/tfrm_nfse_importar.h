#pragma once
// "Importador de NFSe": NFS-e issued outside the program are imported from
// their XML files, chosen in a folder (with the São Paulo text export
// converted first) or dropped from the file manager onto the window. The run
// is the rules' ImportarNFSe; the summary is written and opened at its end,
// and the window closes after a completed run.
#include <QDialog>
#include <QStringList>
#include <QTreeWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace lavrix::expenses {

// The drop list: files dropped from the file manager whose names end in
// ".XML" (any case) are listed with their full paths; the files stay where
// they are (a move is taken as a copy).
class ListaArquivosNFSe : public QTreeWidget {
public:
    explicit ListaArquivosNFSe(QWidget* parent = nullptr);
    void adicionaArquivos(const QList<QUrl>& urls);
    QStringList arquivos() const;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class TFrm_NFSe_Importar : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_NFSe_Importar(QWidget* parent = nullptr);

    // The folder shown and its file list.
    void mostraDiretorio(const QString& pasta);
    QString diretorio() const;

    void chkSelecionarTodosClick();
    void btnImportarXMLClick();
    void btnAbrirExplorerClick();
    void btnLimparListaClick();
    void btnImportarXMLExplorerClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* abaPadrao();
    QWidget* abaExplorer();
    void atualizaArquivos();
    // The import run over the selected entries of the file list.
    void executaImportacao();

    QTabWidget* PageControl1;
    QLineEdit* edtDiretorio;
    QPushButton* btnDiretorio;
    QListWidget* FileListBox1;
    QCheckBox* chkSelecionarTodos;
    QCheckBox* chkImportarTXTSP;
    QPushButton* btnImportarXML;
    QPushButton* btnAbrirExplorer;
    QPushButton* btnLimparLista;
    ListaArquivosNFSe* lvArquivos;
    QPushButton* btnImportarXMLExplorer;
    bool m_modoExplorer = false;
    QStringList m_convertidos;
};

} // namespace lavrix::expenses
