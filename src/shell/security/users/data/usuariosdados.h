#pragma once
// Every statement of the users and access window: the users with their
// status, the units, security groups and profile rules they may hold, the
// password policy row, the access history, and the writes of memberships,
// of a manual block or unblock and of a password the server now keeps.
#include "platform/db/database.h"

#include <QString>
#include <vector>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

inline const QString kTabelaUsuarios = QStringLiteral("Rirod_Sistema");
inline const QString kTabelaSenhaParametros = QStringLiteral("Rirod_SenhaParametros");
// The audit table name of the users window's rows.
inline const QString kAuditoriaUsuarios = QStringLiteral("Tusuarios");

// The counts of the password policy, in the order the 255 check names them,
// and its required kinds of character.
struct ContagemSenha {
    const char* coluna;
    const char* titulo;
    const char* nomeAviso;
    const char* dica;
};
const std::vector<ContagemSenha>& ContagensSenha();
struct ObrigatorioSenha {
    const char* coluna;
    const char* titulo;
};
const std::vector<ObrigatorioSenha>& ObrigatoriosSenha();

// The window's record sets, owned by the parent given, not yet open: the
// users (a new one gets the settings row's default leaf unit), the units
// (statement from AbreUnidadesUsuario), the active groups, the user's
// groups (:codigo), the active profile rules, the user's rules (:id), the
// policy row (written back only while every column still holds the value
// read) and the history (:id, :inicio, :fim).
struct ConsultasUsuarios {
    db::RecordSet* usuarios = nullptr;
    db::RecordSet* unidades = nullptr;
    db::RecordSet* grupos = nullptr;
    db::RecordSet* gruposUsuario = nullptr;
    db::RecordSet* perfis = nullptr;
    db::RecordSet* perfisUsuario = nullptr;
    db::RecordSet* senhaParametros = nullptr;
    db::RecordSet* historico = nullptr;
};
ConsultasUsuarios CriaConsultasUsuarios(QObject* pai);

// Reopens the units with the leaf ones: the active, and the one the user
// holds even when inactive (so it still shows its name).
void AbreUnidadesUsuario(db::RecordSet& unidades, const QVariant& atual);

// Whether the code names an active lawyer or an active client (the status
// exactly "Ativo").
bool AdvogadoOuClienteAtivo(db::Database& db, const QString& codigo);
// The server keeps the password: no older scrambled one stays in the row.
void LimpaSenhaGravada(db::Database& db, const QString& codigo);

// Security group memberships (in the caller's transaction).
bool MembroDoGrupo(db::Database& db, int grupo, const QString& usuario);
void VinculaGrupo(db::Database& db, int grupo, const QString& usuario);
void DesvinculaGrupo(db::Database& db, int grupo, const QString& usuario);
// The other members of the group whose lawyer is active.
int OutrosAdvogadosAtivosDoGrupo(db::Database& db, int grupo, const QString& usuario);

// A manual block (status 0, no rights) or unblock (status 1) with its
// history row (in the caller's transaction).
void BloqueiaUsuario(db::Database& db, int id, bool bloquear, const QString& evento);

} // namespace lavrix::shell
