#pragma once
// TfrmRatearCPRPorHoras ("Ratear CPR por horas"): apportions receivables
// over cost sectors by the hours of their client's zero-value time sheets
// (hours mode), or one invoice by the billable value of the sheets the
// user ticks (one-invoice mode, opened for a receivable).
#include "contracts/rules/rateiofatura.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lavrix::ui {
class PainelProgresso;
}

namespace lavrix::contracts {

class PainelFichasRateio;
class PainelPesquisaRateio;

class TfrmRatearCPRPorHoras : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRatearCPRPorHoras(QWidget* parent = nullptr);

    // Hours mode (the main menu).
    void inicia();
    // One-invoice mode for a receivable: the opening screens' preparation.
    void preparaFatura(int cprIdent);

    void Procurar();
    void MarcarTodos();
    void Ratear();
    void ExibirPercentuais();
    void ExcluirRateio();
    // Value mode: the general apportionment of the selection's project
    // (projeto -1, with its checks and questions) or of a whole project.
    void GeraRateioProjeto(int projeto, bool mostraMensagem);
    void DesvincularCPR();

    bool umaFatura() const { return m_umaFatura; }
    PainelPesquisaRateio* pesquisa() const { return m_pesquisa; }
    // Closed while apportioning: the run is cancelled and the dialog stays.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void aoMostrar();
    void aplicaTipoRateio(bool porValor);
    void ratearPorHoras(const QList<int>& contas);
    void ratearFatura();
    void recalculaPercentuais(bool avisa);
    void statusFTMudou(int posicao);
    void selecaoPersonalizada();
    void limparStatusFT();
    void selecionarPastas();
    QList<int> contasSelecionadas() const;
    SelecaoCandidatas selecaoCandidatas() const;
    void terminaRateio(bool alterou);
    void mostraProjetos();

    PainelPesquisaRateio* m_pesquisa;
    PainelFichasRateio* m_fichas;
    QTabWidget* pcLista;
    QTableWidget* grdContas;
    QPushButton* btnProcurar;
    QPushButton* btnMarcarTodos;
    QPushButton* btnRatear;
    QPushButton* btnFechar;
    QPushButton* btnExcluirRateio;
    QPushButton* btnExibirPercentuais;
    QPushButton* btnSelecionarPastas;
    QPushButton* btnSelecaoPersonalizada;
    QPushButton* btnLimpar;
    QComboBox* cbStatusFT;
    ui::PainelProgresso* pnlProgresso; // the hours run's count and Cancel
    QLabel* lblContas;
    QLabel* lblAtual;
    QLabel* lblLiber;
    QWidget* pnlSuperior;

    bool m_umaFatura = false;
    bool m_projeto = false;
    bool m_mostrada = false;
    bool m_rateando = false;
    int m_cprIdent = -1;
    QList<ContaRateio> m_contas;
    QList<int> m_statusFT;
    QStringList m_pastas;
};

} // namespace lavrix::contracts
