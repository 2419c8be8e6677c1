#pragma once
// The "Cliente" page of the client registry: the record's identity,
// addresses (main and billing), phones, unit, economic group, the boxes,
// the restricted-area login, the NFS-e municipality and the cost sector,
// all bound to the client record. The window connects "&Numerar", the
// municipality button and the birthday edit to its own handlers.
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// A record lookup with its clear button ("X", named nome): the record goes
// into edit (its rights checked) and the column takes the empty value;
// nothing when it is already empty.
QHBoxLayout* comboComLimpaCliente(QComboBox* combo, const QString& nome, db::RecordSet* cliente, const QString& coluna,
                                  const QVariant& vazio);

class PainelCadastroCliente : public QWidget {
    Q_OBJECT
public:
    PainelCadastroCliente(db::RecordSet* cliente, db::RecordSet* unidades, db::RecordSet* grupos, db::RecordSet* setores,
                          QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
    QLineEdit* edtRazao;
    QLineEdit* edtShortCode;
    QLineEdit* edtAniversario;
    QLineEdit* edtLogin;
    QLineEdit* edtSenhaLogin;
    QComboBox* cbUnidade;
    QComboBox* cbGrupoEco;
    QLabel* lblSetor;
    QComboBox* cbSetor;
    QCheckBox* chkExterior;
    QGroupBox* gbAcessoRestrito;
    QGroupBox* gbNFSe;
    QPushButton* BtNumerar;
    QPushButton* btnMunicipio;

private:
    db::RecordSet* m_cliente;
};

} // namespace lavrix::registries
