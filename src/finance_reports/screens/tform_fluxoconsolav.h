#pragma once
// "Fluxo de Caixa Consolidado" by cost sector and business unit: the
// consolidated flow per launch type within each sector and unit, optionally
// over the apportioned shares (current or stored at a past date). One
// implementation serves the standard screen and the budget twin
// (TForm_FluxoConsolAvOrc), which compares each row with the monthly budget
// and lets the user choose the launch types. A child window kept to one
// instance; "&Procurar" computes, a double-click shows the payments or open
// records behind a row, the print button prints grouped or flat.
#include "finance_reports/record/linhafluxoconsolav.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
struct ScreenRequest;
}

namespace lavrix::finance_reports {

class TForm_FluxoConsolAv : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FluxoConsolAv(QWidget* parent = nullptr) : TForm_FluxoConsolAv(GemeoConsolAv::Padrao, parent) {}
    ~TForm_FluxoConsolAv() override;

    GemeoConsolAv gemeo() const { return m_gemeo; }
    // The filter as the controls hold it (throws on an empty or invalid date).
    FiltroFluxoConsolAv filtroAtual() const;
    void BtnProcurarClick();
    void abreDetalheLinha();
    void imprime();
    void PesquisarUnidades(bool todas);
    // "Tipo de Lançamento:": the multi-selection; cancelling keeps the choice.
    void escolheTiposLan();

    const std::vector<LinhaFluxoConsolAv>& linhas() const { return m_linhas; }
    const std::vector<OrcamentoLinhaConsolAv>& orcamentos() const { return m_orcamentos; }
    const QStringList& tiposEscolhidos() const { return m_tiposEscolhidos; }
    db::RecordSet* resultado() const { return Tprocedure; }

    QLineEdit *MaskEdit3, *MaskEdit4, *Edit1, *edtTipoLan = nullptr;
    QComboBox *DblUnidade, *DBLookMoeda, *cmbHistRat = nullptr;
    QLabel* lblHistRat = nullptr;
    QCheckBox *Urateio, *USetor, *UUnidade, *chkMostrarTodasUnidades = nullptr, *chkBoxFrenteVerso = nullptr;
    QGroupBox *CustoG, *Inativo, *TipoData;
    QWidget *pnlUnidades = nullptr, *p_conversao_moeda;
    QPushButton *BtnProcurar, *Sb_Imprimir;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    ui_common::Grid* grade; // cxGridFluxoCaixa, or dxDBGrid1 in the budget twin
    QTableView* DBGrid2;

protected:
    TForm_FluxoConsolAv(GemeoConsolAv gemeo, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* montaFiltros();
    QWidget* montaOpcoes(QWidget* p);
    QWidget* montaResumo();
    void montaGrade();
    void conecta();
    void urateioMudou(bool marcado);
    void aplicaResultado();
    void escolheSetor();

    const GemeoConsolAv m_gemeo;
    db::RecordSet* Tprocedure;
    std::vector<LinhaFluxoConsolAv> m_linhas;
    std::vector<OrcamentoLinhaConsolAv> m_orcamentos;
    ResumoFluxoConsol m_resumo;
    FiltroFluxoConsolAv m_filtro;   // the filter of the last search
    QString m_moedaEscolhida;
    QStringList m_tiposEscolhidos;  // the budget twin's launch-type choice
    bool m_multiplas = false;
    bool m_usaHistRat = false;
    bool m_fechado = false;
};

// The budget twin: the budget columns and colours, the launch-type choice
// and duplex printing; no apportionment history, unit-list switch or saved
// filters.
class TForm_FluxoConsolAvOrc : public TForm_FluxoConsolAv {
    Q_OBJECT
public:
    explicit TForm_FluxoConsolAvOrc(QWidget* parent = nullptr) : TForm_FluxoConsolAv(GemeoConsolAv::Orcamento, parent) {}
};

// The registry's "TForm_FluxoConsolAv": asked by the menu's item, the twin
// the installation's row names (the budget twin for Orvane); else the
// standard screen.
QWidget* criaTelaFluxoConsolAv(QWidget* pai, const ui_common::ScreenRequest& pedido);

} // namespace lavrix::finance_reports
