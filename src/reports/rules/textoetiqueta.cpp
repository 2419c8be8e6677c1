/*
 * Fills label layouts with record values, converts a layout's field list to and from its stored
 * text, and picks the rows to print as indices that the text functions accept. Placeholders match
 * display labels exactly, while lookups by column name ignore case. Every value passes through one
 * formatter, so a key is compared in the same form as it would print.
 */
#include "reports/rules/textoetiqueta.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>

namespace lavrix::reports {

namespace {

int colunaEtiqueta(const RegistrosEtiqueta& r, const QString& coluna)
{
    for (int i = 0; i < r.colunas.size(); ++i)
        if (r.colunas.at(i).compare(coluna, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Both cuts together keep the text before whichever separator comes first: "Ana; Bia, Caio"
// becomes "Ana; Bia" and then "Ana". Spaces before the separator stay.
QString cortaNomeEtiqueta(QString v)
{
    const int virgula = v.indexOf(QLatin1Char(','));
    if (virgula >= 0) v.truncate(virgula);
    const int ponto = v.indexOf(QLatin1Char(';'));
    if (ponto >= 0) v.truncate(ponto);
    return v;
}

} // namespace

QVariant RegistrosEtiqueta::valor(int linha, const QString& coluna) const
{
    const int c = colunaEtiqueta(*this, coluna);
    // A row may hold fewer values than there are columns, so its own size is checked as well.
    if (c < 0 || linha < 0 || linha >= linhas.size() || c >= linhas.at(linha).size()) return {};
    return linhas.at(linha).at(c);
}

QString RegistrosEtiqueta::texto(int linha, const QString& coluna) const
{
    return textoValorEtiqueta(valor(linha, coluna));
}

QString textoValorEtiqueta(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        // A time of exactly midnight is read as a date without a time; one second later the time
        // prints too.
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy")) : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return v.toString().trimmed();
}

QString substituiMarcadores(const QString& linha, const RegistrosEtiqueta& r, int registro, bool cortaNomes)
{
    QString saida;
    int i = 0;
    while (i < linha.size()) {
        const int abre = linha.indexOf(QLatin1Char('<'), i);
        // The first ">" closes the placeholder, so "<a<b>" is looked up under the name "a<b".
        const int fecha = abre < 0 ? -1 : linha.indexOf(QLatin1Char('>'), abre + 1);
        // Covers a missing "<" as well as an unclosed one; the rest of the line is copied
        // unchanged.
        if (fecha < 0) {
            saida += linha.mid(i);
            break;
        }
        saida += linha.mid(i, abre - i);
        const QString nome = linha.mid(abre + 1, fecha - abre - 1);
        // An unknown label, a record out of range or a short row gives empty text, and the
        // placeholder still disappears.
        const int campo = r.rotulos.indexOf(nome);
        QString valor = campo < 0 || registro < 0 || registro >= r.linhas.size() || campo >= r.linhas.at(registro).size()
                            ? QString()
                            : textoValorEtiqueta(r.linhas.at(registro).at(campo));
        if (cortaNomes && (nome == QLatin1String("Nome do Cliente") || nome == QLatin1String("Outra Parte")))
            valor = cortaNomeEtiqueta(valor);
        saida += valor;
        i = fecha + 1;
    }
    return saida;
}

bool cortaNomesEtiqueta(const QString& perfil) { return perfil == QLatin1String("Erlum"); }

QString textoEtiqueta(const QString& layout, const RegistrosEtiqueta& r, int registro, bool cortaNomes)
{
    QString t = layout;
    // Without this a "\r" would stay at the end of each line. Splitting comes before replacing, so
    // a placeholder cannot span two lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = t.split(QLatin1Char('\n'));
    for (QString& l : linhas) l = substituiMarcadores(l, r, registro, cortaNomes);
    return linhas.join(QLatin1Char('\n'));
}

QString camposDaEtiqueta(const QStringList& marcados)
{
    QString c;
    for (const QString& m : marcados) c += m + QLatin1Char('/');
    return c;
}

QString recusaCamposEtiqueta(const QString& campos)
{
    if (campos.size() <= kTamanhoCamposEtiqueta) return {};
    return QStringLiteral("A lista de campos da etiqueta ultrapassa 255 caracteres.");
}

QStringList marcadosDosCampos(const QString& campos, const QStringList& rotulos)
{
    QStringList r;
    QString nome;
    // A name counts only once its "/" is reached: "A/B/" gives A and B, but "A/B" gives only A.
    for (const QChar c : campos) {
        if (c != QLatin1Char('/')) {
            nome += c;
            continue;
        }
        if (rotulos.contains(nome)) r << nome;
        nome.clear();
    }
    return r;
}

QString layoutDosCampos(const QStringList& marcados)
{
    QStringList l;
    for (const QString& m : marcados) l << QLatin1Char('<') + m + QLatin1Char('>');
    return l.join(QLatin1Char('\n'));
}

QList<int> registrosDaImpressao(const RegistrosEtiqueta& r, const QString& campoChave, const QList<int>& selecionados)
{
    QList<int> todos;
    for (int i = 0; i < r.linhas.size(); ++i) todos << i;
    if (selecionados.isEmpty()) return todos;
    QSet<QString> chaves;
    // Rows out of range are ignored; if that leaves no key, nothing prints. With keys 7, 8, 7 and
    // row 0 selected, rows 0 and 2 print.
    for (int s : selecionados)
        if (s >= 0 && s < r.linhas.size()) chaves.insert(r.texto(s, campoChave));
    QList<int> escolhidos;
    for (int i : todos)
        if (chaves.contains(r.texto(i, campoChave))) escolhidos << i;
    return escolhidos;
}

QString processoAtualEtiqueta(const QString& n1, const QString& n2, const QString& n3)
{
    // Trimming serves only the test; the number is returned with its spaces.
    if (!n3.trimmed().isEmpty()) return n3;
    if (!n2.trimmed().isEmpty()) return n2;
    return n1;
}

} // namespace lavrix::reports
