#pragma once
// The controls the three folder-report screens build alike: a lookup with
// its caption and clear button, a code field with its search and clear
// buttons, the dates, and the report header read from the firm's data.
#include "case_utilities/data/relatoriospastasdados.h"
#include "case_utilities/reports/relatoriospastas.h"

#include <QDate>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace lavrix::case_utilities {

// A combo with an empty first item ("lbl" + name caption, "spl" + name clear
// button) at the grid's row and column (caption) and column + 1 (combo).
QComboBox* LookupRelPastas(QWidget* dono, QGridLayout* g, int linha, int coluna, const char* nome, const QString& rotulo,
                           const ListaRelPastas& itens);
// Refills a lookup, keeping the empty first item.
void RecarregaLookupRelPastas(QComboBox* c, const ListaRelPastas& itens);
// A line edit with a search button (procura) and, when limpa is given, a
// clear button, at the grid's row and column.
QLineEdit* CodigoRelPastas(QWidget* dono, QGridLayout* g, int linha, int coluna, const char* nome, const QString& rotulo,
                           const char* procura, QToolButton** botao, const char* limpa = nullptr);
QString ChaveRelPastas(const QComboBox* c);
// A dd/MM/yyyy date edit.
QLineEdit* DataRelPastas(QWidget* dono, const char* nome);
QDate LeDataRelPastas(const QLineEdit* e);
// "'texto' não é uma data válida" for the first invalid date; true when both are valid.
bool DatasValidasRelPastas(const QLineEdit* inicio, const QLineEdit* fim);
// The firm's name, address line, logo and placement, with the profile.
CabecalhoRelPastas CabecalhoDaFirmaRelPastas(const QString& unidade, bool duplex);
// The lists of the data module shared by the screens.
ListaRelPastas UnidadesRelPastas();
ListaRelPastas GruposFinanceirosRelPastas();
ListaRelPastas EmpreendimentosRelPastas();

} // namespace lavrix::case_utilities
