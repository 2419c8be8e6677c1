#pragma once
// The slip service the bank-slip subsystem installs, standing in for it in
// the invoice tests: one invoice charged by a live slip of a given id.
#include "core/services/boletos.h"

#include <QString>

namespace lavrix::test {

class BoletosNotaDuble : public core::ServicoBoletos {
public:
    explicit BoletosNotaDuble(int codigo) : m_codigo(codigo) {}
    QString nota;  // the invoice charged by a live slip
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database&, int) override { return false; }
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
    bool NFAssociadaBoleto(const QString& numero, int* codigo, bool) override
    {
        if (codigo) *codigo = m_codigo;
        return !nota.isEmpty() && numero == nota;
    }

private:
    int m_codigo;
};

} // namespace lavrix::test
