/*
 * Compares three values of each field: the one loaded, the one now on screen and the one now in
 * the table. Fields the other user left alone are skipped; the rest are reported in the message
 * or, where the caller allows it, taken over into the record.
 */
#include "core/routines/concorrencia.h"

#include "core/routines/log.h"

namespace lavrix::core {

using db::Field;

bool VerificaAlteracaoConcorrente(db::RecordSet& ds, const QString& table, const QString& keyColumn,
                                  QString& mensagem, bool soEmEdicao, bool assumeValoresOutros,
                                  const QString& titulo, const QVariant& keyValue)
{
    mensagem.clear();
    if (soEmEdicao && ds.state() != db::DataSetState::Edit) return false;
    // Both names go into the SQL text, where a bound parameter cannot stand, so they must be plain
    // identifiers.
    if (!db::isIdentifier(table) || !db::isIdentifier(keyColumn))
        throw db::DataSetError(QStringLiteral("Nome de tabela ou campo inválido: %1.%2").arg(table, keyColumn));

    db::RecordSet fresh(ds.database(), QStringLiteral("SELECT * FROM %1 WHERE %2 = :chave").arg(table, keyColumn));
    fresh.setParam(QStringLiteral("chave"), keyValue);
    fresh.open();
    if (fresh.isEmpty()) return false; // deleted meanwhile: nothing to compare

    QString entries;
    for (Field* f : ds.fields()) {
        if (!f->isData() || f->tag() == TagNaoComparar) continue;
        Field* other = fresh.findField(f->name());
        if (!other) continue;
        QVariant dbValue = other->value();
        // A value that cannot be converted is compared as the table gave it.
        try {
            dbValue = f->convert(dbValue); // the screen's type (a time field compares the time of day)
        } catch (const db::DataSetError&) {
        }
        const QVariant current = f->value();
        const QVariant old = f->oldValue();
        const bool userChanged = !db::sameValue(current, old);
        const bool otherChanged = !db::sameValue(old, dbValue);
        // Loaded 10, screen 12, table 10: skipped. Loaded 10, screen 10, table 15: taken over or
        // reported. Loaded 10, screen 12, table 15: reported as changed by both, and likewise when
        // both typed 12, since the screen's value is not compared with the table's.
        if (!otherChanged) continue;
        const QString values = QStringLiteral("Seu valor: %1.  Valor do outro usuário: %2")
                                   .arg(f->formatValue(current), f->formatValue(dbValue));
        if (userChanged) {
            entries += QStringLiteral("\n\nO campo %1 foi alterado por outro usuário. Ele alterou o mesmo campo que você.\n")
                           .arg(f->displayLabel())
                       + values;
        } else if (assumeValoresOutros && ds.isEditing() && !f->isReadOnly()) {
            f->setValue(dbValue);
        } else {
            entries += QStringLiteral("\n\nO campo %1 foi alterado por outro usuário.\n").arg(f->displayLabel()) + values;
            GravaLog(QString(), QString(),
                     QStringLiteral("%1 - O campo %2 já foi alterado por outro usuário.").arg(table, f->displayLabel()));
        }
    }
    if (!entries.isEmpty()) mensagem = titulo + entries;
    return !mensagem.isEmpty();
}

} // namespace lavrix::core
