/*
 * Normalises and checks the data of opposing parties: the wording and code checks work on the text
 * alone, while the duplicate search and the rename go to the database. No state is kept between
 * calls, and in both database functions a null I_Cod stands for a party not yet stored.
 */
#include "folders_quick/parties/regrasoutraparte.h"

#include "core/routines/cpfcnpj.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"

#include <QRegularExpression>

namespace lavrix::folders_quick {

// Blanks include tabs and line breaks, so " São \t José " gives "SAO JOSE".
QString normalizaOutraParte(const QString& texto)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    QString s = db::semAcentos(texto);
    s.replace(brancos, QStringLiteral(" "));
    return s.trimmed().toUpper();
}

QString erroCodigoKeltra(const QString& codigo)
{
    // The length is tested first because the reads below reach index 10 or 13. With 11 characters,
    // 0 to 8 are the base and 9 and 10 the digits compared; with 14, the base is 0 to 11.
    if (codigo.size() != 11 && codigo.size() != 14) return QStringLiteral("CPF/CGC Invalido");
    const auto digito = [&](qsizetype i) { return codigo.at(i).isDigit() ? QChar(codigo.at(i)) : QLatin1Char('0'); };
    QString informado;
    QString calculado;
    if (codigo.size() == 11) {
        QString base;
        for (qsizetype i = 0; i < 9; ++i) base.append(digito(i));
        calculado = core::DigitosVerificadoresCPF(base);
        informado = QString(digito(9)) + digito(10);
    } else {
        QString base;
        for (qsizetype i = 0; i < 12; ++i) base.append(digito(i));
        calculado = core::DigitosVerificadoresCNPJ(base);
        informado = QString(digito(12)) + digito(13);
    }
    return informado == calculado ? QString() : QStringLiteral("Digito Verificador Invalido");
}

std::optional<QString> parteComCodigo(db::Database& db, const QString& codigo, const QVariant& iCod)
{
    db::Params p{{QStringLiteral("codigo"), codigo}};
    QString sql = QStringLiteral("SELECT Descricao FROM Rirod_Outra_Parte WHERE Codigo = :codigo");
    // I_Cod <> NULL is true for no row, so a new party must leave the condition out or no
    // duplicate would be found.
    if (!iCod.isNull()) {
        sql += QStringLiteral(" AND I_Cod <> :icod");
        p.insert(QStringLiteral("icod"), iCod);
    }
    db::Query q = db.select(sql, p);
    if (!q.next()) return std::nullopt;
    return q.text(QStringLiteral("Descricao"));
}

void renomeiaLitisconsortesDaParte(db::Database& db, const QVariant& iCod, const QString& descricao)
{
    if (iCod.isNull()) return;
    db.exec(QStringLiteral("UPDATE Rirod_Litis_NaoCliente SET Nome = :nome WHERE I_Cod_Outra_Parte = :icod"),
            {{QStringLiteral("nome"), descricao}, {QStringLiteral("icod"), iCod}});
}

} // namespace lavrix::folders_quick
