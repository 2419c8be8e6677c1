#pragma once
// The dialogs of an action on a client contract instrument: the lawyer it
// assigns and the means the instrument went back to the client by.
#include <QDialog>
#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace lavrix::contracts {

// "Selecionar advogado": one of the active lawyers.
class TfrmSelecionaAdvogado : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecionaAdvogado(QWidget* parent = nullptr);
    // The lawyer's code, empty when none was chosen.
    QString escolhido() const { return m_escolhido; }

    QComboBox* cbxAdvogado;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

private:
    QString m_escolhido;
};

// "Informar meio de devolução": 0 e-mail, 1 visado.
class TfrmMeioDevolucao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMeioDevolucao(QWidget* parent = nullptr);
    std::optional<int> escolhido() const { return m_escolhido; }

    QRadioButton* rbEmail;
    QRadioButton* rbVisado;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

private:
    std::optional<int> m_escolhido;
};

} // namespace lavrix::contracts
