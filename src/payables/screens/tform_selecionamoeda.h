#pragma once
// TForm_SelecionaMoeda ("Lavrix"): the currency, and the exchange date where
// the caller converts at one date, a listing of a firm with several
// currencies is printed in. Modal: "Prosseguir" answers the choice, closing
// the window answers nothing and the caller prints nothing.
#include "core/services/selecaomoeda.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::payables {

class TForm_SelecionaMoeda : public QDialog {
    Q_OBJECT
public:
    // `origem`: the caller's tag ("lista_baixas", "debite", "debite_rel",
    // "Saldo_Ban", "RelWord" or empty for the time-sheet listing).
    explicit TForm_SelecionaMoeda(const QString& origem, QWidget* parent = nullptr);

    // The choice as "Prosseguir" stores it.
    core::MoedaEData escolha() const;

    QLabel* Label1;
    QComboBox* DblMoeda;
    QToolButton* splUnidade;
    QLabel* LblCotacao;
    QLineEdit* medCotacao;
    QPushButton* BtnOk;
};

// The installed chooser: one modal run of the dialog per call.
class SelecaoMoedaDialogo : public core::SelecaoMoeda {
public:
    std::optional<QString> escolheMoeda(QWidget* pai, const QString& origem) override;
    std::optional<core::MoedaEData> escolheMoedaEData(QWidget* pai, const QString& origem) override;
};

} // namespace lavrix::payables
