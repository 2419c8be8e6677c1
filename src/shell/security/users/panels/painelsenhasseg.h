#pragma once
// The "Configurações de Senhas" tab of the users window: the password
// policy (required kinds of character, the counts up to 255) with its
// "&Gravar" and "&Cancela".
#include <QWidget>

class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

class PainelSenhasSeg : public QWidget {
    Q_OBJECT
public:
    PainelSenhasSeg(db::RecordSet* senhaParametros, QWidget* parent = nullptr);

    void BtnGravarSenhaClick();
    void BtnCancelaSenhaClick();

    QPushButton* BtnGravarSenha;
    QPushButton* BtnCancelaSenha;

private:
    db::RecordSet* qrySenhaParametros;
};

} // namespace lavrix::shell
