#pragma once
// Printing issued NFS-e with the generic layout: the entry every screen that
// prints NFS-e calls with its list of invoices.
#include "invoices/reports/layoutnfse.h"
#include "platform/db/database.h"

#include <QStringList>

namespace lavrix::invoices {

// 0: the given PDF file when its folder exists, else the report viewer;
// 1: a PDF with the default name, opened; 2: the preview.
enum class SaidaNFSe { Arquivo = 0, PdfAberto = 1, Visualizacao = 2 };

// The installation's layout options: header table with DadosPrefeitura.ini,
// coats of arms (Brasoes/<IBGE>.png in the installation folder), the
// program's logo, the description rules.
OpcoesLayoutNFSe OpcoesLayoutNFSeInstalacao();

// Prints the listed invoices; a list that selects none prints nothing.
// Answers the PDF written, if any.
QString ImprimeNFSePorUnidade(db::Database& db, const QStringList& notas, const QString& arquivoPdf,
                              const QString& ordem, SaidaNFSe saida);

} // namespace lavrix::invoices
