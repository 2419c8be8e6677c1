#pragma once
// The documents of a contract's history (contract, amendments, notices,
// proposals), each pointing to a file, and the cost sectors they name.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::contracts {

struct DocumentoContrato {
    int id = 0;  // Id_Doc; 0 for a row not saved yet
    QString contrato;
    QString tipo;
    QDate dtInicio;
    QDate dtFim;
    QString pathDoc;
    QString usuario;
    QString descricao;
    QString codSetor;
    QString descricaoSetor;  // computed from codSetor, not stored

    bool operator==(const DocumentoContrato&) const = default;
};

// The kinds a document may have, in the order offered.
QStringList tiposDocumentoContrato();

namespace dados {

// The contract's documents by start date, each with its sector's description
// (among active sectors only with `setoresAtivos`).
QList<DocumentoContrato> documentosContrato(db::Database& db, const QString& contrato, bool setoresAtivos);
// Inserts (id 0, answering the new key) or updates the row of that id.
int gravaDocumentoContrato(db::Database& db, const DocumentoContrato& d);
void apagaDocumentoContrato(db::Database& db, int id);

// The description of a cost sector the user may use: not a group code (one
// ending in "."), inside the user's profile rule on cost sectors and, with
// `soAtivos`, active; empty when there is no such sector.
QString descricaoSetor(db::Database& db, const QString& codigo, bool soAtivos);

} // namespace dados
} // namespace lavrix::contracts
