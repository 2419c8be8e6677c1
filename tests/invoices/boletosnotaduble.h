#pragma once
// The slip service the bank-slip subsystem installs, standing in for it in
// the invoice tests: one invoice charged by a live slip of a given id, and
// the slips it was asked to cancel (marked cancelled on the caller's
// connection, as the subsystem does).
#include "core/services/boletos.h"

#include <QList>
#include <QString>

namespace lavrix::test {

class BoletosNotaDuble : public core::ServicoBoletos {
public:
    explicit BoletosNotaDuble(int codigo) : m_codigo(codigo) {}
    QString nota;  // the invoice charged by a live slip
    QList<int> canceladas;
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database& db, int codigo) override
    {
        canceladas << codigo;
        db.exec(QStringLiteral("UPDATE Rirod_Boleto SET situacao = 2 WHERE codigo_boleto = :b"),
                {{QStringLiteral("b"), codigo}});
        return true;
    }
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
