/*
 * Turns the one text value of a case cover into a CapaProcessoVigilo by decoding Base64, parsing
 * the JSON and copying members by name and array elements by position. Broken encoding or a
 * non-object document throws, but inside the object a gap only leaves an empty text.
 */
#include "monitoring/rules/capaprocessovigilo.h"

#include "platform/text/texthelpers.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

// A value as text: strings as they are, numbers and booleans written out,
// null and missing values empty.
QString textoCapa(const QJsonValue& v)
{
    if (v.isString()) return v.toString();
    if (v.isNull() || v.isUndefined() || v.isArray() || v.isObject()) return {};
    return v.toVariant().toString();
}

// An element that is not an array reads as an empty one, and an index past its end gives an
// undefined value, so short rows yield empty text instead of failing.
QString posicaoCapa(const QJsonValue& elemento, int indice) { return textoCapa(elemento.toArray().at(indice)); }

} // namespace

std::optional<CapaProcessoVigilo> LeCapaProcessoVigilo(const QString& valor)
{
    // Tested before decoding because "true" is itself four valid Base64 characters and would
    // otherwise decode to three meaningless bytes.
    if (valor.trimmed() == QLatin1String("true")) return std::nullopt;
    // Without the abort flag Qt skips characters outside the alphabet and would hand damaged bytes
    // to the JSON parser.
    const auto bytes = QByteArray::fromBase64Encoding(valor.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) throw ErroCapaVigilo("a capa do processo não está em Base64.");
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    if (!doc.isObject()) throw ErroCapaVigilo("a capa do processo não é um objeto JSON.");
    const QJsonObject o = doc.object();
    auto m = [&o](const char* nome) { return textoCapa(o.value(QLatin1String(nome))); };

    CapaProcessoVigilo c;
    c.classeNatureza = m("classeNatureza");
    c.valor = m("valor");
    c.area = m("area");
    c.distribuicaoData = m("distribuicaoData");
    c.distribuicaoTipo = m("distribuicaoTipo");
    c.juiz = m("juiz");
    c.assuntoExtra = m("assuntoExtra");
    c.uf = m("uf");
    c.tribunal = m("tribunal");
    c.foroCnj = m("foro_cnj");
    c.vara = m("vara");
    c.comarcaCnj = m("comarca_cnj");
    c.instancia = m("instancia");
    for (const QJsonValue& a : o.value(QLatin1String("audiencias")).toArray()) c.audiencias << posicaoCapa(a, 0);
    for (const QJsonValue& mv : o.value(QLatin1String("movs")).toArray())
        c.movs << MovimentoCapaVigilo{posicaoCapa(mv, 0), posicaoCapa(mv, 1), posicaoCapa(mv, 2), posicaoCapa(mv, 4)};
    // A party is a positional array too; its element 9 is a nested list, from which position 1 of
    // each entry is kept.
    for (const QJsonValue& p : o.value(QLatin1String("partes")).toArray()) {
        ParteCapaVigilo parte{posicaoCapa(p, 2), posicaoCapa(p, 3), posicaoCapa(p, 8), {}};
        for (const QJsonValue& adv : p.toArray().at(9).toArray()) parte.advogados << posicaoCapa(adv, 1);
        c.partes << parte;
    }
    return c;
}

} // namespace lavrix::monitoring
