#pragma once
// What the tests of "Baixa De Conta" share: typing a payment's document,
// number and value with the value's exit run.
#include "payables/screens/tform_liberapg.h"
#include "support/screentest.h"

namespace lavrix::payables {

class LiberapgScreenTest : public test::ScreenTest {
protected:
    void digita(TForm_Liberapg* w, const char* valor)
    {
        type(w, "DbEdit1", "DEP");
        type(w, "DBEdit2", "55");
        type(w, "DBValorPg", valor);
        type(w, "DBEdit2", "55");
    }
};

} // namespace lavrix::payables
