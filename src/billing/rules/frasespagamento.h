#pragma once
// The payment sentences of the invoices: how the client is asked to pay, by
// the "Pagamento :" option and the installation, as one table.
#include <QString>

#include <optional>

namespace lavrix::billing {

// "Pagamento :".
enum class FormaPagamento { DepositoConta = 0, Boleta = 1, Carteira = 2, BoletaCheque = 3 };

struct BancoFatura {
    QString codigo, descricao, agencia, conta;
};

struct DadosPagamento {
    FormaPagamento forma = FormaPagamento::DepositoConta;
    QString perfil;
    QString empresa, telefone, fax, email, ramal, cidade, uf;
    QString formaAviso;
    // The bank chosen on the screen, else the receivable's own; none: the
    // deposit part is left out.
    std::optional<BancoFatura> bancoDeposito;
    // The bank list's current row (empty when the list has none).
    BancoFatura bancoAtual;
};

QString FrasePagamento(const DadosPagamento& dados);
// The English invoice's wire-transfer sentence; empty when none prints.
QString FrasePagamentoIngles(const DadosPagamento& dados);

} // namespace lavrix::billing
