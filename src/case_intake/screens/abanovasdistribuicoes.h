#pragma once
// The tab "Novas distribuições" of the fixed-layout import window: the
// distributions the monitoring product left, filtered by status, with the
// footer's choices applied to the folders made from them; importing writes
// the selected rows into a generated workbook and runs the window's import
// worker on it. Rows are ignored, set back to new, bound to a client and
// exported; a second page sends lawsuit numbers for their process cover.
#include <QList>
#include <QWidget>
#include <vector>

#include "case_intake/data/novasdistribuicoesdados.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::case_intake {

class PainelCapaProcesso;
class TFrm_Importacao_Planilha_Fixo;

class AbaNovasDistribuicoesTela : public QWidget {
    Q_OBJECT
public:
    AbaNovasDistribuicoesTela(TFrm_Importacao_Planilha_Fixo& janela, QWidget* pagina);

    void Btn_Atualizar_DistrClick();
    void Btn_Importar_DistribuicaoClick();
    void Btn_Ignorar_DistribuicaoClick();
    void Btn_AlterarNovaDisClick();
    void Btn_Associar_ClienteClick();
    void Btn_Exportar_DistribuicaoClick();
    void Btn_CadastrarProcessosClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* montaRecebidas();
    QWidget* montaRodape();
    void preparaExibicao();
    void carrega(const std::vector<DistribuicaoVigilo>& linhas);
    QList<int> selecionados() const;
    const DistribuicaoVigilo* focada() const;
    void atualizaBotoes();
    void habilitaAcoes(bool sim);
    void execucaoTerminada(int status);
    void voltaDistribuicoes();

    TFrm_Importacao_Planilha_Fixo& m_janela;
    std::vector<DistribuicaoVigilo> m_linhas;
    bool m_exibida = false;
    bool m_bloqueada = false;

    QTabWidget* PageControl_Distribuicao = nullptr;
    QWidget* Tbs_Distribuicoes_Recebidas = nullptr;
    QWidget* Tbs_Log_Distribuicao = nullptr;
    PainelCapaProcesso* m_capa = nullptr;
    QWidget* p_rodape_distribuicao = nullptr;
    QComboBox* Cb_Status = nullptr;
    QToolButton* Btn_Atualizar_Distr = nullptr;
    ui_common::Grid* cxGrid_Distribuicao = nullptr;
    QComboBox* DBLookVigilo = nullptr;
    QComboBox* DBLookFase = nullptr;
    QComboBox* DBLookTipoP = nullptr;
    QCheckBox* Chq_Processo_Digital = nullptr;
    QCheckBox* Chq_Ignorar_Vara = nullptr;
    QCheckBox* Chq_Ignorar_Tribunal = nullptr;
    QCheckBox* Chq_Associar_Rito = nullptr;
    QCheckBox* Chq_Associar_ContaIdent = nullptr;
    QPushButton* Btn_Importar_Distribuicao = nullptr;
    QPushButton* Btn_Ignorar_Distribuicao = nullptr;
    QPushButton* Btn_AlterarNovaDis = nullptr;
    QPushButton* Btn_CadastrarProcessos = nullptr;
    QPushButton* Btn_Associar_Cliente = nullptr;
    QPushButton* Btn_Exportar_Distribuicao = nullptr;
};

// Installs the tab in the import window (at start).
void instalaAbaNovasDistribuicoes();

} // namespace lavrix::case_intake
