#pragma once
// "Listagem de Debites para Revisão": the expenses the registry lists, shown
// over the registry's own record set, where the reviewer ticks rows one by
// one (saved with "&Gravar" or "&Sair") or marks every selected one revised
// at once, with a line in each expense's history.
#include <QDialog>

class QPushButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::expenses {

class TForm_revisaDb : public QDialog {
    Q_OBJECT
public:
    // listagem: the registry's listing of Rirod_Debite rows (writable, keyed
    // on Numero); it stays the registry's.
    TForm_revisaDb(db::RecordSet* listagem, QWidget* parent = nullptr);
    ~TForm_revisaDb() override;

    void revisarClick();
    void selecionaTodosClick();
    void gravarClick();
    void cancelaClick();
    void sairClick();

    ui_common::Grid* grdRevisao = nullptr;
    QPushButton* btnRevisar = nullptr;
    QToolButton* btnSelecionaTodos = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void estadoMudou();
    void marcaLinha(const QModelIndex& indice);

    db::RecordSet* m_lista;
    int m_colunaRevisado = -1;
};

} // namespace lavrix::expenses
