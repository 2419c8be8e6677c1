#pragma once
// Contract rules for the expense tests: one fixed outcome for every
// expense asked, the last request kept.
#include "core/services/regrascontrato.h"

namespace lavrix::test {

// Contract rules answering one fixed outcome.
class RegrasContratoFixas final : public core::RegrasContrato {
public:
    explicit RegrasContratoFixas(core::ResultadoDespesa r) : m_r(std::move(r)) {}
    QString Get_Contrato_Num(db::Database&, const core::ChavesContrato&) override { return {}; }
    core::TermosContrato Get_OK_Contrato_Operacao(db::Database&, const QString&, const QString&, const QString&,
                                                  const QDate&) override
    {
        return {};
    }
    core::PrecoServico Get_Servico_Autorizada(db::Database&, const core::ChavesContrato&, const QString&, double) override
    {
        return {};
    }
    core::ResultadoDespesa Get_Despesa_Autorizada(db::Database&, const core::PedidoDespesa& p) override
    {
        pedido = p;
        return m_r;
    }
    core::ResultadoValorFT Get_Valor_FT(db::Database&, const core::PedidoValorFT&) override { return {}; }
    core::PedidoDespesa pedido;

private:
    core::ResultadoDespesa m_r;
};

} // namespace lavrix::test
