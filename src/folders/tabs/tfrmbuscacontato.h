#pragma once
// "Pesquisa de Contatos": the search for a folder contact among the other
// parties (by the start of their description; a leading "%" finds the term
// anywhere) and the contact persons of the folder's client. "OK" hands back
// the chosen key ("OP" or "CC" + number) and its description, "Cancelar"
// two empty texts.
#include "platform/dataset/recordset.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class TfrmBuscaContato : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBuscaContato(db::Database db, QWidget* parent = nullptr);
    ~TfrmBuscaContato() override;

    // The client whose contact persons are listed (set before showing).
    void defineCliente(const QString& cliente);

    const QString& codigo() const { return m_codigo; }
    const QString& descricao() const { return m_descricao; }
    db::RecordSet& busca() { return m_busca; }

    void btnProcuraClick();
    void btnOKClick();
    void btnCancelarClick();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void limpaFiltro();

    db::RecordSet m_busca;
    QString m_codigo, m_descricao;
    QLineEdit* edtBusca = nullptr;
    QLineEdit* edtCliente = nullptr;
    ui_common::Grid* grdContatos = nullptr;
    QPushButton* btnProcura = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancelar = nullptr;
};

} // namespace lavrix::folders
