#pragma once
// The parties of a contract: "Qualificação Parte 1" (clients) and
// "Qualificação Parte 2" (suppliers), each with the qualification of the
// party's role (a column of the contract record) and its list of persons.
// A person is added or removed at once, outside the contract's own edit.
#include "contracts/screens/abacontrato.h"

class QComboBox;
class QToolButton;
class QTreeWidget;

namespace lavrix::contracts {

class AbaPartesContrato : public AbaContrato {
    Q_OBJECT
public:
    explicit AbaPartesContrato(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;
    bool ocultaAoInserir() const override { return false; }
    bool naAbaDados() const override { return true; }
    void mostraContrato(const Contrato& c) override;
    void completaContrato(Contrato& c) const override;

    // Refills the lists of the contract: 0 both, 1 or 2 only that part.
    void ListarParte(const QString& contrato, int qual);
    void SB_Add_ParteClick(int parte);
    void SB_Excluir_ParteClick(int parte);

private:
    void carregaTipos();

    TForm_Contratos& m_tela;
    QString m_contrato;
    bool m_mostrando = false;
    QComboBox* cbQualificacao[2] = {};
    QTreeWidget* lvParte[2] = {};
};

} // namespace lavrix::contracts
