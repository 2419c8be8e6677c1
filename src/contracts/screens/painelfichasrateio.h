#pragma once
// The time-sheet tabs of the one-invoice apportionment: the list of linked
// and candidate sheets with check boxes and the sector percentages of the
// ticked ones ("Ficha Tempo"), and the same sheets in an exportable grid
// ("Exportação de Fichas Tempo").
#include "contracts/rules/rateiofatura.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableWidget;
class QTreeWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::contracts {

class PainelFichasRateio : public QObject {
    Q_OBJECT
public:
    explicit PainelFichasRateio(QWidget* dono);

    QWidget* abaFichas() const { return m_abaFichas; }
    QWidget* abaExportacao() const { return m_abaExportacao; }

    // Adds the sheets not yet listed (linked ones ticked).
    void carrega(const QList<FichaRateio>& fichas);
    void limpa();
    int itens() const;
    QList<int> marcadas() const;
    // Listed as linked and now unticked.
    QList<int> vinculadasDesmarcadas() const;
    void mostraPercentuais(const QList<LinhaPercentualSetor>& linhas);
    void limpaPercentuais();

signals:
    // A tick changed (by the mouse, the space key or the buttons).
    void marcasMudaram();

private:
    void marcaTodas(int modo); // 0 tick, 1 untick, 2 invert

    QWidget* m_abaFichas;
    QWidget* m_abaExportacao;
    QTreeWidget* lvFichas;
    QTableWidget* grdPercentuais;
    QLabel* lblQtdFichas;
    ui_common::Grid* grdExportacao;
    QStandardItemModel* m_exportacao;
};

} // namespace lavrix::contracts
