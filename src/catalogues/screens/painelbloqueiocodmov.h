#pragma once
// One block tab of the movement-code registry: the security groups on the
// left, the groups barred (from complying with, or from moving, the code's
// deadlines) on the right, with link and remove buttons. A group code links
// nothing: the grids grey out and a notice shows.
#include "catalogues/data/consultascodmov.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::catalogues {

class PainelBloqueioCodMov : public QWidget {
public:
    // `codigos`: the registry's codes, whose current row the tab follows.
    PainelBloqueioCodMov(db::RecordSet* codigos, BloqueioCodMov tipo, const QString& legenda, QWidget* parent = nullptr);

    // Reads the groups and the current code's blocks again.
    void lista();
    void adiciona();
    void remove();
    // Lists every block tab again after a change (this tab alone without it).
    std::function<void()> relistaTodas;

private:
    void ajusta();
    void relista();

    db::RecordSet* m_codigos;
    BloqueioCodMov m_tipo;
    db::RecordSet* m_grupos = nullptr;
    db::RecordSet* m_bloqueios = nullptr;
    ui_common::Grid* m_gradeGrupos = nullptr;
    ui_common::Grid* m_gradeBloqueios = nullptr;
    QPushButton* m_adiciona = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_aviso = nullptr;
};

} // namespace lavrix::catalogues
