#pragma once
// A postal address as the slips and the bank files print it (the
// assignor's and the payer's).
#include <QString>

namespace lavrix::bankslips {

struct Endereco {
    QString logradouro;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString uf;
    QString cep;      // digits only
};

} // namespace lavrix::bankslips
