#pragma once
// The statements of the migrations of older documents into the store: the
// index of the older product (Disys), the paths kept on contracts, folders
// and movements, the owner checks and the session's work table of the
// migration with a result file.
#include "platform/db/database.h"
#include "core/services/migracaodocumentosged.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::documents {

// A row of rirod_ged_disys not yet migrated, with keys 1 and 5 filled.
struct IndiceDisys {
    QString codDocto;
    QString chave1;   // a movement id
    QString chave5;   // a folder code
};
std::optional<IndiceDisys> IndiceDisysPendente(db::Database& db, const QString& codDocto);
void MarcaDisysMigrado(db::Database& db, const QString& codDocto);

// The folder of a movement; nullopt when no movement has that id.
std::optional<QString> PastaDaMovimentacaoMigracao(db::Database& db, int ident);
bool PastaExisteMigracao(db::Database& db, const QString& codigoComp);
// The store already holds a document of that owner with that name.
bool DocumentoNomeExisteMigracao(db::Database& db, const QString& tabela, const QString& codigo, const QString& nome);

struct DocumentoAntigo {
    QString codigo;     // contract number or folder code
    QString caminho;    // the kept path (empty when none)
    QString descricao;  // contract document's or movement code's description
    int idMov = 0;      // the movement's Ident (movements only)
};
// The contract documents (every row, in key order).
QList<DocumentoAntigo> DocumentosContratosAntigos(db::Database& db);
// The folders with a document path.
QList<DocumentoAntigo> DocumentosPastasAntigos(db::Database& db);
// The movements with a document path; comCodigo: only those whose movement
// code exists (their description from it), else every one.
QList<DocumentoAntigo> DocumentosMovimentacoesAntigos(db::Database& db, bool comCodigo);

// The session's work table: created empty (a previous one dropped), filled,
// read back in order, dropped.
void CriaTabelaMigracaoGed(db::Database& db);
void PreencheTabelaMigracaoGed(db::Database& db, const QList<core::TMigra>& registros);
QList<core::TMigra> LeTabelaMigracaoGed(db::Database& db);
void ApagaTabelaMigracaoGed(db::Database& db);

} // namespace lavrix::documents
