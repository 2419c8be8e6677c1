#pragma once
// The workstation: its name, the database sessions of a login, values kept
// in the installation settings by the program itself, and giving memory
// back to the system.
#include <QString>

namespace lavrix::core {

// The computer's host name; empty when the system gives none.
QString NomeComputador();

// The database sessions of a login on the program's connection: the number
// of distinct (login, host) pairs and one line "USUÁRIO : login | HOST :
// host" per pair, each ended by a line break. True when there is at least
// one. On PostgreSQL the sessions of pg_stat_activity; the embedded
// database has only this program's session, on this computer.
bool ListaConexoesUsuario(const QString& login, int& quantidade, QString& lista);

// Writes (or removes) the value name of the group key in the installation
// settings. Throws std::runtime_error when the settings file cannot be
// written, so callers show their own failure text.
void GravaValorRegistro(const QString& key, const QString& name, const QString& value);
void ApagaValorRegistro(const QString& key, const QString& name);

// Returns freed heap memory to the system and lets pending events run
// (main thread only). Never fails.
void LiberaMemoria();

} // namespace lavrix::core
