#pragma once
// "Campo de Formulário Dinâmico": one field of a web form, the page that
// shows it, the template it uses and whether it is active. Opened by the
// form designer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::integrations {

class TFormsLavweb_Campo : public QDialog {
    Q_OBJECT
public:
    explicit TFormsLavweb_Campo(QWidget* parent = nullptr);

    // A field id below 1 prepares a new field on the given page; any other
    // value edits that field.
    void Inicia(const QString& formularioId, int paginaId, int campoId);
    int campoGravado() const { return m_campoGravado; }

    QComboBox* edbPagina;
    QComboBox* edbCampoChave;
    QCheckBox* chbAtivo;
    QPushButton* BtGrava;
    QPushButton* btnCancelar;
    db::RecordSet* qryCampo;
    db::RecordSet* qryPaginas;
    db::RecordSet* qryModelos;

    void BtGravaClick();
    void btnCancelarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QString m_formularioId;
    int m_campoId = 0;
    int m_campoGravado = 0;
};

} // namespace lavrix::integrations
