#pragma once
// Every statement over the web portal's users: the list and its search, one
// user with its rights, the lookups of the user screen, the save (user and
// rights in one transaction), the delete, and the user's cost sectors and
// folder statuses.
#include "integrations/rules/direitosportal.h"
#include "platform/db/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace lavrix::integrations {

// One line of the user list.
struct LinhaUsuarioPortal {
    int id = 0;
    QString nome;
    QString login;
    QString codigoCli;
    QString status; // "Ativo" or "Inativo"
    QString tipo;   // "Advogado" or "Cliente"
};

// The search page's filters, used as typed; empty ones are left out.
struct FiltroUsuariosPortal {
    QString advogado;
    QString cliente;
    QString nome;
    QString login;
    QString status = QStringLiteral("Todos"); // "Ativo", "Inativo", "Todos"
    QString tipo = QStringLiteral("Todos");   // "Advogado", "Cliente", "Todos"
};

QList<LinhaUsuarioPortal> ListaUsuariosPortal(db::Database& db, const FiltroUsuariosPortal& filtro = {});

// A user with its rights row (both are needed to show the record).
struct UsuarioPortal {
    int id = 0;
    QString nome;
    QString login;
    QString senha; // the stored digest
    QString codigoAdv;
    QString codigoSetorAdv;
    QString codigoCli;
    QString codigoGe;
    QString codigoGf;
    QString codigoPc;
    QString status;
    ListasDireitosPortal direitos;
    QString carregaPrazos;
};
std::optional<UsuarioPortal> LeUsuarioPortal(db::Database& db, int id);

// The lookups: (code, name) ordered by name.
QList<QPair<QString, QString>> AdvogadosAtivosPortal(db::Database& db);
QList<QPair<QString, QString>> ClientesAtivosPortal(db::Database& db);
QList<QPair<QString, QString>> ContasClientePortal(db::Database& db, const QString& cliente);

// What "Gravar" writes. A lawyer user clears the client options; a client
// user clears the lawyer and the lawyer's sector.
struct GravacaoUsuarioPortal {
    int id = 0; // 0: a new user
    bool advogado = true;
    QString nome;
    QString login;
    std::optional<QString> senha; // the digest; nullopt keeps the stored one
    QString codigoAdv;
    QString codigoCli; // empty: none (NULL)
    bool grupoFinanceiro = false;
    bool grupoEconomico = false;
    QString contaCliente; // empty unless "Conta Cliente" is ticked
    QString status = QStringLiteral("A");
    ListasDireitosPortal direitos;
    bool carregaPrazos = true;
};
// Whether another user has this login.
bool LoginPortalEmUso(db::Database& db, const QString& login, int exceto);
// Writes the user and its rights row (inserted when missing) in one
// transaction; the user's id.
int GravaUsuarioPortal(db::Database& db, const GravacaoUsuarioPortal& g);

// Deletes the user (its rights row goes with it) and then the portal's
// control rows; the message of a failure, empty when both went through.
QString ApagaUsuarioPortal(db::Database& db, int id);

// The user's cost sectors.
struct SetorUsuarioPortal {
    int id = 0;
    QString codigo;
    QString descricao;
};
QList<SetorUsuarioPortal> SetoresUsuarioPortal(db::Database& db, int usuario);
QString DescricaoSetorPortal(db::Database& db, const QString& codigo);
int InsereSetorUsuarioPortal(db::Database& db, int usuario, const QString& codigo);
void AlteraSetorUsuarioPortal(db::Database& db, int id, int usuario, const QString& codigo);
void ApagaSetorUsuarioPortal(db::Database& db, int id);

// The user's folder statuses.
struct StatusPastaUsuarioPortal {
    int id = 0;
    QString status;
};
const QStringList& StatusPastaPortal(); // the seven statuses
QList<StatusPastaUsuarioPortal> StatusPastaDoUsuarioPortal(db::Database& db, int usuario);
void InsereStatusPastaPortal(db::Database& db, int usuario, const QString& status);
void AlteraStatusPastaPortal(db::Database& db, int id, const QString& status);
void ApagaStatusPastaPortal(db::Database& db, int id);

} // namespace lavrix::integrations
