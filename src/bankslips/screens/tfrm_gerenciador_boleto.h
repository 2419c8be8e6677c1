#pragma once
// "Gerenciador de Boleto": the stored slips found by the search page's
// filters, listed in the slip grid with their count and net total, and the
// current slip's details on page "Dados". The window keeps the flows:
// opening, search, clearing, the details of the current row and the
// grid's pop-up; the filters are PainelPesquisaBoletos', the tabs
// PainelDadosBoleto's and the statements bankslips/data's.
#include "ui_common/telagerenciadorboleto.h"

#include <QWidget>

class QMenu;
class QPushButton;
class QTabWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::bankslips {

class AcoesGerenciadorBoleto;
class PainelDadosBoleto;
class PainelPesquisaBoletos;
struct ConsultaBoletos;

class TFrm_Gerenciador_Boleto : public QWidget, public ui_common::TelaGerenciadorBoleto {
    Q_OBJECT
public:
    explicit TFrm_Gerenciador_Boleto(QWidget* parent = nullptr);
    ~TFrm_Gerenciador_Boleto() override;

    // The session's open manager, or nullptr.
    static TFrm_Gerenciador_Boleto* aberta();

    // The client groups and the initial list: the open slips due today.
    void inicia();
    void AbrirBoleto(int boleto) override;
    void LimparFiltro();
    // "&Procura": false when no filter is filled (the user was warned).
    bool Procura();
    // "Limpar".
    void Limpar();
    void AtualizaInfoBoleto();
    // The list read again with its last statement, back on that slip (0:
    // the first row), with the tabs of the current slip.
    void Reabre(int boleto);
    // The top panel's height for the page shown.
    void AjustaTela();
    db::RecordSet* boletos() const { return m_boletos; }

    QWidget* pnlTopo;
    QWidget* pnlBotoes;
    QPushButton* btnProcura;
    QPushButton* btnLimpar;
    QPushButton* btnExportarExcel;
    QTabWidget* pgcPrincipal;
    PainelPesquisaBoletos* tsPesquisa;
    PainelDadosBoleto* pgcDados;
    ui_common::Grid* cxGridBoletos;
    AcoesGerenciadorBoleto* acoes;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void montaGrid();
    void montaPopup();
    void abreLista(const ConsultaBoletos& consulta);

    db::RecordSet* m_boletos;
    QMenu* m_popup = nullptr;
    bool m_abrindo = false;
    bool m_mostrada = false;
};

} // namespace lavrix::bankslips
