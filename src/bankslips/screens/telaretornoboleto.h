#pragma once
// What the slip manager asks of the return-file screen
// ("TFrm_Gerenciador_Boleto_Retorno", created by name with
// createScreenWith and shown modally): whether a settlement ran, so that
// the manager refreshes its lists when it closes.
namespace lavrix::bankslips {

class TelaRetornoBoleto {
public:
    virtual ~TelaRetornoBoleto() = default;
    // True once "Baixa Automática" has written anything.
    virtual bool baixaRealizada() const = 0;
};

} // namespace lavrix::bankslips
