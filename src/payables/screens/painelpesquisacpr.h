#pragma once
// The search tab of the payables/receivables screen: every control the
// search reads, under its documented name, answered as one set of criteria.
// Its pickers and clear buttons come with the screen's other handlers.
#include "payables/data/pesquisacprdados.h"
#include "payables/rules/pesquisacpr.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::payables {

class PainelPesquisaCPR : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaCPR(QWidget* parent = nullptr);

    void preencheListas(db::Database& db);
    CriteriosPesquisaCPR criterios() const;

    // "Tipo": 0 "Todos", 1 "Receber", 2 "Pagar".
    void defineTipo(TipoPesquisaCPR tipo);
    TipoPesquisaCPR tipo() const;
    // The status of that number ticked or not.
    void marcaStatus(int status, bool marcado);
    // "Data a usar" and the range.
    void defineDatas(bool usar, DataPesquisaCPR qual, const QDate& inicio, const QDate& fim);
    void defineOrdem(OrdemPesquisaCPR ordem);
    // The unit filter: the unit (empty: none) and whether it may change.
    void defineUnidade(const QString& unidade, bool alteravel);

    QComboBox* CrBox = nullptr;
    QCheckBox* udata = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QLineEdit* Msk_DataInicio = nullptr;
    QLineEdit* Msk_DataFim = nullptr;
    QLineEdit* Edit3 = nullptr;
    QRadioButton* rbClienteInicia = nullptr;
    QRadioButton* rbClienteIgual = nullptr;
    QComboBox* DblGrupoCliente = nullptr;
    QLineEdit* Edit12 = nullptr;
    QComboBox* cbCprComNF = nullptr;
    QLineEdit* Edt_Setor_Pesquisa = nullptr;
    QLineEdit* EdtContrato = nullptr;
    QLineEdit* ProcDoc = nullptr;
    QLineEdit* proc = nullptr;
    QLineEdit* EditRep = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* edtObsPesquisa = nullptr;
    QLineEdit* edtPesqProc = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Editraz = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* edtBanco = nullptr;
    QLineEdit* edtNossoNumero = nullptr;
    QLineEdit* edtNfse = nullptr;
    QLineEdit* edtPastaPesq = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QComboBox* DblUnidade = nullptr;
    QToolButton* splUnidade = nullptr;
    QComboBox* cbRateadas = nullptr;
    QLabel* lblSubStatus = nullptr;
    QComboBox* cbSubStatus = nullptr;
    QComboBox* cbGrupoFinanceiro = nullptr;
    QLabel* lblEmpreendimento = nullptr;
    QComboBox* cbEmpreendimento = nullptr;
    QLineEdit* Le_Id_CPR = nullptr;
    QComboBox* cbCprComGed = nullptr;
    QLineEdit* edt_Boleto = nullptr;
    QListWidget* Chq_List_Status = nullptr;
    QComboBox* indiceB = nullptr;
    QCheckBox* cbConverteValores = nullptr;
    QCheckBox* Chq_Pesquisa_Rapida = nullptr;
    QToolButton* SB_Ajuda_Pesquisa = nullptr;
    QPushButton* procb = nullptr;

    // The pickers: "Conta Cliente" of the client typed, "Tipo de
    // Lançamento", "Banco Cliente", "Excluir fornecedor" and "Setor de Custo".
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton16 = nullptr;
    QToolButton* Spb_Setor_Pesquisa = nullptr;
    // The multi-selections: entry types, clients and suppliers.
    QToolButton* SpeedButton19 = nullptr;
    QToolButton* SpeedButton20 = nullptr;
    QToolButton* SpeedButton21 = nullptr;
    // The clear buttons of "Grupo Econômico \ Cliente", "Grupo Financeiro"
    // and "Empreendimento".
    QToolButton* SB_LimpaGrupoCliente = nullptr;
    QToolButton* SpeedButton18 = nullptr;
    QToolButton* SpeedButton22 = nullptr;
    // The contract of the search's client (single choice), the folder of
    // that client, and the sub-status filter cleared; a cancelled picker
    // leaves the field as it was.
    QToolButton* Btncontrato = nullptr;
    QToolButton* btnPastaPesq = nullptr;
    QToolButton* SB_LimparSubStatus = nullptr;

    void SpeedButton9Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton16Click();
    void Spb_Setor_PesquisaClick();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    void SB_Ajuda_PesquisaClick();
    // Leaving "Valor" or "Valor Total": the text rewritten with two decimals.
    void Edit6Exit();
    void Edit10Exit();

    // The multiple selections: the clients (SpeedButton20), the suppliers
    // (SpeedButton21), entry-type groups and the entry types (SpeedButton19);
    // each keeps at most MaximoMultiSelecaoCPR codes while the screen lives.
    QStringList clientesSelecao1, clientesSelecao2, gruposTipoLan, tiposLan;
    bool importacaoWendal = false;

private:
    QLineEdit* campo(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna, int tag = 0);
    QComboBox* escolha(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna);
    // A tool button placed after the control at that cell of the grid.
    QToolButton* botaoAoLado(QGridLayout* g, int linha, int coluna, const char* nome, const QString& texto,
                             const QString& dica);
    void multiSelecao(const char* tabela, const char* nome, bool codigoNaLinha, QStringList& lista, const QString& titulo);
    void montaBotoes(QGridLayout* g);
    QList<QRadioButton*> m_datas;
};

} // namespace lavrix::payables
