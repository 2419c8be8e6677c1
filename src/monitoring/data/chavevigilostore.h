#pragma once
// The statements of the monitoring key dialog of one lawsuit instance: its
// context, its court login for documents, the rule it follows, adding it to
// a rule and taking it off monitoring. Numbers cross as digits only, in the
// queue as in its checks.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::monitoring {

// What the dialog works on (read from the instance row and its folder).
struct ContextoChaveVigilo {
    qlonglong dCodigo = 0;
    QString numero;          // D_NumPrc as stored
    QString chave, sigla;    // ChavePluvoRobot, SiglaPluvoRobot
    QString pasta;           // Codigo_Comp
    QString instancia;       // D_Codigo_Inst
    int regraPasta = 0;      // the folder's Cod_Regra
    int nivel = 0;           // the instance's level
    QDateTime ultimoRecebimento; // PluvoDataUlt
};
std::optional<ContextoChaveVigilo> LeContextoChaveVigilo(db::Database& db, qlonglong dCodigo);

// The instance's court login (user, stored password); nullopt when none.
struct LoginInstancia {
    QString usuario, senhaArmazenada;
};
std::optional<LoginInstancia> LeLoginInstancia(db::Database& db, qlonglong dCodigo);

// The rule the number's digits and instance follow (0: none).
int RegraDoProcesso(db::Database& db, const QString& digitos, const QString& instancia);

// Key, acronym and court login of the instance with its audit row, in one
// transaction. senhaArmazenada: already in its stored form.
void GravaChaveInstancia(db::Database& db, const ContextoChaveVigilo& c, const QString& chave, const QString& sigla,
                         const QString& tribunal, const QString& usuarioTribunal, const QString& senhaArmazenada,
                         const QString& usuario);

// Whether a member of the folder, instance (null as empty) and digits waits
// for its integration.
bool MembroNaoIntegrado(db::Database& db, const QString& pasta, const QString& instancia, const QString& digitos);
// Whether the digits wait in the removal queue.
bool ProcessoEmExclusao(db::Database& db, const QString& digitos);
// Takes the instance off monitoring in one transaction: the removal queued
// (settled at once when never integrated), its member rows deleted, the
// instance's mark, key and acronym reset, the folder's rule cleared when no
// member is left, and the audit row.
void ExcluiProcessoVigilo(db::Database& db, const ContextoChaveVigilo& c, const QString& numeroMostrado,
                          const QString& usuario);

} // namespace lavrix::monitoring
