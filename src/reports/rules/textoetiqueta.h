#pragma once
// The label texts of a print run: the records a caller hands over with the
// display labels of their fields, the layout text's placeholders replaced
// by a record's values, the field list a layout keeps, and the records a
// run prints.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace lavrix::reports {

// The records to label: the columns, each column's display label (the
// names the layouts offer and the placeholders use) and one value list per
// record in the columns' order.
struct RegistrosEtiqueta {
    QStringList colunas;
    QStringList rotulos;
    QList<QVariantList> linhas;

    // The value of the named column (case-insensitive); null when absent.
    QVariant valor(int linha, const QString& coluna) const;
    QString texto(int linha, const QString& coluna) const;
};

// A value as the label prints it (dates as dd/mm/yyyy).
QString textoValorEtiqueta(const QVariant& v);

// One line of a layout with every placeholder ("<" name ">") replaced by
// the value of the first field whose display label is the name (empty
// for an unknown one), scanning left to right; inserted values are not
// scanned again and a "<" with no ">" after it stays. With `cortaNomes`
// (Erlum) the values of "Nome do Cliente" and "Outra Parte" are cut before
// their first "," and then before their first ";".
QString substituiMarcadores(const QString& linha, const RegistrosEtiqueta& r, int registro, bool cortaNomes);
// Whether the installation cuts the client and other-party names (Erlum).
bool cortaNomesEtiqueta(const QString& perfil);
// The label text of a record: each line of the layout replaced, joined by
// line breaks.
QString textoEtiqueta(const QString& layout, const RegistrosEtiqueta& r, int registro, bool cortaNomes);

// The field list a layout keeps (each label followed by "/", in order).
QString camposDaEtiqueta(const QStringList& marcados);
inline constexpr int kTamanhoCamposEtiqueta = 255;
// Empty when the list fits its column; the refusal otherwise.
QString recusaCamposEtiqueta(const QString& campos);
// The labels a kept field list checks, in its order; names matching no
// offered label are skipped.
QStringList marcadosDosCampos(const QString& campos, const QStringList& rotulos);
// One placeholder line per label.
QString layoutDosCampos(const QStringList& marcados);

// The records a run prints, in the records' order: those whose key equals
// the key of a selected row, or all of them when none is selected.
QList<int> registrosDaImpressao(const RegistrosEtiqueta& r, const QString& campoChave, const QList<int>& selecionados);

// The folder's current lawsuit number: the third, else the second, else
// the first that is not empty.
QString processoAtualEtiqueta(const QString& n1, const QString& n2, const QString& n3);

} // namespace lavrix::reports
