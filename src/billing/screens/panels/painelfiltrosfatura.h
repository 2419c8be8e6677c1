#pragma once
// The filters of the "Fatura" page: client, period and dates, sector,
// folder with its multi-selection, contract, account, unit, kind, service,
// contract type, currencies and the lawyer filter, with their pickers and
// clear buttons. It reports every change that discards the listed search.
#include "billing/rules/pesquisafaturamento.h"

#include <QComboBox>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace lavrix::billing {

// The unit lookup: while its list is open only the active units the user
// may work with are offered.
class ComboUnidadeFatura : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;
};

class PainelFiltrosFatura : public QWidget {
    Q_OBJECT
public:
    explicit PainelFiltrosFatura(QWidget* parent);

    // Writes the filters into the criteria (grouping and billing boxes are
    // the options panel's).
    void preenche(CriteriosFaturamento& c) const;
    void carregaListas(bool filtroTipoContrato);
    // The client's accounts for the client filter (none when it is empty).
    void AbreContasCliente();
    // The folder field or the "Multi-seleção" label, as a selection exists.
    void mostraMultiSelecao(bool ativa);
    QString cliente() const;
    QString contrato() const;
    QString conta() const;
    QString unidade() const;
    void defineUnidade(const QString& codigo);
    // The account lookup lists only the description (else code and description).
    bool contaSoDescricao = false;

    QLineEdit* Editraz;
    QToolButton* SpeedButton1;
    QComboBox* Cb_Filtro_Cliente;
    QCheckBox* udata;
    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    QLineEdit* MaskEdit3;
    QLineEdit* MaskEdit4;
    QLineEdit* Edit10;
    QToolButton* SpeedButton9;
    QLineEdit* Edit11;
    QToolButton* SpeedButton10;
    QToolButton* sbtnMultiPastas;
    QLabel* lblMultiSelecao;
    QLineEdit* EdtContrato;
    QToolButton* Btncontrato;
    QComboBox* DBLookupComboBox18;
    QToolButton* SpeedButton11;
    ComboUnidadeFatura* DblUnidade;
    QToolButton* splUnidade;
    QComboBox* cbxTipo;
    QComboBox* dblTipoServico;
    QToolButton* SpeedButton15;
    QLabel* lblTipoContrato;
    QComboBox* dblTipoContrato;
    QToolButton* btnTipoContrato;
    QLabel* lblMoeda;
    QComboBox* DBLookupComboBox15;
    QCheckBox* cbConverteMoeda;
    QGroupBox* grpConversao;
    QComboBox* lkMoeda;
    QLineEdit* edtDataCambio;
    QLabel* lblAdvogado;
    QLineEdit* edtAdvogado;
    QToolButton* btnAdvogado;

signals:
    // A filter changed: the listed search is discarded.
    void mudou();
    void contratoMudou();
    void contratoSaiu();
    void multiPastasPedida();

private:
    void montaFiltrosFatura();
    void ligaFiltrosFatura();
};

} // namespace lavrix::billing
