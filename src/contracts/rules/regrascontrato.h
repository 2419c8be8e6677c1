#pragma once
// The contract rules (core::RegrasContrato) of the fee contracts: the
// governing contract of an entry, the terms of an operation, the price of a
// task and the check of an expense. No window: each rule reads on the
// caller's connection and answers a result structure.
#include "contracts/rules/valorfichatempo.h"
#include "contracts/rules/workflowcontrato.h"
#include "core/clock.h"
#include "core/services/regrascontrato.h"

#include <functional>

namespace lavrix::contracts {

struct OpcoesRegrasContrato {
    // The parameter ForcaContratoMaster: the client's master contract
    // governs entries whose folder names no contract.
    bool forcaContratoMaster = false;
    // The installation profile (Tobrin and Elbrin find an account's
    // contract on the account row).
    QString instalacao;
};

class RegrasContratoHonorarios : public core::RegrasContrato {
public:
    // The options are read at each call (the parameter and the profile may
    // change while the program runs), on the caller's connection (a worker
    // thread's import has its own).
    // Without `opcoesValor` the valuation reads the running program's
    // settings (opcoesValorFTDoSistema).
    // The clock dates the workflow deadlines and counts their terms.
    explicit RegrasContratoHonorarios(std::function<OpcoesRegrasContrato(db::Database&)> opcoes,
                                      std::function<OpcoesValorFT()> opcoesValor = {},
                                      const core::Clock& relogio = core::systemClock());

    QString Get_Contrato_Num(db::Database& db, const core::ChavesContrato& chaves) override;
    core::TermosContrato Get_OK_Contrato_Operacao(db::Database& db, const QString& contrato, const QString& operacao,
                                                  const QString& setor, const QDate& data) override;
    core::PrecoServico Get_Servico_Autorizada(db::Database& db, const core::ChavesContrato& chaves,
                                              const QString& tipoServico, double quantidade) override;
    core::ResultadoDespesa Get_Despesa_Autorizada(db::Database& db, const core::PedidoDespesa& pedido) override;
    core::ResultadoValorFT Get_Valor_FT(db::Database& db, const core::PedidoValorFT& pedido) override;
    // The contract workflows a movement triggers (workflowcontrato.h), the
    // governing contract found by these rules.
    bool Multi_Contrato_WorkFlow(db::Database& db, const core::MovimentacaoWorkflow& movimento) override;

private:
    std::function<OpcoesRegrasContrato(db::Database&)> m_opcoes;
    std::function<OpcoesValorFT()> m_opcoesValor;
    const core::Clock* m_relogio;
};

// The outcome's text (empty for the outcomes that say nothing); `limite`
// is the row's Valor, written with thousands separators.
QString mensagemDesfechoDespesa(int desfecho, const Currency& limite);

// The installed rules read the options from the parameters and the data
// module.
void instalaRegrasContrato();

} // namespace lavrix::contracts
