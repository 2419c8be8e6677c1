#pragma once
// TFrm_Faturamento_FT_Selecionar ("Faturamento de Ficha Tempo (Seleção)"):
// the listed time sheets as a check list; "Selecionar" hands the numbers
// of the checked ones to the invoicing screen.
#include "billing/record/fichafaturamento.h"

#include <QDialog>
#include <functional>
#include <vector>

class QTreeWidget;

namespace lavrix::billing {

class TFrm_Faturamento_FT_Selecionar : public QDialog {
    Q_OBJECT
public:
    // selecionou receives the checked numbers (called only when any is checked).
    TFrm_Faturamento_FT_Selecionar(const std::vector<FichaFaturamento>& fichas,
                                   std::function<void(const QList<int>&)> selecionou, QWidget* parent);

    QList<int> marcadas() const;

private:
    void marca(int modo); // 0 uncheck, 1 check, 2 invert
    void Selecionar();

    QTreeWidget* clbFichas;
    std::function<void(const QList<int>&)> m_selecionou;
};

} // namespace lavrix::billing
