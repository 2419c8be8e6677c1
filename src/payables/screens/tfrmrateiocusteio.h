#pragma once
// "Rateios": the multiple apportionment of one payable/receivable or one
// payment over cost sectors, business units, entry types and costing units.
// The lines are listed in a grid and typed in the data group; net value,
// gross value and percentage follow each other (payables/rules/
// rateiocusteio.h); closing checks the sum against the origin's value,
// sets its Ident_Rate and offers to copy the lines to the record's
// commissions and payments (payables/rules/rotinasrateio.h).
#include "core/money/comissoes.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/rateiocusteio.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class PainelDadosRateio;
class PainelReembolsoRateio;

class TfrmRateioCusteio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRateioCusteio(QWidget* parent = nullptr);
    ~TfrmRateioCusteio() override;

    // Stores the origin, opens the lists and lines and, with pedido.exibe,
    // shows the screen modally.
    void Inicia(const core::PedidoRateio& pedido);
    // The same without showing it (its opener shows it when pedido.exibe).
    void Prepara(const core::PedidoRateio& pedido);
    // Whether closing updated the origin's Ident_Rate.
    bool resultado() const { return m_resultado; }
    const OrigemRateio& origem() const { return m_origem; }
    const TotaisRateio& totais() const { return m_totais; }

    PainelDadosRateio* gbDadosRateio = nullptr;
    PainelReembolsoRateio* gbReembolso = nullptr;
    QComboBox* cmbFormula = nullptr;
    QPushButton* btnInserirFormula = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnApagar = nullptr;
    QPushButton* btnApagarTodos = nullptr;
    QPushButton* btnCustomizarGrid = nullptr;
    QPushButton* btnExportarExcel = nullptr;
    ui_common::Grid* cxGridRateios = nullptr;
    QGroupBox* gbTotalRateado = nullptr;
    QGroupBox* gbTotalRatear = nullptr;
    QLabel* lblRateadoPercentual = nullptr;
    QLabel* lblRateadoBruto = nullptr;
    QLabel* lblRateadoLiquido = nullptr;
    QLabel* lblRatearPercentual = nullptr;
    QLabel* lblRatearBruto = nullptr;
    QLabel* lblRatearLiquido = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Estado { Browse, Edit, Insert };
    QWidget* montaBotoes();
    QWidget* montaTotais();
    void montaGrade();
    void abreLinhas();
    void recalculaTotais();
    void mostraCorrente();
    void ajustaEstado(Estado estado);
    const LinhaRateioListada* corrente() const;
    bool confirmaBaixa(const char* fim);

    void inserirClick();
    void editarClick();
    void cancelarClick();
    bool gravaLinha();
    void apagarClick();
    void apagarTodosClick();
    void inserirFormulaClick();
    void okClick();
    bool fechamento();

    void saiLiquido();
    void saiPercentual();
    void saiBruto();
    void aplicaValores(const std::optional<ValoresLinha>& valores);

    db::RecordSet* m_grade = nullptr;
    OrigemRateio m_origem;
    QList<LinhaRateioListada> m_linhas;
    TRateios m_rateios;
    TotaisRateio m_totais;      // while a line is edited, without it
    ValoresLinha m_valores;     // the edited line's amounts
    ValoresLinha m_antes;       // ... before the edit
    LinhaRateioCusteio m_linhaAntes;
    int m_idEditado = 0;
    QString m_setorGravado;
    QString m_textoEntradaPercentual;
    Estado m_estado = Estado::Browse;
    bool m_geralBloqueado = false;
    bool m_alterado = false;
    bool m_perguntado = false;
    bool m_resultado = false;
    bool m_exibe = false;
    bool m_carregando = false;
};

} // namespace lavrix::payables
