#pragma once
// Record-level security rules (Rirod_Seguranca): which single folders and
// stored documents a user may see and change. A rule names a protected
// record (a folder, a document, every document of an owner, or every
// document of an owner type), a subject and two permissions.
//
// Precedence, for one record: the rules that concern the user are tried by
// subject, from the most specific to everybody (user of the program, security
// group, cost sector (the rule's sector a prefix of the user's), lawyer group,
// unit, everybody); the first subject that has a rule decides. Between rules
// of one subject the one that shows (or lets change) wins. For documents the
// rules on the document itself, on its owner, on its owner folder and on its
// whole owner type are considered together: the subject decides first, and
// between rules of one subject the more specific record wins (document, then
// owner, then owner folder, then owner type).
//
// Every condition is bound SQL built on Rirod_Seguranca (a correlated
// NOT EXISTS for folders, the set of hidden documents for documents), never
// a list of values pasted into text; subject codes are compared exactly.
#include "core/services/segurancaregistro.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lavrix::shell {

// Kinds of subject (tipo_acesso).
enum TipoAcessoSeguranca : int {
    AcessoUsuario = 1,
    AcessoGrupoSeguranca = 2,
    AcessoSetor = 3,
    AcessoGrupoAdvogados = 4,
    AcessoUnidade = 5,
    AcessoTodos = 99,
};

// What the rules need of a user: the code, the security groups (ids as text),
// and the lawyer's sector, lawyer group and unit (empty without a lawyer).
struct DadosUsuarioSeguranca {
    QString usuario;
    QStringList grupos;
    QString setor;
    QString grupoAdv;
    QString unidade;
};

// The user's data: the lawyer the user stands for gives the sector, the
// lawyer group and the unit (for the logged user the session's unit, when
// the session has one, instead of the lawyer's); the groups come from
// Rirod_SecUsers by the exact user code.
DadosUsuarioSeguranca DadosUsuario(db::Database& db, const QString& usuario);

// The protected tables and key columns as the rules store them; other
// spellings of the same names (compared without case)
// are brought to these.
QString TabelaSeguranca(const QString& tabela);
QString CampoSeguranca(const QString& campo);

// Whether a rule under the alias concerns the user.
db::SqlCondition RegraAlcancaUsuario(const QString& aliasRegra, const DadosUsuarioSeguranca& u);

// SegurancaSQL: the condition on `coluna` (a column reference of the
// caller's query) over the records of table/campo. Without podemExibir it
// keeps every record but those whose retained rule hides them; with it only
// those whose retained rule shows them. tipoCampo "int" compares the key as
// text of the number. Throws std::invalid_argument for a column that is no
// column reference.
db::SqlCondition CondicaoSeguranca(const QString& tabela, const QString& campo, const QString& tipoCampo,
                                   const DadosUsuarioSeguranca& u, const QString& coluna, bool podemExibir);

// SegurancaSQL_GEDMain: the documents under the alias (empty: the
// table's own name) the user may see. With a folder (not null) the hidden
// documents are looked for among that folder's documents only.
db::SqlCondition CondicaoSegurancaGED(const DadosUsuarioSeguranca& u, const QString& alias, const QString& pasta);

// SegurancaSQL_Editar for a folder or any record of one key column:
// SemRegra, EdicaoPermitida or EdicaoNegada.
int RespostaEdicaoRegistro(db::Database& db, const QString& tabela, const QString& campo, const QString& valor,
                           const DadosUsuarioSeguranca& u);
// For a document: its own rules and the rules on its whole owner type
// together; only when none concerns the user, the rules on its owner.
int RespostaEdicaoGED(db::Database& db, const QString& idDoc, const QString& dono, const DadosUsuarioSeguranca& u);

// One document owner type and the access code needed to see its documents.
struct TipoGEDAcesso {
    QString tipo;
    QString codigo;
};
// The owner types with their codes for the installation profile.
QList<TipoGEDAcesso> ListaTipoGED(const QString& instalacao);

// Display name of a protected table ("Pastas", "GED", ...), empty for others.
QString DescricaoTabelaSeguranca(const QString& tabela);

// "Usuário sem permissão para movimentar o registro !\rBloqueio feito pela regra de segurança."
QString MensagemSemPermissao();

// The engine the program installs (U_Seguranca_Regras): the logged user's
// data from the program's connection, the edit answers kept from one
// LimpaRegistraSemEditar to the next, the owner-type table.
class SegurancaRegras : public core::SegurancaRegistro {
public:
    bool PodeMovimentarPasta(const QString& pasta, bool mensagem) override;
    void LimpaRegistraSemEditar() override;
    db::SqlCondition RetornaSegurancaSQL(const QString& tabela, const QString& campo, const QString& tipoCampo,
                                         const QString& usuario, const QString& coluna, bool podemExibir) override;
    db::SqlCondition RetornaSegurancaSQLGED(const QString& usuario, const QString& alias) override;
    db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& usuario, const QString& codigo, const QString& alias,
                                                  int origem) override;
    int PodeMovimentarGED(const QString& idDoc, const QString& dono, bool mensagem) override;
    db::SqlCondition WhereTipoGEDAcesso(const QString& alias) override;

    // Fills the owner-type table for the installation profile of the data module.
    void IniciaListaTipoGED() override;
    // How many edit answers are kept.
    int respostasGuardadas() const { return int(m_respostas.size()); }

private:
    DadosUsuarioSeguranca dados(const QString& usuario);
    // The logged user's data for the edit tests, read again after each
    // LimpaRegistraSemEditar (the conditions read it at every call).
    const DadosUsuarioSeguranca& dadosEdicao();
    QHash<QString, int> m_respostas;
    std::optional<DadosUsuarioSeguranca> m_dadosEdicao;
    QList<TipoGEDAcesso> m_tiposGed;
    bool m_tiposIniciados = false;
};

} // namespace lavrix::shell
