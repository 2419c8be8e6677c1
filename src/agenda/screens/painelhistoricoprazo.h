#pragma once
// The record panel's history tabs: the entry's history lines and, for
// service orders the user may see, the correspondent history; read-only,
// newest first.
#include <QTabWidget>

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::agenda {

class PainelHistoricoPrazo : public QTabWidget {
    Q_OBJECT
public:
    explicit PainelHistoricoPrazo(QWidget* parent = nullptr);

    // Reads both lists of the entry again (none for 0); a list that cannot
    // be read stays empty.
    void carrega(int ident);
    void fecha();
    // The correspondent history's tab, when allowed and not empty.
    void mostraProvidencia(bool permitida);
    // The status columns of the history lines.
    void mostraStatus(bool visiveis);

private:
    db::RecordSet* m_linhas = nullptr;
    db::RecordSet* m_providencias = nullptr;
    ui_common::Grid* m_gridLinhas = nullptr;
    ui_common::Grid* m_gridProvidencias = nullptr;
};

} // namespace lavrix::agenda
