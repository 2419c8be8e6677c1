#pragma once
// "Relatório de Importação de Títulos" (TfrmRelImportaTitulo): the titles
// imported for a client, with the folder each went to and the warnings for
// prescribed ("Prescrição", "Tempo (anos): ") and filed titles; the due date
// is compared with the import date or today.
#include "case_intake/screens/telareltitulos.h"

class QRadioButton;
class QSpinBox;

namespace lavrix::core {
class Clock;
}

namespace lavrix::case_intake {

class TfrmRelImportaTitulo : public TelaRelTitulos {
    Q_OBJECT
public:
    explicit TfrmRelImportaTitulo(QWidget* parent = nullptr);

protected:
    std::unique_ptr<report::BandedReport> montaRelatorio(const FirmaRelTitulos& firma) override;

private:
    QRadioButton* rbDataImportacao = nullptr;
    QRadioButton* rbDataAtual = nullptr;
    QSpinBox* edtPrescreve = nullptr;
};

} // namespace lavrix::case_intake
