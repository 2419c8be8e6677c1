/*
 * Selects the notes that apply to a party and builds the stamped lines added to a note's text. The
 * query narrows by code, and the loop then decides by severity and area. Neither function writes
 * to the database.
 */
#include "ui_common/restricoescliente.h"

#include "platform/db/query.h"

namespace lavrix::ui_common {

QList<int> restricoesValidas(db::Database& db, const QString& codigo, const QStringList& areas)
{
    // "12345678901234" also finds notes filed under "12345678". For other lengths both parameters
    // are equal and the second condition adds nothing.
    const QString raiz = codigo.size() == 14 ? codigo.left(8) : codigo;
    db::Query q = db.select(QStringLiteral("SELECT Numero, Restricao, Status FROM Rirod_Restric "
                                          "WHERE Valida = 1 AND (CPF = :codigo OR CPF = :raiz) ORDER BY Numero"),
                           {{QStringLiteral("codigo"), codigo}, {QStringLiteral("raiz"), raiz}});
    QList<int> r;
    while (q.next()) {
        bool mostra = q.text(QStringLiteral("Restricao")) != QLatin1String("I");
        // A Status is pairs of an area letter and a level: an area shows the
        // note when it is the letter of a pair.
        const QString status = q.text(QStringLiteral("Status"));
        // Steps by two to read only the letters. "A1C3" yields "A" and "C", so the area "C" shows
        // the note and "1" does not. Notes already shown by their severity skip the scan.
        for (qsizetype i = 0; i < status.size() && !mostra; i += 2)
            for (const QString& a : areas)
                if (status.mid(i, 1) == a) mostra = true;
        if (mostra) r << q.value(QStringLiteral("Numero")).toInt();
    }
    return r;
}

QString acrescentaLinha(const QString& texto, TipoLinha tipo, const QDateTime& quando, const QString& usuario,
                        const QString& digitado)
{
    const QString momento = quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QString linha;
    switch (tipo) {
    case TipoLinha::Nota:
        linha = QStringLiteral("--- Em ") + momento + QStringLiteral(" por ") + usuario + QStringLiteral(" ---  ");
        break;
    case TipoLinha::Desativacao:
        linha = QStringLiteral("*** Restricao Desativada em ") + momento + QStringLiteral(" por ") + usuario
                + QStringLiteral(" ***  ");
        break;
    case TipoLinha::Ativacao:
        linha = QStringLiteral("*** Restricao Ativada em ") + momento + QStringLiteral(" por ") + usuario
                + QStringLiteral(" ***  ");
        break;
    }
    // The separator is added only after existing text, so a first line does not start with a blank
    // one. The typed text follows the stamp on the same line.
    return (texto.isEmpty() ? QString() : texto + QStringLiteral("\r\n")) + linha + digitado;
}

} // namespace lavrix::ui_common
