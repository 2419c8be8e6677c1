#pragma once
// The group " Valores " of the minimum-billing tab: the amounts of a rule by
// band of months, with their checks and the overlap test (on insert and on
// edit, the edited band left out).
#include "contracts/data/fatminimo.h"
#include "contracts/screens/controles.h"

#include <QGroupBox>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::contracts {

class PainelFaixasFatMinimo : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelFaixasFatMinimo(std::function<bool()> regraEmEdicao, QWidget* parent = nullptr);

    // Reopens the bands of the rule (0: empty) in browse state.
    void abre(int idRegra);
    void InserirClick();
    void EditarClick();
    bool GravarClick();
    void CancelarClick();
    void ExcluirClick();

private:
    void defineEstado(EstadoLinhas e);
    void mostraAtual();
    FaixaFatMinimo lida() const;

    std::function<bool()> m_regraEmEdicao;
    int m_regra = 0;
    EstadoLinhas m_estado = EstadoLinhas::Navegando;
    FaixaFatMinimo m_buffer;
    QList<FaixaFatMinimo> m_faixas;
    QTableWidget* grid = nullptr;
    QLineEdit* edtFaixaIni = nullptr;
    QLineEdit* edtFaixaFim = nullptr;
    QLineEdit* edtValor = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnExcluir = nullptr;
};

} // namespace lavrix::contracts
