#pragma once
// The "Configuração" tab of the object values dialog: the INSS and fee base
// columns and the four formulas, edited through a keystroke filter ("="
// starts one; the field box and "Limpar" stand beside it) and parsed before
// anything is stored.
#include "folders/objects/calculovalorobjeto.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::folders {

class PainelConfiguracaoObjetoValores : public QWidget {
    Q_OBJECT
public:
    explicit PainelConfiguracaoObjetoValores(QWidget* parent = nullptr);

    // The formula fields and the base columns the boxes offer.
    void preencheListas();
    // The stored configuration in the controls, and the controls' one.
    void mostra(const ConfigValoresObjeto& config);
    ConfigValoresObjeto configuracao() const;
    // Each formula parsed against the formula fields; the first refused one
    // is named with the reason.
    bool testaFormulas();

    // Inserts the column of the field combo's item into the active formula.
    void cbxCamposFormulaSelect(int indice);
    void btnLimparClick();
    // The formula being edited (1 to 4), 0 when none.
    int formulaAtiva() const { return m_formulaAtiva; }
    void ativaFormula(int numero);
    void encerraEdicaoFormulas() { ativaFormula(0); }

    QComboBox* cbxBaseInss;
    QComboBox* cbxBaseHonorario;
    QComboBox* cbxCamposFormula;
    QList<QLineEdit*> edtFormulas; // formula_calc_1 to formula_calc_4
    QPushButton* btnSalvar;

signals:
    void salvar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* pnlCamposFormula = nullptr;
    QGridLayout* m_gradeFormulas = nullptr;
    QList<QLabel*> lblFormulas;
    QPushButton* btnLimpar;
    int m_formulaAtiva = 0;
};

} // namespace lavrix::folders
