#pragma once
// The generator's prints, installed as reports::ImpressaoGerador: the
// general report (kind 0: the data sets, then the layout window over them)
// and the folder summary (kind 2: the data sets and the user's summary
// layout straight to a maximised preview), and the loss-possibility report
// (kind 1, TfrmRelatoriosGeral).
#include "platform/report/page.h"
#include "reports/record/criteriosrelatorio.h"
#include "reports/rules/relatoriomodelo.h"

#include <functional>

namespace lavrix::reports {

class TfrmRelGeral;

class ImpressaoRelatorios final : public ImpressaoGerador {
public:
    void imprime(QWidget* tela, const CriteriosRelatorio& criterios) override;

    // ImprimeGeral and ImprimeResumo.
    static void ImprimeGeral(QWidget* tela, const CriteriosRelatorio& criterios);
    static void ImprimeResumo(QWidget* tela, const CriteriosRelatorio& criterios);
};

// The page header of the prints from the firm's identification and the
// settings row's logo placement.
CabecalhoModelo cabecalhoImpressao();

// What runs instead of the modal layout window, or instead of the
// summary's preview, while set (a caller that drives or reads them, such as
// a test); nullptr: the window and the preview.
void setExibeModeloRelatorio(std::function<void(TfrmRelGeral&)> exibe);
void setExibePreviaResumo(std::function<void(const report::Document&)> exibe);

} // namespace lavrix::reports
