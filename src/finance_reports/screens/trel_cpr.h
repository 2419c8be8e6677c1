#pragma once
// TRel_CPR: the one financial filter screen behind the payables and
// receivables listing (kind 1), the payments listing (3), the financial
// labels (5) and the financial report generator (6). The user sets the
// filters once; "&Preview" and "&Imprime" fill the FiltroFinanceiro the
// chosen report reads.
#include "finance_reports/record/filtrofinanceiro.h"
#include "finance_reports/rules/configuracaotelacpr.h"

#include <QDialog>

#include <memory>
#include <QHash>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace lavrix::finance_reports {

// One control of a saved filter as the save dialog stores it.
struct ControleFiltroSalvo {
    QString tipo;   // "TEdit", "TMaskEdit", "TDBLookupComboBox", "TComboBox", "TCheckBox", "TRadioGroup"
    QString nome;
    QString texto;
    int indice = 0;
};

class DonoFiltroCpr;

class TRel_CPR : public QDialog {
    Q_OBJECT

public:
    explicit TRel_CPR(QWidget* parent = nullptr);

    // Sets the screen up for the kind (called before it is shown).
    void inicia(int tipo);
    TipoRelatorioFin tipo() const { return m_tipo; }

    // The state as the controls hold it now (what "&Preview" hands over,
    // without the period validation).
    FiltroFinanceiro filtroAtual() const;
    // The state of the last "&Preview" or "&Imprime".
    const FiltroFinanceiro& filtro() const { return m_filtro; }

    // Saved filters: the controls the save dialog stores, and restoring a
    // filter's rows under its name (Busca); a key the lookup list lacks is
    // left out.
    QList<ControleFiltroSalvo> controlesSalvaveis() const;
    void restauraFiltro(const QString& nome, const QList<ControleFiltroSalvo>& controles);
    void btnLimpaFiltroClick();
    // Applies the saved filter of that number (the list dialog's "Ok").
    void Busca(int numero);

private:
    // "Salvar filtro", "Selecionar filtro" and "Remover filtro", with this
    // screen as the dialogs' owner.
    void abreFiltrosSalvos(int acao);
    void monta();
    QWidget* montaFiltros();
    QWidget* montaOpcoes();
    QWidget* montaRodape();
    void preencheListas();
    void aplicaConfiguracao();
    void conectaReacoes();
    bool preparaEstado();
    void BitBtn4Click();
    void BitBtn1Click();
    void configuraImpressora();
    void escolhe(const QString& operacao, QLineEdit* origem, QLineEdit* destino, const QString& argumento = {});
    void multiSelecao(const QString& tabela, const QString& exibido, bool chaveNaLinha, QStringList& lista);
    void reacaoMoeda();
    void reacaoStatus();
    void reacaoConsolidado(bool marcado);
    void reacaoMostraDesconto(bool marcado);
    void reacaoValores(bool marcado);
    void restauraPadroes();

    TipoRelatorioFin m_tipo = TipoRelatorioFin::ContasPagarReceber;
    ConfiguracaoTelaCPR m_config;
    FiltroFinanceiro m_filtro;
    QString m_impressora;
    QStringList m_listaTipoLan, m_listaClientes, m_listaFornecedores;
    QHash<QString, QComboBox*> m_combos;   // every combo by name
    QHash<QString, QCheckBox*> m_checks;   // every check box by name
    QHash<QString, QLineEdit*> m_edits;    // every edit by name
    QHash<QString, QComboBox*> m_lookups;  // the key lookups by name

    QLineEdit *DataI = nullptr, *DataF = nullptr, *edtDataCotacao = nullptr;
    QComboBox *dataUse = nullptr, *tipobox = nullptr, *Custobox = nullptr, *StatusBox = nullptr, *OrdemBox = nullptr;
    QComboBox *Cb_Filtro_Cliente = nullptr, *localgroup = nullptr, *nacionalgroup = nullptr, *detalhes = nullptr,
              *Subgroup = nullptr, *rgTipoCotacao = nullptr;
    QComboBox *DBLookupSubStatus = nullptr, *EditDoc = nullptr, *excludoc = nullptr, *DBLookupComboBox1 = nullptr,
              *DBLookupComboBox6 = nullptr, *dblEmpPesq = nullptr, *DblUnidade = nullptr, *DBLookMoeda = nullptr,
              *DBLookMoedaFiltro = nullptr;
    QLabel *Lbl_SubStatus = nullptr, *Label20 = nullptr, *Label77 = nullptr, *lblObs = nullptr, *lbltitulo = nullptr,
           *lblDataCotacao = nullptr, *lblPesquisa = nullptr;
    QLineEdit *Edit4 = nullptr, *edtObs = nullptr, *edtTitulo = nullptr;
    QToolButton *SB_LimparSubStatus = nullptr, *splUnidade = nullptr;
    QGroupBox *p_conversao_moeda = nullptr, *pnlFiltro = nullptr;
    QCheckBox* chbValores = nullptr;
    QRadioButton *rdbRetrato = nullptr, *rdbPaisagem = nullptr;
    QPushButton* BitBtn1 = nullptr;
    std::shared_ptr<DonoFiltroCpr> m_donoFiltro;
    int m_idFiltro = -1;
};

} // namespace lavrix::finance_reports
