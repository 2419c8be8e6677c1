#pragma once
// What the tests of "Baixa De Conta" share: typing a payment's document,
// number and value with the value's exit run; the slip service that records
// the slips a settlement marks paid.
#include "core/services/boletos.h"
#include "payables/screens/tform_liberapg.h"
#include "support/screentest.h"

#include <functional>

namespace lavrix::payables {

class BoletosQuitadosSpy : public core::ServicoBoletos {
public:
    QList<int> quitados;
    std::function<void(int)> aoQuitar; // run as each slip is marked paid
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int codigo) override
    {
        quitados << codigo;
        if (aoQuitar) aoQuitar(codigo);
    }
    bool CancelarBoleto(db::Database&, int) override { return false; }
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return false; }
    void ImprimeBoletoTeste(const QString&) override {}
};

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
