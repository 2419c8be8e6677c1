#include "case_utilities/rules/contingencia.h"

#include "platform/report/format.h"

#include <QRegularExpression>

namespace lavrix::case_utilities {

namespace {

std::optional<Currency> numeroCtg(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // A decimal comma or thousands marks: the Brazilian form; else a plain
    // number ("1234.5").
    static const QRegularExpression milhares(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    if (t.contains(QLatin1Char(',')) || milhares.match(t).hasMatch()) return Currency::parseBr(t);
    return Currency::parse(t);
}

} // namespace

ComparaValor ComparaDoItem(int indice)
{
    switch (indice) {
    case 1: return ComparaValor::Igual;
    case 2: return ComparaValor::Diferente;
    case 3: return ComparaValor::Maior;
    case 4: return ComparaValor::Menor;
    case 5: return ComparaValor::Entre;
    default: return ComparaValor::Nenhuma;
    }
}

std::optional<ValoresFiltro> LeValoresFiltro(ComparaValor c, const QString& texto1, const QString& texto2)
{
    if (c == ComparaValor::Nenhuma) return ValoresFiltro{};
    const auto v1 = numeroCtg(texto1);
    if (!v1) return std::nullopt;
    ValoresFiltro r{*v1, Currency()};
    if (c == ComparaValor::Entre) {
        const auto v2 = numeroCtg(texto2);
        if (!v2) return std::nullopt;
        r.valor2 = *v2;
    }
    return r;
}

QString TextoValorCausa(const std::optional<Currency>& valor)
{
    if (!valor) return QString::fromUtf8("Não informado");
    return QStringLiteral("R$ ") + report::formatValue(QVariant::fromValue(*valor), QStringLiteral("#,##0.00"));
}

LayoutContingencia CaptionsContingencia(bool administrativo)
{
    if (administrativo)
        return {QStringLiteral("Objeto:"), QStringLiteral("Garantias/Arrolamentos:"),
                QString::fromUtf8("Valor histórico total do auto de infração:"), 68};
    return {QStringLiteral("Assunto:"), QStringLiteral("Garantias/Penhoras:"), QString::fromUtf8("Valor dado à causa:"), 36};
}

} // namespace lavrix::case_utilities
