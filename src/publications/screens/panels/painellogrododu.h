#pragma once
// The two RodOdu Services tabs of the import screen: the pending
// publications of the services log (with "Tratar Publicações") and the
// others. Each opens its rows when its tab is shown; the column
// processoPublicacao offers its text through a "..." button.
#include <QWidget>

class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class PainelLogRodOdu : public QWidget {
    Q_OBJECT
public:
    PainelLogRodOdu(bool pendentes, QWidget* parent = nullptr);

    // (Re)opens the rows; the grid gets its columns on the first opening.
    void abre();
    // "Tratar Publicações": the chosen pending publications.
    void BtnTrataPendPubRodOduClick();

private:
    bool m_pendentes;
    db::RecordSet* m_registros = nullptr;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::publications
