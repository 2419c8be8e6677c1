#pragma once
// The filter tabs of the case-folder report ("Projetos/Pastas",
// "Complemento", "Processo", "Movimentação", "Objetos", "Empréstimo"):
// their controls under the report's names, their lists, the clear, picker
// and multi-selection buttons, and the filter fields they fill.
#include "reports/rules/filtrorelproc.h"

#include <QObject>
#include <QSet>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace lavrix::reports {

class AbasRelProc : public QObject {
    Q_OBJECT
public:
    AbasRelProc(QTabWidget* abas, QWidget* tela);

    // Reads the lists (lawyers, registries, units, groups, ventures).
    void carregaListas();
    // Reloads "Conta Cliente" for the typed client.
    void carregaContasCliente();
    // Writes the tabs' fields into the filter.
    void preenche(FiltroRelProc& f) const;
    // The lawyer lists show the active lawyers while dropped down (Tobrin).
    void SomenteAdvogadosAtivos();
    QList<QComboBox*> listasAdvogadosAtivos() const;
    // The multi-selections of the "Processo" and "Complemento" tabs.
    QStringList CodigosTribunal, CodigosTipoP;
    bool MultiTribunal = false, MultiTipoP = false;

    // "Projetos/Pastas"
    QWidget* TabSheet1;
    QLineEdit* Editcli;
    QToolButton* procbuton;
    QCheckBox* chkClienteLike;
    QLineEdit* edtIdentificacaoCli;
    QLineEdit* Edit3;
    QToolButton* btnSetor;
    QComboBox* combotipo;
    QLineEdit *Edit4, *Editraz, *Edit2, *Edit13, *Edtadvoutraparte;
    QComboBox *DBLookupComboBox2, *DblcbAdvogadoCooperador;
    QLabel* lblAdvogadoCooperador;
    QToolButton* DbtnLimpaAdvogadoCooperador;
    QLineEdit *DataI, *DataF;
    QWidget* dataUse; // radio group "Usar data de : "
    QComboBox *DBLookupComboBox15, *DBLookupComboBox20, *DBLookupComboBox18, *DBLookupComboBox12, *dbUnidade;
    QCheckBox* ChkUnidade;
    // "Complemento"
    QWidget* TabSheet2;
    QLineEdit* EdtContrato;
    QLabel* lblContrato;
    QToolButton* btnContrato;
    QComboBox *DBLookupComboBox16, *DBLookupComboBox17, *DBLookupComboBox32, *DBLookupComboBox24, *DBLookupComboBox19,
        *DBLookupComboBox5, *cbxAtivoPassivo, *dblGrupoFinPesq, *dblEmpPesq;
    QLabel* lblAtivoPassivo;
    QToolButton *SpeedButton27, *SpeedButton24, *SpeedButton25;
    // "Processo"
    QWidget* TabSheet3;
    QComboBox *DBLookupComboBox9, *DBLookupComboBox21, *DBLookupComboBox3, *DBLookupComboBox6, *cmbStatusPrc,
        *DBLookupComboBox13, *DBLookupComboBox14;
    QToolButton *SpeedButton87, *SpeedButton26;
    QLineEdit *edtPrc1, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit1, *Edit10, *Edit11, *Edit12;
    QCheckBox* Chq_Distribuicao_Atual;
    // "Movimentação"
    QWidget* TabSheet5;
    QComboBox *DBLookupComboBox1, *DBLookupComboBox8, *DBLookupComboBox10;
    QWidget* RadioGroup1;
    QCheckBox *cbOBSMov, *cbResponsavel, *cbValor;
    QLineEdit* edtQtdMov;
    // "Objetos"
    QWidget* TabSheet4;
    QComboBox *DBLookupComboBox11, *DBLookupComboBox4, *DBLookupComboBox7;
    // "Empréstimo"
    QWidget* TabSheet6;
    QComboBox* dblAdvogadoPesquisa;
    QToolButton* SB_LimpaPessoaEmprestimo;
    QLineEdit *edtRetirada, *edtDevolucao;
    QCheckBox* edtEmprestada;

    // The checked index of a radio group (-1: none) and its setter.
    static int indice(const QWidget* grupo);
    static void defineIndice(QWidget* grupo, int i);
    static QRadioButton* opcao(const QWidget* grupo, int i);

protected:
    // "Fim" entered with both dates typed: "Usar data de : " takes "Entrada"
    // when it was on "Não Usar".
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_tela;
    QSet<QString> m_advogadosInativos;
};

// The date typed "dd/mm/yyyy" (invalid when it does not convert).
QDate DataDigitadaRelProc(const QString& texto);
// A number typed in a value pair ("0" when empty; invalid text gives 0).
Currency ValorDigitadoRelProc(const QString& texto);

} // namespace lavrix::reports
