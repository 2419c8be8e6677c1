#pragma once
// Every statement of the synchronisation configuration: this firm's server,
// the client installations with their associated codes, the rows queued in
// the client outbox and the code mappings. Every value is bound.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lavrix::integrations {

// Rirod_Sync_Serv's first row.
struct ServidorSync {
    qint64 codigo = 0; // 0: no row yet
    QString servidor;
    int tipo = 0; // 0 "Tessar", 1 "Google"
    QString email;
};
std::optional<ServidorSync> LeServidorSync(db::Database& db);
// With a row loaded every row gets the values; without one the table is
// emptied and one row inserted. One transaction.
void GravaServidorSync(db::Database& db, const ServidorSync& s);
// Asks the agent for a synchronisation report (envia_email = 1).
void SolicitaRelatorioSync(db::Database& db);

// The synchronisation rule of a configuration: which codes it associates.
enum class RegraSync { ClienteDaPasta = 0, ResponsavelDaPasta = 1 };

struct LinhaConfigSync {
    qint64 codigo = 0;
    QString endereco;
    QString codigoResp;
    QDateTime atualizacao;
};
std::vector<LinhaConfigSync> LeConfiguracoesSync(db::Database& db);

// One client installation (Rirod_Sync_Config).
struct ConfigSync {
    qint64 codigo = 0; // 0: a new configuration
    QString endereco;
    QString codigoResp;
    int tipo = 0;
    bool ativo = false;
    bool exportaAdv = false;
    bool excluiRegServDest = false; // as loaded; always written 0
    RegraSync regra = RegraSync::ClienteDaPasta;
    QString sessao; // the insert marker of a new one
};
std::optional<ConfigSync> LeConfigSync(db::Database& db, qint64 codigo);

// One associated code as the window lists it.
struct AssociacaoSync {
    QString codigo;
    QString nome;
    bool cadAuto = false;
    bool cadConfirmado = false;
    QString servidorCad;
};
std::vector<AssociacaoSync> LeAssociacoesSync(db::Database& db, qint64 codigoConfig, RegraSync regra);
// The client's (or lawyer's) name; empty when there is no such row.
QString NomeCodigoSync(db::Database& db, const QString& codigo, RegraSync regra);
// Whether the code is associated with an address of another configuration
// of the same rule (any of the rule when codigoConfig is 0).
bool CodigoAssociadoOutraConfigSync(db::Database& db, const QString& codigo, RegraSync regra, qint64 codigoConfig);
// An identifier account: its register names an existing client as group.
bool ContaIdentificadoraSync(db::Database& db, const QString& codigo);

// A pending cancellation of an association: the code and its key.
struct CancelamentoSync {
    QString codigo;
    QString chave;
};

// Saves the configuration, its associations and the outbox rows in one
// transaction: per code the pending outbox rows discarded, the association
// and, for a client of automatic registration not yet confirmed that is not
// an identifier account, the registration row copied from the register
// (key from servidorEmpresa); then a row per cancellation with code and key.
// Answers the configuration's number (a new one's comes from the insert).
qint64 GravaConfigSync(db::Database& db, const ConfigSync& c, const std::vector<AssociacaoSync>& associacoes,
                       const std::vector<CancelamentoSync>& cancelamentos, const QString& servidorEmpresa);
// The configuration and its associations, in one transaction.
void ApagaConfigSync(db::Database& db, qint64 codigo);

// The destination addresses in use (the mapping page's "Servidor").
QStringList LeDestinosSync(db::Database& db);

// One code mapping (Rirod_Sync_DePara).
struct DeParaSync {
    qint64 id = 0; // 0: a new row
    QString servidor;
    QString tabela;
    QString regDe;
    QString regPara;
};
std::vector<DeParaSync> LeDeParaSync(db::Database& db);
qint64 GravaDeParaSync(db::Database& db, const DeParaSync& d);
void ApagaDeParaSync(db::Database& db, qint64 id);

// SyncDePara(installation, table, code) evaluated by the database.
QVariant AvaliaSyncDePara(db::Database& db, const QVariant& servidor, const QVariant& tabela, const QVariant& codigo);

} // namespace lavrix::integrations
