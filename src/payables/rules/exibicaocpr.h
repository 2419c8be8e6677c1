#pragma once
// The values the payables/receivables grid shows beside the stored columns
// of a record (its calculated fields), and the weekday labels of its dates.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::payables {

// The record's status names, 0 to 7; another number gives "".
QString NomeStatusCPR(int status);
// "Status Envio PagFor" of a payable: 1 "Enviada/Bloqueada", 2 "Baixada",
// otherwise "Não Enviada/Desbloqueada"; a receivable shows nothing.
QString StatusEnvioPagForCPR(const QString& tipo, int statusEnvio);
// "Cli/For": a transfer (entry type "TRANSF") reads "Transferencia de
// numerario"; otherwise the client's or supplier's corporate name.
QString CliForCPR(const QString& tipolan, const QString& tipo, const QString& nomeCliente, const QString& nomeFornecedor);
// "Valor Atual": Valor - Valor_pg, never below 0.
Currency ValorAtualCPR(Currency valor, Currency valorPg);
// "Valor Desconto": with a discount other than 100 %, invoice value x 100 /
// (100 - discount) - invoice value; nothing at 100.
std::optional<Currency> ValorDescontoCPR(Currency valorFatura, Currency desconto);
// "Grade": "***" due before today, "<-" due today, "<->" programmed today;
// the last rule that applies wins.
QString GradeCPR(const QDate& vencimento, const QDate& programacao, const QDate& hoje);
// "Rateado": "Sim" when Ident_Rate is not 0.
QString RateadoCPR(int identRate);
// "Boleto Emitido": "Sim" when a slip is linked (codigo_boleto > 0).
QString BoletoEmitidoCPR(int codigoBoleto);
// "Data Baixa": the settlement date as "dd/mm/aaaa", empty without one.
QString DataBaixaCPR(const QDate& dtBaixa);
// The weekday beside a date edit: "(Segunda)"; empty without a date.
QString DiaSemanaCPR(const QDate& data);

} // namespace lavrix::payables
