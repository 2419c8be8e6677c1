#pragma once
// Which rows the expense screen's own drop-down lists offer while they are
// open (the record keeps the caption of a value it already holds): lawyers,
// sectors, expense types, requesters and cities, by installation profile,
// the logged user's profile rule and the settings.
#include "expenses/rules/novodebite.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::expenses {

// One row of the screen's sector list.
struct SetorDebite {
    QString codigo;
    QString descricao;
    bool ativo = true;
};

// One row of the screen's expense-type list (non-group codes).
struct TipoDebite {
    QString codigo;
    QString descricao;
    bool ativo = true;
    bool alertaGed = false; // AlertaInclusaoGED: remind of the document after saving
};

// One identifier account of the integration layout's account list.
struct ContaDebite {
    QString cliente;
    QString codigo;
    QString descricao;
};

// One city of the city list.
struct CidadeDebite {
    int id = 0;
    QString cidade;
    QString uf;
};

// One contact of the client (a requester).
struct SolicitanteDebite {
    QString nome;
    int status = 0;
};

// The lawyer lists: active lawyers within the user's rule on lawyers
// (nullopt: no rule); the lawyer to credit leaves correspondents out under
// Gorsk and Merrow, the lawyer who did the work under Merrow only.
bool AdvogadoOferecidoDebite(const AdvogadoDebite& a, const QString& instalacao, bool segundoAdvogado,
                             const std::optional<QStringList>& permitidos);

// The sector list: within the user's rule on sectors; Merrow leaves "1" and
// "01.9" out while inserting; the Quillon profiles, and any profile with the
// settings row's SetorCustoInativo "1", offer active sectors only; Lodrim
// leaves the group codes ("01.") out.
bool SetorOferecidoDebite(const SetorDebite& st, const QString& instalacao, bool inserindo, bool setorCustoInativo,
                          const std::optional<QStringList>& permitidos);

// The type list offers active types (the contract's clause is the save
// rules' business).
bool TipoOferecidoDebite(const TipoDebite& t);

// A contract's expense regime: 0 "Despesas Livres", 1 "Todas Livres
// respeitando a lista", 2 "Todas bloqueadas menos a lista" (3 as 1), and
// its listed types with their authorisation ("Bloqueada" or not).
struct TipoDespesaContrato {
    QString codigo;
    QString autorizacao;
};
struct DespesasContrato {
    int regime = 0;
    QList<TipoDespesaContrato> tipos;
};
// The types a contract allows (UsarFiltroDebitesPorContrato); nullopt: no
// restriction (no contract, regime 0 or no code taken).
std::optional<QStringList> TiposPermitidosContrato(const DespesasContrato& d);
// Within the active types, the contract's when it restricts them.
bool TipoOferecidoContrato(const TipoDebite& t, const std::optional<QStringList>& doContrato);

// The requester list offers contacts of status 0.
bool SolicitanteOferecidoDebite(const SolicitanteDebite& c);

// The city list offers the chosen state's cities and those without a state;
// every city while no state is chosen.
bool CidadeOferecidaDebite(const CidadeDebite& c, const QString& ufEscolhida);

// The integration layout's account list (every client's accounts) offers
// the record's client's accounts; every account while no client is given.
bool ContaOferecidaDebite(const ContaDebite& c, const QString& cliente);

} // namespace lavrix::expenses
