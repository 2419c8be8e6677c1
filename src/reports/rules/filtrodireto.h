#pragma once
// The direct-filter builder of the report generator: the filterable fields
// of a report view (TFiltro, from its catalogue, sorted by caption) and the
// lines a user adds one by one: a condition over a catalogue field with one
// of five operators, "não", the typed values and its connector, or an
// opening or closing parenthesis. The lines are structured conditions
// (never SQL text); beside each one the descriptive text the list shows.
#include "core/routines/filtrorelatorio.h"
#include "reports/data/catalogos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::reports {

// One filterable field of a report tab.
struct TFiltro {
    QString NomeCampo; // the view's column
    QString Rotulo;    // the caption of the field and ordering lists
    TipoCampo Tipo = TipoCampo::Texto;
    bool Ordenavel = false;
    bool operator==(const TFiltro&) const = default;
};

// The fields of a catalogue a direct filter offers (computed ones left
// out), with their list captions, sorted by caption byte-wise (UTF-8);
// equal captions keep the catalogue's order.
QList<TFiltro> PopulaCampos(const Catalogo& catalogo);
// The captions of the field list, and those of the orderable fields.
QStringList rotulosCampos(const QList<TFiltro>& filtros);
QStringList rotulosOrdenaveis(const QList<TFiltro>& filtros);

// The operators, in the order of the operator lists. Existe (the folder
// has a record of the page's view with the field equal to the value) is
// offered only on the detail pages of the installation variant.
enum class OperadorFiltro { Igual = 0, Maior = 1, Menor = 2, Entre = 3, Contem = 4, Existe = 5 };
// "é igual a", "é maior que", "é menor que", "está entre", "contém".
const QStringList& textosOperadores();
// The same and "existe".
const QStringList& textosOperadoresExiste();

// A value of a date field: dd/mm/yyyy.
std::optional<QDate> dataFiltroDireto(const QString& valor);
// A value of a number field in the Brazilian form ("1.234,56", "-3", "0,5").
bool numeroFiltroDiretoValido(const QString& valor);
// Single quotes doubled, the whole in single quotes.
QString aspasFiltroDireto(const QString& valor);

// What the user asks "Adicionar" for.
struct PedidoCondicao {
    int campo = -1;    // index in the field list (sorted array); -1 none
    int operador = -1; // index in the operator list; -1 none
    bool nao = false;
    QString valor1, valor2;
    bool ou = false;   // the "E"/"OU" choice
};

// The outcome of "Adicionar": empty message when the line was added,
// otherwise the warning and the control to focus.
struct ResultadoCondicao {
    enum class Foco { Nenhum, Campo, Operador, Valor1, Valor2 };
    QString mensagem;
    Foco foco = Foco::Nenhum;
    bool ok() const { return mensagem.isEmpty(); }
};

// The lines of one tab, with their descriptions.
class ConstrutorFiltroDireto {
public:
    // "(": a group, joined to what precedes by the choice.
    void abreParentese(bool ou);
    // ")".
    void fechaParentese();
    // Whether "existe" is one of the operators (a variant's detail page).
    void setPermiteExiste(bool permite) { m_permiteExiste = permite; }
    bool permiteExiste() const { return m_permiteExiste; }
    // "Adicionar": checks in order (field, operator, first value, second
    // value for "está entre", then the value's form for date and number
    // fields: "Favor informar um valor."), then the condition.
    ResultadoCondicao adiciona(const QList<TFiltro>& campos, const PedidoCondicao& pedido);
    // "Remover" (an index out of range changes nothing) and "Limpar".
    void remove(int indice);
    void limpa() { m_linhas.clear(); }

    const QList<core::LinhaFiltroDireto>& linhas() const { return m_linhas; }
    QStringList descricoes() const;
    // Lines read back from a saved filter (fields already checked).
    void restaura(const QList<core::LinhaFiltroDireto>& linhas) { m_linhas = linhas; }
    // Whether the last line opens a group (the next condition joins nothing).
    bool aposParentese() const;
    // Every ")" closes an open "(" and none is left open.
    bool balanceada() const { return parentesesBalanceados(m_linhas); }

    static bool parentesesBalanceados(const QList<core::LinhaFiltroDireto>& linhas);
    // Whether line i joins what precedes it by its connector: not the first
    // line, not a line right after "(", never a ")".
    static bool ligaAnterior(const QList<core::LinhaFiltroDireto>& linhas, int i);

private:
    QList<core::LinhaFiltroDireto> m_linhas;
    bool m_permiteExiste = false;
};

} // namespace lavrix::reports
