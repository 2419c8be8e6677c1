#pragma once
// "Relatórios de Contatos (CRM)": the open receivables with their collection
// contacts, printed as a listing, as the collection report driven by
// receivables (model 1; Ulmo-SP its own consolidated layout) or by contacts
// (model 2), the amounts optionally converted into one currency.
#include "case_utilities/data/contatoscrmdados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::case_utilities {

class TRel_Contatos : public QDialog {
    Q_OBJECT
public:
    explicit TRel_Contatos(QWidget* parent = nullptr);

    void BitBtn4Click(); // "&Preview"
    void rdgtipoClick();
    // The choices as the statements take them.
    FiltroContatos filtro() const;
    // The conversion currency's symbol while conversion is active, else empty.
    QString moedaConverte() const;

    QLineEdit* Editcli;
    QToolButton* procbuton;
    QComboBox* DBLookupComboBox2; // responsible user
    QComboBox* DBLookupComboBox1; // contact type
    QLabel* Label3;
    QLineEdit* Edit2;
    QComboBox* DblUnidade;
    QLineEdit* Edit9;
    QToolButton* SpeedButton1;    // entry-type picker
    QLineEdit* DataI;
    QLineEdit* DataF;
    QComboBox* dataUse;
    QComboBox* RadioGroup1;
    QCheckBox* cbxcontato;
    QComboBox* dblGrupoFinPesq;
    QLabel* Label77;
    QComboBox* dblEmpPesq;
    QComboBox* DBLookMoedaFiltro;
    QCheckBox* chkBoxFrenteVerso;
    QComboBox* indiceB;
    QComboBox* rdgtipo;
    QWidget* p_conversao_moeda;
    QComboBox* DBLookMoeda;
    QComboBox* cmbStatus;
    QComboBox* cmbGrupoEco;
    QComboBox* cmbSetor;
    QCheckBox* cbConsolidado;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void monta();
    QComboBox* lookup(QWidget* pai, class QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                      const ListaContatos& itens);
    bool datasValidas(const FiltroContatos& f) const;
    void previewUlmo(const FiltroContatos& f);

    bool m_ulmo = false;
    bool m_conversao = false;
    bool m_mostrada = false;
    QList<QWidget*> m_ulmoControles;
};

// The day the program started (the Ulmo-SP header prints it).
QDate DataInicioContatos();
void MarcaInicioContatos();

} // namespace lavrix::case_utilities
