#pragma once
// The search-and-edit panel of named parameters (tab "Novos Parâmetros" of
// the parameters screen, and the named-parameter editor): a read-only grid
// over the data module's qryParametros, the detail of the current row, the
// search "Localiza Parâmetros" and the buttons "Editar Parâmetro", "Salvar"
// and "Cancelar". The sealed parameters show a mask, never their value; a
// value typed for them is stored sealed and an empty edit keeps the stored
// one.
#include <QWidget>
#include <functional>

class QButtonGroup;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class PainelParametros : public QWidget {
    Q_OBJECT
public:
    explicit PainelParametros(db::RecordSet& parametros, QWidget* parent = nullptr);

    // The named-parameter editor's form of the panel: the grid shows group
    // and description only, newest first, in the editor's colours; the
    // search drops quotes and leaves the list as it is when nothing is left;
    // the explanation is shown below the description.
    void modoEditor();

    // Rules a screen adds to "Salvar". podeGravar runs first (false stops
    // the save; it tells the user itself); naGravacao runs with the typed
    // values in the row, in the save's transaction, before the row is
    // written: throwing undoes both and leaves the row in edit.
    struct RegrasGravacao {
        std::function<bool()> podeGravar;
        std::function<void(db::RecordSet&)> naGravacao;
    };
    void setRegrasGravacao(RegrasGravacao regras) { m_regras = std::move(regras); }

    // The current parameter's name, and the values being edited (not yet
    // in the row).
    QString siglaAtual() const;
    QString textoEditado() const;
    // Puts a text into "Valor texto" as if typed.
    void defineTextoEditado(const QString& texto);
    // "V", "F" or empty.
    QString booleanoEscolhido() const;
    void escolheBooleano(const QString& valor);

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

    // The parameters' grid (its layout is the owner screen's to keep).
    ui_common::Grid* grade() const { return grdParametros; }

    void EditarClick();
    void SalvarClick();
    void CancelarClick();

signals:
    // The owner's "&Gravar" and "&Cancela" follow "Editar Parâmetro".
    void editarHabilitadoMudou(bool habilitado);
    // A parameter was written.
    void parametroSalvo();
    // The user chose "Verdadeiro" ("V") or "Falso" ("F").
    void booleanoMudou(const QString& valor);
    // The current row or its state changed (shown again).
    void registroMostrado();

private:
    void mostraRegistro();
    bool segredoAtual() const;

    db::RecordSet& m_qry;
    QLineEdit* edtLocaliza;
    ui_common::Grid* grdParametros;
    QWidget* pnlParametro;
    QLabel* lblTipoValor;
    QLabel* lblDescricaoValor;
    QLabel* lblLocaliza;
    QPlainTextEdit* mmoExplicacao;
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
    RegrasGravacao m_regras;
    bool m_editor = false;
    bool m_alterado = false;
    bool m_mostrando = false;
};

} // namespace lavrix::shell
