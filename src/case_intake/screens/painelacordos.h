#pragma once
// The "Acordos" page of "Espelho - Cobrança": the folder's debt agreements,
// the agreement panel laid out in the calculation's order (debt, interest,
// fine, discount, fees, court costs, down payment, slips, installments),
// its buttons, the installments grid with its totals and the slip issue.
#include "case_intake/data/espelhocobrancadados.h"
#include "case_intake/record/espelhocobranca.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace lavrix::folders {
class ContextoPasta;
}

namespace lavrix::case_intake {

class PainelAcordos : public QObject {
    Q_OBJECT
public:
    PainelAcordos(folders::ContextoPasta& tela, QWidget* pagina, QObject* parent = nullptr);

    // The folder's agreements and the current one's installments read again.
    void carrega(const PastaCobranca& pasta, const AlunoWendal* aluno);
    bool emEdicao() const { return m_editando; }
    const AcordoWendal& acordo() const { return m_acordo; }
    const std::vector<ParcelaAcordo>& parcelas() const { return m_parcelas; }
    // Asked before the slips and agreements are read again.
    std::function<void()> recarregaAluno;

    void btnNovoAcordoClick();
    void btnEditarAcordoClick();
    void btnExcluirAcordoClick();
    void btnGravarAcordoClick();
    void btnCancelarAcordoClick();
    void btnGerarParcelasClick();
    void btnExcluirParcelaClick();
    void btnExpandirParcelasClick();
    void btnGerarBoletoClick();
    // What entering "Acordos" recomputes.
    void entrando();

private:
    QWidget* montaPainel(QWidget* pai);
    QLineEdit* valor(QWidget* pai, const char* membro, bool somenteLeitura = false);
    QLineEdit* inteiro(QWidget* pai, const char* membro);
    QDateEdit* data(QWidget* pai, const char* membro);
    void liga();
    void leFormulario();
    void mostraAcordo(const QWidget* exceto = nullptr);
    void mostraParcelas();
    void mostraLista();
    void escolheAcordo(int linha);
    void recalcula(const QString& membro, bool saida, const QWidget* origem);
    void alternaBotoes();
    void habilitaPainel(bool on);
    void focaCampo(const QString& objeto);

    folders::ContextoPasta& m_tela;
    PastaCobranca m_pasta;
    AlunoWendal m_aluno;
    bool m_temAluno = false;
    std::vector<AcordoWendal> m_acordos;
    int m_atual = -1;
    AcordoWendal m_acordo;
    bool m_editando = false;
    bool m_mostrando = false;
    std::vector<ParcelaAcordo> m_parcelas;

    QHash<QString, QLineEdit*> m_valores;
    QHash<QString, QLineEdit*> m_inteiros;
    QHash<QString, QDateEdit*> m_datas;
    QWidget* pnlAcordo = nullptr;
    QWidget* pnlBotoesAcordo = nullptr;
    QTableWidget* grdAcordos = nullptr;
    QTableWidget* grdParcelas = nullptr;
    QLabel* lblValorTotal1 = nullptr;
    QLabel* lblValorTotal2 = nullptr;
    QLabel* lblAcordoMaisCustas = nullptr;
    QLabel* lblTotalPagar = nullptr;
    QLabel* lblTotalReceber = nullptr;
    QLabel* lblSaldo = nullptr;
    QLabel* lblRetencoes = nullptr;
    QComboBox* cbxTipoData = nullptr;
    QComboBox* cbxBanco = nullptr;
    QLineEdit* edtTexto = nullptr;
    QPushButton* btnNovoAcordo = nullptr;
    QPushButton* btnEditarAcordo = nullptr;
    QPushButton* btnExcluirAcordo = nullptr;
    QPushButton* btnGravarAcordo = nullptr;
    QPushButton* btnCancelarAcordo = nullptr;
    QPushButton* btnGerarParcelas = nullptr;
    QPushButton* btnExcluirParcela = nullptr;
    QPushButton* btnGerarBoleto = nullptr;
    QPushButton* btnExpandirParcelas = nullptr;
};

} // namespace lavrix::case_intake
