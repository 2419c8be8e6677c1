#include "ui_common/pickers/resultadoseletor.h"

#include "core/routines/texto.h"

#include <cmath>

namespace lavrix::ui_common {

QString ChaveNoResultado(const QVariant& chave)
{
    switch (chave.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return QString::number(chave.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = chave.toDouble();
        if (std::isfinite(d) && d == std::floor(d)) return QString::number(qlonglong(d));
        break;
    }
    default: break;
    }
    QString t = chave.toString();
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString JuntaChaves(const QVariantList& chaves)
{
    QStringList partes;
    for (const QVariant& c : chaves) partes << ChaveNoResultado(c);
    return partes.join(QLatin1Char(','));
}

QStringList SeparaChaves(const QString& resultado)
{
    QStringList out;
    QString atual;
    bool aspas = false;
    auto fecha = [&] {
        const QString t = atual.trimmed();
        if (!t.isEmpty()) out << t;
        atual.clear();
    };
    for (qsizetype i = 0; i < resultado.size(); ++i) {
        const QChar c = resultado.at(i);
        if (c == QLatin1Char('\'')) {
            if (aspas && i + 1 < resultado.size() && resultado.at(i + 1) == QLatin1Char('\'')) {
                atual += c;
                ++i;
            } else {
                aspas = !aspas;
            }
        } else if (c == QLatin1Char(',') && !aspas) {
            fecha();
        } else {
            atual += c;
        }
    }
    fecha();
    return out;
}

CodigoNome SeparaCodigoNome(const QString& resultado)
{
    const qsizetype at = resultado.indexOf(kSeparadorCodigoNome);
    if (at < 0) return {resultado, {}};
    return {resultado.left(at), resultado.mid(at + 1)};
}

QString JuntaCodigoNome(const QString& codigo, const QVariant& nome)
{
    return nome.isValid() ? codigo + kSeparadorCodigoNome + nome.toString() : codigo;
}

bool SeparaClienteConta(const QString& chave, QString& cliente, QString& conta)
{
    const qsizetype at = chave.indexOf(QLatin1Char(';'));
    if (at < 0) return false;
    cliente = chave.left(at);
    conta = chave.mid(at + 1);
    return true;
}

bool EhCodigoGrupo(const QString& codigo) { return core::EhGrupo(codigo); }

} // namespace lavrix::ui_common
