#pragma once
// Printing issued NFS-e: ImprimeNFSe, the entry every screen that prints
// NFS-e calls with its list of invoices, and the generic layout's print.
#include "invoices/reports/layoutnfse.h"
#include "platform/db/database.h"

#include <QStringList>

namespace lavrix::invoices {

// 0: the given PDF file when its folder exists, else the report viewer;
// 1: a PDF with the default name, opened; 2: the layout's preview, maximised.
enum class SaidaNFSe { Arquivo = 0, PdfAberto = 1, Visualizacao = 2 };

// The installation's layout options: header table with DadosPrefeitura.ini,
// coats of arms (Brasoes/<IBGE>.png in the installation folder), the
// program's logo, the description rules.
OpcoesLayoutNFSe OpcoesLayoutNFSeInstalacao();

// Prints the listed invoices with the generic layout; a list that selects
// none prints nothing. Invoices issued through the gateway are decided one
// by one: their links open in the browser, except with output 0 and a file
// whose folder exists, where their PDFs are downloaded and appended after
// the generated pages, so the file holds every invoice (a failed download
// writes no file). Answers the PDF written, if any.
QString ImprimeNFSePorUnidade(db::Database& db, const QStringList& notas, const QString& arquivoPdf,
                              const QString& ordem, SaidaNFSe saida);

// With per-unit issuing (UsaNFSePorUnidade) the generic layout to the file
// or the viewer; otherwise the Belo Horizonte and Nova Lima layouts, with
// the client's billing address when asked. Answers the PDF written, if any.
QString ImprimeNFSe(db::Database& db, const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf);

} // namespace lavrix::invoices
