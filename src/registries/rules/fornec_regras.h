#pragma once
// Rules of the supplier registry (the rows of Rirod_CliFor with TipoCF "F" or
// "A", read through VW_Rirod_Fornec): the writes of the view's rows into the
// table under its own column names, the search, the checks before a save,
// deletion, the code change, the client side and the open payables.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace lavrix::registries {

// The supplier record writes Rirod_CliFor (key id_cliente) with the view's
// names mapped back (Estado to UF, IE to Inscricao, DataCad to Dt_cad,
// StatusCliente to Status, Status to StatusFornecedor, …). SQLite never
// writes through a view.
void ConfiguraGravacaoFornec(db::RecordSet& r);

// The profiles with the default accounting codes of suppliers.
bool PerfilUlmo(const QString& perfil);
// The suppliers' accounting code of those profiles.
QString CodContabilFornecedorUlmo();

// A new supplier's values: type "F", active on both sides, the user's unit
// and code, retention by the client side only, not abroad, registered now;
// the Ulmo profiles' clients' accounting code.
struct NovoFornecedor {
    QString perfil;
    QString unidade;   // the session's unit (empty: none)
    QString usuario;
    QDateTime agora;
};
void PreencheNovoFornecedor(db::RecordSet& r, const NovoFornecedor& n);

// ---- Search -------------------------------------------------------------

struct FiltroFornecedores {
    QString nome, razao, contato, contem, cidade, codigo, uf; // "begins with" but uf and contem
    QString unidade;                                          // rows without a unit always match
    QString status;                                           // "Todos" or empty: any
    bool usarDatas = false;
    QDate cadastroDe, cadastroAte;
    bool nenhum = false;                                      // the list opened empty
    QString ordem = QStringLiteral("Nome");                   // "Código", "Nome", "Razão Social"
};
db::SqlCondition CondicaoPesquisaFornecedores(const FiltroFornecedores& f);
QString ComandoPesquisaFornecedores(const FiltroFornecedores& f, const db::SqlCondition& condicao);

// ---- Save ---------------------------------------------------------------

struct ContextoGravacaoFornec {
    QString perfil;
    QString codigoInicial;   // the code when the edit began
    QString tituloTela = QStringLiteral("Fornecedores");
};
// The checks before a supplier is written, in their order: the mandatory
// code, the Ulmo accounting code, the CPF/CNPJ check unless the supplier is
// abroad, and a changed code renamed through TrocaCodigo (after the lawyer
// question). A refusal has told the user and throws ui::Abort; the caller
// runs the save in one transaction.
void ValidaGravacaoFornecedor(db::Database& db, db::RecordSet& r, const ContextoGravacaoFornec& c);

// ---- Delete, code change, client side ----------------------------------

enum class ResultadoExclusaoFornec { Cancelado, Recusado, Apagado, MantidoComoCliente };
// "&Apagar" after the access checks: the question (the lawyer one when a
// lawyer has the code), the client question for an "A" row, the link guard
// and the delete or the reduction to a client (audit "Apagar").
ResultadoExclusaoFornec ExcluiFornecedor(db::Database& db, const QString& codigo);

// "Trocar Código" after the input box: size, duplicate, lawyer question and
// the rename. True when the code changed.
bool TrocaCodigoFornecedor(db::Database& db, const QString& antigo, const QString& novo);

// "Copiar p/ Cliente" after the access check: the question, TipoCF "A" (and
// the Ulmo clients' accounting code); for Marvik the supplier's own bank
// account (a failure is only logged). True when the row changed.
bool CopiaFornecedorParaCliente(db::Database& db, const QString& codigo, const QString& perfil);
// "Somente fornec.": the question, then TipoCF "F".
bool SomenteFornecedor(db::Database& db, const QString& codigo);

// ---- Open payables ------------------------------------------------------

// The status column's text and the line's colour for a payable status and
// due date on the day `hoje`.
QString StatusPagar(int status, const QDate& vencimento, const QDate& hoje);
QColor CorPagar(int status, const QDate& vencimento, const QDate& hoje);
// The search of the payables screen from a line's number ("NF - 123"):
// document type and number, trimmed.
std::pair<QString, QString> DocumentoDoNumero(const QString& numero);

} // namespace lavrix::registries
