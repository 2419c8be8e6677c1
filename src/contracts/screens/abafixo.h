#pragma once
// The tab "Fixo" of "Faturamento": the contract's fixed fees, each row a
// series of equal instalments that "Gerar Fat. Fixo" turns into receivables.
#include "contracts/data/fixocontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace lavrix::contracts {

class CampoData;

class AbaFixo : public AbaLinhasTipadas<FixoContrato> {
    Q_OBJECT
public:
    explicit AbaFixo(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    bool ocultaAoInserir() const override { return false; }

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    // The pickers of the entry type and of the cost sector.
    void TipolanClick();
    void SetorClick();
    // "R": the row loses its apportionment template and is saved at once.
    void LimpaRateioClick();

protected:
    QList<FixoContrato> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const FixoContrato& f) const override;
    void mostra(const FixoContrato& f) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    FixoContrato lido() const;
    bool verificaDatas(const FixoContrato& f) const;

    EstadoLinhas m_estadoAnterior = EstadoLinhas::Fechada;
    QLineEdit* edtParcelas = nullptr;
    QLineEdit* edtValor = nullptr;
    CampoData* edtInicio = nullptr;
    QLineEdit* edtTipolan = nullptr;
    QToolButton* btTipolan = nullptr;
    QLabel* lblTipolan = nullptr;
    QLineEdit* edtSetor = nullptr;
    QToolButton* btSetor = nullptr;
    QComboBox* cbDataTipo = nullptr;
    QLineEdit* edtDataQuant = nullptr;
    QComboBox* cbDataCompet = nullptr;
    CampoData* edtInicioCompet = nullptr;
    QCheckBox* chkEaMesma = nullptr;
    QComboBox* cbRateio = nullptr;
    QToolButton* btLimpaRateio = nullptr;
    QLineEdit* edtTexto = nullptr;
    QCheckBox* chkRegraAtual = nullptr;
};

} // namespace lavrix::contracts
