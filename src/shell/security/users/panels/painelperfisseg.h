#pragma once
// The "Perfil - Regras" tab of the users window: the active profile rules
// and the user's, with ">" and "<" for the rows selected.
#include <QWidget>

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class PainelPerfisSeg : public QWidget {
    Q_OBJECT
public:
    PainelPerfisSeg(db::RecordSet* usuarios, db::RecordSet* perfis, db::RecordSet* perfisUsuario, QWidget* parent = nullptr);

    // Both lists again, the user's for the current user.
    void carrega();
    void BtnAdicionaPerfilClick();
    void BtnRemovePerfilClick();

    ui_common::Grid* gridPerfis;
    ui_common::Grid* gridPerfisUsuario;

private:
    db::RecordSet* qryUsuarios;
    db::RecordSet* qryPerfis;
    db::RecordSet* qryPerfisUsuario;
};

} // namespace lavrix::shell
