#pragma once
// Record-level security of folders and stored documents, as the security
// subsystem installs it: the conditions that keep a query to the records the
// user may see, and whether the logged user may change a folder or a
// document. While none is installed nothing is hidden and nothing locked.
//
// Conditions are bound (db::SqlCondition): the caller names the column the
// rule values are compared with (the folder code of its own query, for
// instance "P.Codigo_Comp" or "Pasta") and pastes andClause() / binds params().
#include "platform/db/sqlcondition.h"

#include <QString>

namespace lavrix::core {

// Answers of the edit test (PodeMovimentarGED).
enum RespostaEdicao : int {
    EdicaoNegada = 0,   // a rule forbids the change
    EdicaoPermitida = 1, // a rule allows it
    SemRegra = 2,        // no rule of the record concerns the user
};

class SegurancaRegistro {
public:
    virtual ~SegurancaRegistro() = default;
    // Whether the user may change the folder; with mensagem a refusal shows
    // its warning first (the caller then stops its operation). Called with a
    // non-blank folder code only.
    virtual bool PodeMovimentarPasta(const QString& pasta, bool mensagem) = 0;
    // Forgets the answers kept since the last call (the folder and document
    // screens call it whenever they reopen their record lists).
    virtual void LimpaRegistraSemEditar() = 0;
    // The condition that keeps, of the folders read under the alias, those
    // the logged user may see (an empty condition hides nothing).
    virtual db::SqlCondition CondicaoVisibilidadePastas(const QString& alias)
    {
        return RetornaSegurancaSQL(QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"), QStringLiteral("str"),
                                   QString(),
                                   alias.isEmpty() ? QStringLiteral("Rirod_Pastas.Codigo_Comp") : alias + QStringLiteral(".Codigo_Comp"),
                                   false);
    }
    // The condition on the records of a protected table (table and key
    // column as the rules name them; kind "str" or "int" of the key) compared
    // through `coluna`, the caller's column reference: without
    // podemExibir it keeps the records the user may see; with it only the
    // records a rule explicitly shows the user. An empty user is the logged
    // user.
    virtual db::SqlCondition RetornaSegurancaSQL(const QString& tabela, const QString& campo, const QString& tipoCampo,
                                                 const QString& usuario, const QString& coluna, bool podemExibir)
    {
        (void)tabela, (void)campo, (void)tipoCampo, (void)usuario, (void)coluna, (void)podemExibir;
        return {};
    }
    // The condition that keeps, of the documents (Rirod_Ged_Main) read under
    // the alias (empty: the table's own name), those the user may see.
    virtual db::SqlCondition RetornaSegurancaSQLGED(const QString& usuario, const QString& alias)
    {
        (void)usuario, (void)alias;
        return {};
    }
    // The same; origin 1 keeps only the visible documents of the folder
    // `codigo`, any other origin is RetornaSegurancaSQLGED.
    virtual db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& usuario, const QString& codigo,
                                                          const QString& alias, int origem)
    {
        (void)usuario, (void)codigo, (void)alias, (void)origem;
        return {};
    }
    // Whether the logged user may change the document (a RespostaEdicao);
    // with mensagem a refusal shows its warning and ends the caller's
    // operation with the silent abort.
    virtual int PodeMovimentarGED(const QString& idDoc, const QString& dono, bool mensagem)
    {
        (void)idDoc, (void)dono, (void)mensagem;
        return SemRegra;
    }
    // The condition that hides the documents whose owner type needs an
    // access code the logged user lacks (empty when the user holds them all).
    virtual db::SqlCondition WhereTipoGEDAcesso(const QString& alias)
    {
        (void)alias;
        return {};
    }
    // Loads again the owner types and the access code each needs (the
    // installation profile may name other codes), which WhereTipoGEDAcesso
    // reads; the document screen calls it when shown.
    virtual void IniciaListaTipoGED() {}
};

// A blank folder code is refused without a message; otherwise the installed
// rules answer (true while none are installed).
bool PodeMovimentarPasta(const QString& pasta, bool mensagem);
void LimpaRegistraSemEditar();
// The installed rules' visibility condition on the folders of that alias
// (empty while none are installed).
db::SqlCondition CondicaoVisibilidadePastas(const QString& alias);
// The installed rules' answers (empty conditions, SemRegra while none).
db::SqlCondition RetornaSegurancaSQL(const QString& tabela, const QString& campo, const QString& tipoCampo,
                                     const QString& usuario, const QString& coluna, bool podemExibir = false);
db::SqlCondition RetornaSegurancaSQLGED(const QString& usuario, const QString& alias);
db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& usuario, const QString& codigo, const QString& alias,
                                              int origem);
// A blank document id is not checked (SemRegra).
int PodeMovimentarGED(const QString& idDoc, const QString& dono, bool mensagem);
db::SqlCondition WhereTipoGEDAcesso(const QString& alias);
void IniciaListaTipoGED();

} // namespace lavrix::core
