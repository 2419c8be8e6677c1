#pragma once
// The invoice print's statements: the invoice query (a receivable, the
// receivables of one document, or every listed receivable, summed per
// group), the bank list and the texts printed with it.
#include "billing/record/entradafatcpr.h"
#include "billing/record/linhafaturacpr.h"
#include "billing/rules/frasespagamento.h"

#include "platform/db/database.h"

#include <vector>

namespace lavrix::billing {

struct PedidoConsultaFatura {
    SelecaoFatura selecao = SelecaoFatura::Documento;
    int idCpr = 0;
    QString tipodoc, numdoc, cliente;
    FiltroTodasFatura todas;
    bool descricaoTipoLancamento = false; // Word mode, where the installation prints it
    bool umaLinhaPorConta = false;        // every receivable a row of its own
    bool clienteExterior = false;         // the unit's client-abroad rates
};

struct ConsultaFatura {
    QString sql;
    db::Params params;
};

// The statement and its bound values.
ConsultaFatura AbreQuery(const PedidoConsultaFatura& pedido);
std::vector<LinhaFaturaCpr> LeLinhasFatura(db::Database& db, const ConsultaFatura& consulta);

// Active bank and cash accounts not of the firm itself, by code.
std::vector<BancoFatura> LeBancosFatura(db::Database& db);

// The observation memo: every non-empty note of the selected receivables,
// each followed by a blank (only the first receivable's with umaObservacao).
QString ObservacoesFatura(db::Database& db, const PedidoConsultaFatura& pedido, bool umaObservacao);
// The client's invoice observation.
QString ObservacaoClienteFatura(db::Database& db, const QString& cliente);
// The note of the document's first receivable (the Word invoice's "<VOBSCONTA>").
QString ObservacaoContaFatura(db::Database& db, const QString& tipodoc, const QString& numdoc, const QString& cliente);
// The client account's description.
QString DescricaoContaCliente(db::Database& db, const QString& cliente, const QString& conta);
// A receivable's own note (empty when it does not exist).
QString ObservacaoDaConta(db::Database& db, int idCpr);
// The entry date of the document's first "FAT" receivable of the client.
QDateTime DataDocumentoFatura(db::Database& db, const QString& numdoc, const QString& cliente);

} // namespace lavrix::billing
