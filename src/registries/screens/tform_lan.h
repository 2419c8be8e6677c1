#pragma once
// The entry-type registry "Tipos de Lançamentos" with the accounting map of
// each entry type on the tab "Contabilização".
#include "registries/rules/tipolan_regras.h"
#include "registries/screens/coderegistryscreen.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace lavrix::registries {

class TForm_lan : public CodeRegistryScreen {
    Q_OBJECT
public:
    explicit TForm_lan(QWidget* parent = nullptr);
    void inicia();
    bool ConsisteGrupo(const QString& codigo);

    // Called after every save of an entry type (the finance module refreshes
    // its cached entry types).
    static void setAposGravarTipolan(std::function<void()> hook);

    QLineEdit* edtCodigo;
    QLabel* lblGrupo;
    QLineEdit* edtDescricao;
    QLineEdit* edtCodContabil;
    QCheckBox* chkAtivo;
    QCheckBox* chkImposto;
    QComboBox* cbTipo;        // "Tipo Lançamento": Débito (P) / Crédito (R)
    QComboBox* cbCusto;       // "Tipo de Custo": Fixo (F) / Variável (V)
    QLineEdit* edtGrupoRelatorio;
    QComboBox* cbRecorrencia;
    QCheckBox* chkImovel;
    QLineEdit* edtPercEncargos;

    // The map tab.
    QWidget* tsContabilizacao;
    db::RecordSet* qryMapa;
    QTableView* gridMapa;
    QLineEdit* edtCodLan;
    QComboBox* cbDebCred;
    QComboBox* cbOrigemConta;
    QLineEdit* edtConta;
    QComboBox* cbOrigemValor;
    QLineEdit* edtHistP;
    QLineEdit* edtComplemento;
    QPushButton* btnMapaInserir;
    QPushButton* btnMapaGravar;
    QPushButton* btnMapaCancelar;
    QPushButton* btnMapaApagar;

    bool grava() override;
    void ok() override;
    void apaga() override;
    void insere() override;
    void pesquisa() override;

protected:
    void estadoMudou() override;
    void imprime() override;

private:
    void estadoMapa();
    void abreMapa();
    void mudouAba(int index);
    void visibilidadeCampos();
    InicioEdicaoTipolan m_inicio;
    int m_abaAnterior = 0;
    bool m_voltando = false;
};

} // namespace lavrix::registries
