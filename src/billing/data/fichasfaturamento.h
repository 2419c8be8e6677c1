#pragma once
// The reads of the time-sheet invoicing screen: the listed time sheets with
// their row values, and the small lookups its filters and options use.
#include "billing/record/fichafaturamento.h"
#include "billing/rules/pesquisafaturamento.h"

#include <QDate>
#include <functional>
#include <optional>
#include <vector>

namespace lavrix::billing {

// How the row values of one search are computed.
struct OpcoesValoresFicha {
    bool selecaoPastas = false;   // a folder multi-selection replaced the folder filter
    QString contratoTela;         // the screen's contract (governs the rows of a multi-selection)
    QString contaEscolhida;       // the chosen account
    QString pastaDigitada;        // the typed folder filter
    bool inglesSempre = false;    // "Task"/"Time" whatever the client
    bool converte = false;        // "Converter valor para outra moeda" under MultiplasMoedas
    QString moedaFatura;
    QString moedaDestino;
    QDate dataCambio;
};

// A client's default contract for an account and a folder (empty: none).
using ResolveContrato = std::function<QString(const QString& cliente, const QString& conta, const QString& pasta)>;

// "Tarefa"/"Ficha Tempo", or "Task"/"Time" in English.
QString TipoFichaExt(int tipoF, bool ingles);
// The contract note appended to a row's observation (nullopt: no description).
QString NotaContrato(const std::optional<QString>& descricao);
// A contract's description (nullopt: no contract of that number, or none written).
std::optional<QString> DescricaoContrato(db::Database& db, const QString& numero);

// Runs the search and computes each row's values. The contract note is
// resolved once per client, account and folder of the search; the stored
// amounts are never priced again. Without a resolver the client's default
// contract of the data module is asked.
std::vector<FichaFaturamento> LeFichasFaturamento(db::Database& db, const ConsultaFaturamento& consulta,
                                                  const OpcoesValoresFicha& opcoes, const ResolveContrato& resolve = {});

// One invoice group: client, cost sector and the sum of their time sheets.
struct GrupoFatura {
    QString cliente;
    QString setor;
    Currency total;
};

// The database total of "&Ver Fatura" (zero when nothing matches).
Currency TotalFaturamento(db::Database& db, const ConsultaFaturamento& consulta);
// The invoice groups; with clienteUnico the statement groups by sector only
// and every group goes to that client.
std::vector<GrupoFatura> GruposFatura(db::Database& db, const ConsultaFaturamento& consulta, const QString& clienteUnico);

struct ItemFatura {
    QString codigo;
    QString descricao;
};

std::vector<ItemFatura> ContasDoCliente(db::Database& db, const QString& cliente);
std::vector<ItemFatura> GruposEconomicos(db::Database& db);
std::vector<ItemFatura> TiposContrato(db::Database& db);
std::vector<ItemFatura> TiposServico(db::Database& db);
std::vector<ItemFatura> UnidadesFatura(db::Database& db);
// The leaf business units (a code not ending in "."), by description.
std::vector<ItemFatura> UnidadesFolha(db::Database& db);
QStringList MoedasFatura(db::Database& db);

// The currency of the contract with exactly that number: nullopt when there
// is no such contract, empty when it has none.
std::optional<QString> MoedaDoContrato(db::Database& db, const QString& numero);
// The client's currency (empty when the client does not exist or has none).
QString MoedaDoCliente(db::Database& db, const QString& cliente);
// The client's discount percent (zero when none or no such client).
Currency DescontoDoCliente(db::Database& db, const QString& cliente);

} // namespace lavrix::billing
