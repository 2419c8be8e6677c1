#include "core/routines/texto.h"

#include "platform/db/sqltext.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace lavrix::core {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }

template <typename Keep>
QString filtra(const QString& texto, Keep keep)
{
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto)
        if (keep(c)) out.append(c);
    return out;
}

// Prefixes of a code that end in ".", longest first.
QStringList prefixosGrupo(const QString& codigo)
{
    QStringList out;
    for (qsizetype i = codigo.size() - 1; i >= 0; --i)
        if (codigo.at(i) == QLatin1Char('.')) out << codigo.left(i + 1);
    return out;
}

} // namespace

bool EstaVazio(const QString& texto, bool apenasDigitos)
{
    return (apenasDigitos ? ApenasNumeros(texto) : texto).trimmed().isEmpty();
}

bool EstaPreenchido(const QString& texto) { return !texto.trimmed().isEmpty(); }

QString TextoOuPadrao(const QString& texto, const QString& padrao) { return EstaPreenchido(texto) ? texto : padrao; }

QString VariantParaTexto(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    return valor.toString();
}

QString VariantTextoPadrao(const QVariant& valor, const QString& padrao)
{
    if (!valor.isValid() || valor.isNull()) return padrao;
    return valor.toString();
}

QString ZerosEsquerda(const QString& texto, int n) { return texto.left(qMax(n, 0)).rightJustified(qMax(n, 0), QLatin1Char('0')); }

QString CompletaZeros(const QString& texto, int n) { return texto.rightJustified(qMax(n, 0), QLatin1Char('0')); }

QString BrancosDireita(const QString& texto, int n) { return texto.left(qMax(n, 0)).leftJustified(qMax(n, 0), QLatin1Char(' ')); }

QString CompletaBrancos(const QString& texto, int n) { return BrancosDireita(texto, n); }

QString PreencheTexto(const QString& texto, const QString& preenchimento, const QString& lado, int n)
{
    QString out = texto;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out = out.left(qMax(n, 0));
    if (preenchimento.isEmpty()) return out;
    const bool esquerda = lado == QLatin1String("E");
    while (out.size() < n) out = esquerda ? preenchimento + out : out + preenchimento;
    return out;
}

QString AjustaTamanho(const QString& texto, const QString& preenchimento, int n)
{
    if (texto.size() >= n) return texto.left(qMax(n, 0));
    QString out = texto;
    for (qsizetype i = texto.size(); i < n; ++i) out += preenchimento;
    return out;
}

QString PreencheZerosEsquerda(int largura, qint64 numero)
{
    return ZerosEsquerda(QString::number(numero), largura);
}

QString ApenasNumeros(const QString& texto) { return db::soNumeros(texto); }
QString FiltraDigitos(const QString& texto) { return db::soNumeros(texto); }

QString ApenasAlfanumericos(const QString& texto)
{
    return filtra(texto, [](QChar c) { return isDigit(c) || isUpper(c) || isLower(c); });
}

bool ContemNaoDigito(const QString& texto) { return texto.isEmpty() || !db::numeroValido(texto); }

bool TemDigito(const QString& texto)
{
    for (QChar c : texto)
        if (isDigit(c)) return true;
    return false;
}

QString RetiraAcentos(const QString& texto)
{
    QString out = db::semAcentos(texto);
    out.replace(QChar(0x00AA), QLatin1Char(' ')); // ª
    out.replace(QChar(0x00BA), QLatin1Char(' ')); // º
    return out;
}

QString RemoveAcentos(const QString& texto)
{
    QString out = db::semAcentos(texto);
    out.replace(QChar(0x00BA), QLatin1Char(' '));
    return out;
}

QString NormalizaTexto(const QString& texto, int modo)
{
    QString out = texto;
    out.remove(QLatin1Char(' '));
    out = RemoveAcentos(out.trimmed());
    if (modo == 0) return out.toUpper();
    if (modo == 1) return out.toLower();
    return out;
}

QString TiraEspacosDuplos(const QString& texto)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString out = texto;
    return out.replace(blanks, QStringLiteral(" "));
}

QString RetiraAliasCampo(const QString& texto)
{
    const qsizetype p = texto.indexOf(QLatin1Char('.'));
    return p < 0 ? texto : texto.mid(p + 1, 999);
}

QString TextoEntreColchetes(const QString& texto)
{
    const qsizetype a = texto.indexOf(QLatin1Char('['));
    const qsizetype b = texto.indexOf(QLatin1Char(']'));
    QString out = texto.mid(a < 0 ? 0 : a + 1, b < 0 ? -1 : b - (a < 0 ? 0 : a + 1));
    out.remove(QLatin1Char('['));
    out.remove(QLatin1Char(']'));
    return out;
}

QString RetiraZerosEsquerda(const QString& texto) { return db::retiraZeroEsquerda(ApenasNumeros(texto)); }

QString LimpaIdentificador(const QString& texto)
{
    return filtra(texto, [](QChar c) { return isDigit(c) || isUpper(c) || c == QLatin1Char('_'); });
}

QString LimpaNomeDiretorio(const QString& texto)
{
    return filtra(texto, [](QChar c) {
        return isDigit(c) || isUpper(c) || c == QLatin1Char('_') || c == QLatin1Char('-');
    });
}

QString LimpaNomeComponente(const QString& texto)
{
    const QString out = filtra(texto, [](QChar c) {
        return isDigit(c) || isUpper(c) || isLower(c) || c == QLatin1Char('_');
    });
    return out.isEmpty() ? texto : out;
}

bool UFValida(const QString& texto)
{
    static const QStringList ufs = QStringLiteral(
        "AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO").split(QLatin1Char(' '));
    return ufs.contains(texto.toUpper());
}

QString IndentaPorNivel(const QString& codigo, const QString& descricao)
{
    int niveis = int(codigo.count(QLatin1Char('.')));
    if (codigo.endsWith(QLatin1Char('.'))) --niveis;
    return QString(5 * qMax(niveis, 0), QLatin1Char(' ')) + descricao;
}

QString GrupoPai(const QString& codigo)
{
    QString semFinal = codigo;
    if (semFinal.endsWith(QLatin1Char('.'))) semFinal.chop(1);
    const qsizetype p = semFinal.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? codigo : semFinal.left(p + 1);
}

bool EhGrupo(const QString& codigo) { return codigo.endsWith(QLatin1Char('.')); }

QString LiteralSql(const QString& texto)
{
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString MontaFiltroHierarquia(const QString& codigo, const QString& campo)
{
    QString out;
    for (const QString& p : prefixosGrupo(codigo)) out += QStringLiteral(" or ") + campo + QLatin1Char('=') + LiteralSql(p);
    return out;
}

QString MontaFiltroHierarquiaIN(const QString& campo, const QString& codigo)
{
    QString out = QStringLiteral(" AND ( ") + campo + QStringLiteral(" IN ( ") + LiteralSql(codigo);
    for (const QString& p : prefixosGrupo(codigo)) out += QLatin1Char(',') + LiteralSql(p);
    return out + QStringLiteral(") )");
}

void SeparaPorPontoVirgula(const QString& texto, QStringList& lista)
{
    if (texto.isEmpty()) return;
    QString t = texto;
    t.replace(QLatin1Char(' '), QLatin1Char(';'));
    lista = t.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool AlgumPreenchido(const QStringList& textos)
{
    for (const QString& t : textos)
        if (!t.isEmpty()) return true;
    return false;
}

void LimpaTextos(std::initializer_list<QString*> textos)
{
    for (QString* t : textos)
        if (t) t->clear();
}

bool ExisteParamQuery(const db::Params& parametros, const QString& nome)
{
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool ExisteCampoQuery(const db::Query& consulta, const QString& nome) { return consulta.columnIndex(nome) >= 0; }

QString MontaSQLParametros(const QString& sql, const db::Params& parametros)
{
    auto literal = [](const QVariant& v) -> QString {
        if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
        switch (v.metaType().id()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return LiteralSql(v.toString());
        case QMetaType::QDateTime:
            return LiteralSql(v.toDateTime().toString(QStringLiteral("yyyyMMdd hh:mm:ss")));
        case QMetaType::QDate:
            return LiteralSql(v.toDate().toString(QStringLiteral("yyyyMMdd")));
        default:
            return v.toString();
        }
    };
    // Whole names only, so ":cod" never replaces the start of ":codigo".
    static const QRegularExpression name(QStringLiteral("(?<!:):([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    qsizetype last = 0;
    auto it = name.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        out += sql.mid(last, m.capturedStart() - last);
        bool found = false;
        for (auto p = parametros.cbegin(); p != parametros.cend(); ++p) {
            if (p.key().compare(m.captured(1), Qt::CaseInsensitive) == 0) {
                out += literal(p.value());
                found = true;
                break;
            }
        }
        if (!found) out += m.captured(0);
        last = m.capturedEnd();
    }
    return out + sql.mid(last);
}

QString EmbaralhaTexto(const QString& texto)
{
    // The constant is part of stored data: texts scrambled by the program can
    // only be restored with the same value.
    constexpr int kConstante = 11;
    QString out = texto;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t chave = char16_t((i + kConstante) % 32);
        out[i] = QChar(char16_t(out.at(i).unicode() ^ chave));
    }
    return out;
}

} // namespace lavrix::core
