#pragma once
// "Gerar Fatura" of an ordered budget: the checks, the retentions, the due
// and programmed dates, and the generation itself in one transaction (the
// invoice number, the receivable through the ledger's writer, its audit
// rows, the commissions and the budget's status "Fatura"). A failure rolls
// everything back, so no invoice number is consumed.
#include "billing/rules/retencaofatura.h"
#include "core/money/retencoes.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace lavrix::workshop {

enum class CampoFatura { Nenhum, Vencimento, Competencia };
struct ValidacaoFatura {
    QString mensagem;   // empty: the budget may be invoiced
    CampoFatura foco = CampoFatura::Nenhum;
    bool ok() const { return mensagem.isEmpty(); }
};
// ValidaFatura: a listed budget in "Pedido" with a valid due and competence date.
ValidacaoFatura ValidaFatura(bool listado, const QString& status, const QDate& vencimento, const QDate& competencia);

// The due date by the client's billing day: a numeric DiaFat gives that
// day of the typed date's month (the month's last day when the day does not
// exist there, 0 included), one month later when on or before today;
// otherwise the typed date. Dates without time of day.
QDate VencimentoOrcamento(const QString& diaFat, const QDate& digitado, const QDate& hoje);

// Calcula_retencao: the taxes the client withholds from the budget's total.
struct EntradaRetencaoOrcamento {
    Currency bruto;              // calc_valortotal
    QString cliente;
    Currency descontoCliente;    // percentage
    bool clienteIng = false;
    billing::ModoRetencaoFatura modo = billing::ModoRetencaoFatura::Automatico;
    bool sobreBruto = false;     // "Fazer retenção no valor bruto"
    QDate data;                  // competence
};
core::ValoresRetencao Calcula_retencao(const EntradaRetencaoOrcamento& e,
                                       const billing::CalculoRetencao& calcula = &core::Calcula_retencao_master);

// The receivable's value: the total less the client's discount less the
// retention total (rounded to 3 decimals), rounded to 2 decimals.
Currency ValorReceitaOrcamento(Currency total, Currency descontoCliente, Currency totalRetencao);

struct PedidoFaturaOrcamento {
    int numero = 0;
    QDate vencimento, competencia;
    billing::ModoRetencaoFatura modo = billing::ModoRetencaoFatura::Automatico;
    bool sobreBruto = false;
    QString usuario, unidade;
    QDateTime agora;
    billing::CalculoRetencao calculaRetencao = &core::Calcula_retencao_master;
};

struct ResultadoFaturaOrcamento {
    bool gerada = false;
    QString numero;
    int cprIdent = 0;
    QDate vencimento, programada;
    Currency valor;
    core::ValoresRetencao retencoes;
    QString erro;                     // what to tell when not generated (empty: already told)
    bool semGeradorComissoes = false; // tell the user the commissions are not available
};

ResultadoFaturaOrcamento GeraFaturaOrcamento(db::Database& db, const PedidoFaturaOrcamento& p);

} // namespace lavrix::workshop
