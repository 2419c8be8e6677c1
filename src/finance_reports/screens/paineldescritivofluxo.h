#pragma once
// The cash flow's tab "Descritivo": the open payables and receivables of a
// period per launch type (Rirod_FluxoDet, rebuilt by every transfer and by
// "&Procurar" for the tab's own period) with the period's totals.
#include "finance_reports/data/dadosfluxodet.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::finance_reports {

class PainelDescritivoFluxo : public QWidget {
    Q_OBJECT
public:
    PainelDescritivoFluxo(std::function<QString()> unidade, bool multiplasMoedas, QWidget* parent = nullptr);

    // "&Procurar": the tab's period, every sector, after the question.
    void btnProcurarClick();
    // Rebuilds the table for the tab's period (flag on).
    void AtualFluxDet();
    // Reads the table again and the totals of that period, sector and unit.
    void reabre(const FiltroFluxoDet& totais);
    // The tab's currency symbol, empty when none.
    QString moeda() const;

    db::RecordSet* TFluxoDet;
    ui_common::Grid* GridFluxoDet;
    QLineEdit* MaskEdit3;
    QLineEdit* MaskEdit4;
    QPushButton* BtnProcurar;
    QWidget* PanelMoeda;
    QComboBox* DBLookMoeda;
    QPushButton* BtnLimpaMoeda;
    QWidget* PanelProgresso;
    QProgressBar* Gauge1;
    QLineEdit* EditAPagar;
    QLineEdit* EditAReceber;
    QLineEdit* EditDiferenca;

private:
    std::function<QString()> m_unidade;
    bool m_multiplas = false;
};

} // namespace lavrix::finance_reports
