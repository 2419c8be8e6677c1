#pragma once
// The commissions of an invoice: each "Por Fatura" rule of the governing
// contract turns the invoice's receivable into a commission payable for its
// beneficiary. Installed as core::GeradorComissoesFatura, which the billing
// screens, the receivables and the fixed fees reach through
// core::Gera_Comissoes_Fatura.
#include "contracts/data/comissoesfatura.h"
#include "core/money/comissoes.h"

#include <functional>

namespace lavrix::contracts {

// The 15th of the quarter month a commission of date `d` is paid in: up to
// the 15th March, June, September or December of d's quarter; after it the
// next one (16/12 gives March of the next year).
QDate dataTrimestre(const QDate& d);

// The commission of a rule on a receivable. `deducoesPirk` (the Pirk
// installation) replaces the base of a rule without Percentual_Total by
// Valor_Or less those deductions, never below 0.
Currency valorComissao(const ComissaoContrato& regra, const ContaComissionada& conta,
                       std::optional<Currency> deducoesPirk = std::nullopt);

struct OpcoesComissoes {
    QString instalacao;
    bool usaSetorAdvogado = false;  // the parameter UsaSetorAdvogadoComissao
    QString usuario;
    QDateTime agora;
};

class GeradorComissoesContrato : public core::GeradorComissoesFatura {
public:
    // Without `opcoes` the running program's profile, parameter, user and clock.
    explicit GeradorComissoesContrato(std::function<OpcoesComissoes()> opcoes = {});
    void Gera_Comissoes_Fatura(const core::PedidoComissoesFatura& pedido) override;

private:
    std::function<OpcoesComissoes()> m_opcoes;
};

} // namespace lavrix::contracts
