#pragma once
// The tab "Franquia" of the contract screen: the grace hours per cost
// sector, shown for the limit kinds that use them.
#include "contracts/data/carenciasetorcontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QSpinBox;

namespace lavrix::contracts {

class AbaCarenciaSetor : public AbaLinhasContrato {
    Q_OBJECT
public:
    explicit AbaCarenciaSetor(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;
    void mostraContrato(const Contrato& c) override;

    void InserirClick() override;
    bool Gravar() override;
    void CancelarClick() override;
    void ApagarClick() override;

protected:
    int quantidadeLinhas() const override { return int(m_linhas.size()); }
    void mostraLinha() override;
    QList<QWidget*> editores() const override;

private:
    void carrega(int idSelecionado);
    void mostra(const CarenciaSetorContrato& c);

    int m_limiteFt = 0;
    QList<CarenciaSetorContrato> m_linhas;
    CarenciaSetorContrato m_buffer;

    QWidget* pnlCarencia = nullptr;
    QComboBox* cbSetorCusto = nullptr;
    QSpinBox* spCarenciaH = nullptr;
};

} // namespace lavrix::contracts
