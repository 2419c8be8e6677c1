#pragma once
// The contract's values per project on the tab "Faturamento por projetos":
// per active, new, closed and co-litigant project, whether each prints on
// the service invoice, the count of principal processes only and the most
// an invoice may carry, and the service code billed per new project.
#include "contracts/data/contrato.h"

#include "contracts/screens/painelcamposcontrato.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lavrix::contracts {


class PainelFatProjetos : public PainelCamposContrato {
    Q_OBJECT
public:
    explicit PainelFatProjetos(TForm_Contratos& tela, QWidget* parent = nullptr);

    void mostraContrato(const Contrato& c) override;
    // The values typed, once the user changed one since the contract was shown.
    void completaContrato(Contrato& c) const;

private:
    // The active service codes, read once; a stored code that is not among
    // them is added so that it shows.
    void mostraServicoNovos(const QString& codigo);

    QComboBox* cbTipoProjNovos = nullptr;
    bool m_servicosLidos = false;
    QLineEdit* edtAtivos = nullptr;
    QLineEdit* edtNovos = nullptr;
    QLineEdit* edtEncerrados = nullptr;
    QLineEdit* edtLitis = nullptr;
    QLineEdit* edtValorMaximo = nullptr;
    QCheckBox* chkImpAtivos = nullptr;
    QCheckBox* chkImpNovos = nullptr;
    QCheckBox* chkImpEncerrados = nullptr;
    QCheckBox* chkImpLitis = nullptr;
    QCheckBox* chkUsaLitis = nullptr;
    QCheckBox* chkSoPrincipal = nullptr;
};

} // namespace lavrix::contracts
