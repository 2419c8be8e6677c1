#pragma once
// An invoice's items and their totals: the unit rates of the invoice
// (AtualizaAliquota) and the rates in use, the totaliser that turns the
// items into the invoice's value, taxes and retentions, and the check that
// the items bill only the invoice's client in its form over many invoices.
// The links between receivables and the invoice (VinculaCPRNotaFiscal) and
// the statements live in data/itensnotafdados.h.
#include "invoices/data/itensnotafdados.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lavrix::invoices {

// The unit rates of the current invoice (percent).
struct AliquotasNotaF {
    double iss = 0, irrf = 0, csll = 0, cofins = 0, pis = 0, inss = 0;
    bool unidadePropria = false;  // the unit has usar_aliquota_unidade 1
    bool exterior = false;        // the client is abroad
    bool porUnidade = false;      // UsaNFSePorUnidade
};
// AtualizaAliquota: the rates of a unit with its own rates (the set for
// clients abroad for a foreign client); 0 for an empty unit or one
// without them.
AliquotasNotaF AtualizaAliquota(db::Database& db, const QString& unidade, const QString& cliente, bool usaNFSePorUnidade);
// The rates in use: the unit's under UsaNFSePorUnidade, else the settings
// row's A_ISS, A_IR, A_CSLL, A_COFINS and A_PIS.
AliquotasNotaF AliquotasEmUso(db::Database& db, const AliquotasNotaF& unidade);

// What the totaliser writes into the invoice.
struct TotalizacaoNotaF {
    int grupos = 0;  // distinct item ISS rates
    Currency valor, retencoes, iss, csll, cofins, pis, ir;
    double aliquotaIss = 0;  // the first item's
    bool issRetido = false;  // some item withholds ISS
    QString linhaRetencoes;
};
// The totals of the invoice's items: Valor and Retencoes over every item
// (each retention NULL as 0); the ISS of each rate group on its values less
// its share of the discount (in proportion to the group's value); the
// federal taxes at the rates in use on Valor, four decimals.
TotalizacaoNotaF TotaisItensNotaF(db::Database& db, const QString& numero, Currency desconto, const AliquotasNotaF& emUso);
// The retention line under the items; empty when the value is not above 0.
QString LinhaRetencoesNotaF(const TotalizacaoNotaF& t);
// CalculaTotalizadorNF up to the save: the totals, after the question for
// two or more rates ("** ATENÇÃO **"; No: nullopt), into the invoice row
// in edit (modo_calc_impo 1; "ISS Retido" ticked, never unticked). The
// caller saves it through the register's save.
std::optional<TotalizacaoNotaF> CalculaTotalizadorNF(db::Database& db, db::RecordSet& nota, const AliquotasNotaF& emUso);

// ValidaClienteItens over many invoices: the invoices having an item that
// bills another client's receivable (the extra condition on the invoice,
// alias NF, added with AND), in the warning; nullopt when none.
std::optional<QString> ValidaClienteItensNotas(db::Database& db, const QString& cliente,
                                               const db::SqlCondition& extra = {});

} // namespace lavrix::invoices
