#pragma once
// The payment selected in the payments grid of the payables/receivables
// screen, typed into: its document, dates, currency, value, interest and
// bearer bound to the payments' record set, with "Nova baixa", "Gravar
// baixa" and "Cancelar". The screen saves it (tform_cpr_baixa.cpp).
#include "platform/dataset/recordset.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::payables {

class PainelBaixaGradeCPR : public QGroupBox {
    Q_OBJECT
public:
    PainelBaixaGradeCPR(db::RecordSet* baixas, QWidget* parent = nullptr);

    // The bearer list over the bank and cash accounts (Codigo, Descricao).
    void ligaPortadores(db::RecordSet* contas);
    // The buttons by the payments' state; comRegistro: a record is shown.
    void ajusta(bool comRegistro);

    QLineEdit* edtBxTipodoc = nullptr;
    QLineEdit* edtBxNumdoc = nullptr;
    QLineEdit* edtBxDtBaixa = nullptr;
    QLineEdit* edtBxDtConcil = nullptr;
    QLineEdit* edtBxMoeda = nullptr;
    QLineEdit* edtBxValor = nullptr;
    QLineEdit* edtBxJuros = nullptr;
    QComboBox* cbBxPortador = nullptr;
    QPushButton* btnInsereBaixa = nullptr;
    QPushButton* btnGravaBaixa = nullptr;
    QPushButton* btnCancelaBaixa = nullptr;

private:
    QLineEdit* campo(const char* nome, const char* coluna, int marca);
    db::RecordSet* m_baixas;
};

} // namespace lavrix::payables
