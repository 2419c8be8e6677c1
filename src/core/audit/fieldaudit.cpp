/*
 * Compares a field's old and new value and, when they differ, stores both as text in one row of
 * Rirod_Auditoria. AuditaCampo makes the decision, VariantTextoAuditoria turns each value into
 * text and GravaAuditoria inserts the row through the session's database. No state is kept between
 * calls. Database errors end in GravaAuditoria, so a true from AuditaCampo speaks of the value and
 * not of the insert.
 */
#include "core/audit/fieldaudit.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"
#include "platform/ui/prompt.h"

#include <QDateTime>

namespace lavrix::core {

namespace {

// General floating-point text as the workstation writes it: "1234,5",
// "1,5E20".
QString generalFloat(double v)
{
    // Format 'g' drops trailing zeros and turns to an exponent for very large or small values. Qt
    // writes 1.5e+20 and 1e-05; the steps below make them "1,5E20" and "1E-5".
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        QString mantissa = s.left(e);
        QString exponent = s.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        if (exponent.startsWith(u'+') || negative) exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0')) exponent.remove(0, 1);
        s = mantissa + QStringLiteral("E") + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    s.replace(u'.', u',');
    return s;
}

} // namespace

QString VariantTextoAuditoria(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QString::number(valor.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return generalFloat(valor.toDouble());
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QDate:
        // A plain date gets midnight so that it reads like a moment: 5 March 2024 becomes
        // "05/03/2024 00:00:00".
        return QDateTime(valor.toDate(), QTime(0, 0)).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case QMetaType::QString:
        return valor.toString();
    default:
        break;
    }
    // Currency is a custom type whose id is assigned at run time, so it cannot be a case label
    // above.
    if (valor.metaType() == QMetaType::fromType<Currency>()) return generalFloat(valor.value<Currency>().toDouble());
    return {};
}

void GravaAuditoria(const QString& tabela, const QString& identRegistro, const QString& campo,
                    const QString& registroAntigo, const QString& registroAtual, const QString& usuario,
                    const QString& operacao)
{
    try {
        db::Database& d = database();
        // The dialect's expression for the current time is SQL and so goes into the statement
        // text, while the values are bound. Old and new text are cut to 4000 characters.
        d.exec(QStringLiteral("INSERT INTO Rirod_Auditoria (Tabela, Ident_Registro, Campo, Registro_Antigo, "
                              "Registro_Atual, Usuario, Operacao, Data) VALUES (:Tabela, :Ident_Registro, :Campo, "
                              ":Registro_Antigo, :Registro_Atual, :Usuario, :Operacao, %1)")
                   .arg(d.dialect().now()),
                        {{QStringLiteral("Tabela"), tabela},
                         {QStringLiteral("Ident_Registro"), identRegistro},
                         {QStringLiteral("Campo"), campo},
                         {QStringLiteral("Registro_Antigo"), registroAntigo.left(4000)},
                         {QStringLiteral("Registro_Atual"), registroAtual.left(4000)},
                         {QStringLiteral("Usuario"), usuario},
                         {QStringLiteral("Operacao"), operacao}});
    } catch (const std::exception& e) {
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        ui::error(QStringLiteral("Erro ao inserir Auditoria!\nErro: ") +
                  (dbe ? dbe->text() : QString::fromUtf8(e.what())));
    }
}

bool AuditaCampo(const QVariant& valorAntigo, const QVariant& valorAtual, const QString& tabela,
                 const QString& operacao, const QString& usuario, const QString& campo, const QString& identRegistro)
{
    const bool antigoNulo = !valorAntigo.isValid() || valorAntigo.isNull();
    const bool atualNulo = !valorAtual.isValid() || valorAtual.isNull();
    if (antigoNulo && atualNulo) return false;
    // A typed null compares equal to its type's default value, so without the flag test a change
    // from null to 0 would pass as unchanged.
    if (antigoNulo == atualNulo && valorAntigo == valorAtual) return false;
    GravaAuditoria(tabela, identRegistro, campo, VariantTextoAuditoria(valorAntigo), VariantTextoAuditoria(valorAtual),
                   usuario, operacao);
    return true;
}

} // namespace lavrix::core
