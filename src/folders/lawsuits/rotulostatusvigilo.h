#pragma once
// The monitoring status line above the instance list: the focused row's
// state at the robot, painted as the monitoring step answers (empty while no
// step is installed or the row is not followed).
#include "platform/db/database.h"

#include <QLabel>

namespace lavrix::folders {

class RotuloStatusVigilo : public QLabel {
public:
    explicit RotuloStatusVigilo(QWidget* parent = nullptr);
    // The robot's last-run suffix, read when the instance list opens.
    void leUltimaConsulta();
    // The line of the row (0: none).
    void mostra(db::Database db, qlonglong dCodigo);

private:
    QString m_sufixo;
};

} // namespace lavrix::folders
