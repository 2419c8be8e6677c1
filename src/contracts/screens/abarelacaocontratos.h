#pragma once
// The tab "Relação de Contratos": the contracts this one depends on (its
// links as principal, added with "Novo" and taken away with "Remover") and
// the contracts that depend on it. Links are written at once.
#include "contracts/screens/abacontrato.h"

class QTableWidget;

namespace lavrix::contracts {

class AbaRelacaoContratos : public AbaContrato {
    Q_OBJECT
public:
    explicit AbaRelacaoContratos(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;

    // True on success; a database error shows its box and gives false.
    bool AdicionaContratoApenso(const QString& principal, const QString& apenso);
    bool ExcluirContratoApenso(const QString& principal, const QString& apenso);
    void Btn_Apenso_ContratoClick();
    void Btn_Exclui_Apenso_ContratoClick();

private:
    void carrega();

    TForm_Contratos& m_tela;
    QString m_contrato;
    QTableWidget* gridApensos = nullptr;
    QTableWidget* gridDependentes = nullptr;
};

} // namespace lavrix::contracts
