#pragma once
// The search-and-edit panel of named parameters (tab "Novos Parâmetros" of
// the parameters screen, and the named-parameter editor): a read-only grid
// over the data module's qryParametros, the detail of the current row, the
// search "Localiza Parâmetros" and the buttons "Editar Parâmetro", "Salvar"
// and "Cancelar". The sealed parameters show a mask, never their value; a
// value typed for them is stored sealed and an empty edit keeps the stored
// one.
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

class PainelParametros : public QWidget {
    Q_OBJECT
public:
    explicit PainelParametros(db::RecordSet& parametros, QWidget* parent = nullptr);

    // Every parameter, on the first row.
    void reabre();
    // The search: name, type or description containing the text.
    void localiza(const QString& texto);
    // Reads the rows of the current search again, on the same parameter.
    void atualiza();
    // Inverts the enabled state of "Salvar", "Editar Parâmetro", "Cancelar"
    // and the detail panel, then tells the owner (editarHabilitadoMudou).
    void TrataBotoesParametro();
    bool editarHabilitado() const;
    // Whether a value control changed since the edit began.
    bool alterado() const { return m_alterado; }

    void EditarClick();
    void SalvarClick();
    void CancelarClick();

signals:
    // The owner's "&Gravar" and "&Cancela" follow "Editar Parâmetro".
    void editarHabilitadoMudou(bool habilitado);
    // A parameter was written.
    void parametroSalvo();

private:
    void mostraRegistro();
    bool segredoAtual() const;

    db::RecordSet& m_qry;
    QLineEdit* edtLocaliza;
    QTableView* grdParametros;
    QWidget* pnlParametro;
    QLabel* lblTipoValor;
    QLabel* lblDescricaoValor;
    QLineEdit* edtParametroStr;
    QLineEdit* edtParametroInt;
    QLineEdit* edtParametroFlo;
    QButtonGroup* rgParametroBool;
    QRadioButton* rbVerdadeiro;
    QRadioButton* rbFalso;
    QPushButton* btnEditarParametro;
    QPushButton* btnSalvarParametro;
    QPushButton* btnCancelarParametro;
    QString m_busca;
    bool m_alterado = false;
    bool m_mostrando = false;
};

} // namespace lavrix::shell
