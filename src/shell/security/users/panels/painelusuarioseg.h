#pragma once
// The "Usuário" tab of the users window: code, name, the password and its
// confirmation (never bound), the lawyer or client the user stands for, the
// linked client, unit and unit access, the time-sheet lock, the folder
// summary template, the database, and the rights box.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

class PainelDireitosUsuario;

class PainelUsuarioSeg : public QWidget {
    Q_OBJECT
public:
    PainelUsuarioSeg(db::RecordSet* usuarios, db::RecordSet* unidades, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
    QLineEdit* edtSenha;
    QLineEdit* edtConfirmaSenha;
    QPushButton* BtnTrocarSenha;
    QLineEdit* edtCPFCGC;
    QLineEdit* edtCliente;
    QPushButton* BtnPesquisarClientes;
    QComboBox* cbUnidade;
    QPushButton* BtnLimparUnidade;
    QComboBox* cbTodasUN;
    QCheckBox* chkTravarSistema;
    QLineEdit* edtDiasSemFT;
    QLineEdit* edtArqResumo;
    QPushButton* BtnArqResumo;
    QLineEdit* edtBanco;
    PainelDireitosUsuario* direitos;
};

} // namespace lavrix::shell
