#pragma once
// The "Grupos de Segurança" tab of the users window: the active groups and
// the user's, with ">" and "<" to link and unlink the user (a deadline
// roulette group keeps its last active lawyer).
#include <QWidget>

class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

class PainelGruposSeg : public QWidget {
    Q_OBJECT
public:
    PainelGruposSeg(db::RecordSet* usuarios, db::RecordSet* grupos, db::RecordSet* gruposUsuario, QWidget* parent = nullptr);

    // The current user's groups.
    void carrega();
    void BtnAdicionaGrupoClick();
    void BtnRemoveGrupoClick();
    // White while the users list browses, grey while a user is edited.
    void segueEdicao(bool navegando);

    QTableView* gridGruposDisponiveis;
    QTableView* gridGruposUsuario;

private:
    db::RecordSet* qryUsuarios;
    db::RecordSet* qryGrupos;
    db::RecordSet* qryGruposUsuario;
};

} // namespace lavrix::shell
