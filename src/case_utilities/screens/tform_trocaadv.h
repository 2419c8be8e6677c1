#pragma once
// "Troca de advogados": hands a lawyer's folders (all, or those of a
// filter), open deadlines and their copies, contracts and individual
// hourly rates to another lawyer. Synchronised folders are never changed.
#include "case_utilities/data/trocaadvogadodados.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::case_utilities {

class TForm_TrocaAdv : public QDialog {
    Q_OBJECT
public:
    explicit TForm_TrocaAdv(QWidget* parent = nullptr);

    OpcaoTrocaProcessos opcao() const;
    void escolheOpcao(OpcaoTrocaProcessos o);
    void RTProcClick();
    void BitBtn1Click();
    // The request the screen holds.
    PedidoTrocaAdvogado pedido() const;

    QComboBox* DBLookupComboBox1;
    QComboBox* DBLookupComboBox2;
    QGroupBox* RTProc;
    QFrame* Panel1;
    QComboBox* DBLookupComboBox9;
    QComboBox* DBLookupComboBox6;
    QComboBox* DBLookupComboBox31;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QCheckBox* CheckPrazo;
    QCheckBox* CheckContR;
    QCheckBox* CheckContH;
    QLabel* Lbl_Msg_Sync;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* montaFiltros();
    QButtonGroup* m_opcoes;
};

} // namespace lavrix::case_utilities
