#pragma once
// The tab "Despesas Autorizadas" of the contract screen: the contract's
// expense regime and, under every regime but the free one, the list of the
// expense types the client authorises with their limits.
#include "contracts/data/despesascontrato.h"
#include "contracts/screens/abalinhascontrato.h"

#include <QPointer>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace lavrix::contracts {

class AbaDespesas : public AbaLinhasTipadas<DespesaContrato> {
    Q_OBJECT
public:
    explicit AbaDespesas(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    // A row being edited is saved before the list closes.
    void fecha() override;
    void mostraContrato(const Contrato& c) override;
    void completaContrato(Contrato& c) const override;

    // The grid column of the per-state-and-city button.
    static constexpr int ColunaUfComarca = 7;

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    // The per-state-and-city values of the expense on that grid row.
    void AbreDespesaUfComarca(int linha);
    // A click on a cell: the per-state-and-city cell gets its button
    // ("...", btUfComarca); any other cell takes it away.
    void cxGrid_DespesaCellClick(int linha, int coluna);

protected:
    QList<DespesaContrato> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const DespesaContrato& d) const override;
    void mostra(const DespesaContrato& d) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    DespesaContrato lido() const;
    void edicaoDigitada();
    void AjustaLimiteDespesa();
    void regimeEscolhido(int regime);
    void aplicaRegime(int regime);
    void dataFaturamentoAlterada();
    void removeBotaoUfComarca();

    int m_regime = 0;
    QPointer<QWidget> m_telaUfComarca;

    QButtonGroup* m_regimes = nullptr;
    QWidget* pnlLista = nullptr;
    QComboBox* DBLookupComboBox3 = nullptr;
    QComboBox* cbAutDesp = nullptr;
    QWidget* pnlValores = nullptr;
    QGroupBox* DBRadioGroup5 = nullptr;
    QButtonGroup* m_tipos = nullptr;
    QWidget* pnlLimites = nullptr;
    QLabel* lblValorLimite = nullptr;
    QLineEdit* edtValor = nullptr;
    QLineEdit* edtQuantidade = nullptr;
    QLineEdit* edtValorCliente = nullptr;
    LinhaDataFaturamento m_dataFat;
    bool m_mostrandoData = false;
    bool m_dataAlterada = false;
    int m_linhaUfComarca = -1;
};

} // namespace lavrix::contracts
