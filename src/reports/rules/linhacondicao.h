#pragma once
// One line of a statistics condition tab ("Filtros diretos"): an opening
// parenthesis, a closing one or a condition on one field of the tab's
// catalogue with one of the six operators and its typed values. A tab's
// lines are kept as these records beside their description lines; no SQL
// text is kept: the statement is made from the records, every value bound
// (reports/data/condicoesestatistica.h). Saved filters keep a line as the
// text of serializa, read back by le.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::reports {

// The kind of a field in the condition lists: "texto", "text" (memo),
// "data" or "número".
enum class TipoFiltro { Texto, Memo, Data, Numero };
QString textoTipoFiltro(TipoFiltro tipo);

// The operators, by their index in the operator box.
enum class OperadorCondicao { Igual = 0, Maior = 1, Menor = 2, Entre = 3, Contem = 4, Vazio = 5 };
// "é igual a", "é maior que", "é menor que", "está entre", "contém", "é Vazio".
const QStringList& textosOperadoresEstatistica();

enum class ConectorCondicao { Nenhum, E, Ou };

struct LinhaCondicao {
    enum class Tipo { Condicao, Abre, Fecha };
    Tipo tipo = Tipo::Condicao;
    ConectorCondicao conector = ConectorCondicao::Nenhum;
    // A condition's field: the column of the tab's view, its caption and kind.
    QString campo;
    QString rotulo;
    TipoFiltro tipoCampo = TipoFiltro::Texto;
    OperadorCondicao operador = OperadorCondicao::Igual;
    bool nao = false;
    // Text (QString), number (lavrix::Currency) or date (QDateTime); an
    // invalid QVariant for a date that does not exist (the line then fails
    // its tab's test).
    QVariant valor1;
    QVariant valor2;
    // The line of the description list.
    QString descricao;

    bool operator==(const LinhaCondicao& o) const;

    // A stable text of the record (JSON) and its reading; nullopt for a text
    // that is not a line.
    QString serializa() const;
    static std::optional<LinhaCondicao> le(const QString& texto);
};

// A tab's lines in list order.
struct ListaCondicoes {
    QList<LinhaCondicao> linhas;

    bool isEmpty() const { return linhas.isEmpty(); }
    int size() const { return int(linhas.size()); }
    QStringList descricoes() const;
};

} // namespace lavrix::reports
