#pragma once
// The lawyer's court credentials (Rirod_Tribunal_Senha) and an outside
// correspondent's prices per service type, city and state
// (Rirod_Corresp_Servico) with their copy to other cities, states or types.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::registries {

// ---- Court credentials --------------------------------------------------

// The longest typed password: its scrambled form (two hexadecimal
// characters per character after a start byte) fills the 50 of senha.
inline constexpr int TamanhoMaximoSenhaTribunal = 24;

// The courts offered: those with document integration (pecas = 1).
QString ConsultaTribunaisIntegracao();

struct CredencialTribunal {
    QVariant id;            // null for a new row
    QString advogado, tribunal, usuario;
    QString senhaDigitada;  // empty: keep the stored password
};
// The message that refuses the save, in the order of the checks: "Tribunal
// inválido !", "Usuário inválido !", "Senha inválida !" (a new row without a
// password), a password too long or that the scrambler cannot keep,
// "Tribunal já configurado para este advogado !"; nothing when it may be saved.
std::optional<QString> RecusaCredencialTribunal(db::Database& db, const CredencialTribunal& c);

// The stored form of a typed password (CryptAvancada, action "C"), which the
// court-monitoring robot restores.
QString SenhaTribunalParaGravar(const QString& digitada);
// The typed password back from the stored form; nothing when it cannot be
// restored.
std::optional<QString> SenhaTribunalGravada(const QString& armazenada);

// "Mostrar \ Ocultar senha": users holding "D7" see " Sua senha : " and the
// password (an audit row "Mostrar Senha" names the lawyer and the court);
// others are refused by the access check. True when it was shown, with the
// password in *senha when one is given.
bool MostraSenhaTribunal(db::Database& db, const QVariant& id, QString* senha = nullptr);

// ---- Correspondent prices and their copy -------------------------------

// The cities offered, as "<Cidade> - <UF>" with the city, state and Id, ordered
// by city and state; only those of the state when one is given.
QString ConsultaCapitais(bool porUF);

struct PedidoCopiaProvidencia {
    QString advogado;
    // Source: the price row's service type (empty: copy every service of the
    // source city and state), city and state.
    QString tipoOrigem, comarcaOrigem, ufOrigem;
    // Destination: city (empty when none is chosen), state as typed,
    // service type (empty: none), value as typed.
    QString comarcaDestino, ufDestino, tipoDestino, valorDestino;
    QString email, outrosEmails;
};
enum class ResultadoCopiaProvidencia { Recusado, Falhou, Copiado, NadaCopiado };
// "Aplicar": the checks and the inserts, each row on its own, told to the
// user (warnings, the database error, the success information). A failure
// stops the copy and keeps the rows inserted before it. inseridos: how many
// rows were inserted.
ResultadoCopiaProvidencia CopiaProvidencia(db::Database& db, const PedidoCopiaProvidencia& p, int* inseridos = nullptr);

} // namespace lavrix::registries
