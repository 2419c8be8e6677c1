/*
 * Declares the expense-type window, which adds its own bound fields and a code-change button to
 * the shared registry screen and overrides its save, delete, search, state and print steps.
 */
#pragma once
// The expense-type registry "Tipos de Debites".
#include "registries/screens/coderegistryscreen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace lavrix::registries {

class TForm_TipoDebite : public CodeRegistryScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDebite(QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QLineEdit* edtValor;
    QLineEdit* edtDescricaoIng;
    QComboBox* cbStatusRegistro;
    QGroupBox* gbOutrasInformacoes;
    QLineEdit* edtDescricaoDetalhada;
    QCheckBox* chkInserirDescPadraoPasta;
    QCheckBox* chkAlertaInclusaoGED;
    QPushButton* btnTrocarCodigo;

    bool grava() override;
    void apaga() override;
    void pesquisa() override;
    // Asks for a new code and applies it to the current record, then reloads the list.
    void trocaCodigo();

protected:
    db::SqlCondition condicaoStatus() const override;
    void estadoMudou() override;
    void imprime() override;
};

} // namespace lavrix::registries
