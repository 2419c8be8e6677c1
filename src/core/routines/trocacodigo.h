#pragma once
// Renaming a registry code in the whole database.
//
// Each registry's rename is a service registered under the name of its
// renaming procedure ("SP_Rirod_troca_Codigo_Moviment", ...);
// the subsystem that owns the registry registers it at start. The columns
// that hold a registry's code are listed once, as rows of Rirod_LinksRel
// (master table and column, child table and column, and the child's owner
// column for codes unique within an owner), so a later subsystem
// makes its own columns follow a rename by adding one row.
//
// TrocaCodigo is what the registry screens call: the duplicate test, the
// question for users with the right to it, the service in one transaction
// and the messages.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace lavrix::core {

// A registry's rename. It runs in one transaction of its own (a savepoint
// inside the caller's) and throws DbError when a step fails, leaving nothing
// of the rename (a service may record its failure after its rollback).
// flagTabela 1: the service renames the registry's own row too; 0: the
// calling screen saves that row.
using ServicoTroca = std::function<void(db::Database& db, const QString& antigo, const QString& novo, int flagTabela)>;
// The rename of a code unique only within an owner (a client's identifier
// accounts): the owner's code comes with it.
using ServicoTrocaComposto =
    std::function<void(db::Database& db, const QString& antigo, const QString& novo, const QString& dono)>;

// Procedure names are compared without regard to case.
void RegistraServicoTroca(const QString& procedimento, ServicoTroca servico);
bool ServicoTrocaRegistrado(const QString& procedimento);
void RegistraServicoTrocaComposto(const QString& procedimento, ServicoTrocaComposto servico);
bool ServicoTrocaCompostoRegistrado(const QString& procedimento);
// Runs the registered service; nothing of the rename stays when it throws.
// False, with nothing done, when no service has that name.
bool ExecutaServicoTroca(db::Database& db, const QString& procedimento, const QString& antigo, const QString& novo,
                         int flagTabela);
bool ExecutaServicoTrocaComposto(db::Database& db, const QString& procedimento, const QString& antigo,
                                 const QString& novo, const QString& dono);

// The usual service: with flagTabela 1 the registry row itself (tabela.campo
// = antigo) gets the new code, then every column that Rirod_LinksRel lists
// for tabela.campo; all in one transaction. The new code is stored without
// trailing blanks and may not be empty.
void RenomeiaCodigoRegistro(db::Database& db, const QString& tabela, const QString& campo, const QString& antigo,
                            const QString& novo, int flagTabela);
// A column that holds a registry's code, as Rirod_LinksRel lists it (dono:
// the child's owner column, empty for most).
struct ColunaVinculada {
    QString tabela;
    QString campo;
    QString dono;
};
// The columns Rirod_LinksRel lists for tabela.campo, in their order, names
// trimmed and not yet checked.
QList<ColunaVinculada> ColunasVinculadas(db::Database& db, const QString& tabela, const QString& campo);

// Only the listed columns: each value equal to antigo becomes novo; for a
// row listed with an owner column (CampoDono), only where that column holds
// dono. A listed table that does not exist yet is skipped; a malformed
// name, or a listed column missing from an existing table, is refused
// (DbError) before anything is changed. Answers how many rows changed.
int RenomeiaReferencias(db::Database& db, const QString& tabela, const QString& campo, const QVariant& antigo,
                        const QVariant& novo, const QString& dono = {});

// The duplicate test and the table flag of a procedure name: the table and
// key column that must not hold the new code yet (empty for the names that
// have none) and the flag the service receives.
struct RegraTroca {
    QString tabela;
    QString campo;
    int flagTabela = 1;
};
RegraTroca RegraTrocaCodigo(const QString& procedimento);

// True when the database was changed. Refuses a new code already in the
// registry ("Não foi possível alterar o código !…"); users who pass "D8" are
// asked first (textoSimples chooses the short wording) and No changes
// nothing; a failing service rolls back, is logged and shown as "Houve um
// erro ao atualizar os lançamentos…". Without a registered service the user
// is told the function is not available.
bool TrocaCodigo(db::Database& db, const QString& procedimento, const QString& antigo, const QString& novo,
                 bool textoSimples);
// The steps of TrocaCodigo before the rename, for a screen that renames
// inside its own save: the duplicate test, the registered service and the
// question for users with the right to it. False when refused (told) or
// declined.
bool ConfirmaTrocaCodigo(db::Database& db, const QString& procedimento, const QString& novo, bool textoSimples);
// TrocaCodigo's closing notice after a rename.
void AvisaTrocaCodigoRealizada();
// On the program's connection.
bool TrocaCodigo(const QString& procedimento, const QString& antigo, const QString& novo, bool textoSimples);

// The rename of a code unique within an owner (the account procedure:
// old account, new account, client). Users who pass "D8" are asked first;
// their No answers true without changing anything (the caller keeps its own
// change of the record). False only when the service failed (rolled back,
// logged and shown as "Houve um erro ao atualizar os lançamentos ja
// existentes…") or none is registered under that name; the caller then
// aborts the save of its record. No message on success.
bool TrocaCodigoComposto(db::Database& db, const QString& procedimento, const QString& antigo, const QString& novo,
                         const QString& dono);
bool TrocaCodigoComposto(const QString& procedimento, const QString& antigo, const QString& novo, const QString& dono);

// The "Trocar Código" button of a registry screen.
struct TrocaCodigoTela {
    QString tabela;       // the registry table; its code column is Codigo
    QString procedimento; // the rename service
    int tamanho = 0;      // the code column's width
    bool duplicadoSemCaixa = false; // "tjsp" is refused while "TJSP" exists
    bool confirmaNao = false;       // the confirmation starts on No
    bool textoSimples = false;      // TrocaCodigo's short wording
};
// Asks the new code ("Troca de código" / "Novo Código"); refuses one longer
// than the column as typed ("O tamanho máximo do código é de N
// caracteres!") or already in the table ("Código já cadastrado!"), asks
// "Deseja realmente trocar o código de  <antigo> para <novo>" and renames
// through TrocaCodigo. The new code, trimmed, once changed; nullopt when the
// user gave up, typed nothing, or it was refused or failed (the user was
// told: "Erro ao trocar código."). The caller tells the success.
std::optional<QString> TrocaCodigoCadastro(db::Database& db, const TrocaCodigoTela& tela, const QString& antigo);

} // namespace lavrix::core
