#pragma once
// "Importação de Planilha Layout Fixo" (TFrm_Importacao_Planilha_Fixo):
// case folders with their lawsuits, objects, movements, deadlines and
// products brought in from a workbook of the fixed layout. The window
// chooses and shows the workbook, keeps the per-user rules of which fields
// must be filled, produces the model workbook, checks the layout, runs the
// import worker and follows it by a one-second timer over the run status.
// One import window at a time; it frees itself when closed and, while a run
// is under way, stops the worker first.
#include "case_intake/rules/importplanfixo.h"
#include "case_intake/rules/validalayoutplanilha.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace lavrix::case_intake {

class TImportPlanFixo;

// The tab "Novas distribuições" as a later part builds it (installed at start):
// it receives the window and builds its page. While none is installed the
// menu entry tells the user the function is not available.
class TFrm_Importacao_Planilha_Fixo;
using AbaNovasDistribuicoes = std::function<void(TFrm_Importacao_Planilha_Fixo& janela, QWidget* pagina)>;
void registraAbaNovasDistribuicoes(AbaNovasDistribuicoes aba);
bool abaNovasDistribuicoesInstalada();

class TFrm_Importacao_Planilha_Fixo : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Importacao_Planilha_Fixo(QWidget* parent = nullptr);
    ~TFrm_Importacao_Planilha_Fixo() override;

    // The window open now (one at a time); nullptr when none.
    static TFrm_Importacao_Planilha_Fixo* atual();

    // The new-distributions mode: only the tab "Novas distribuições".
    void IniciaNovasDistribuicoes();
    bool modoNovasDistribuicoes() const { return m_novasDistribuicoes; }

    // Operations the window and the new-distributions tab call.
    bool AbrePlanilhaImportacao(const QString& caminho);
    void CarregaConfigCamposImportacao();
    bool GravaConfigCamposImportacao();
    void GeraPlanilhaModelo();
    bool ValidaLayoutPlanilha();
    // Starts a run over the loaded workbook (the steps of "Iniciar Importação").
    void Btn_ImportacaoClick();
    // The one-second poll of the run status.
    void Timer1Timer();
    bool emExecucao() const;
    // The path box of the import tab.
    void defineCaminhoPlanilha(const QString& caminho);
    // The log memo of the new distributions (the tab places it on its page).
    QPlainTextEdit* logDistribuicao() const { return Mm_Log_Distribuicao; }

signals:
    // A run ended and its message was shown (StatusSucesso, StatusErros, StatusParada).
    void execucaoTerminada(int status);

public:

    // The run state shared with the worker.
    std::atomic<int>& statusExecucao() { return m_status; }
    std::atomic<bool>& flagAbortar() { return m_abortar; }
    const QStringList& naoSolicita() const { return m_naoSolicita; }
    const PlanilhaImportacao& planilha() const { return m_planilha; }
    QString nomeComputador() const { return m_computador; }

    // Called by the worker on this window's thread.
    void exibeEtapa(const QString& etapa, int posicao, int total);
    QString perguntaAssociacao(const PedidoAssociacao& pedido);
    QString perguntaCodigoPasta(const QString& cliente);
    void concluiExecucao(const ResultadoImportPlanFixo& r);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void montaImportador(QWidget* pagina);
    void montaConfiguracao(QWidget* pagina);
    void preparaExibicao();
    void SB_Sel_RemessaClick();
    void Sb_LogClick();
    void SB_Salva_LogClick();
    void Btn_ConfigClick();
    void Btn_GeraPlanilhaExemploClick();
    void ativaMonitoramento();
    void habilitaAbas(bool sim);
    QWidget* pagina(const char* nome) const;
    void mostraAba(const char* nome, bool sim);
    QPlainTextEdit* memoExecucao() const;
    bool paraWorker();
    // An error no handler caught: logged and shown as "Erro Interno".
    void protegido(const std::function<void()>& acao);
    void erroInterno(const QString& erro);

    bool m_novasDistribuicoes = false;
    bool m_exibida = false;
    bool m_abortada = false;
    std::atomic<int> m_status{0};
    std::atomic<bool> m_abortar{false};
    QString m_mensagemParada;
    QStringList m_erros, m_logExportacao, m_jaCadastrados, m_naoSolicita;
    QString m_computador;
    PlanilhaImportacao m_planilha;
    QPointer<TImportPlanFixo> m_worker;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Le_selecionar_planilha = nullptr;
    QToolButton* SB_Sel_Remessa = nullptr;
    QPushButton* Btn_Importacao = nullptr;
    QToolButton* Sb_Log = nullptr;
    QToolButton* SB_Salva_Log = nullptr;
    QCheckBox* Chq_Valida_CNJ = nullptr;
    QPlainTextEdit* Mm_Erros_Info = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Btn_Config = nullptr;
    QPushButton* Btn_GeraPlanilhaExemplo = nullptr;
    QWidget* p_list_campos = nullptr;
    QCheckBox* Chq_regra_validacao = nullptr;
    QListWidget* Chq_List_Campos = nullptr;
    QPlainTextEdit* Mm_Monitoramento = nullptr;
    QPlainTextEdit* Mm_Log_Distribuicao = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* StatusPainel1 = nullptr;
    QLabel* StatusPainel2 = nullptr;
    QLabel* StatusPainel3 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace lavrix::case_intake
