#pragma once
// The ordering of each report section (page "Ordenação" and the "Ordenar
// por:" list of a direct-filter tab) and the firm's custom folder formats
// on the tab "Formato". An ordering names only catalogue columns (it is
// statement text); the format values are bound by the statement.
#include "reports/rules/filtrodireto.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lavrix::reports {

// One line of a section's ordering: its caption (visible list) and column
// (hidden list).
struct ItemOrdem {
    QString rotulo;
    QString campo;
    bool operator==(const ItemOrdem&) const = default;
};

// "Adicionar" of a section: every entry whose caption is the combo's text
// (duplicates kept, an empty text adds nothing).
QList<ItemOrdem> AdicionaOrdem(const QList<TFiltro>& filtros, const QString& texto);

// AjustaOrdenacao: the ordering text of a section from its hidden list (or,
// when empty, the "Ordenar por:" choice), with the head (" ORDER BY " or
// ", ") and the alias ("P." for the folders, which adds their fixed
// ending by "Usar relacionamento de pastas"). A line holding
// "convert(varchar (8000)," is unwrapped to its column. Lines whose column
// the section's fields do not hold are left out.
QString AjustaOrdenacao(const QList<TFiltro>& filtros, const QStringList& colunas, const QString& ordenarPor,
                        const QString& cabeca, const QString& alias, bool relacionamento);

// A custom folder format of Rirod_labels.
struct FormatoPasta {
    int codigo = 0;
    QString descricao;
    std::array<std::optional<QString>, 15> rotulos; // label_1 .. label_15
    std::array<std::optional<int>, 15> tamanhos;    // tam_1 .. tam_15
};

// How one of the fifteen pairs of the tab shows.
struct CampoFormato {
    bool visivel = false;
    QString rotulo;
    int tamanhoMaximo = 0;
    bool operator==(const CampoFormato&) const = default;
};

// AjustaPesqFormato: all hidden for no format; otherwise the pairs whose
// label and length are both set, the length held to 100.
std::array<CampoFormato, 15> AjustaPesqFormato(const FormatoPasta* formato);

} // namespace lavrix::reports
