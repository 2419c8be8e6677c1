/*
 * Turns one stored answer row into printable lines. Imprime loads the form, then the row for the
 * deadline, then the fields of the pages that row lists as answered, and hands each field with its
 * raw value to linhasDoCampo, which picks the layout by field type. The results stay in the
 * object's public members, which every call to Imprime resets, so they must be read before the
 * next call.
 */
#include "integrations/rules/tformslavweb_print.h"

#include "platform/report/format.h"

#include <QLocale>

namespace lavrix::integrations {

namespace {

QString lwpU8(const char* t) { return QString::fromUtf8(t); }

// The match is exact and case-sensitive: "text" and "TextArea" are distinct types.
bool lwpTipoEm(const QString& tipo, std::initializer_list<const char*> tipos)
{
    for (const char* t : tipos)
        if (tipo == QLatin1String(t)) return true;
    return false;
}

QString lwpDataResposta(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString t = v.toString().trimmed();
    // A moment stored as text: ISO (the engines' form) or already dd/mm/yyyy.
    const QDateTime iso = QDateTime::fromString(t.left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    if (iso.isValid()) return iso.toString(QStringLiteral("dd/MM/yyyy"));
    // Catches a good ISO date followed by something that does not parse as a time.
    const QDate dia = QDate::fromString(t.left(10), Qt::ISODate);
    if (dia.isValid()) return dia.toString(QStringLiteral("dd/MM/yyyy"));
    // Takes day, month and year by position, so the separators may differ: "05-03-2026" becomes
    // "05/03/2026".
    return t.mid(0, 2) + QLatin1Char('/') + t.mid(3, 2) + QLatin1Char('/') + t.mid(6, 4);
}

QString lwpValorResposta(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return report::formatValue(0.0, QStringLiteral("#,##0.00"));
    if (report::isNumeric(v)) return report::formatValue(v, QStringLiteral("#,##0.00"));
    const QString t = v.toString().trimmed();
    bool ok = false;
    // Brazilian notation is tried first, so "1.234" means 1234 and "1.234,56" means 1234.56.
    // "1234.56" is rejected for its misplaced group separator and read by the plain conversion
    // after it. Text that fits neither prints as zero, as a null answer does.
    double d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok) d = t.toDouble(&ok);
    return report::formatValue(ok ? d : 0.0, QStringLiteral("#,##0.00"));
}

} // namespace

// Keeps the order of first appearance and drops repeats: ",3,1,3,x," gives 3, 1.
QList<int> paginasRespondidas(const QString& texto)
{
    QList<int> paginas;
    for (const QString& parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int p = parte.trimmed().toInt(&ok);
        if (ok && !paginas.contains(p)) paginas << p;
    }
    return paginas;
}

QString dataFormularioTexto(const QDateTime& data)
{
    if (!data.isValid()) return {};
    // A fixed table keeps the month names independent of the system's locale. The index is safe
    // because an invalid date has already returned.
    static const char* const meses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
    const QDate d = data.date();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(meses[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QStringList linhasDoCampo(int numero, const CampoRespondido& campo, const QVariant& resposta,
                          const DescricaoItemFn& descricaoItem)
{
    const QString n = QString::number(numero) + QStringLiteral(") ") + campo.nome;
    // A null answer becomes empty text, so a yes/no field left unanswered prints "Não", as does
    // anything other than "S".
    const QString texto = resposta.isNull() ? QString() : resposta.toString();
    const QString& tipo = campo.tipo;
    if (lwpTipoEm(tipo, {"YesNo", "ComboBoxYesNo"}))
        return {n + QLatin1Char(' ') + (texto == QLatin1String("S") ? QStringLiteral("Sim") : lwpU8("Não"))};
    if (lwpTipoEm(tipo, {"RadioOption", "RadioOptionWithOther", "ComboBoxOption", "ComboBoxOptionWithOther"})) {
        const std::optional<QString> item = descricaoItem ? descricaoItem(campo.campoId, texto) : std::nullopt;
        // Without a lookup function or a matching item, the stored value itself is printed.
        return {n + QLatin1Char(' ') + item.value_or(texto)};
    }
    if (tipo == QLatin1String("TextArea")) return {n + QLatin1Char(':'), texto};
    if (tipo == QLatin1String("text")) return {n + QLatin1Char(' '), texto};
    // Dates and amounts get the raw variant, not the text, so a typed value is formatted without a
    // detour through parsing.
    if (tipo == QLatin1String("date")) return {n + QStringLiteral(": ") + lwpDataResposta(resposta)};
    if (tipo == QLatin1String("money")) return {n + QStringLiteral(": ") + lwpValorResposta(resposta)};
    return {};
}

bool TFormsLavweb_Print::Imprime(const QString& formularioId, const QString& subtitulo, int chave,
                                 const QDateTime& data)
{
    // Cleared before anything can fail, so a missing form leaves no title or lines from an earlier
    // call.
    TituloFormulario.clear();
    GrupoFormulario.clear();
    Subtitulo = subtitulo;
    DataFormulario = dataFormularioTexto(data);
    Linhas.clear();

    const std::optional<FormularioWeb> f = leFormularioWeb(m_db, formularioId);
    if (!f) return false;
    TituloFormulario = f->descricao;
    GrupoFormulario = f->grupo;

    Linhas << QString() << QString();
    // Answer rows are keyed by the deadline only in the correspondents'
    // forms; the tables of other groups have no key column to read by.
    if (GrupoFormulario.compare(QLatin1String("correspondente"), Qt::CaseInsensitive) != 0) return true;
    const std::optional<LinhaRespostas> linha = leRespostasDoPrazo(m_db, f->id, chave);
    // True means only that the form exists. Without an answer row or answered pages, Linhas holds
    // just the two leading empty lines.
    if (!linha) return true;
    const QString paginasTexto = linha->value(QStringLiteral("paginas")).toString();
    if (paginasTexto.trimmed().isEmpty()) return true;

    const DescricaoItemFn item = [this](const QString& campo, const QString& valor) {
        return descricaoItemCampo(m_db, campo, valor);
    };
    int numero = 1;
    for (const CampoRespondido& c : leCamposRespondidos(m_db, f->id, paginasRespondidas(paginasTexto))) {
        // The lookup is by lower-case name, so the row's keys have to be lower case as well.
        const auto coluna = linha->constFind(c.campoId.toLower());
        // Document and expense fields keep their number though their
        // answer tables give them no column.
        const bool semColuna = c.tipo == QLatin1String("DocGED") || c.tipo == QLatin1String("Debite");
        // A skipped field uses up no number. Take a text field with a column, one without, a
        // "DocGED" without and a last one with: the first prints as 1, the second is left out, the
        // "DocGED" adds only an empty line but takes 2, and the last prints as 3.
        if (coluna == linha->constEnd() && !semColuna) continue;
        if (coluna != linha->constEnd()) Linhas << linhasDoCampo(numero, c, coluna.value(), item);
        Linhas << QString();
        ++numero;
    }
    return true;
}

} // namespace lavrix::integrations
