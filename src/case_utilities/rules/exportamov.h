#pragma once
// The movement file for a client: the line of each movement (nine fields
// joined by "|") and the file's writing in Windows-1252 with CR LF; the
// texts of the export screen.
#include "case_utilities/data/exportamovdados.h"

#include <QList>
#include <QString>

namespace lavrix::case_utilities {

// The folder's displayed process number of a movement.
QString ProcessoMovimentoExportar(const MovimentoExportar& m);

// One line without its end: client identifier (13, zeros on the left),
// folder (30, blanks on the right), movement number (13, zeros on the left),
// process number (30, blanks on the right), the other party (up to 150),
// the date dd/MM/yyyy ("0000000000" without date), the movement code's
// description (up to 150), the remark (up to 2000) and the operation ("I"
// for an empty mark). Carriage returns become blanks in every field, line
// feeds too in the other party and the remark; fields are cut before they
// are padded. A "|" inside a text stays as it is: the format has no escape.
QString LinhaMovimentoExportar(const MovimentoExportar& m);

// The file's bytes: every line in Windows-1252 ended by CR LF.
QByteArray ConteudoArquivoMovimentos(const QList<MovimentoExportar>& movimentos);

// Creates the file, or empties it when it exists; false when it cannot be
// opened.
bool CriaArquivoMovimentos(const QString& caminho);
// Writes the lines into the emptied file; false when any of it could not be
// written (the caller then marks nothing).
bool GravaArquivoMovimentos(const QString& caminho, const QList<MovimentoExportar>& movimentos);

// "Existe(m) n pasta(s) sem Identificador do Cliente." + line break +
// "Deseja emitir relatório com os dados?".
QString PerguntaSemIdentificador(int n);
// The error of a row that could not be marked.
QString ErroMarcaMovimento(const MovimentoExportar& m);

} // namespace lavrix::case_utilities
