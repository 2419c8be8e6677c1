#pragma once
// The program's slip service with the slip PDF: the slips of an account and
// the account's test slip.
#include "bankslips/record/cedente.h"
#include "bankslips/rules/servicoboletosprograma.h"

#include <QList>
#include <QString>

namespace lavrix::bankslips {

class ServicoBoletosImpressao : public ServicoBoletosPrograma {
public:
    // The account's test settings and one test slip, opened for the user.
    void ImprimeBoletoTeste(const QString& banco) override;
    QString GeraBoletoPDF(const QString& conta, const QList<int>& ids, bool retornaNome) override;
};

// The installation's firm as the assignor of the slips without a unit.
Cedente EmpresaInstalacao();

} // namespace lavrix::bankslips
