#pragma once
// The session cache of the user profile rules: the codes of the chosen
// rules by rule key (with the members of group codes), the client condition
// (kept by the data module) and the conditions built from them; and the
// routines that link clients, users and registry codes to a rule. Installed
// at start as core::RegrasPerfil, which every screen asks.
#include "core/services/regrasperfil.h"
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QString>

namespace lavrix::shell {

// One code of the value list.
struct ValorPerfilRegra {
    QString chave;  // rule key ("setor_custo", ...)
    QString codigo;
    bool restringePesquisa = false; // restricts the folder search
};

// A rule key with its editor caption and the registry its codes come from.
struct ChavePerfilRegra {
    const char* chave;
    const char* legenda;
    const char* tabela;    // registry joined by the editor's filter grid
    const char* coluna;    // its code column
    bool colunaNumerica;   // the code column is a number shown as text
    const char* descricao; // the description shown
    bool expande;          // group codes ("01.") expand through the registry
    const char* seletor;   // the picker operation of TForm_entrcad
};
// The nineteen keys in the editor's order.
const QList<ChavePerfilRegra>& chavesPerfilRegra();
const ChavePerfilRegra* chavePerfilRegra(const QString& chave);

class PerfilRegras : public core::RegrasPerfil {
public:
    // Rebuilds the cache for the session's chosen rules (core::session()) on
    // the program's connection.
    void CarregaPerfilRegra();
    void CarregaPerfilRegra(db::Database& db, const QString& ids, int idUsuario, int regraExcecao);
    // Forgets the client condition, the value list and the condition cache.
    void Limpa();

    const QList<ValorPerfilRegra>& valores() const { return m_valores; }

    bool PermitePerfilRegra(const QString& chave, const QString& valor) override;
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool somentePesquisa) override;
    std::optional<RegraCliente> RegraPerfilCliente() override;
    db::SqlCondition CondicaoPerfilRegra(const QString& campo, const QString& chave, bool aspas,
                                         bool somentePesquisa) override;
    bool InsereClientePerfilRegra(int regra, int idCliente) override;
    bool ExcluiClientePerfilRegra(int regra, int idCliente) override;

private:
    void ExpandeGrupoPerfilRegra(db::Database& db, const ValorPerfilRegra& grupo);

    QList<ValorPerfilRegra> m_valores;
    QHash<QString, db::SqlCondition> m_condicoes;
};

// The installed cache (installed by installPerfilRegras).
PerfilRegras& perfilRegras();
void installPerfilRegras();

// The chosen ids of a "3,7" text (blanks and invalid items skipped).
QList<int> idsPerfis(const QString& ids);

// Link routines on the program's connection; each rebuilds the cache.
// A text holding "," or "'" is a list of codes from a picker: the rule's
// links to those clients (users) are replaced in one transaction, and a
// failure reaches the caller. Otherwise the id (looked up by the code when
// 0) is linked when not yet; false on any failure.
bool InsereClientePerfilRegra(int regra, int idCliente, const QString& texto);
bool ExcluiClientePerfilRegra(int regra, int idCliente, const QString& codigo);
bool InsereUsuarioPerfilRegra(int regra, int idUsuario, const QString& texto);
bool ExcluiUsuarioPerfilRegra(int regra, int idUsuario, const QString& codigo);
// Links every code of a comma list (the list must hold "," or "'") to the
// rule under the key, replacing those codes' rows, with the searches they
// restrict. Always true; failures reach the caller.
bool InsereTabelaPerfilRegra(int regra, const QString& chave, const QString& lista, bool restringeDebite,
                             bool restringeFichaTempo, bool restringePastas);
// Deletes one code row; true when a row was deleted.
bool ExcluiTabelaPerfilRegra(int id);

} // namespace lavrix::shell
