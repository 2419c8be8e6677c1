#pragma once
// The firm as the assignor ("cedente", "beneficiário") of its slips at one
// bank account: the account's slip columns and the firm's name and address.
#include "bankslips/record/endereco.h"
#include <QString>

namespace lavrix::bankslips {

struct Cedente {
    QString agencia;
    QString digitoAgencia;
    QString conta;
    QString digitoConta;
    QString carteira;
    QString convenio;
    QString codigoCedente;
    QString codigoTransmissao;
    QString modalidade;
    bool carteiraRegistrada = true;

    QString nome;
    QString cpfCnpj;  // digits only
    Endereco endereco;
};

} // namespace lavrix::bankslips
