#pragma once
// The tab "Despesas Autorizadas" of the contract screen: the contract's
// expense regime and, under every regime but the free one, the list of the
// expense types the client authorises with their limits.
#include "contracts/data/despesascontrato.h"
#include "contracts/screens/abacontrato.h"
#include "contracts/screens/controles.h"

#include <QPointer>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::contracts {

class AbaDespesas : public AbaContrato {
    Q_OBJECT
public:
    explicit AbaDespesas(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    // A row being edited is saved before the list closes.
    void fecha() override;
    void mostraContrato(const Contrato& c) override;
    void completaContrato(Contrato& c) const override;

    EstadoLinhas estado() const { return m_estado; }
    // The grid column of the per-state-and-city button.
    static constexpr int ColunaUfComarca = 7;

    void InserirClick();
    bool Gravar();
    void CancelarClick();
    void ApagarClick();
    // The per-state-and-city values of the expense on that grid row.
    void AbreDespesaUfComarca(int linha);

private:
    void carrega(int idSelecionado);
    void preencheGrade();
    void mostraLinha();
    void mostra(const DespesaContrato& d);
    DespesaContrato lido() const;
    void defineEstado(EstadoLinhas e);
    void editar();
    void AjustaLimiteDespesa();
    void regimeEscolhido(int regime);
    void aplicaRegime(int regime);
    int linhaAtual() const;

    TForm_Contratos& m_tela;
    EstadoLinhas m_estado = EstadoLinhas::Fechada;
    QString m_contrato;
    int m_regime = 0;
    QList<DespesaContrato> m_linhas;
    DespesaContrato m_buffer;
    bool m_carregando = false;
    QPointer<QWidget> m_telaUfComarca;

    QButtonGroup* m_regimes = nullptr;
    QWidget* pnlLista = nullptr;
    QTableWidget* m_grade = nullptr;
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
    QPushButton* btInserir = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btApagar = nullptr;
};

} // namespace lavrix::contracts
