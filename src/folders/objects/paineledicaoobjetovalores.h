#pragma once
// The panel of the object values dialog that edits the focused entry: kind,
// principal and description; correction by an index; interest by month
// (or typed, "Juros Manual"); the fine with its own interest; INSS, fees
// and two free values; and the four formula results with the corrected
// total.
#include <QList>
#include <QWidget>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

class PainelEdicaoObjetoValores : public QWidget {
    Q_OBJECT
public:
    // valores: the entries; tipos and moedas: the kinds and indexes offered.
    PainelEdicaoObjetoValores(db::RecordSet* valores, db::RecordSet* tipos, db::RecordSet* moedas, QWidget* parent);

    ui_common::ListaRestrita* cbxCampo;
    ui_common::ListaRestrita* cbxMoeda;
    QLabel* lblRegraJuros;
    QCheckBox* chkJurosManual;
    QDateTimeEdit* edtDtCorrecao;
    QDateTimeEdit* edtDtJuros;
    QDateTimeEdit* edtDtMulta;
    QDateTimeEdit* edtDtJurosMulta;
    QLineEdit* edtValor;
    QLineEdit* edtValorCorrecao;
    QLineEdit* edtPercMesJuros;
    QLineEdit* edtPercJuros;
    QLineEdit* edtValorJuros;
    QLineEdit* edtPercMulta;
    QLineEdit* edtValorMulta;
    QLineEdit* edtPercMesJurosMulta;
    QLineEdit* edtPercJurosMulta;
    QLineEdit* edtValorJurosMulta;
    QLineEdit* edtPercInss;
    QLineEdit* edtValorInss;
    QLineEdit* edtPercHonorario;
    QLineEdit* edtValorHonorario;
    QLineEdit* edtValorLivre1;
    QLineEdit* edtValorLivre2;
    QList<QLineEdit*> edtResultados; // formula_cal_1 to formula_cal_4
    QLineEdit* edtValorCorrigido;
    QLineEdit* edtDescricao;
};

} // namespace lavrix::folders
