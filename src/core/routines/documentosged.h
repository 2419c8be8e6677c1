#pragma once
// Document-store helpers for records of many screens: the number of a
// record's documents for captions, the removal of a record's documents with
// the record, and moving or copying document files on the local disk.
#include <QList>
#include <QString>
#include <functional>

namespace lavrix::core {

// The number of distinct documents linked to a record (the row id, when not
// 0, narrows to the links of that row); 0 for an empty key, without a query.
int QtdDocsGED(int idRegistro, const QString& chave, const QString& tabela);
// "( n )" for tab and button captions; empty for no document. The count is
// kept and read again only when row id, key or table change (a call without
// a row id always reads again).
QString QtdDocsGEDTexto(int idRegistro, const QString& chave, const QString& tabela);

// The parameter DeletaGedVinculo as the start read it.
void DefineDeletaGedVinculo(bool ligado);
bool deletaGedVinculo();

// Removes a record's document links and documents in one transaction, with
// the audit row "GED VINC"/"Apagar"; for the table "movimentacoes" only the
// folder documents of the given movement rows. False (nothing removed) while
// DeletaGedVinculo is off, without table or key, or on any error.
bool ApagaGEDRegistro(const QString& tabela, const QString& chave, const QList<int>& idsMovimentos = {});

// Moves the file base/arquivo into the new folder base/<texto1 + texto2,
// kept to "-", digits, capital letters and "_">/ and answers that folder
// (ending in "/"); empty when the file is missing, the name empty, the
// folder cannot be made (after a warning) or the move fails.
QString MoveArquivoPastaTemp(const QString& pastaBase, const QString& arquivo, const QString& texto1, const QString& texto2);

// Moves (across file systems: copies and removes) or copies one file; the
// target may be a file name or an existing folder. False after the message
// "a operação não pode ser realizada."; an operation that answered success
// without leaving the target writes the audit row "ROTINAS"/"ERROFILEEXIST".
bool MoveCopiaArquivo(const QString& origem, const QString& destino, bool mover);

// Creates the folder with its parents when missing; true when it exists.
bool ForcaDiretorio(const QString& pasta);

// Replaces the file operation under MoveCopiaArquivo (tests); an empty
// function restores it.
using OperacaoArquivo = std::function<bool(const QString& origem, const QString& destino, bool mover)>;
void setOperacaoArquivo(OperacaoArquivo operacao);

} // namespace lavrix::core
