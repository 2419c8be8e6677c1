#pragma once
// A business unit as a slip's beneficiary: the name and address the slip
// and the remittance file print for it.
#include <QString>

namespace lavrix::bankslips {

struct UnidadeCedente {
    QString razao;
    QString cnpj;
    QString endereco;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString uf;
    QString cep;
};

} // namespace lavrix::bankslips
