#include "core/routines/cpfcnpj.h"

#include "core/routines/configuracaorotinas.h"
#include "core/routines/texto.h"
#include "platform/db/sqltext.h"
#include "platform/ui/prompt.h"

#include <atomic>

namespace lavrix::core {

namespace {

std::atomic<bool> g_cnpjAlfanumerico{false};

int valorCpf(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - u'0' : 0; }

int digitoModulo11(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Characters kept from a typed CNPJ: digits, and upper-case letters when the
// alphanumeric form is accepted.
QString caracteresCnpj(const QString& texto)
{
    if (!CnpjAlfanumerico()) return ApenasNumeros(texto);
    QString out;
    for (QChar c : texto.toUpper())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            out.append(c);
    return out;
}

// The check of a number of the right length: the last two characters must
// read as the two computed check digits.
bool confereDigitos(const QString& numero)
{
    if (numero.size() == 11) return numero.right(2) == DigitosVerificadoresCPF(numero.left(9));
    if (numero.size() == 14) return numero.right(2) == DigitosVerificadoresCNPJ(numero.left(12));
    return false;
}

bool confere(const QString& texto)
{
    if (texto.size() != 11 && texto.size() != 14) {
        ui::error(QStringLiteral("CPF/CGC Invalido"));
        return false;
    }
    if (!confereDigitos(texto)) {
        ui::error(QStringLiteral("Digito Verificador Invalido"));
        return false;
    }
    return true;
}

} // namespace

void DefineCnpjAlfanumerico(bool aceita) { g_cnpjAlfanumerico = aceita; }
bool CnpjAlfanumerico() { return g_cnpjAlfanumerico; }

int valorCaractereCnpj(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - u'0';
    if (CnpjAlfanumerico() && c >= QLatin1Char('A') && c <= QLatin1Char('Z')) return c.unicode() - 48;
    return 0;
}

QString DigitosVerificadoresCPF(const QString& base9)
{
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i) {
        const int d = valorCpf(i < base9.size() ? base9.at(i) : QChar());
        s1 += d * (10 - i);
        s2 += d * (11 - i);
    }
    const int v1 = digitoModulo11(s1);
    const int v2 = digitoModulo11(s2 + v1 * 2);
    return QString::number(v1) + QString::number(v2);
}

QString DigitosVerificadoresCNPJ(const QString& base12)
{
    static const int pesos[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 12; ++i) {
        const int d = valorCaractereCnpj(i < base12.size() ? base12.at(i) : QChar());
        s1 += d * pesos[i + 1];
        s2 += d * pesos[i];
    }
    const int v1 = digitoModulo11(s1);
    const int v2 = digitoModulo11(s2 + v1 * 2);
    return QString::number(v1) + QString::number(v2);
}

QString SemPontuacaoCPFCNPJ(const QString& texto)
{
    QString numero;
    bool pontuado = false;
    for (QChar c : texto) {
        if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(' ')) {
            pontuado = true;
            continue;
        }
        const bool letra = CnpjAlfanumerico() && c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !letra) return texto;
        numero.append(c);
    }
    return pontuado && TemDigito(numero) ? numero : texto;
}

bool ConfereCPFCNPJCampo(const QString& textoCampo, int cliCnpj)
{
    if (cliCnpj != CliCNPJ_DigitoVerificador) return true;
    if (textoCampo.isEmpty() || !TemDigito(textoCampo)) return true;
    return confere(SemPontuacaoCPFCNPJ(textoCampo));
}

bool ConfereCPFCNPJ(const QString& texto, int cliCnpj)
{
    if (cliCnpj == CliCNPJ_SemChecagem) return true;
    if (texto.isEmpty()) return true;
    return confere(SemPontuacaoCPFCNPJ(texto));
}

bool ConfereCPFCNPJCampo(const QString& textoCampo) { return ConfereCPFCNPJCampo(textoCampo, LeConfiguracaoRotinas().cliCnpj); }
bool ConfereCPFCNPJ(const QString& texto) { return ConfereCPFCNPJ(texto, LeConfiguracaoRotinas().cliCnpj); }

QString FormataCPFCNPJFixo(const QString& texto, bool manter)
{
    const QString d = caracteresCnpj(texto);
    if (d.size() == 14 || (d.size() == 11 && db::numeroValido(d))) return FormataCPFCNPJ(d).leftJustified(18, QLatin1Char(' '));
    if (!d.isEmpty()) return texto;
    return manter ? texto : QString(18, QLatin1Char(' '));
}

QString FormataCPFCNPJ(const QString& texto)
{
    const QString d = caracteresCnpj(texto);
    if (d.size() == 14)
        return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
               d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
    if (d.size() == 11 && db::numeroValido(d))
        return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
    return d;
}

bool VerificaCPF(const QString& texto)
{
    QString d = ApenasNumeros(texto);
    if (d.isEmpty() || d.size() > 11) return false;
    d = d.rightJustified(11, QLatin1Char('0'));
    if (d.count(d.at(0)) == d.size()) return false;
    return confereDigitos(d);
}

bool VerificaCNPJ(const QString& texto)
{
    const QString d = caracteresCnpj(texto);
    return d.size() == 14 && confereDigitos(d);
}

bool VerificaCPFCNPJ(const QString& texto)
{
    const QString d = caracteresCnpj(texto);
    if (d.size() == 11 && db::numeroValido(d)) return VerificaCPF(d);
    if (d.size() == 14) return VerificaCNPJ(d);
    return false;
}

} // namespace lavrix::core
