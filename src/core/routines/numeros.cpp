#include "core/routines/numeros.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace lavrix::core {

namespace detail {

QString decimalText(double valor, int decimais, bool halfEven, bool* negativo)
{
    decimais = qMax(decimais, 0);
    QString inteiro = QStringLiteral("0");
    QString fracao;
    if (valor != 0 && std::isfinite(valor)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
        const QString s = QString::fromLatin1(buf);
        const QString digitos = s.left(1) + s.mid(2, 14);
        const int expoente = s.mid(s.indexOf(QLatin1Char('e')) + 1).toInt();
        const int ponto = expoente + 1; // digits before the decimal point
        if (ponto <= 0) {
            fracao = QString(-ponto, QLatin1Char('0')) + digitos;
        } else if (ponto >= digitos.size()) {
            inteiro = digitos + QString(ponto - digitos.size(), QLatin1Char('0'));
        } else {
            inteiro = digitos.left(ponto);
            fracao = digitos.mid(ponto);
        }
    }
    QString mantidos = fracao.left(decimais).leftJustified(decimais, QLatin1Char('0'));
    const QString resto = fracao.mid(decimais);
    bool sobe = false;
    if (!resto.isEmpty()) {
        const QChar primeiro = resto.at(0);
        if (!halfEven) {
            sobe = primeiro >= QLatin1Char('5');
        } else if (primeiro > QLatin1Char('5')) {
            sobe = true;
        } else if (primeiro == QLatin1Char('5')) {
            const bool alemDoMeio = resto.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
            const QString todos = inteiro + mantidos;
            const bool impar = (todos.back().digitValue() % 2) == 1;
            sobe = alemDoMeio || impar;
        }
    }
    QString todos = inteiro + mantidos;
    if (sobe) {
        qsizetype i = todos.size() - 1;
        while (i >= 0) {
            if (todos.at(i) == QLatin1Char('9')) {
                todos[i] = QLatin1Char('0');
                --i;
            } else {
                todos[i] = QChar(todos.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) todos.prepend(QLatin1Char('1'));
    }
    inteiro = todos.left(todos.size() - decimais);
    mantidos = todos.right(decimais);
    while (inteiro.size() > 1 && inteiro.at(0) == QLatin1Char('0')) inteiro.remove(0, 1);
    if (negativo) {
        const bool zero = !(inteiro + mantidos).contains(QRegularExpression(QStringLiteral("[1-9]")));
        *negativo = valor < 0 && !zero;
    }
    return decimais > 0 ? inteiro + QLatin1Char('.') + mantidos : inteiro;
}

QString groupThousands(const QString& inteiro, QChar separador, int maxGrupos)
{
    QString out = inteiro;
    int grupos = 0;
    for (qsizetype i = out.size() - 3; i > 0; i -= 3) {
        if (maxGrupos >= 0 && grupos == maxGrupos) break;
        out.insert(i, separador);
        ++grupos;
    }
    return out;
}

} // namespace detail

namespace {

int decimaisFormato(int decimais) { return decimais >= 0 && decimais <= 5 ? decimais : 6; }

// Brazilian number text: optional sign, digits, optional "," and decimals.
std::optional<double> leNumeroBr(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?)(\\d*)(?:,(\\d*))?\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    const QString t = m.captured(1) + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)) +
                      QLatin1Char('.') + m.captured(3) + QLatin1Char('0');
    return t.toDouble();
}

} // namespace

QString FormataDecimais(int decimais, bool milhar, double valor)
{
    bool negativo = false;
    const QString t = detail::decimalText(valor, decimaisFormato(decimais), false, &negativo);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? t : t.left(ponto);
    if (milhar) inteiro = detail::groupThousands(inteiro, QLatin1Char('.'));
    QString out = (negativo ? QStringLiteral("-") : QString()) + inteiro;
    if (ponto >= 0) out += QLatin1Char(',') + t.mid(ponto + 1);
    return out;
}

double ArredondaDecimais(int decimais, double valor)
{
    return detail::decimalText(valor, decimaisFormato(decimais), false).toDouble() * (valor < 0 ? -1 : 1);
}

Currency ArredondaMoeda(int decimais, bool /*milhar*/, Currency valor)
{
    if (valor <= Currency()) return valor;
    const int d = decimaisFormato(decimais);
    return d >= Currency::Decimals ? valor : valor.rounded(d, Rounding::HalfAwayFromZero);
}

Currency ArredondaValorMoeda(int decimais, Currency valor) { return ArredondaMoeda(decimais, false, valor); }

double ArredondaFracao(int modo, double valor)
{
    // The whole value is read at 15 significant digits first: splitting off
    // the integer part in binary would expose noise below the fraction.
    const int d = modo == 3 ? 4 : modo == 4 ? 5 : 3;
    const double r = detail::decimalText(valor, d, true).toDouble();
    return valor < 0 ? -r : r;
}

Currency ArredondaImposto(int decimais, Currency valor, int modoRetencao)
{
    if (modoRetencao == 1 || modoRetencao == 2) {
        const int d = decimais >= 1 && decimais <= 6 ? decimais : 3;
        if (d >= Currency::Decimals) return valor;
        return valor.rounded(d, modoRetencao == 1 ? Rounding::HalfEven : Rounding::TowardZero);
    }
    const int d = decimaisFormato(decimais);
    return d >= Currency::Decimals ? valor : valor.rounded(d, Rounding::HalfAwayFromZero);
}

double CorrigeArredondamento(double valor)
{
    return detail::decimalText(valor, 3, false).endsWith(QLatin1Char('5')) ? valor + 0.001 : valor;
}

Currency CorrigeArredondamento(Currency valor)
{
    const Currency tres = valor.rounded(3, Rounding::HalfAwayFromZero);
    const std::int64_t milesimos = (tres.raw() / 10) % 10;
    return (milesimos == 5 || milesimos == -5) ? valor + Currency::fromRaw(10) : valor;
}

Currency TextoParaMoeda(const QString& texto)
{
    const auto v = Currency::parse(QStringView(texto).trimmed());
    if (!v) throw std::invalid_argument(("'" + texto + "' não é um valor válido").toStdString());
    return *v;
}

Currency TextoParaNumero(const QString& texto)
{
    QString t;
    bool virgula = false;
    for (QChar c : texto) {
        if (c == QLatin1Char(',')) {
            if (!virgula) t += c;
            virgula = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            t += c;
        }
    }
    if (t.isEmpty() || t == QLatin1String(",")) t = QStringLiteral("0,00");
    return Currency::parse(t).value_or(Currency());
}

QString FormataNumeroPonto(const QString& texto, int decimais)
{
    const auto v = leNumeroBr(texto);
    if (!v) return texto;
    QString out = FormataDecimais(decimais, false, *v);
    return out.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString NumeroComZeros(int precisao, int decimais, double valor)
{
    bool negativo = false;
    QString t = detail::decimalText(valor, decimais, false, &negativo);
    t.remove(QLatin1Char('.'));
    if (negativo) t.prepend(QLatin1Char('-'));
    return t.rightJustified(qMax(precisao + decimais, 0), QLatin1Char('0'));
}

namespace {

struct ValorImpresso {
    QString numero;   // "1.234,50", right-aligned in the digits' width first
    QString sinal;    // "-" or " "
    int campo;        // field width F
};

ValorImpresso montaValor(int largura, int decimais, double valor)
{
    decimais = qMax(decimais, 0);
    const QString t = detail::decimalText(valor, decimais, false);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    const QString inteiro = ponto < 0 ? t : t.left(ponto);
    const qsizetype brancos = qMax<qsizetype>(0, largura - t.size());
    QString numero = QString(brancos, QLatin1Char(' ')) + detail::groupThousands(inteiro, QLatin1Char('.'), 4);
    if (ponto >= 0) numero += QLatin1Char(',') + t.mid(ponto + 1);
    const int campo = largura + (largura - 1) / 3 + (decimais > 0 ? decimais + 1 : 0) + 1;
    // The sign place follows the value, also when its digits round to zero
    // (-0.004 at two decimals is "0,00-").
    return {numero, valor < 0 ? QStringLiteral("-") : QStringLiteral(" "), campo};
}

} // namespace

QString FormataValor(int largura, int decimais, double valor)
{
    const ValorImpresso v = montaValor(largura, decimais, valor);
    const QString numero = v.numero.trimmed();
    if (numero.size() > v.campo - 1) return QString(v.campo + 1, QLatin1Char('*'));
    return numero.rightJustified(v.campo - 1, QLatin1Char(' ')) + v.sinal;
}

QString FormataValorBanda(int largura, int decimais, double valor) { return FormataValor(largura, decimais, valor); }

QString FormataValorSemAlinhar(int largura, int decimais, double valor)
{
    const ValorImpresso v = montaValor(largura, decimais, valor);
    if (v.numero.size() > v.campo) return QString(v.campo + 1, QLatin1Char('*'));
    return v.numero + v.sinal;
}

} // namespace lavrix::core
