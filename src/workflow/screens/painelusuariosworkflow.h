#pragma once
// The "Usuários e Avisos" tab of the folder workflow designer: who may use a
// status or action and who is told (notices by days or hours, e-mails),
// with its list and its buttons.
#include <QWidget>

class QComboBox;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::workflow {

class GrupoOpcoes;

class PainelUsuariosWorkflow : public QWidget {
    Q_OBJECT
public:
    // The lookups the boxes offer.
    struct Fontes {
        db::RecordSet* usuarios;
        db::RecordSet* gruposSeg;
        db::RecordSet* gruposAdv;
        db::RecordSet* setores;
        db::RecordSet* codMov;
    };
    // usuarios: the rows of the current status (its id from qryPadrao).
    PainelUsuariosWorkflow(db::RecordSet* qryPadrao, db::RecordSet* usuarios, const Fontes& fontes,
                           QWidget* parent = nullptr);

    // The fields the kind of rule offers, enabled while the row is edited.
    void ajusta();
    void btnGravarUsuarioClick();

    GrupoOpcoes* rgTipoUsuario;
    QComboBox* cbxUsuario;
    QWidget* pnlAviso;
    QWidget* pnlEmail;
    QWidget* pnlObs;

private:
    int pwIdAtual() const;

    db::RecordSet* qryPadrao;
    db::RecordSet* qryListarUsuarios;
    db::RecordSet* m_usuarios;
};

} // namespace lavrix::workflow
