/*
 * Gives tests short ways to put parties, payables, receivables and settings into the database
 * without going through the application's own entry code. Column names come from the keys of the
 * maps passed in, so a test states only the columns it cares about. Amounts travel as Currency
 * variants made by m().
 */
#pragma once
// Fixture of the money-rule tests: payables, receivables and parties
// written straight into the test database.
#include "coretest.h"

#include "platform/db/query.h"
#include "platform/money/currency.h"

#include <QDateTime>

namespace lavrix::test {

// The text must be a valid amount, since the parse result is dereferenced without a test.
inline Currency dinheiro(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

inline QDateTime dia(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class MoneyDbTest : public CoreDbTest {
protected:
    // A client ("C") or supplier ("F") with its retention mode and rates.
    void parte(const QString& codigo, const QString& tipoCF, int modo, bool estrangeira = false,
               const QVariantMap& taxas = {})
    {
        db::Params p{{"c", codigo}, {"t", tipoCF}, {"m", modo}, {"i", estrangeira ? 1 : 0}};
        QString colunas, valores;
        for (auto it = taxas.cbegin(); it != taxas.cend(); ++it) {
            // A key serves as both column name and placeholder, so it must be a real column and
            // must not be c, t, m or i, which are bound already.
            colunas += ", " + it.key();
            valores += ", :" + it.key();
            p.insert(it.key(), it.value());
        }
        // :c fills both code and name, and :m both retention columns.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, TipoCF, Retem, RetemFor, Ing" + colunas +
                      ") VALUES (:c, :c, :t, :m, :m, :i" + valores + ")",
                  p);
    }
    // A payable or receivable; answers its Cpr_ident.
    int conta(const QVariantMap& valores)
    {
        // Defaults go in first so that the caller's values replace them. The counter gives
        // documents D1, D2 and so on.
        QVariantMap v{{"Numdoc", "D" + QString::number(++m_numero)}, {"Status", 0}};
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) v.insert(it.key(), it.value());
        QStringList colunas, marcas;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            colunas << it.key();
            marcas << ":" + it.key();
        }
        return db().scalar("INSERT INTO Rirod_ContaPR (" + colunas.join(", ") + ") VALUES (" + marcas.join(", ") +
                               ") RETURNING Cpr_ident",
                           v)
            .toInt();
    }
    void settings(const QVariantMap& valores)
    {
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) setSetting(it.key(), it.value());
        // Settings are kept in memory, so they are reloaded once the last one is stored.
        core::datamGer().RefreshSistema();
    }
    static QVariant m(const char* texto) { return dinheiro(texto).toVariant(); }

private:
    int m_numero = 0;
};

} // namespace lavrix::test
