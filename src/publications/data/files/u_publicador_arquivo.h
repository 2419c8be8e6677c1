#pragma once
// The provider files that go to the publication store: RodOdu text files
// (layouts 03 and 04), Destaque XML files, and the InfoCons XML file turned
// into a RodOdu layout-04 file.
#include "publications/rules/caixalog.h"
#include "publications/data/u_publicador_objeto.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::publications {

// Reads a RodOdu text file (file kind 7: layout 03, 8: layout 04) and stores
// its publications; returns the number newly stored.
int ImportaArquivoPublicador(CaixaLog* log, int tipoArquivo, const QString& caminho);
// Fills the list from a RodOdu text file; false when the file could not be read.
bool LeArquivoRodOdu(const QString& caminho, CaixaLog* log, TListaPublicador& lista, int tipoArquivo);
// The fields of one RodOdu line (split at every ";;;").
QStringList CamposLinhaRodOdu(const QString& linha);
// The text of a RodOdu file: UTF-8 when it decodes as such, else Windows-1252.
QString DecodificaArquivoRodOdu(const QByteArray& bytes);

// Stores the publications of a Destaque XML file (provider code 4). Always
// false with an empty converted file.
bool ImportaXMLDestaque(CaixaLog* log, const QString& caminho, QString& arquivoConvertido);

// Writes the RodOdu layout-04 file of an InfoCons XML file; true with its
// path when at least one line was written. The fields of each line are also
// handed over in campos, so that a text holding ";;;" or "|" is imported
// as it is.
bool ConverteXMLInfoCons(const QString& caminho, QString& arquivoConvertido, QList<QStringList>* campos = nullptr);

} // namespace lavrix::publications
