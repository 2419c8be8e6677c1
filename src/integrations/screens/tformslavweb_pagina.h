#pragma once
// "Página de Formulário Dinâmico": one page of a web form, its name, whether
// it ends the form, and its branching (the master template whose answer,
// after the predecessor page, leads to it). Opened by the form designer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::integrations {

class TFormsLavweb_Pagina : public QDialog {
    Q_OBJECT
public:
    explicit TFormsLavweb_Pagina(QWidget* parent = nullptr);

    // A page id below 1 prepares a new page of the form; any other value
    // edits that page.
    void Inicia(const QString& formularioId, int paginaId);
    // The page saved (its id once the insert gave it); 0 before.
    int paginaGravada() const { return m_paginaGravada; }

    QLineEdit* edbPagina;
    QLineEdit* edbNome;
    QCheckBox* chbAtivo;
    QComboBox* edbCampoChave;
    QPushButton* spCampoChave;
    QComboBox* edbPaginaAnterior;
    QLineEdit* edbValorChave;
    QPushButton* BtGrava;
    QPushButton* btnCancelar;
    db::RecordSet* qryPagina;
    db::RecordSet* qryModelosMestre;
    db::RecordSet* qryPaginasAnteriores;

    void BtGravaClick();
    void btnCancelarClick();
    void spCampoChaveClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QString m_formularioId;
    int m_paginaId = 0;
    int m_paginaGravada = 0;
};

} // namespace lavrix::integrations
