#pragma once
// The printout of a web form's answers for one deadline: the agenda's
// "Formulário" button reaches it through core::ImpressaoFormulario.
#include "core/services/impressaoformulario.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::integrations {

class TFormsLavweb_Print;

// The page of one form's answers: the form's title, the label
// "Formulário", the correspondent, the date and the lines as a text memo.
std::unique_ptr<report::BandedReport> RelatorioFormularioLavweb(const TFormsLavweb_Print& print);

class ImpressaoFormularioLavweb final : public core::ImpressaoFormulario {
public:
    bool ImprimeFormulario(const QString& formularioId, const QString& correspondente, const QDateTime& data,
                           int registro) override;
};

} // namespace lavrix::integrations
