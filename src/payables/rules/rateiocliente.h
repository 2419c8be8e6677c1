#pragma once
// The apportionment of a receivable among the clients of its client's
// formula ("Rateio"): the refusals before it runs, the copy each share
// becomes, the shares of the source's sector rows, the texts it writes and
// the run itself, one transaction over the mark on the source, the copies,
// their sector rows and the optional deletion of the source.
#include "payables/data/rateiocliente.h"
#include "payables/rules/retencaocpr.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::payables {

// What the checks look at of the current record.
struct SituacaoRateioCliente {
    bool comRegistros = false;  // the screen's search has rows
    bool editando = false;      // inserting or editing
    bool comRegistro = false;   // a current record
    QString tipo;
    int status = 0;
};

// Checks 1 to 8 in their order: the refusal's text and whether it is a
// warning (only the first); nullopt when the apportionment may be asked.
struct RecusaRateioCliente {
    QString texto;
    bool aviso = false;
};
std::optional<RecusaRateioCliente> VerificaRateioCliente(const SituacaoRateioCliente& s,
                                                         const QList<CotaRateioCliente>& formula,
                                                         const QString& rotuloPlural);
// The shares summed row by row (the running total at four decimals) and
// the total at two decimals: true when it is exactly 100.
bool PercentualRateioCompleto(const QList<CotaRateioCliente>& formula);
// The irreversible question.
QString PerguntaRateioCliente();

// The gross share of each row: (Valor + the six retentions) x percent /
// 100 for Valor and Valor_Or x percent / 100 for Valor_Or, the last share
// taking what the earlier left so the copies sum to the source exactly.
struct ValoresCotaRateio {
    Currency valor, valorOr;
};
QList<ValoresCotaRateio> ValoresRateioCliente(const db::Params& origem, const QList<CotaRateioCliente>& formula);

// The percent as the note writes it: "50", "33,3333".
QString PercentualTexto(Currency percentual);
// "*** Documento rateado entre <plural> em dd/mm/yyyy hh:mm:ss por: <user>".
QString LinhaHistoricoRateado(const QString& rotuloPlural, const QDateTime& quando, const QString& usuario);
// The note of a copy: "*** Conta criada através de rateio da conta <tipodoc> <numdoc>. Esta conta equivale a <p>% do documento original.".
QString NotaCopiaRateio(const QString& tipodoc, const QString& numdoc, Currency percentual);

// The columns of one copy: every column of the source but Cpr_ident, the
// status and history as they were, Origem_cpr, the new number, the scaled
// values, the share's client and the note. Retentions are the caller's.
db::Params ColunasCopiaRateio(const db::Params& origem, const CotaRateioCliente& cota, const ValoresCotaRateio& v,
                              const QString& numdoc);
// Whether the copies are numbered as invoices ("FAT", any case).
bool NumeraComoFatura(const QString& tipodoc);

// The sector rows of a copy from the source's: each row's share of the
// source's Valor (of 100 when that is 0) applied to the copy's Valor, to
// four decimals; the rows' running total is scaled so they sum to the
// copy's share of the source rows' total.
QList<SetorRateioCPR> SetoresDaCopia(const QList<SetorRateioCPR>& origem, Currency valorOrigem, Currency valorCopia);

// The run.
struct PedidoRateioCliente {
    int origem = 0;
    QString rotuloPlural;
    QString usuario;
    QDateTime agora;
    bool excluiOrigem = false;     // ExcluirCPRAposRateio
    bool modoCentral = false;
    OpcoesRetencaoCPR retencao;
    // Condicoes_de_retencao of a copy (its TipoLan, Tipo, Moeda, Cliente).
    std::function<bool(const RegistroCPR&)> condicoes;
    CalculoRetencaoCPR calcula = &core::Calcula_retencao_master;
};
struct ResultadoRateioCliente {
    QStringList documentos;   // "<tipodoc> <numdoc>" of each copy
    QList<int> copias;        // their keys
    QString numdocExcluido;   // the source's number when it was deleted
};
// The whole apportionment in one transaction: a failure throws and leaves
// the source, the counters and everything else as they were.
ResultadoRateioCliente RateiaEntreClientes(db::Database& db, const PedidoRateioCliente& p);
// "Operação concluída. Os seguintes documentos foram criados:" ...
QString MensagemRateioConcluido(const ResultadoRateioCliente& r);
QString MensagemErroRateio(const QString& erro);

} // namespace lavrix::payables
