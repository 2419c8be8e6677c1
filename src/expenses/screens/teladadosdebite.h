#pragma once
// What the expense payment screen asks of the payment data dialog
// ("TFrmDados_Debite", created by name with createScreenWith for each
// operation and shown modally): one value with its mode, its pre-filled
// fields, the selected rows in selection order, the client filter and the
// transfer box.
#include "expenses/rules/pagamentodebites.h"

namespace lavrix::expenses {

class TelaDadosDebite {
public:
    virtual ~TelaDadosDebite() = default;
    virtual void prcDefineDados(const InicioDadosDebite& inicio) = 0;
};

} // namespace lavrix::expenses
