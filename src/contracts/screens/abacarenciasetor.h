#pragma once
// The tab "Franquia" of the contract screen: the limit panel of the contract,
// the grace hours per cost sector, the franchise periods and the flexible
// grace windows, each shown for the limit kinds that use it.
#include "contracts/data/carenciasetorcontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QSpinBox;

namespace lavrix::contracts {

class ListaCarenciaFlexivel;
class ListaPeriodosFranquia;
class PainelFranquia;

class AbaCarenciaSetor : public AbaLinhasTipadas<CarenciaSetorContrato> {
    Q_OBJECT
public:
    explicit AbaCarenciaSetor(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;
    void mostraContrato(const Contrato& c) override;
    void completaContrato(Contrato& c) const override;

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;

protected:
    QList<CarenciaSetorContrato> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const CarenciaSetorContrato& c) const override;
    void mostra(const CarenciaSetorContrato& c) override;
    QList<QWidget*> editores() const override;

private:
    int m_limiteFt = 0;

    PainelFranquia* m_franquia = nullptr;
    ListaPeriodosFranquia* m_periodos = nullptr;
    ListaCarenciaFlexivel* m_carenciaFlex = nullptr;
    QWidget* pnlCarencia = nullptr;
    QComboBox* cbSetorCusto = nullptr;
    QSpinBox* spCarenciaH = nullptr;
};

} // namespace lavrix::contracts
