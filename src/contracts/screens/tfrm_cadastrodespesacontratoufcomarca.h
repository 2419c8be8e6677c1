#pragma once
// "Vínculo UF\ Comarca x Tipo de Debite": for one authorised expense of a
// contract, the value charged to the client per state or per city
// (Rirod_Desp_Contrato_Cidade), on the registry base form; every base
// operation asks the access "P4". The city box lists the cities of the
// chosen state and those without one.
#include "platform/dataset/recordset.h"
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace lavrix::contracts {

class TFrm_CadastroDespesaContratoUfComarca : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_CadastroDespesaContratoUfComarca(QWidget* parent = nullptr);

    // Keeps the expense row's DCT_Id and lists its places.
    void Inicia(int dctId);
    void btnInserirClick() override;
    // The state and the city of the current row cleared, or the city only.
    void LimparUFClick(bool soCidade);
    // The cities the city box offers now (ids).
    QList<int> cidadesOferecidas() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void qryPadraoAfterInsert(db::RecordSet& ds);
    void abreCidades();
    void rotulaColunas();
    void ordenaColunas();

    int m_dctId = 0;
    db::RecordSet m_cidades, m_todasCidades;
    QComboBox* cbUF = nullptr;
    QComboBox* DBLCComarca = nullptr;
    QLineEdit* edtValor = nullptr;
};

} // namespace lavrix::contracts
