#pragma once
// "Bloqueio Lançamento": the launch types each user may not post, listed in
// a grid, given by choosing a user and the types, taken back one by one.
#include <QWidget>

class QComboBox;
class QListWidget;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

class PainelBloqueiosLancamento : public QWidget {
public:
    PainelBloqueiosLancamento(db::RecordSet* bloqueios, QWidget* pai);
    // Refills the users and the launch types (when the screen opens).
    void recarrega();
    void GravarBloqueioClick();
    void ExcluirBloqueioClick();

private:
    db::RecordSet* m_bloqueios;
    QTableView* grdBloqueios = nullptr;
    QComboBox* cmbUsuarios = nullptr;
    QListWidget* lstTipoLan = nullptr;
};

} // namespace lavrix::shell
