#pragma once
// The statistics screen's grouping list ("Agrupa processos por : "): its
// items as the list shows them ("VW_Rirod_Pastas_Comp_Estatisticas." + field,
// a memo field cast to text, every item after the first with a leading
// comma), additions with their duplicate check, the up and down moves, and
// the reading of an item back to its field. The statement is made from the
// fields read back (checked against the folder catalogue), never from the
// item texts, which a saved filter restores as they were stored.
#include "reports/rules/filtrocondicoes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::reports {

// The item of a catalogue field; primeiro: without the leading comma.
QString itemAgrupamento(const TFiltros& campo, bool primeiro);

// validaAgrupamento: true when an item of the list equals it, with or
// without its leading comma.
bool agrupamentoExiste(const QStringList& lista, const QString& item);

struct ResultadoAgrupamento {
    // "Favor selecionar um campo." or "O agrupamento ... já existe na seleção."
    QString aviso;
    bool alterado = false;  // something was added
};

// Add ("Button31"): the selected rows of the catalogue, in list order; a
// duplicate warns and stops the rest.
ResultadoAgrupamento AdicionaAgrupamento(QStringList& lista, const CatalogoFiltros& catalogo, QList<int> selecionados);

// Up and down: the item exchanged with its neighbour (nothing for the first
// going up or the last going down), then the commas set again. Answers the
// item's new index.
int MoveAgrupamento(QStringList& lista, int indice, bool paraCima);

// The first item loses its first ",", the second gets one when it has none.
void AjustaVirgulasAgrupamento(QStringList& lista);

// One chosen grouping field, read back from its item.
struct CampoAgrupamento {
    QString campo;  // the view's column, as the catalogue spells it
    bool memo = false;
};
// The field an item names (nullopt: not a field of the catalogue, or not an
// item of this list's form).
std::optional<CampoAgrupamento> campoDoAgrupamento(const QString& item, const CatalogoFiltros& catalogo);

} // namespace lavrix::reports
