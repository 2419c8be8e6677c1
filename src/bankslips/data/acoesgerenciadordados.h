#pragma once
// The statements of the slip manager's actions: the editable fields of a
// slip and their save, the account's remittance switch, and the invoice
// analysis that relinks the invoice's receivables to the slip.
#include "bankslips/rules/acoesgerenciador.h"
#include "platform/db/database.h"

#include <QString>

namespace lavrix::bankslips {

// The slip's editable fields and values as stored.
EdicaoBoleto LeEdicaoBoleto(db::Database& db, int boleto);
// Writes the row through the safe save with its audit rows and the
// due-date duty (the receivables' programmed date follows), all in one
// transaction: false (nothing written, the error reported) when it fails.
bool GravaEdicaoBoleto(db::Database& db, int boleto, const EdicaoBoleto& gravado, const QList<core::LinhaSeg>& auditoria,
                       const QString& usuario);

// Whether the account has its remittance enabled (arq_remessa = 1).
bool RemessaConfigurada(db::Database& db, const QString& conta);

// The receivables carrying the slip, and the detail rows of the invoice.
int ContaCPRsDoBoleto(db::Database& db, int boleto);
int ContaDetalhesNota(db::Database& db, const QString& nota);
// The invoice's receivables that do not carry the slip take it (a missing
// slip counts as 0); how many changed.
int AcertaCPRsDaNota(db::Database& db, int boleto, const QString& nota);

// The bank number (b_numerobanco) of the account.
QString NumeroBancoDaConta(db::Database& db, const QString& conta);

// The selected slips' addresses and situations, by id.
QList<EmailDoBoletoSelecionado> LeEmailsDosBoletos(db::Database& db, const QList<int>& boletos);
// The slip's first invoice (value above 0, invoiced in a receivable that
// carries the slip) when it needs its XML downloaded; empty otherwise.
QString NotaSemXmlDoBoleto(db::Database& db, int boleto);

} // namespace lavrix::bankslips
