#pragma once
// What screens ask before they save or delete a record: whether a client,
// supplier or lawyer is still referred to elsewhere, whether a value is
// taken, whether a code is still in use, whether a client is blocked or
// inactive, and the small existence checks of folders, courts, the robot and
// the portal. Each runs its own short query (values always bound) and keeps
// no state; database errors reach the caller unless said otherwise.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

namespace lavrix::core {

// Delete guard. advogado false: the client ("C"), supplier ("F") or
// client-and-supplier ("A") `codigo` in the money, time-sheet, expense,
// folder, hour, contract and invoice tables (for "C" only receivables count,
// for "F" only payables); advogado true: the lawyer in time sheets,
// expenses, contracts, contract billing rules, deadlines and users. When
// anything refers to it, one warning lists where ("Este cliente não pode ser
// deletado, …") and the answer is true. An empty code: false, nothing shown.
// Another kind than C, F or A (for a client or supplier): std::invalid_argument.
bool VerificaVinculosExclusao(db::Database& db, const QString& tipo, const QString& codigo, bool advogado);
bool VerificaVinculosExclusao(const QString& tipo, const QString& codigo, bool advogado);

// Deletes the client or supplier row; nothing for an empty code.
void ApagaCliFor(db::Database& db, const QString& codigo);

// True, after the warning " <legenda> <valor> já existe no banco de dados.",
// when another row of `tabela` (its `campoChave` different from
// `valorChave`; any row when `valorChave` is null) holds `valor` in `campo`,
// compared as the registries compare text (case and accents aside). Names
// come from the calling code and must be plain identifiers
// (std::invalid_argument).
bool VerificaDuplicidade(db::Database& db, const QString& campo, const QString& tabela, const QVariant& valor,
                         const QString& legenda, const QVariant& valorChave, const QString& campoChave);
bool VerificaDuplicidade(const QString& campo, const QString& tabela, const QVariant& valor, const QString& legenda,
                         const QVariant& valorChave, const QString& campoChave);

// True when no row of `tabela` holds `id` in `campo` (an empty field is no
// use). Names as for VerificaDuplicidade.
bool CodigoNaoUsado(db::Database& db, const QString& tabela, const QString& campo, int id);

// The client code exists (compared exactly: "_" and "%" are plain letters).
bool ExisteCliente(db::Database& db, const QString& codigo);
// The client's status is "Bloqueado"; always false, without a query, while
// the parameter LanClienteBloqueado lets entries through for blocked clients.
bool ClienteBloqueado(db::Database& db, const QString& codigo);
// The same for "Inativo" and the parameter LanClienteInativo.
bool ClienteInativo(db::Database& db, const QString& codigo);
// The lawyer's status; empty when unknown or when the query fails (then
// logged as "Erro ao verificar status do Advogado: …").
QString StatusAdvogado(db::Database& db, const QString& codigo);
// Another folder than `pasta` carries the client reference.
bool ExisteRefCliente(db::Database& db, const QString& referencia, const QString& pasta);
// Another client than `codigo` carries the accounting code.
bool ExisteCodContabil(db::Database& db, const QString& codContabil, const QString& codigo);
// The folder has an object of the opposing party.
bool OutraParteTemObjeto(db::Database& db, const QString& pasta, int idOutraParte);
// Some folder has this process priority.
bool PrioridadeEmUso(db::Database& db, int id);
// No open (baixado false) or settled (baixado true) entry has this document
// number and type.
bool NumDocDisponivel(db::Database& db, const QString& numDoc, const QString& tipo, bool baixado);
// The folder (its id as text) had its number changed.
bool PastaTemTrocaNumero(db::Database& db, const QString& idPasta);
// The robot rule exists; true also when the query fails.
bool ExisteRegraRobo(db::Database& db, const QVariant& codigo);
// The monitoring robot is configured.
bool ExisteConfigRobo(db::Database& db);
bool ExisteConfigRobo();
// The portal user has access grants; false for an empty id.
bool UsuarioTemAcessoPortal(db::Database& db, const QString& idUsuario);
// The court has states; false for an empty court.
bool TribunalTemUF(db::Database& db, const QString& tribunal);
// False for an empty court; true when the sector has no court rows (every
// court allowed) or the pair is one of them.
bool TribunalPermitidoSetor(db::Database& db, const QString& setor, const QString& tribunal);

} // namespace lavrix::core
