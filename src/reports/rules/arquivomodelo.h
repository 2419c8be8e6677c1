#pragma once
// The report layouts' sections and files: the nine sections a layout may
// print (their data sets and folder columns), the standard layout, and the
// ".lvrel" files (JSON of our own format). A file is data only: it is read
// by a strict parser that refuses a key it does not know, a section that
// does not exist or a value of the wrong kind, and it is checked against the
// catalogues, a field they do not hold being dropped and named.
#include "reports/data/conjuntosrelatorio.h"
#include "reports/record/modelorelatorio.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace lavrix::reports {

struct DefinicaoSecaoModelo {
    QString nome;           // the user name ("Movimentacao")
    QString titulo;         // what the report prints above its rows
    ConjuntoGeral conjunto;
    QString colunaPasta;    // the detail's folder column (the master's: "Pasta")
};
// The nine, "Pastas" first, in the order of the data sets.
const QList<DefinicaoSecaoModelo>& secoesModelo();
const DefinicaoSecaoModelo* definicaoSecaoModelo(const QString& nome);

// The columns a section may print: its data set's, in their order.
QList<ColunaConjunto> camposDaSecao(const QString& secao, const CatalogosRelatorio& catalogos);
// AjustaNomes: the caption of a field as the report shows it when the
// layout gives none. "Pastas", "Movimentacao", "Distribuicao" and "Objeto"
// take the caption of the data set's column of exactly that name (the first
// one); the other sections keep the field name.
QString legendaPadraoCampo(const QString& secao, const QString& campo, const CatalogosRelatorio& catalogos);
// The caption printed for a field of a layout.
QString legendaCampo(const QString& secao, const CampoModelo& campo, const CatalogosRelatorio& catalogos);
// A field's standard width by its column's kind (mm).
double larguraPadraoCampo(char tipoColuna);

// The layout a print starts from without a file: the folders' orderable
// fields, each detail's orderable columns (or its first columns when it has
// none); folders, movements, lawsuits and objects shown; Letter, portrait,
// margins of 6.35 mm.
ModeloRelatorio ModeloPadrao(const CatalogosRelatorio& catalogos, const QString& titulo = {});

// Every section present once ("Pastas" first, the missing ones added hidden
// and empty, in their standard order).
void CompletaSecoes(ModeloRelatorio& modelo);

struct LeituraModelo {
    std::optional<ModeloRelatorio> modelo; // empty: refused
    QString erro;                          // why it was refused
    QStringList descartados;               // "Secao.campo" of fields the catalogues do not hold
    bool ok() const { return modelo.has_value(); }
    // The message naming the dropped fields (empty when none).
    QString aviso() const;
};
// Reads a layout's text.
LeituraModelo LeModelo(const QByteArray& texto, const CatalogosRelatorio& catalogos);
// The layout's text (what LeModelo reads back).
QByteArray GravaModelo(const ModeloRelatorio& modelo);

class ErroArquivoModelo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The file's layout; a file that cannot be read or is not a layout of this
// format (an older report template among them) is refused.
LeituraModelo AbreArquivoModelo(const QString& caminho, const CatalogosRelatorio& catalogos);
// The message of a layout that cannot be opened.
QString TextoErroAbrirModelo(const QString& caminho, const QString& motivo);
// Writes the layout; ErroArquivoModelo when the file cannot be written.
void SalvaArquivoModelo(const QString& caminho, const ModeloRelatorio& modelo);
// The extension of the layout files and the filter of their file choices.
inline QString extensaoModelo() { return QStringLiteral(".lvrel"); }
QString filtroArquivosModelo();

} // namespace lavrix::reports
