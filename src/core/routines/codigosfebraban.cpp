#include "core/routines/codigosfebraban.h"

#include "core/routines/texto.h"

#include <cstdlib>

namespace lavrix::core {

namespace {

const QDate& dataBaseFator()
{
    static const QDate d(1997, 10, 7);
    return d;
}

// Factors 1000 to 9999 repeat every 9000 days.
constexpr int CicloFator = 9000;

QString segmento(QChar digito)
{
    switch (digito.unicode()) {
    case '1': return QStringLiteral(" ( Prefeituras ) ");
    case '2': return QStringLiteral(" ( Saneamento ) ");
    case '3': return QStringLiteral(" ( Energia Elétrica e Gás ) ");
    case '4': return QStringLiteral(" ( Telecomunicações ) ");
    case '5': return QStringLiteral(" ( Órgãos Governamentais ) ");
    case '6':
        return QStringLiteral(
            " ( Carnes e Assemelhados ou demais Empresas / Órgãos que serão identificadas através do CNPJ. ) ");
    case '7': return QStringLiteral(" ( Multas de trânsito ) ");
    default: return {};
    }
}

// The cents of a run of digits (at most 11, well inside 64 bits).
Currency centavos(QStringView digitos) { return Currency::fromRaw(digitos.toLongLong() * 100); }

bool arrecadacao(const QString& d) { return d.startsWith(QLatin1Char('8')); }

// Modulo 11 for a collection document whose third digit is 8 or 9.
bool usaModulo11(const QString& d) { return d.size() > 2 && (d[2] == QLatin1Char('8') || d[2] == QLatin1Char('9')); }

int digitoBloco(const QString& bloco, bool modulo11) { return modulo11 ? DigitoModulo11(bloco) : DigitoModulo10(bloco); }

// The 43 digits of a collection barcode other than its general digit (position 4).
QString semDigitoGeralArrecadacao(const QString& d) { return d.left(3) + d.mid(4); }

QString linhaArrecadacao(const QString& texto, bool modulo11)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() != 44 || !arrecadacao(d)) return texto;
    QString linha;
    for (int i = 0; i < 4; ++i) {
        const QString bloco = d.mid(i * 11, 11);
        linha += bloco + QLatin1Char(' ') + QString::number(digitoBloco(bloco, modulo11)) + QLatin1Char(' ');
    }
    linha.chop(1);
    return linha;
}

} // namespace

int DigitoModulo10(const QString& digitos)
{
    const QString d = ApenasNumeros(digitos);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        const int p = (d[i].unicode() - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

int RestoModulo11(const QString& digitos, int pesoMaximo)
{
    const QString d = ApenasNumeros(digitos);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        soma += (d[i].unicode() - '0') * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

int DigitoModulo11(const QString& digitos)
{
    const int r = RestoModulo11(digitos);
    return r <= 1 ? 0 : 11 - r;
}

int DigitoGeralCodigoBarras(const QString& codigo)
{
    QString d = ApenasNumeros(codigo);
    if (d.size() == 44) d.remove(4, 1);
    const int dv = 11 - RestoModulo11(d);
    return dv == 0 || dv >= 10 ? 1 : dv;
}

QDate DataFatorVencimento(int fator, const Clock& relogio)
{
    if (fator < 0) return {};
    const QDate primeira = dataBaseFator().addDays(fator);
    if (fator < 1000) return primeira;
    // The cycles' dates run forward from the first; the nearest to today
    // wins, the earlier one on a tie.
    const QDate hoje = relogio.now().date();
    QDate melhor = primeira;
    for (QDate d = primeira.addDays(CicloFator); std::abs(d.daysTo(hoje)) < std::abs(melhor.daysTo(hoje));
         d = d.addDays(CicloFator))
        melhor = d;
    return melhor;
}

int FatorVencimento(const QDate& data)
{
    if (!data.isValid()) return 0;
    const qint64 dias = dataBaseFator().daysTo(data);
    if (dias < 0) return 0;
    if (dias < 1000) return int(dias);
    return int(1000 + (dias - 1000) % CicloFator);
}

Currency ValorLinhaDigitavel(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    return centavos(d.size() == 47 ? QStringView(d).mid(37, 10) : QStringView(d).mid(9, 10));
}

QDate VencimentoLinhaDigitavel(const QString& texto, const Clock& relogio)
{
    const QString d = ApenasNumeros(texto);
    const QStringView fator = d.size() == 47 ? QStringView(d).mid(33, 4) : QStringView(d).mid(5, 4);
    return DataFatorVencimento(fator.toInt(), relogio);
}

Currency ValorCodigoBarras(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() != 44) return {};
    return centavos(arrecadacao(d) ? QStringView(d).mid(4, 11) : QStringView(d).mid(9, 10));
}

QString ConverteLinhaDigitavelCodigoBarras(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() == 44) return d;
    if (d.size() == 47) return d.left(4) + d.mid(32, 15) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
    // Only a collection line has four blocks; 48 digits of anything else
    // would give a barcode of shifted positions.
    if (d.size() == 48 && arrecadacao(d)) return d.mid(0, 11) + d.mid(12, 11) + d.mid(24, 11) + d.mid(36, 11);
    return {};
}

QString ConverteCodigoBarrasLinhaDigitavel(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() != 44) return {};
    if (arrecadacao(d))
        return usaModulo11(d) ? LinhaDigitavelArrecadacaoModulo11(d) : LinhaDigitavelArrecadacaoModulo10(d);
    const QString campo1 = d.left(4) + d.mid(19, 5);
    const QString campo2 = d.mid(24, 10);
    const QString campo3 = d.mid(34, 10);
    const QString c1 = campo1 + QString::number(DigitoModulo10(campo1));
    const QString c2 = campo2 + QString::number(DigitoModulo10(campo2));
    const QString c3 = campo3 + QString::number(DigitoModulo10(campo3));
    return c1.left(5) + QLatin1Char('.') + c1.mid(5) + QLatin1Char(' ') + c2.left(5) + QLatin1Char('.') + c2.mid(5)
           + QLatin1Char(' ') + c3.left(5) + QLatin1Char('.') + c3.mid(5) + QLatin1Char(' ') + d.mid(4, 1)
           + QLatin1Char(' ') + d.mid(5, 14);
}

QString LinhaDigitavelArrecadacaoModulo10(const QString& texto) { return linhaArrecadacao(texto, false); }

QString LinhaDigitavelArrecadacaoModulo11(const QString& texto) { return linhaArrecadacao(texto, true); }

AnaliseLinhaDigitavel AnalisaLinhaDigitavel(const QString& texto, const Clock& relogio)
{
    AnaliseLinhaDigitavel a;
    QString t = texto;
    t.remove(QLatin1Char(' '));
    t = t.trimmed();
    if (t.isEmpty()) return a;
    const QString d = ApenasNumeros(t);
    a.tipo = arrecadacao(d) ? QStringLiteral("TRIBUTOS E CONCESSIONÁRIAS") + segmento(d.size() > 1 ? d[1] : QChar())
                            : QStringLiteral("BOLETO DE COBRANÇA ( Boleto bancário ) ");
    const QString codigo = ConverteLinhaDigitavelCodigoBarras(d);
    if (codigo.size() != 44) return a;
    if (arrecadacao(codigo)) {
        a.valor = ValorCodigoBarras(codigo);
        return a;
    }
    a.valor = ValorLinhaDigitavel(d);
    // The factor restart keeps slips due after 21/02/2025 from reading as
    // due in 2000 and later (see DataFatorVencimento).
    const QDate vencimento = VencimentoLinhaDigitavel(d, relogio);
    if (vencimento >= QDate(2000, 1, 1)) a.vencimento = vencimento;
    return a;
}

bool CodigoBarrasValido(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() != 44) return false;
    const int geral = d[arrecadacao(d) ? 3 : 4].unicode() - '0';
    if (!arrecadacao(d)) return geral == DigitoGeralCodigoBarras(d);
    return geral == digitoBloco(semDigitoGeralArrecadacao(d), usaModulo11(d));
}

bool LinhaDigitavelValida(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() == 47) {
        const auto campoConfere = [&d](int inicio, int tamanho) {
            return d[inicio + tamanho].unicode() - '0' == DigitoModulo10(d.mid(inicio, tamanho));
        };
        return campoConfere(0, 9) && campoConfere(10, 10) && campoConfere(21, 10)
               && d[32].unicode() - '0' == DigitoGeralCodigoBarras(ConverteLinhaDigitavelCodigoBarras(d));
    }
    if (d.size() == 48 && arrecadacao(d)) {
        const bool modulo11 = usaModulo11(d);
        for (int i = 0; i < 4; ++i)
            if (d[i * 12 + 11].unicode() - '0' != digitoBloco(d.mid(i * 12, 11), modulo11)) return false;
        return CodigoBarrasValido(ConverteLinhaDigitavelCodigoBarras(d));
    }
    return false;
}

} // namespace lavrix::core
