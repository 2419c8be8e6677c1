#pragma once
// The plain values of a saved report filter that the report screens and the
// filter store share: the owner families and the direct-filter lines, kept
// as structured conditions (never as SQL).
#include <QList>
#include <QString>

namespace lavrix::core {

// The families of owners: their tables, exclusions and finishes.
enum class FamiliaFiltro {
    Relatorios,  // the report generator
    Variante,    // its customer variant
    Estatistica, // the statistics screen
    Financeiro,  // the financial report screen (its own tables)
};

// One line of a direct-filter list.
struct LinhaFiltroDireto {
    enum class Tipo { Condicao, Abre, Fecha };
    Tipo tipo = Tipo::Condicao;
    QString conector; // "E", "OU" or empty (first line, after "(")
    QString campo;    // the field of the view's catalogue
    int operador = 0; // the operator list's index
    bool nao = false;
    QString valor1, valor2;
    QString descricao; // the line as the list shows it
    bool operator==(const LinhaFiltroDireto&) const = default;
};

struct ListaFiltroDireto {
    QString nome;  // the owner's list ("lstLista", "lstListaMov" ...)
    QString visao; // the report view whose catalogue the fields belong to
    QList<LinhaFiltroDireto> linhas;
};

} // namespace lavrix::core
