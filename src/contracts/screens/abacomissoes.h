/*
 * Declares a tab built on the typed line list, with ComissaoContrato as the row type. The class
 * answers the base's hooks, which supply the rows, turn one row into cell texts and put one into
 * the editors; lido is const and hands back a row as a value, leaving the tab as it was.
 */
#pragma once
// The tab "Comissionamento" of the contract screen: who earns a commission
// on the contract's invoices.
#include "contracts/data/comissoescontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace lavrix::contracts {

class AbaComissoes : public AbaLinhasTipadas<ComissaoContrato> {
    Q_OBJECT
public:
    explicit AbaComissoes(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    // The supplier picker fills the beneficiary.
    void BeneficiarioClick();

protected:
    QList<ComissaoContrato> leLinhas() override;
    QStringList textosLinha(const ComissaoContrato& c) const override;
    void mostra(const ComissaoContrato& c) override;
    QList<QWidget*> editores() const override;
    // The state hook does nothing but call ajustaImpostos, so whatever that method adjusts is
    // worked out again whenever the base calls the hook.
    void estadoDefinido() override { ajustaImpostos(); }

private:
    ComissaoContrato lido() const;
    void ajustaImpostos();

    QLineEdit* edtFornecedor = nullptr;
    QLabel* lblNomeFornecedor = nullptr;
    QToolButton* btBeneficiario = nullptr;
    QComboBox* cbTipoValor = nullptr;
    QComboBox* cbSobre = nullptr;
    QLineEdit* edtValor = nullptr;
    QLineEdit* edtValorDesconto = nullptr;
    QLabel* lblImpostos = nullptr;
    QLineEdit* edtImpostos = nullptr;
};

} // namespace lavrix::contracts
