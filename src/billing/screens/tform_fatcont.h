#pragma once
// TForm_FatCont: contract billing ("Faturamento de Processos/Projetos").
// The filter panel gives the criteria, the worksheet engine builds the
// worksheet (and, when folders are linked to receivables, its per-folder
// copy), the grid shows it with its counters. Opened from the menu (one at
// a time) or by the billing central through Inicia (mode 9 shown, 10 hidden).
#include "billing/rules/geracaofaturacontrato.h"
#include "billing/rules/planilhafaturamento.h"
#include "ui_common/telapassocentral.h"

#include <QDate>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace lavrix::billing {

class AcoesFatCont;
class CentralFaturamento;
class PainelCancelamentoFatCont;
class PainelDetalhesFatCont;
class PainelFiltrosFatCont;

class TForm_FatCont : public QWidget, public ui_common::TelaPassoCentral {
    Q_OBJECT
public:
    explicit TForm_FatCont(db::Database db, QWidget* parent = nullptr);
    ~TForm_FatCont() override;

    // The billing central's step: the row filled, "Sair" captioned "Próximo
    // passo" without its picture, mode 9 entered (on the cancellation page
    // when an invoice is given).
    bool iniciaCentral(const ui_common::DadosPassoCentral& d) override;

    // Checks the billing access; false when refused (the user was told).
    static bool acessoPermitido(const QString& perfil);

    // The central's entry: false when the user may not bill (told why).
    bool Inicia(int modo);
    void PesquisaFaturamento();

    // The central's state for mode 9 (written by the central, read by the generation).
    void setCentral(CentralFaturamento* central) { m_central = central; }
    QString UnidadeCentral;
    QDate DataCentral;
    QString ContratoCentral;
    QString ClienteCentral;
    bool modoCentral() const { return m_modoCentral; }

    PainelFiltrosFatCont* painel() const { return m_painel; }
    PainelDetalhesFatCont* detalhes() const { return m_detalhes; }
    // The sector the folder notes of the last generation took.
    const QString& setorHistorico() const { return m_setorHistorico; }
    const PlanilhaFaturamento& planilha() const { return *m_planilha; }
    // The per-folder copy, when the last search built one.
    const PlanilhaFaturamento* planilhaPastas() const { return m_copia.get(); }
    const std::vector<LinhaPlanilha>& linhas() const { return m_linhas; }

private:
    void Button1Click();
    void Button2Click();
    PedidoFaturaContrato pedidoGeracao() const;
    FiltroPainelFatCont filtroPainel() const;
    void BitBtn1Click();
    void fechaPlanilha();
    void mostraPlanilha();
    void atualizaContadores();
    void marcarTodosClick();
    void exportaExcelClick();
    void imprimeListagemClick();
    void imprimeHonorarioClick();
    void prefillVencimento(const CriteriosFatCont& c);
    CriteriosFatCont criterios() const;

    db::Database m_db;
    QString m_perfil;
    bool m_modoCentral = false;
    CentralFaturamento* m_central = nullptr;
    std::unique_ptr<CentralFaturamento> m_centralPasso;
    std::unique_ptr<PlanilhaFaturamento> m_planilha;
    std::unique_ptr<PlanilhaFaturamento> m_copia;
    std::vector<LinhaPlanilha> m_linhas;

    QString m_setorHistorico;
    std::vector<LinhaPlanilha> m_linhasPastas;

    PainelFiltrosFatCont* m_painel = nullptr;
    PainelDetalhesFatCont* m_detalhes = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    PainelCancelamentoFatCont* m_cancelamento = nullptr;
};

} // namespace lavrix::billing
