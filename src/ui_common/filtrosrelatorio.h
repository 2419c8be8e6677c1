#pragma once
// Saved report filters: what a report screen (the report generator, its
// variant, the statistics screen, the financial report screen) offers the
// two filter dialogs, "Salvar filtro" (TfrmPesquisaRelatorio) and "Filtros"
// (TfrmListaPesquisa), which the reports subsystem installs by name.
//
// The dialogs walk the owner's controls by objectName and class:
//   QLineEdit              "TEdit" (its text), "TMaskEdit" when it has an input mask
//   QComboBox              "TComboBox" (its index), or "TDBLookupComboBox" (its key,
//                          the current item's data) with the property
//                          tipoFiltro = "TDBLookupComboBox"
//   QCheckBox              "TCheckBox"
//   a widget with the property tipoFiltro = "TRadioGroup": its QRadioButton
//                          children in order, the index of the checked one
//   QListWidget            "TListBox", one row per item (only the lists the
//                          owner names in listasTexto or listasColunas)
// The direct-filter lists are never stored as SQL: the owner hands their
// lines as structured conditions and gets them back, each field checked
// against the view's field catalogue.
#include "core/routines/filtrorelatorio.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::ui_common {

class Grid;

using FamiliaFiltro = core::FamiliaFiltro;
using LinhaFiltroDireto = core::LinhaFiltroDireto;
using ListaFiltroDireto = core::ListaFiltroDireto;

// A list box of column names, restored only with the catalogue's columns.
struct ListaColunasFiltro {
    QString nome;
    QString visao;
};

class DonoFiltroRelatorio {
public:
    virtual ~DonoFiltroRelatorio() = default;
    virtual QWidget* telaFiltros() = 0;
    virtual FamiliaFiltro familiaFiltro() const = 0;
    // Restores the filter of that number (through RestauraFiltroRelatorio).
    virtual void Busca(int numero) = 0;
    // "Limpar filtro": every filter control emptied.
    virtual void LimpaFiltro() = 0;
    // The owner's own list of filters, refreshed after a save or removal.
    virtual void atualizaListaFiltros() {}
    // The grid whose layout goes with a filter (the statistics screen).
    virtual Grid* gradeFiltro() { return nullptr; }
    // List boxes restored item by item as text (never read as SQL).
    virtual QStringList listasTexto() const { return {}; }
    virtual QList<ListaColunasFiltro> listasColunas() const { return {}; }
    virtual QList<ListaFiltroDireto> filtrosDiretos() const { return {}; }
    // The lines read back, fields checked; one entry per stored list.
    virtual void restauraFiltrosDiretos(const QList<ListaFiltroDireto>& listas) { (void)listas; }
};

// What the dialogs answer when opened by name.
class DialogoFiltroRelatorio {
public:
    virtual ~DialogoFiltroRelatorio() = default;
    // Save dialog: idAtual is the filter applied on the owner (-1 none);
    // list dialog: remover chooses the removal mode. The modal result.
    virtual int inicia(DonoFiltroRelatorio& dono, int idAtual, bool remover) = 0;
};

// The restore every owner's Busca runs: "Limpar filtro", then each stored
// control into the owner's control of that class and name (the statistics
// screen's enabled ones only, never its grouping list "C_Agrupa"; no list
// boxes for the financial screen), then the direct-filter lines. Answers
// the filter's name (empty when there is none), which the owner shows as
// "Filtro utilizado: " + name before its own security step.
class RestauradorFiltroRelatorio {
public:
    virtual ~RestauradorFiltroRelatorio() = default;
    virtual QString restaura(DonoFiltroRelatorio& dono, int numero) = 0;
};
// Through the installed restorer; without one the not-available message
// ends the operation.
QString RestauraFiltroRelatorio(DonoFiltroRelatorio& dono, int numero);

// "Salvar filtro" and "Selecionar filtro"/"Remover filtro" for an owner;
// false (after the not-available message) when the dialogs are not installed.
bool abreSalvarFiltro(QWidget* parent, DonoFiltroRelatorio& dono, int idAtual = -1);
bool abreListaFiltros(QWidget* parent, DonoFiltroRelatorio& dono, bool remover);

} // namespace lavrix::ui_common
