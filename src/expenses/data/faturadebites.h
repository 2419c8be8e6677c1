#pragma once
// The reads of the reimbursement invoicing screen: the billable expenses
// with their row values, the expenses paid from a client's balance account,
// the documents of the listed expenses, and the small lookups of its filters.
#include "core/datamodule/tdatam_ger.h"
#include "expenses/rules/pesquisafaturadeb.h"
#include "expenses/rules/verfaturadeb.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// One listed expense.
struct DebiteFatura {
    int numero = 0;
    QString cliente;
    QString cliExt;        // the client's Razao
    QDateTime data;
    int status = 0;
    QString statusExt;
    Currency valorT;
    Currency valorFaturar;
    Currency valorUS;      // ValorT on the English invoice
    Currency valorFatUS;   // ValorFaturar on the English invoice (TransConta)
    Currency valorTCon;    // ValorT in the target currency (MultiMoeda)
    QString setor;
    QString pasta;
    QString prConta;
    QString unidade;
    QString moeda;
    QString tipoDeb;
    QString grupoTipoDeb;  // the expense type's group: the code up to its last "."
    QString tipoExt;
    QString typeExt;       // the expense type's English description
    QString solicitante;
    QString advogado;
    QString debPago;
    QString refCliente;    // the folder's reference of the client, "-" when none
    QString obs;
    int agtId = 0;
    QStringList processos; // the folder's lawsuit numbers NumPrc1, NumPrc3, NumPrc2, NumPrc4
};

// How the row values of one search are computed.
struct OpcoesValoresDeb {
    Currency taxaConversao = Currency(1);
    int modoRetencao = 0;       // parameter TruncRetencoesImpostos
    bool transConta = false;    // settings column TransConta
    bool multiMoeda = false;
    QString moedaBusca;         // empty: each expense's own
    QString moedaDestino;       // empty: the search currency
    QDate dataCambio;
    QList<core::StatusDebite> status; // the captions of the status
};

// The client's default contract for an account (empty: none).
using ContratoPadraoDeb = std::function<QString(const QString& cliente, const QString& conta)>;

// The expense type's group code ("1.01.003" → "1.01"; no "." → empty).
QString GrupoTipoDebite(const QString& tipoDeb);

// Runs the search, keeps the expenses whose governing contract (the
// folder's, else the client's default for the account, resolved once per
// client and account) is the contract filter, and computes each row's
// values. Without a resolver the data module's default contract is asked.
std::vector<DebiteFatura> LeDebitesFatura(db::Database& db, const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a,
                                          const OpcoesValoresDeb& o, const ContratoPadraoDeb& padrao = {});

// "(" + the numbers joined by ", " + ")" (NumerosListados).
QString NumerosListadosDeb(const std::vector<DebiteFatura>& debites);

// The rows the invoice groups add up (ValorFaturar under TransConta).
std::vector<LinhaGrupoDeb> LinhasGrupoDeb(const std::vector<DebiteFatura>& debites, bool transConta);

// ListaDebitesPagosConta: the open expenses paid from the balance account up
// to the end of the day `fim`, under the contract, in the order found
// (duplicates kept): first those of the account's stand-alone transfers,
// then those of the receivables and payables settled into or out of it.
QList<int> ListaDebitesPagosConta(db::Database& db, const QString& contaSaldo, const QDate& fim, const QString& contrato);

// A document of a listed expense (DocsDebites).
struct DocumentoDebite {
    int idDoc = 0;
    QString link;
    int versao = 0;
    QString nick;
    QString nomeOriginal;  // the document's Descricao
    QString codigoOr;
    QString extensao;      // the link's extension in upper case ("PDF")
};
// The processed documents owned by or linked to the expenses.
std::vector<DocumentoDebite> DocumentosDebites(db::Database& db, const QList<int>& numeros);

// One line of the invoice cover: a client account's description and the
// amount of the invoiced expenses booked to it.
struct TotalCapaDeb {
    QString descricao;
    Currency total;
};
// The cover totals: the expenses the criteria list without the group, the
// service-order and the currency conditions (the restriction of the
// invoice kept), ValorFaturar under TransConta else ValorT, added by the
// description of their client account and ordered by it. Expenses without
// a known account add up under an empty description, so the cover's lines
// add up to the expenses invoiced.
std::vector<TotalCapaDeb> TotaisCapaFaturaDeb(db::Database& db, const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a,
                                              bool transConta, const ContratoPadraoDeb& padrao = {});

struct ItemFaturaDeb {
    QString codigo;
    QString descricao;
};
std::vector<ItemFaturaDeb> ContasClienteDeb(db::Database& db, const QString& cliente);
std::vector<ItemFaturaDeb> GruposEconomicosDeb(db::Database& db);
std::vector<ItemFaturaDeb> SetoresDeb(db::Database& db);
bool ClienteExisteDeb(db::Database& db, const QString& cliente);

// The names (Razao) of these expenses' lawyers, by code.
QHash<QString, QString> NomesAdvogadosDeb(db::Database& db, const std::vector<DebiteFatura>& debites);

} // namespace lavrix::expenses
