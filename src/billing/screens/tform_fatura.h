#pragma once
// TForm_Fatura ("Fatura Ficha Tempo"): the billable time sheets of a client
// (or of an economic group, or for another client) found, listed with their
// values and handed to the invoice preview, generation and printouts. Mode 1
// is the plain screen, mode 9 the billing central's step.
#include "billing/data/fichasfaturamento.h"
#include "billing/record/figurafatura.h"
#include "billing/record/fichafaturamento.h"
#include "billing/rules/ajustefatura.h"
#include "billing/rules/exportacaofichas.h"
#include "billing/rules/pesquisafaturamento.h"
#include "billing/rules/retencaofatura.h"
#include "core/money/retencoes.h"
#include "ui_common/telapassocentral.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::billing {

class PainelCancelaFatura;
class PainelExportaFichas;
class PainelFiltrosFatura;
class PainelOpcoesFatura;

class TForm_Fatura : public QWidget, public ui_common::TelaPassoCentral {
    Q_OBJECT
public:
    explicit TForm_Fatura(QWidget* parent);

    // The billing central's step: the row's client, contract and dates
    // filled, "&OK" captioned "Próximo passo", mode 9 entered; shown by the
    // central on the cancel and reprint page when it gives an invoice.
    bool iniciaCentral(const ui_common::DadosPassoCentral& d) override;

    // Mode 9: opened by the billing central (which fills the filters and the
    // central fields first). False when the user may not invoice.
    bool inicia(int modo);

    // "&Procurar".
    void SpeedButton3Click();
    // The page "Cancela/Reimprime Fatura": "&Procurar", "Fatura", "Recibo"
    // and "&Cancelar Fatura".
    void SpeedButton2Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void BitBtn3Click();
    // The billing central's way in: that page current, the number typed and searched.
    void abreCancelamento(const QString& numero);
    // The list replaced by the time sheets given (an issued invoice's).
    void defineFichas(std::vector<FichaFaturamento> fichas);
    // The display mask of the list's value column.
    void mascaraValores(const QString& mascara);
    // The search again with the selection in force (SelecaoFichas).
    void RefazPesquisa();
    // The numbers of the rows marked in the grid.
    QList<int> fichasMarcadas() const;
    // The time sheet of the grid's current row (the first listed when none
    // is current); nullptr when the list is empty.
    const FichaFaturamento* fichaAtual() const;
    // The invoice groups of the preview, their totals under the mask.
    void mostraGrupos(const std::vector<GrupoFatura>& grupos, const QString& mascara);
    const AjusteFatura& ajuste() const { return m_ajuste; }
    bool multiplasMoedas() const { return m_multiplasMoedas; }
    // The reset: the list and the invoice groups closed, the multi-selection emptied.
    void FechaTabelas();
    void LimpaCamposFatura();
    bool FichasDeVariasUnidades() const;
    Currency SomaValorFichas() const;
    void AjustaMoedaCliente();
    void TrataMoedaContrato(const QString& contrato, bool aviso);

    bool listaAberta() const { return m_listaAberta; }
    const std::vector<FichaFaturamento>& fichas() const { return m_fichas; }
    CriteriosFaturamento criterios() const;
    AmbienteFaturamento ambiente() const;
    // Called by "&OK" in central mode: the central refreshes its grid.
    void defineAtualizaCentral(std::function<void()> atualiza) { m_atualizaCentral = std::move(atualiza); }

    // Screen state.
    bool ModoCentral = false;
    QDate DataCentral;
    QString ContratoCentral;
    QString ClienteCentral;
    QString UnidadeCentral;
    QString UnidadeFatura;
    QString UnidadeRodape;
    QStringList SelecaoPastas;
    QList<int> SelecaoFichas;
    QList<int> SelecaoFichasDialogo;
    bool FichasRevisadas = false;
    QString NumeroFatura;
    FiguraFatura Figura;
    // The invoice groups of the last preview, as computed (amounts converted).
    std::vector<GrupoFatura> GruposPrevia;
    // The retention input of the last preview (the generation recomputes with it).
    EntradaRetencaoFatura RetencaoPrevia;
    // The discount of the last preview, as the figures applied it.
    DescontoFatura DescontoPrevia;
    // The client of the first invoice group of the last preview.
    QString ClienteGrupo;
    bool ClienteIngles = false;
    // The listed time sheets are an issued invoice's (the layouts take client
    // and totals from them).
    bool EmReimpressao = false;
    // The receivables through whose links the issued invoice was found.
    QList<int> ListaCprFatura;
    QString NumeroFaturaImpressa;
    // The issued receivables' tax percents, for a reprint in another currency.
    std::optional<core::ValoresRetencao> PercRetencao;

    PainelFiltrosFatura* filtros;
    PainelOpcoesFatura* opcoes;
    PainelCancelaFatura* cancela;
    PainelExportaFichas* exporta;
    // The transfer file "&Abrir" opened for "&Transferir".
    ArquivoTransferenciaFichas ArquivoTransferencia;
    QTabWidget* PageControl1;
    ui_common::Grid* DBGrid1;
    ui_common::Grid* DBGrid2;
    QToolButton* SpeedButton3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton7;
    QPushButton* Btn_MultiFT;
    QToolButton* SB_Exportar_Excel;
    QAction* ExportarparaExcel1;
    QPushButton* BtOk;
    QLineEdit* edtTotalBruto;
    QLineEdit* edtDesconto;
    QLineEdit* edtRetencaoTotal;
    QLineEdit* edtValorLiquido;
    QList<QWidget*> totaisConvertidos;
    QLabel* StatusBar1Panel1;
    QLabel* StatusBar1Panel2;
    QProgressBar* Gauge1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void montaTela();
    QWidget* montaPaginaFatura();
    void ligaTela();
    void FormCreate();
    void FormShow();
    void mostraFichas();
    void habilitaAcoes(bool comFichas);
    void sbtnMultiPastasClick();
    void Btn_MultiFTClick();
    void ExportarparaExcel();
    void selecaoDaGrade();
    void imprime(const QString& layout);
    void VerFatura();

    AjusteFatura m_ajuste;
    bool m_multiplasMoedas = false;
    bool m_listaAberta = false;
    bool m_mostrada = false;
    QString m_faturaCancelamento;  // given by the billing central
    std::vector<FichaFaturamento> m_fichas;
    QStandardItemModel* m_modelo;
    QStandardItemModel* m_grupos;
    std::function<void()> m_atualizaCentral;
};

} // namespace lavrix::billing
