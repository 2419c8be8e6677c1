#pragma once
// The first tab of the payment return import: the account (list and
// picker) with its bank, agency and account, the return file and the
// buttons "Sair" and "Importar Arquivo".
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::bankslips {

struct ContaPagamento;

class PainelContaRetorno : public QWidget {
    Q_OBJECT
public:
    explicit PainelContaRetorno(QWidget* parent = nullptr);
    // The labels reset, then the account's values (none: the placeholders).
    void mostraConta(const ContaPagamento* conta);

    QComboBox* Cb_Banco = nullptr;
    QToolButton* Sb_SelBanco = nullptr;
    QLabel *lblDescricao = nullptr, *lblBanco = nullptr, *lblAgencia = nullptr, *lblAgenciaDv = nullptr,
           *lblConta = nullptr, *lblContaDv = nullptr;
    QLineEdit* Edt_Arquivo = nullptr;
    QToolButton* btnArquivo = nullptr;
    QPushButton* Btn_Sair_Importacao = nullptr;
    QPushButton* Btn_Importar_Arquivo = nullptr;
};

} // namespace lavrix::bankslips
