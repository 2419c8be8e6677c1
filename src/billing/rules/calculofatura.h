#pragma once
// The invoice print's decisions: the values computed from an invoice row,
// the grouping check before printing and the screen's texts by the firm's
// kind.
#include "billing/record/entradafatcpr.h"
#include "billing/record/linhafaturacpr.h"

#include "core/money/retencoes.h"

#include <QString>

namespace lavrix::billing {

struct OpcoesCalculoFatura {
    bool ingles = false;         // "Fatura em inglês"
    bool exibirImpostos = false; // "Exibir impostos"
    bool semRetencao = false;    // "Não usar Retenção de impostos"
    // The settings row's rates, for the estimates of a row without a unit.
    core::Aliquotas aliquotasSistema;
    QString calcObservacao;      // the receivable's own note, when the layout prints it
};

// Every computed value of a row, in order: the retention, the discount
// (a 100 % discount bills the full value and discounts all of it), the
// net value by the three boxes, the English due date and the tax estimates.
CamposFatura CalculaCamposFatura(const LinhaFaturaCpr& linha, const OpcoesCalculoFatura& opcoes);

// "March 5, 2026".
QString VencimentoIngles(const QDate& data);

// The grouping check: the invoice prints only when the selection gave one
// row (or, for one receivable, any row). An empty message means go on.
QString VerificaGrupoFatura(SelecaoFatura selecao, int linhas);
QString MensagemFaturaInconsistente();   // no row
QString MensagemAgrupamentoDocumento();  // several rows of one document
QString MensagemAgrupamentoTodas();      // several rows of every listed receivable

// The screen's four texts: the document's title, what the invoice refers
// to, the value line's caption and the receipt's title.
struct TextosFatura {
    QString tituloDocumento, referente, descricaoCabecalho, tituloRecibo;
};
// By the firm's kind (service firm or law firm) and the installation's
// wording (an empty profile: the plain texts, as the expense box restores
// them); the expense invoice's texts with despesas.
TextosFatura TextosDaFatura(bool prestadora, const QString& perfil, bool despesas);

inline const QString FormaAvisoPadrao = QStringLiteral(", ou por carta comunicando o crédito.");

} // namespace lavrix::billing
