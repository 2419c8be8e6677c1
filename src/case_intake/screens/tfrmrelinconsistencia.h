#pragma once
// "Relatório de Inconsistências - Importação de Títulos"
// (TfrmRelInconsistencia): what the title import recorded as inconsistent,
// of every client, for the remittance number or for all; the client only
// proposes the number.
#include "case_intake/screens/telareltitulos.h"

namespace lavrix::case_intake {

class TfrmRelInconsistencia : public TelaRelTitulos {
    Q_OBJECT
public:
    explicit TfrmRelInconsistencia(QWidget* parent = nullptr);

protected:
    std::unique_ptr<report::BandedReport> montaRelatorio(const FirmaRelTitulos& firma) override;
};

} // namespace lavrix::case_intake
