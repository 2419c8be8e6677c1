#pragma once
// Safe save: the one way screens write a record set (and delete from it).
//
// GravaDataSet proves the server answers, runs the record set's before-post
// validation exactly once, fills NOT NULL columns left empty with the
// column's default and turns blank foreign-key values into NULL, posts inside
// a transaction of its own (a savepoint when the caller has one open, so the
// caller's work is never committed here), finds the saved record again after
// a refresh and runs the after-post handler once. Every failure (the server
// not answering included) rolls back that savepoint, keeps the record in edit
// or insert with what the user typed, puts the handlers back and reports
// through ui::reportException; only a validation that refused with its own
// message and the silent abort (ui::Abort) adds nothing.
#include "platform/dataset/recordset.h"

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace lavrix::core {

// Receives a failure of the save in place of the program's error path (a
// screen that tells each kind of error in its own words). The silent abort
// and a validation that refused with its own message never reach it.
using TrataErroGravacao = std::function<void(const std::exception& e)>;

// Saves the record being edited or inserted. Answers true; when the save
// does not happen it throws ui::Abort (the caller's handler ends without a
// further message). table: where the column defaults are read (empty: the
// table of the record set's SQL).
bool GravaDataSet(db::RecordSet& ds, const QString& table = {}, bool refresh = true,
                  const TrataErroGravacao& trataErro = {});
// The same, answering false instead of throwing.
bool SalvaDataSet(db::RecordSet& ds, const QString& table = {}, bool refresh = true,
                  const TrataErroGravacao& trataErro = {});

// SalvaDataSet for a record whose number another user may take between the
// numbering and the insert. While podeRenumerar answers true (asked before
// each try), a save the unique key refuses runs renumera (none: the record's
// own save rules number it again) and is tried again, at most `tentativas`
// more times. Any other failure, and a refusal not tried again, goes to
// trataErro (or the program's error path). True when saved.
bool SalvaRenumerando(db::RecordSet& ds, const QString& table, const std::function<bool()>& podeRenumerar,
                      const std::function<void()>& renumera, const TrataErroGravacao& trataErro = {},
                      int tentativas = 5);

// Names the field that finds the record again after the next save of this
// record set (typically its database-assigned key). Kept on the record set
// itself, so no other save can consume it.
void DefineChaveGravacao(db::RecordSet& ds, const QString& keyField);

// Deletes the current record: false without a message when the record set is
// closed, empty or editing; errors are reported and answer false.
bool ApagaDataSet(db::RecordSet& ds, bool refresh = true);

// Whether any data field differs from its old value (a NULL current value
// counts as unchanged; memo fields compare trimmed texts).
bool RegistroAlterado(const db::RecordSet& ds);

// Fills NULL fields of NOT NULL (and boolean) columns with the column
// default and makes blank foreign-key values NULL, for the record being
// edited. table empty: the table of the record set's SQL; no table, no change.
void AjustaCamposNulos(db::RecordSet& ds, const QString& table = {});

// Blank parameter values of foreign-key columns become NULL before a
// statement runs. table empty: the table of sql.
void AjustaParametrosNulos(db::Database& db, db::Params& params, const QString& sql, const QString& table = {});

// The table of a statement: the text after the first "from" up to "where"
// (or group/having/order), lower case; empty for a statement with a join.
QString tabelaDoComando(const QString& sql);

// Detaches the form's grids from their record sets and closes the form's
// record sets (their close handlers removed); errors are ignored.
void FechaDataSetsForm(QWidget* form);

// A lost connection: reports it (with form as the sender) and answers true;
// anything else answers false and shows nothing.
bool TrataErroRede(QWidget* form, const std::exception& e);

// Column information as both engines describe it, read once per database
// and table and kept for the run.
struct ColunaInfo {
    QString coluna;
    bool anulavel = true;
    QString tipo;       // the engine's type name, lower case
    QString padrao;     // the default, without casts, parentheses or quotes
    bool chaveEstrangeira = false;
    bool identidade = false;
    int tamanho = 0;    // the most characters a text column takes; 0: no limit
    int precisao = 0;   // the digits of a decimal column (numeric(18,4): 18); 0: no limit
    int escala = 0;     // of them, the decimals (numeric(18,4): 4)
};
QList<ColunaInfo> colunasDaTabela(db::Database& db, const QString& table);
// Forgets the kept column information (after a structure change).
void limpaCacheColunas();

} // namespace lavrix::core
