#pragma once
// The statements of the fixed-layout workbook import: the per-user field
// rules, the staging tables (fixed names, every value bound), the saved
// associations of workbook values with registry codes, the registry
// look-ups, the folder checks of the writing step, its history rows and
// the marks of a new distribution turned into a folder.
#include "case_intake/rules/layoutfixo.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace lavrix::case_intake {

// The user whose rules apply to everyone who has none of his own.
QString UsuarioTodos();

struct RegraCampoImportacao {
    QString campo;
    bool obrigatorio = false;
};
// The rules stored for that user, by field.
std::vector<RegraCampoImportacao> LeRegrasCampos(db::Database& db, const QString& usuario);
// Replaces the rules in one transaction: every user's rows (todos: written
// under "TodosUsuarios") or the user's own. A failure keeps the earlier
// rules and reaches the caller.
void GravaRegrasCampos(db::Database& db, const QString& usuario, bool todos,
                       const std::vector<RegraCampoImportacao>& regras);

// One staged row of a group: the workbook row and the cells by field.
struct LinhaTemporaria {
    int linha = 0;
    QMap<QString, QString> valores; // field name → cell text
};
// Deletes the user's rows of the six staging tables.
void ApagaTemporarias(db::Database& db, const QString& usuario);
// Whether a staged row of any user carries this digest (or the joined
// cells cut to 500 characters) in the group's table.
bool HashJaEstagiado(db::Database& db, GrupoLayout grupo, const QString& hash, const QString& textoCortado);
// Whether a staged folder of any user has these process digits.
bool ProcessoJaEstagiado(db::Database& db, const QString& digitos);
void InsereTemporaria(db::Database& db, GrupoLayout grupo, const QString& usuario, int linha, const QString& hash,
                      const QMap<QString, QString>& valores);
// The user's staged rows of a group, in workbook order.
std::vector<LinhaTemporaria> LeTemporarias(db::Database& db, GrupoLayout grupo, const QString& usuario);
int ContaTemporarias(db::Database& db, const QString& usuario);

// A saved association: the registry code of a workbook value of that
// table and column (value compared without case and accents).
std::optional<QString> BuscaAssociacao(db::Database& db, const QString& tabela, const QString& campo,
                                       const QString& valor);
void GravaAssociacao(db::Database& db, const QString& valor, const QString& codigo, const QString& tabela,
                     const QString& campo);
// The code of the registry record whose code or name is the value (any
// case, accents ignored); nullopt when none.
std::optional<QString> BuscaRegistro(db::Database& db, const RegistroAssociacao& registro, const QString& valor);
// Code and name of every record of the registry, by name.
std::vector<std::pair<QString, QString>> ListaRegistro(db::Database& db, const RegistroAssociacao& registro);

// The folder already carrying these process digits (its current or any
// lawsuit); empty when none.
QString PastaDoProcesso(db::Database& db, const QString& digitos);
int IdPasta(db::Database& db, const QString& pasta);
bool PastaExiste(db::Database& db, const QString& pasta);
// One history row of a written folder.
void GravaHistoricoImportacao(db::Database& db, const QString& pasta, const QString& usuario, const QString& tipo,
                              const QString& descricao, const QString& ip);
// Inserts a row of the objects or products with bound values; answers the key.
qlonglong InsereLinhaTabela(db::Database& db, const QString& tabela, const QVariantMap& colunas);
// Updates columns of a new deadline (status and priority).
void AtualizaPrazo(db::Database& db, int ident, const QVariantMap& colunas);

// New distributions: the folder stamped, its distribution marked imported,
// the folder bound to a monitoring rule at the first first-level instance.
void MarcaNovaDistribuicao(db::Database& db, const QString& pasta, const QString& digitos, const QString& usuario);
// The rule named in the workbook when it is a positive existing code, else
// the first rule with busca_peca 2 (created when none exists).
int RegraMonitoramento(db::Database& db, const QString& codigoPlanilha);
// The first first-level instance; empty when none is configured.
QString InstanciaPrimeiroNivel(db::Database& db);
void VinculaRegraMonitoramento(db::Database& db, int regra, const QString& pasta, const QString& processo,
                               const QString& instancia, const QString& usuario);

} // namespace lavrix::case_intake
