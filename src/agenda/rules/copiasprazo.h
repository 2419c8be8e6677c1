#pragma once
// Copies of an entry to further lawyers: the rows of Rirod_Copia_prazo, and
// the connection's work table in which the lawyers of an entry being
// created are collected under a copy key until the entry is saved.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lavrix::agenda {

// The work table (a temporary table of the connection, fixed name).
inline constexpr const char* TabelaCopiasTemp = "PrazoAdvTemp";

// A new copy key: the login followed by "ddMMyyyyhhmmss".
QString NovaChaveCopia(const QString& login, const QDateTime& agora);

// True when ObrigarCopiaAdvPrazo is off; false for an empty key; otherwise
// whether the work table holds lawyers of the key.
bool ExisteCopiaPrazo(db::Database& db, const QString& chave, bool obrigarCopia);
// Writes one copy row per distinct lawyer of the key for the entry and,
// with apagar, removes the key's work rows. False (nothing written) for an
// empty key or entry number; otherwise whether rows were written.
bool InsereCopiasPrazo(db::Database& db, const QString& chave, int ident, bool apagar);
// True when the lawyer is already a copy of the entry.
bool FiltrarAdvogadosJaEmCopia(db::Database& db, int ident, const QString& advogado);

// The dialog "Adicionar cópia para advogado(s)" over the work table.
struct AdvogadoCopia {
    QString codigo, nome;
};
// The lawyers offered: active, not the entry's lawyer, by name and code.
QList<AdvogadoCopia> AdvogadosOferecidosCopia(db::Database& db, const QString& advogadoPrazo);
// The codes of the work table (every key) in the lawyers' name order.
QStringList AdvogadosMarcadosCopia(db::Database& db);
// "Adicionar na lista": the group's lawyers under the key, restricted as
// the check list is (active, not the entry's lawyer). Answers how many.
int AdicionaGrupoCopia(db::Database& db, const QString& chave, const QString& grupo, const QString& advogadoPrazo);
// "Esvaziar lista": the key's rows leave the work table.
void EsvaziaCopias(db::Database& db, const QString& chave);
// "Salvar": the whole work table is replaced by the checked lawyers under
// the key (one transaction).
void SalvaCopias(db::Database& db, const QString& chave, const QStringList& marcados);

// Copy grid of a saved entry.
struct PrazoDaCopia {
    int ident = 0;
    QString advogado, advogadoOr, setor, unidade;
};
struct UsuarioCopia {
    QString advogado, setor, unidade;
    bool novaRegraPrazos = false;
    bool acessoP7 = false;
    bool administrador = false; // "W2S2C9S5K2"
};
// The error that refuses inserting, changing or deleting a copy row of the
// entry; empty when allowed.
QString RecusaEdicaoCopia(const PrazoDaCopia& prazo, const UsuarioCopia& usuario, const QString& instalacao);
// The refusal of saving a copy row for the lawyer (already a copy, or the
// entry's own lawyer or inserter); empty when it may be written.
struct RecusaCopia {
    QString mensagem;
    bool aviso = false; // a warning, else an error
    bool empty() const { return mensagem.isEmpty(); }
};
RecusaCopia VerificaCopia(db::Database& db, const PrazoDaCopia& prazo, const QString& advogado);

} // namespace lavrix::agenda
