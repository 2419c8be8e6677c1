#pragma once
// "Rateio": the apportionment of one payable/receivable or payment among
// cost sectors by value, when the multiple apportionment is off; with the
// general flag also a formula applied to a list of records and their
// payments ("Rateio Geral"). The current line is typed in "Setor" and
// "Valor" above the grid; the rules are payables/rules/rateiovalor.h.
#include "core/money/comissoes.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/rateiocusteio.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class TFormRateio_Valor : public QDialog {
    Q_OBJECT
public:
    explicit TFormRateio_Valor(QWidget* parent = nullptr);
    ~TFormRateio_Valor() override;

    // Stores the origin (with a list, its first id), opens the lists and
    // lines and, with pedido.exibe, shows the screen modally.
    void inicia(const core::PedidoRateio& pedido);
    // The same without showing it (its opener shows it when pedido.exibe).
    void prepara(const core::PedidoRateio& pedido);
    bool resultado() const { return m_resultado; }

    QLabel* lblValorConta = nullptr;
    QLabel* lblTotalInserido = nullptr;
    QLabel* lblDiferenca = nullptr;
    QComboBox* cmbFormula = nullptr;
    QPushButton* btnInserirFormula = nullptr;
    QComboBox* cmbSetor = nullptr;
    QLineEdit* edtValor = nullptr;
    ui_common::Grid* grdRateio = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnApagar = nullptr;
    QPushButton* btnApagarTodas = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    enum class Estado { Browse, Edit, Insert };
    QWidget* montaBotoes();
    void abreLinhas();
    void recalculaRotulos();
    void mostraCorrente();
    void preencheSetores(bool soAtivos);
    void ajustaEstado(Estado estado);
    const LinhaRateioCusteio* corrente() const;
    bool confirmaBaixa(const char* fim);
    void comecaEdicao();
    void setorEscolhido();

    void inserirClick();
    void cancelaClick();
    bool gravaLinha();
    void apagarClick();
    void apagarTodasClick();
    void inserirFormulaClick();
    void okClick();
    bool fechamento();

    db::RecordSet* m_grade = nullptr;
    OrigemRateio m_origem;
    QList<int> m_registros;
    QList<LinhaRateioCusteio> m_linhas;
    QList<ItemLista> m_setores;
    Estado m_estado = Estado::Browse;
    int m_idEditado = 0;
    QString m_setorGravado;
    bool m_geral = false;
    bool m_somenteLeitura = false;
    bool m_alterado = false;
    bool m_perguntado = false;
    bool m_resultado = false;
    bool m_exibe = false;
    bool m_preenchendo = false;
};

} // namespace lavrix::payables
