#pragma once
// The answer table of a dynamic web form, "Rirod_FM_" + the form's id: the
// portal writes one row per answer, one column per template the form uses.
// The program creates it and later only adds the columns of new templates;
// an existing column is never changed or dropped.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::integrations {

QString nomeTabelaRespostas(const QString& formularioId);

// An identifier (already checked by identificadorValido) as the engine's
// quoted name: on PostgreSQL in lower case, as unquoted names fold, so the
// readers that write the names plainly find them.
QString nomeSql(db::Database& db, const QString& identificador);

// The column definition of a template's answer column, empty for the types
// that have none ("Debite", "DocGED").
QString DefinicaoColuna(db::Database& db, const QString& campoId, const QString& tipo);

// Whether the form has pages or fields, its answer table exists and every
// template its fields use (any status, types with a column) has its column.
bool TabelaCompleta(db::Database& db, const QString& formularioId);

enum class ResultadoTabela {
    Criada,                 // the table did not exist and was created
    Atualizada,             // missing columns were added
    SemMudanca,             // nothing was missing
    IdentificadorInvalido,  // the form's or a template's id cannot be a name
    ErroCriacao,            // creating (or granting) failed: nothing stays
    ErroCampos,             // adding the columns failed: none was added
};

struct CriacaoTabela {
    ResultadoTabela resultado = ResultadoTabela::SemMudanca;
    QStringList colunasIncluidas;  // the template columns added or created
    QString detalhe;               // the database's text of a failure
    bool sucesso() const
    {
        return resultado == ResultadoTabela::Criada || resultado == ResultadoTabela::Atualizada
               || resultado == ResultadoTabela::SemMudanca;
    }
    // The text the user is shown: the success or the failure message.
    QString mensagem() const;
};

// Creates the form's answer table or adds its missing columns, in one
// transaction. On PostgreSQL the table is granted to the program's role
// (the roles that hold the form tables) and to papelPortal when given;
// nothing is granted to PUBLIC.
CriacaoTabela criaOuAtualizaTabelaRespostas(db::Database& db, const QString& formularioId,
                                           const QString& papelPortal = {});

// The portal's role from the installation setting "Lavweb/Papel".
QString papelPortalConfigurado();

} // namespace lavrix::integrations
