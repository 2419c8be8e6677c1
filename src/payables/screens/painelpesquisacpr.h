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
    QPushButton* procb = nullptr;

    // The multiple selections the screen's pickers fill.
    QStringList clientesSelecao1, clientesSelecao2, gruposTipoLan, tiposLan;
    bool importacaoWendal = false;

private:
    QLineEdit* campo(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna, int tag = 0);
    QComboBox* escolha(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna);
    QList<QRadioButton*> m_datas;
};

} // namespace lavrix::payables
