#pragma once
// The lower panel of the case-folder report: what the layouts show
// ("Mostrar: "), the type, model and order, the dates of the detail rows,
// the labels' volume and the monetary correction with its final date.
#include "reports/rules/filtrorelproc.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace lavrix::reports {

class PainelOpcoesRelProc : public QObject {
    Q_OBJECT
public:
    explicit PainelOpcoesRelProc(QWidget* painel);

    void preenche(FiltroRelProc& f) const;
    // The models the installation offers and the one it starts with.
    void defineModelos(bool modelo4, bool modelo5, int inicial);
    // The model changed: "Subtítulo:" only for model 2 (always with
    // `subtituloSempre`), "Data Referência" only for model 1.
    void cbxModeloChange();
    bool subtituloSempre = false;

    QWidget* painel;
    QCheckBox *CheckBox4, *CheckBox3, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8;
    QCheckBox *cbApenso, *chbEtiqueta, *cbDescricaoObjetos, *udata;
    QCheckBox *CheckBox1, *CheckBox2, *cbIndice, *chbLitis, *Chq_OutraParte_Completa, *ChqExibeDataRef;
    QCheckBox* chkBoxFrenteVerso;
    QLineEdit *MaskEdit1, *MaskEdit2, *edtSubTitulo;
    QWidget* detalhes; // "Tipo"
    QComboBox* cbxModelo;
    QWidget* indiceB;  // "Listar por:"
    QCheckBox* cbCorrecaoMonetaria;
    QGroupBox* gbCorrecao;
    QWidget* rgCorrecao;
    QLineEdit* edtDataCorrecao;
};

} // namespace lavrix::reports
