#pragma once
// "Relatório de Contratos": the firm's contracts with clients and suppliers
// as a one-line-per-contract listing (the parties when asked) or, in the
// Corlan installation, as the analytic report with each contract's folders,
// lawsuits, objects, movements, deadlines and payment map, the folder values
// optionally corrected to today.
#include "case_utilities/data/relcontratodados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::case_utilities {

class TRelFrmContrato : public QDialog {
    Q_OBJECT
public:
    explicit TRelFrmContrato(QWidget* parent = nullptr);

    void BitBtn4Click(); // "&Preview"
    void chbAnaliticoClick();
    // The choices as the statements take them (the dates as typed).
    FiltroRelContrato filtro() const;

    QComboBox* indiceB;
    QComboBox* CrBox;
    QLineEdit* Edit3;
    QToolButton* SpeedButtonCli;
    QToolButton* SpeedButtonFor;
    QLineEdit* proc;
    QComboBox* ComboBox1;
    QComboBox* DBLookupComboBox2; // contract type
    QComboBox* DBLookupComboBox1; // responsible lawyer
    QComboBox* DblUnidade;
    QComboBox* dblGrupoFinPesq;
    QComboBox* dblEmpPesq;
    QLabel* Label77;
    QCheckBox* udata;
    QComboBox* RadioGroup1;
    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    QCheckBox* Chq_Apresentar_Partes;
    QCheckBox* chbAnalitico;
    QCheckBox* chbCorrecao;
    QCheckBox* chkBoxFrenteVerso;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* BtnConfigura;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void monta();
    QComboBox* lookup(QWidget* pai, class QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                      const ListaRelContrato& itens);
    bool datasValidas() const;
    void previewAnalitico(const FiltroRelContrato& f);
    void previewListagem(const FiltroRelContrato& f);

    bool m_corlan = false;
    bool m_mostrada = false;
};

} // namespace lavrix::case_utilities
