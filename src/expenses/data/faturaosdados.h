#pragma once
// The statements of service-order billing: the correspondent list, the
// inactive clients of the billable orders, the billable orders with their
// folder's values, their totals per cost sector, the claim of an order by a
// run, and the billing link of an order to its payable. A billable order is
// an agenda row with Ag_EOS 1, Status 1, no invoice (Fatura null or empty)
// and an execution status not null and other than "Glosado".
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

namespace lavrix::expenses {

// A lawyer of the correspondent list.
struct CorrespondenteOS {
    QString codigo, nome, razao;
};
// Active lawyers by name; only correspondents, only those with billable
// orders, as asked.
std::vector<CorrespondenteOS> ListaCorrespondentesOS(db::Database& db, bool apenasCorrespondentes, bool comValores);

// The list order of "Listar por".
enum class OrdemListaOS { Numero = 0, DataInsercao = 1, DataCumprimento = 2, Pasta = 3 };

// The filters of a search; each applies only when filled.
struct FiltroFaturaOS {
    QString correspondente;
    bool usarDatas = true;
    QDate inicio, fim;          // closing date, as whole days
    QString pasta;
    QString conta;              // the folder's PRConta
    QString providencia;        // the order's CodMov
    QString unidade;            // the folder's unit begins with it, or the order has none
    QString setor;              // AG_Setor
    OrdemListaOS ordem = OrdemListaOS::Numero;
    bool agrupadaPorPasta = false;
    QList<int> restritas;       // the remembered selection (empty: every order)
};

// One listed order with what the invoice prints and the expense needs.
struct OrdemListadaOS {
    int ident = 0;
    QString pasta, advogado, razao, solicitante, codMov, tipoServico;
    QString setor, unidade, obs;
    QDateTime data, dataPrazo, dataFech, dataCumprimento;
    Currency valor;
    QString cliente, outraParte, numProcesso, comarca, uf, conta, nomeConta;
    QString nomeSetor, nomeUnidade, unidadePasta, tribunal, vara, instancia;
};

// The clients (names) that are neither "ATIVO" (any case) nor empty and own
// the folder of a billable order of the correspondent (when given), the
// period (when asked) and the folder (when typed).
QStringList ClientesInativosOS(db::Database& db, const FiltroFaturaOS& f);

std::vector<OrdemListadaOS> ListaOrdensOS(db::Database& db, const FiltroFaturaOS& f);
// The orders billed under the number (Ag_EOS 1, Status 1, Fatura = the
// number), by lawyer and key, with the list's values; process number,
// court, instance, division, city and state come from the lawsuit row of
// the order's movement wherever it has them, else from the folder.
std::vector<OrdemListadaOS> OrdensDaFaturaOS(db::Database& db, const QString& numero);

// The sum of the orders' values per AG_Setor (null counts 0), by sector.
struct TotalSetorOS {
    QString setor;
    Currency total;
};
std::vector<TotalSetorOS> TotaisSetorOS(db::Database& db, const FiltroFaturaOS& f);

// Claims a still billable order for the invoice: "Faturada", the number and
// the billed value, only while its Fatura is null or empty. False when
// another invoice took it first.
bool MarcaOrdemFaturadaOS(db::Database& db, int ident, const QString& fatura, const Currency& valorFaturado);

// The billing link of an order ("Ativo", the user, now).
void InsereVinculoFaturaOS(db::Database& db, int cpr, int ordem, const QString& usuario, const QDateTime& agora);
// Whether the payable already has a billing link.
bool CprTemVinculoOS(db::Database& db, int cpr);

// The orders' invoice numbers as they stand (key to number), for the
// message naming the orders another invoice took.
QList<QPair<int, QString>> FaturasDasOrdensOS(db::Database& db, const QList<int>& idents);

// The choices of "Conta/Ident." (the accounts of every client, by code)
// and of "Providência" (the movement codes the orders' CodMov holds).
struct ItemFaturaOS {
    QString codigo, descricao;
};
std::vector<ItemFaturaOS> ContasFaturaOS(db::Database& db);
std::vector<ItemFaturaOS> ProvidenciasFaturaOS(db::Database& db);

} // namespace lavrix::expenses
