/*
 * Builds the lines of a direct filter one at a time from the user's choices, and offers the field
 * and operator lists those choices index into. PopulaCampos gives the fields, their captions fill
 * the lists, and adiciona takes the chosen positions back, checks the values against the field's
 * kind and appends a line with its description. The builder holds the lines in m_linhas, and the
 * last of them decides whether the next condition gets a connector. The static checks at the end
 * work on any list of lines and are not applied while lines are being added.
 */
#include "reports/rules/filtrodireto.h"

#include <QRegularExpression>

#include <algorithm>

namespace lavrix::reports {

using core::LinhaFiltroDireto;

// The position in this list is what PedidoCondicao::campo refers to, so adiciona must be given the
// same list that the captions were taken from. Captions are ordered by their UTF-8 bytes: capitals
// come before small letters, and "Órgão" after "Zona". Equal captions keep the catalogue's order.
QList<TFiltro> PopulaCampos(const Catalogo& catalogo)
{
    QList<TFiltro> r;
    for (const CampoCatalogo& c : catalogo.campos())
        if (c.filtroDireto()) r << TFiltro{c.nome, c.legendaLista(), c.tipo, c.ordenavel};
    std::stable_sort(r.begin(), r.end(), [](const TFiltro& a, const TFiltro& b) { return a.Rotulo.toUtf8() < b.Rotulo.toUtf8(); });
    return r;
}

QStringList rotulosCampos(const QList<TFiltro>& filtros)
{
    QStringList r;
    for (const TFiltro& f : filtros) r << f.Rotulo;
    return r;
}

// Leaves fields out, so a position here is not an index into filtros.
QStringList rotulosOrdenaveis(const QList<TFiltro>& filtros)
{
    QStringList r;
    for (const TFiltro& f : filtros)
        if (f.Ordenavel) r << f.Rotulo;
    return r;
}

// The index is the operator's code as stored in the line, so the order must follow OperadorFiltro.
const QStringList& textosOperadores()
{
    static const QStringList t{QStringLiteral("é igual a"), QStringLiteral("é maior que"), QStringLiteral("é menor que"),
                               QStringLiteral("está entre"), QStringLiteral("contém")};
    return t;
}

const QStringList& textosOperadoresExiste()
{
    // Appended last, at index 5, so that the five common operators keep their codes in both lists.
    static const QStringList t = textosOperadores() + QStringList{QStringLiteral("existe")};
    return t;
}

// The form is checked before the calendar. "1/3/2024" fails the pattern for its single digits,
// while "31/02/2024" passes it and fails as a date.
std::optional<QDate> dataFiltroDireto(const QString& valor)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const QString v = valor.trimmed();
    if (!forma.match(v).hasMatch()) return std::nullopt;
    const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Points are accepted only between full groups of three digits, and the comma needs digits on both
// sides. "1.234,56", "1234,5" and "-1.000" pass; "12.34", "1234.567" and ",5" don't.
bool numeroFiltroDiretoValido(const QString& valor)
{
    static const QRegularExpression forma(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    return forma.match(valor.trimmed()).hasMatch();
}

QString aspasFiltroDireto(const QString& valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

namespace {

QString conectorFiltroDireto(bool ou) { return ou ? QStringLiteral("OU") : QStringLiteral("E"); }

bool valorDoTipoFiltroDireto(TipoCampo tipo, const QString& valor)
{
    if (tipo == TipoCampo::Data) return dataFiltroDireto(valor).has_value();
    if (tipo == TipoCampo::Numero) return numeroFiltroDiretoValido(valor);
    // Fields of other kinds take any text, blanks included; adiciona has already turned away the
    // empty one.
    return true;
}

} // namespace

bool ConstrutorFiltroDireto::aposParentese() const
{
    return !m_linhas.isEmpty() && m_linhas.last().tipo == LinhaFiltroDireto::Tipo::Abre;
}

// The connector is stored whatever line comes before; whether it joins anything at its position is
// for ligaAnterior to tell.
void ConstrutorFiltroDireto::abreParentese(bool ou)
{
    LinhaFiltroDireto l;
    l.tipo = LinhaFiltroDireto::Tipo::Abre;
    l.conector = conectorFiltroDireto(ou);
    l.descricao = l.conector + QStringLiteral(" (");
    m_linhas << l;
}

void ConstrutorFiltroDireto::fechaParentese()
{
    LinhaFiltroDireto l;
    l.tipo = LinhaFiltroDireto::Tipo::Fecha;
    l.descricao = QStringLiteral(")");
    m_linhas << l;
}

// Returns an empty result when the line was added, otherwise the message and the control to focus,
// with m_linhas unchanged. Indexes are checked before they are used, and the second value only for
// Entre.
ResultadoCondicao ConstrutorFiltroDireto::adiciona(const QList<TFiltro>& campos, const PedidoCondicao& p)
{
    using Foco = ResultadoCondicao::Foco;
    const QString semValor = QStringLiteral("Favor informar um valor.");
    if (p.campo < 0 || p.campo >= campos.size()) return {QStringLiteral("Favor selecionar um campo."), Foco::Campo};
    // Where "existe" isn't allowed the shorter list makes index 5 out of range, so it is refused
    // like a missing operator.
    const QStringList& operadores = m_permiteExiste ? textosOperadoresExiste() : textosOperadores();
    if (p.operador < 0 || p.operador >= operadores.size())
        return {QStringLiteral("Favor selecionar um operador."), Foco::Operador};
    const bool entre = p.operador == int(OperadorFiltro::Entre);
    if (p.valor1.isEmpty()) return {semValor, Foco::Valor1};
    if (entre && p.valor2.isEmpty()) return {semValor, Foco::Valor2};
    const TFiltro& campo = campos[p.campo];
    // A date or number field takes only a value of its type (the contains
    // pattern of a number is its digits as typed).
    if (!valorDoTipoFiltroDireto(campo.Tipo, p.valor1)) return {semValor, Foco::Valor1};
    if (entre && !valorDoTipoFiltroDireto(campo.Tipo, p.valor2)) return {semValor, Foco::Valor2};

    LinhaFiltroDireto l;
    const bool grupo = aposParentese();
    l.conector = grupo ? QString() : conectorFiltroDireto(p.ou);
    l.campo = campo.NomeCampo;
    l.operador = p.operador;
    l.nao = p.nao;
    // The value is kept as typed, with any blanks around it, though the check above trimmed it;
    // quotes are added in the description only.
    l.valor1 = p.valor1;
    l.valor2 = entre ? p.valor2 : QString();
    QString d = grupo ? QString() : l.conector + QLatin1Char(' ');
    // Handled apart because textosOperadores has no entry for this operator, and because the
    // sentence puts the verb before the caption: "E não existe Produto igual a 'X' na pasta."
    if (p.operador == int(OperadorFiltro::Existe)) {
        l.descricao = d + (p.nao ? QStringLiteral("não") : QString()) + QStringLiteral(" existe ") + campo.Rotulo +
                      QStringLiteral(" igual a ") + aspasFiltroDireto(p.valor1) + QStringLiteral(" na pasta.");
        m_linhas << l;
        return {};
    }
    d += campo.Rotulo + QLatin1Char(' ') + (p.nao ? QStringLiteral("não") : QString()) + QLatin1Char(' ') +
         textosOperadores()[p.operador] + QLatin1Char(' ') + aspasFiltroDireto(p.valor1);
    if (entre) d += QStringLiteral(" E ") + aspasFiltroDireto(p.valor2);
    l.descricao = d;
    m_linhas << l;
    return {};
}

// The other lines keep their connectors and descriptions, even if one of them becomes the first of
// the list or of a group.
void ConstrutorFiltroDireto::remove(int indice)
{
    if (indice >= 0 && indice < m_linhas.size()) m_linhas.removeAt(indice);
}

QStringList ConstrutorFiltroDireto::descricoes() const
{
    QStringList r;
    for (const LinhaFiltroDireto& l : m_linhas) r << l.descricao;
    return r;
}

// Counts the open groups and stops as soon as the count goes below zero, which is why ")" followed
// by "(" fails although the numbers match. An empty pair passes, as does an empty list.
bool ConstrutorFiltroDireto::parentesesBalanceados(const QList<LinhaFiltroDireto>& linhas)
{
    int abertos = 0;
    for (const LinhaFiltroDireto& l : linhas) {
        if (l.tipo == LinhaFiltroDireto::Tipo::Abre) ++abertos;
        else if (l.tipo == LinhaFiltroDireto::Tipo::Fecha && --abertos < 0) return false;
    }
    return abertos == 0;
}

// Decides by position alone, without reading the stored connector, so the answer still holds after
// a removal. For A, "E (", B, "OU C", ")" it is true at indexes 1 and 3 only: index 0 has nothing
// before it, B follows the opening parenthesis, and a closing one is never joined.
bool ConstrutorFiltroDireto::ligaAnterior(const QList<LinhaFiltroDireto>& linhas, int i)
{
    if (i <= 0 || i >= linhas.size() || linhas[i].tipo == LinhaFiltroDireto::Tipo::Fecha) return false;
    return linhas[i - 1].tipo != LinhaFiltroDireto::Tipo::Abre;
}

} // namespace lavrix::reports
