#pragma once
// Commands of the folder screen that print or export: the cover button
// "C" with its "frente e verso" box (shown for the installations that use
// it), and "Exportar para Excel" (button beside the record buttons and item
// of the result tree's menu), in the advanced mode through the grid
// exporter, in the simple mode by exporting the result tree of a search
// run in export mode, the normal search run again afterwards.
#include <QObject>
#include <QStringList>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class TForm_Pastas;

// The field names of the visible columns of a grid, in the order shown.
QStringList camposVisiveis(const ui_common::Grid& grid);

class ComandosRelatorioPastas : public QObject {
    Q_OBJECT
public:
    ComandosRelatorioPastas(TForm_Pastas& tela, QObject* parent);

    // "C" (hint "Capa"): the cover of the current folder.
    void btnCapaClick();
    // "Exportar para Excel": the question, then one of the two modes.
    void ExportarExcel();
    void exportaAvancado();
    // The search again in export mode, the tree exported under the wait
    // window, and the normal search again even when the export fails (the
    // failure is then passed on).
    void exportaSimples();

private:
    TForm_Pastas& m_tela;
    QPushButton* btnCapa = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
    QPushButton* btnExportarExcel = nullptr;
    QMenu* pmArvorePastas = nullptr;
    QAction* ExportarparaExcel1 = nullptr;
    QAction* ImprimirListagem1 = nullptr;
};

} // namespace lavrix::folders
