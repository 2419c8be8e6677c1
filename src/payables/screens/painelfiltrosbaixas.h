#pragma once
// The search tab of the payments screen: the filters with their pickers
// and clear buttons, "Usar Datas" with its two dates, the option groups
// and "Listar por"; it answers the filter as one value.
#include "payables/rules/pesquisabaixas.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::payables {

class PainelFiltrosBaixas : public QWidget {
    Q_OBJECT
public:
    explicit PainelFiltrosBaixas(QWidget* parent = nullptr);

    // Units, economic and financial groups; the unit controls for users of
    // every unit, starting on the user's unit.
    void preencheListas(db::Database& db, bool todasUnidades, const QString& unidadeUsuario);
    // System kind 10 hides the representative filters and "Rateadas";
    // some profiles hide only the representative filters.
    void ocultaRepresentante(bool oculta);
    void ocultaRateio(bool oculta);
    // "Usar Datas" ticked and both dates set.
    void definePeriodo(bool usar, const QDate& inicio, const QDate& fim);

    // The filter; the document number box is cleaned of quotes first (the
    // box shows the cleaned text).
    FiltroBaixas filtro();
    QString rotuloUnidade() const;

    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QComboBox* CrBox = nullptr;
    QLineEdit* ProcDoc = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* proc = nullptr;
    QLineEdit* EditRep = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Editraz = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* edtObservacao = nullptr;
    QLineEdit* Edt_Setor_Pesquisa = nullptr;
    QLineEdit* EditValor = nullptr;
    QComboBox* DblUnidade = nullptr;
    QToolButton* splUnidade = nullptr;
    QCheckBox* chkUnidade = nullptr;
    QComboBox* RateioBox = nullptr;
    QCheckBox* udata = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QLineEdit* MaskEdit2 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QGroupBox* rdgGED = nullptr;
    QLineEdit* edtPastaPesq = nullptr;
    QComboBox* dblGrupoEconomico = nullptr;
    QComboBox* dblGrupoFinanceiro = nullptr;
    QComboBox* indiceB = nullptr;
    QPushButton* SpeedButton9 = nullptr;

signals:
    void procurar();

private:
    QLineEdit* caixa(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna);
    QToolButton* botao(QGridLayout* g, const char* nome, const QString& texto, const QString& dica, int linha, int coluna);
    QGroupBox* opcoes(const char* nome, const QString& titulo, const QStringList& itens, QButtonGroup*& grupo);
    void usarDatasMudou();

    QButtonGroup* m_dataUsada = nullptr;
    QButtonGroup* m_conciliacao = nullptr;
    QButtonGroup* m_ged = nullptr;
    QList<QWidget*> m_representante;
    QWidget* m_rotuloRateio = nullptr;
};

} // namespace lavrix::payables
