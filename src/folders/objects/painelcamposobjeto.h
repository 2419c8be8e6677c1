#pragma once
// The fields of the folder object being edited on the objects tab: success
// possibility, party and other party, index and reference date with their
// clear buttons, the amounts with their value-detail buttons, the corrected
// value ("="), the CDA, how the value is made ("Valor"/"Percentual" with
// "Seleção de objetos"), the object date, confirmation and description.
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

class PainelCamposObjeto : public QWidget {
    Q_OBJECT
public:
    // The lists the pickers offer.
    struct Listas {
        db::RecordSet* psucesso;
        db::RecordSet* outrasPartes;
        db::RecordSet* moedas;
    };
    PainelCamposObjeto(db::RecordSet* obj, const Listas& listas, QWidget* parent);

    ui_common::ListaRestrita* cbxPSucessoObj = nullptr;
    ui_common::ListaRestrita* cbxMoedaObj = nullptr;
    ui_common::ListaRestrita* cbxOutraParteObj = nullptr;
    QComboBox* cbxParteObjeto = nullptr;
    QDateTimeEdit* edtDtRefValor = nullptr;
    QDateTimeEdit* edtDataObjeto = nullptr;
    QCheckBox* chkConfirmacao = nullptr;
    QPlainTextEdit* memDescricaoObj = nullptr;
    QList<QLineEdit*> valores;       // the amounts the edit lock holds
    QList<QLineEdit*> valoresLivres; // never locked
    QList<QPushButton*> detalhes;    // the value-detail buttons
    QLineEdit* edtCDA = nullptr;
    QLineEdit* edtPercentual = nullptr;
    QLineEdit* edtValorCorrigidoObj = nullptr;
    QPushButton* SpeedButton68 = nullptr;
    QPushButton* SB_Limpa_PSucesso = nullptr;
    QPushButton* SB_Limpa_Moeda = nullptr;
    QPushButton* SB_Limpa_DtRef = nullptr;
    QRadioButton* rbValor = nullptr;
    QRadioButton* rbPercentual = nullptr;
    QPushButton* btnVinculaObjetos = nullptr;

signals:
    // A clear button: the object's field to empty.
    void limpar(const QString& campo);
    // A value-detail button: the object column beside it.
    void detalheValor(const QString& campo);
    void calculaCorrigido();
    // "Valor" (0) or "Percentual" (1).
    void valorPercentual(int valorPercent);
    void vinculaObjetos();
};

} // namespace lavrix::folders
