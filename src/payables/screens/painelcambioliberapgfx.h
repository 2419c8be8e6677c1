#pragma once
// The currency panel of the batch settlement (shown only under
// MultiplasMoedas): "Se basear por" ("Data do câmbio" by date, "Valor do
// câmbio" by value), "Data Câmbio" and "Valor Câmbio". The dialog reads it
// through cambio() alone, so the settlement in another currency may extend
// the panel (its preview, its defaults) without touching the batch.
#include "payables/rules/liberapgfx.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace lavrix::payables {

class PainelCambioLiberapgFX : public QWidget {
    Q_OBJECT
public:
    explicit PainelCambioLiberapgFX(QWidget* parent = nullptr);

    // FormShow and tipoCambioClick: the exchange date takes the settlement
    // date (today when that is not a valid date); reiniciaBase also puts
    // "Se basear por" back on its first item.
    void reinicia(const QDate& dtBaixa, bool reiniciaBase);
    CambioLiberapgFX cambio() const;

    QComboBox* tipoCambio;
    QLineEdit* dtCambio;
    QLineEdit* vrCambio;

Q_SIGNALS:
    // "Se basear por" changed by the user.
    void baseAlterada();
};

} // namespace lavrix::payables
