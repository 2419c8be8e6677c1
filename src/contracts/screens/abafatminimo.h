#pragma once
// The tab "Faturamento Mínimo" of the contract screen: the contract's
// minimum-billing rules with their editors, and for the current rule its
// bands of months (" Valores ") and its folder conditions ("Condições de
// Faturamento"), shown only while the contract has a rule.
#include "contracts/data/fatminimo.h"
#include "contracts/screens/abacontrato.h"
#include "contracts/screens/controles.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace lavrix::contracts {

class PainelCondicoesFatMinimo;
class PainelFaixasFatMinimo;

class AbaFatMinimo : public AbaContrato {
    Q_OBJECT
public:
    explicit AbaFatMinimo(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;

    void tabFatMinimoShow();
    void btnInserirFatMinimoClick();
    void btnEditarFatMinimoClick();
    bool btnGravarFatMinimoClick();
    void btnCancelarFatMinimoClick();
    void btnExcluirFatMinimoClick();
    void rgTipoMinimoClick(int tipo);
    void btnLimparTipoMinimoClick();
    void btnApagaAcumuladoMensalClick();

    // Reopens the bands and condition lists for the current rule.
    void AbreFiltrosFatMinimo();
    void FechaFatMinimo();
    bool regraEmEdicao() const { return m_estado == EstadoLinhas::Editando || m_estado == EstadoLinhas::Inserindo; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega(int idSelecionado);
    void defineEstado(EstadoLinhas e);
    void mostraAtual();
    void mostra(const RegraFatMinimo& r);
    RegraFatMinimo lida() const;
    void habilitaTipo();

    TForm_Contratos& m_tela;
    QString m_contrato;
    EstadoLinhas m_estado = EstadoLinhas::Fechada;
    QList<RegraFatMinimo> m_regras;
    RegraFatMinimo m_buffer;
    bool m_carregando = false;

    QTableWidget* gridFatMinimo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QButtonGroup* rgTipoMinimo = nullptr;
    QRadioButton* rbValorMinimo = nullptr;
    QRadioButton* rbPeriodoMinimo = nullptr;
    QLineEdit* edtValorMinimoFat = nullptr;
    QLineEdit* edtPeriodoMinimoFat = nullptr;
    QLineEdit* edtDesconto = nullptr;
    QButtonGroup* rgAcumulado = nullptr;
    QRadioButton* rbMensal = nullptr;
    QRadioButton* rbAcumulado = nullptr;
    QToolButton* btnLimparTipoMinimo = nullptr;
    QToolButton* btnApagaAcumuladoMensal = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnExcluir = nullptr;
    PainelFaixasFatMinimo* m_faixas = nullptr;
    PainelCondicoesFatMinimo* m_condicoes = nullptr;
};

} // namespace lavrix::contracts
