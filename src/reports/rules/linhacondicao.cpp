/*
 * Turns a condition line into compact JSON and back. The enums are stored through name tables,
 * except the operator, which is stored as its number, and the typed values go through a pair of
 * functions that must stay mirror images for each field kind. Reading checks the line's structure
 * and refuses the whole line when that is wrong, but a value it cannot read only becomes an
 * invalid QVariant.
 */
#include "reports/rules/linhacondicao.h"

#include "platform/money/currency.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace lavrix::reports {

namespace linha_condicao {

// The three tables are indexed by enum value, so their order must follow the enums. Their texts
// are also the stored format: changing one makes le refuse lines saved with the old text.
const char* const kTiposLinha[] = {"condicao", "abre", "fecha"};
// Storage names, not captions: "numero" has no accent here, unlike the text textoTipoFiltro shows.
const char* const kTiposFiltro[] = {"texto", "text", "data", "numero"};
const char* const kConectores[] = {"", "E", "OU"};

QJsonValue valorJson(const QVariant& v, TipoFiltro tipo)
{
    // An invalid value is stored as JSON null and comes back invalid, so it stays distinct from an
    // empty text.
    if (!v.isValid()) return QJsonValue();
    switch (tipo) {
    // The raw integer travels as a string because a JSON number read as a double loses digits
    // above 2^53.
    case TipoFiltro::Numero: return QString::number(v.value<Currency>().raw());
    case TipoFiltro::Data: return v.toDateTime().toString(Qt::ISODate);
    default: return v.toString();
    }
}

QVariant valorDoJson(const QJsonValue& j, TipoFiltro tipo)
{
    if (j.isNull() || j.isUndefined()) return {};
    const QString s = j.toString();
    switch (tipo) {
    case TipoFiltro::Numero: {
        bool ok = false;
        const qint64 raw = s.toLongLong(&ok);
        // An unreadable number becomes an invalid value, not 0, which would be a real value to
        // compare with.
        return ok ? Currency::fromRaw(raw).toVariant() : QVariant();
    }
    case TipoFiltro::Data: {
        const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    default: return s;
    }
}

template <std::size_t N>
int indiceDe(const char* const (&tabela)[N], const QString& texto)
{
    for (std::size_t i = 0; i < N; ++i)
        if (texto == QLatin1String(tabela[i])) return int(i);
    return -1;
}

} // namespace linha_condicao
using namespace linha_condicao;

QString textoTipoFiltro(TipoFiltro tipo)
{
    switch (tipo) {
    case TipoFiltro::Texto: return QStringLiteral("texto");
    case TipoFiltro::Memo: return QStringLiteral("text");
    case TipoFiltro::Data: return QStringLiteral("data");
    case TipoFiltro::Numero: return QStringLiteral("número");
    }
    return {};
}

const QStringList& textosOperadoresEstatistica()
{
    static const QStringList t = {QStringLiteral("é igual a"), QStringLiteral("é maior que"),
                                  QStringLiteral("é menor que"), QStringLiteral("está entre"),
                                  QStringLiteral("contém"), QStringLiteral("é Vazio")};
    return t;
}

bool LinhaCondicao::operator==(const LinhaCondicao& o) const
{
    return tipo == o.tipo && conector == o.conector && campo == o.campo && rotulo == o.rotulo &&
           tipoCampo == o.tipoCampo && operador == o.operador && nao == o.nao && valor1 == o.valor1 &&
           valor2 == o.valor2 && descricao == o.descricao;
}

QString LinhaCondicao::serializa() const
{
    QJsonObject o;
    o[QStringLiteral("linha")] = QLatin1String(kTiposLinha[int(tipo)]);
    o[QStringLiteral("conector")] = QLatin1String(kConectores[int(conector)]);
    o[QStringLiteral("descricao")] = descricao;
    // Parentheses carry no field, so their text ends with the three keys above; le stops at the
    // same point.
    if (tipo == Tipo::Condicao) {
        o[QStringLiteral("campo")] = campo;
        o[QStringLiteral("rotulo")] = rotulo;
        o[QStringLiteral("tipo")] = QLatin1String(kTiposFiltro[int(tipoCampo)]);
        o[QStringLiteral("operador")] = int(operador);
        o[QStringLiteral("nao")] = nao;
        o[QStringLiteral("valor1")] = valorJson(valor1, tipoCampo);
        o[QStringLiteral("valor2")] = valorJson(valor2, tipoCampo);
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<LinhaCondicao> LinhaCondicao::le(const QString& texto)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    const int tipo = indiceDe(kTiposLinha, o.value(QStringLiteral("linha")).toString());
    const int conector = indiceDe(kConectores, o.value(QStringLiteral("conector")).toString());
    // A missing "linha" gives an empty text, which is in no entry of its table, and the line is
    // refused. A missing "conector" matches the empty first entry and is read as Nenhum.
    if (tipo < 0 || conector < 0) return std::nullopt;
    LinhaCondicao l;
    l.tipo = Tipo(tipo);
    l.conector = ConectorCondicao(conector);
    l.descricao = o.value(QStringLiteral("descricao")).toString();
    if (l.tipo != Tipo::Condicao) return l;
    const int tipoCampo = indiceDe(kTiposFiltro, o.value(QStringLiteral("tipo")).toString());
    // A missing or non-numeric operator gives -1 and is refused below. The upper bound 5 is Vazio,
    // so a new operator needs that bound raised as well.
    const int operador = o.value(QStringLiteral("operador")).toInt(-1);
    l.campo = o.value(QStringLiteral("campo")).toString();
    if (tipoCampo < 0 || operador < 0 || operador > 5 || l.campo.isEmpty()) return std::nullopt;
    l.rotulo = o.value(QStringLiteral("rotulo")).toString();
    l.tipoCampo = TipoFiltro(tipoCampo);
    l.operador = OperadorCondicao(operador);
    l.nao = o.value(QStringLiteral("nao")).toBool();
    // tipoCampo must be set before this point, since it decides how the stored text is decoded.
    l.valor1 = valorDoJson(o.value(QStringLiteral("valor1")), l.tipoCampo);
    l.valor2 = valorDoJson(o.value(QStringLiteral("valor2")), l.tipoCampo);
    return l;
}

QStringList ListaCondicoes::descricoes() const
{
    QStringList d;
    d.reserve(linhas.size());
    // Same order and count as linhas, so an index in the shown list is also the index of its
    // record.
    for (const LinhaCondicao& l : linhas) d << l.descricao;
    return d;
}

} // namespace lavrix::reports
