/*
 * Reads, saves and deletes rows of Rirod_Etiqueta through the caller's connection, with no state
 * kept between calls. A row is found by Tabela together with Codigo, so a caller reads the list
 * first and hands the code it read back when it saves a change. Saving is a delete followed by an
 * insert, never an UPDATE.
 */
#include "reports/data/layoutsetiqueta.h"

#include "platform/db/query.h"

#include <QVariant>

namespace lavrix::reports {

namespace {

// The text columns are NOT NULL: an absent text is stored empty.
QString textoEtiquetaNaoNulo(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

QList<LayoutEtiqueta> LeLayoutsEtiqueta(db::Database& db, const QString& tabela)
{
    QList<LayoutEtiqueta> r;
    // Fields are read by column name below, so the order of this list is free but its names must
    // match the reads.
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Tabela, Descricao, colunas, Campos, AltM, LarM, TopM, BotM, LeftM, RightM, "
                                          "layout_etiqueta FROM Rirod_Etiqueta WHERE Tabela = :t ORDER BY Codigo"),
                           {{QStringLiteral("t"), tabela}});
    while (q.next()) {
        LayoutEtiqueta l;
        l.codigo = q.text(QStringLiteral("Codigo")).trimmed();
        l.tabela = q.text(QStringLiteral("Tabela")).trimmed();
        l.descricao = q.text(QStringLiteral("Descricao")).trimmed();
        l.colunas = q.toInt(QStringLiteral("colunas"));
        l.campos = q.text(QStringLiteral("Campos")).trimmed();
        l.altura = q.toDouble(QStringLiteral("AltM"));
        l.largura = q.toDouble(QStringLiteral("LarM"));
        l.superior = q.toDouble(QStringLiteral("TopM"));
        l.inferior = q.toDouble(QStringLiteral("BotM"));
        l.esquerda = q.toDouble(QStringLiteral("LeftM"));
        l.direita = q.toDouble(QStringLiteral("RightM"));
        // Unlike the other texts, the layout is not trimmed: its leading and trailing blanks reach
        // the caller as stored.
        l.layout = q.text(QStringLiteral("layout_etiqueta"));
        r << l;
    }
    return r;
}

// A code change from "A1" to "A2" passes "A1" as codigoAnterior: the A1 row goes and the A2 row is
// inserted. The delete uses l.tabela, so it only finds the old row while the table is the one it
// was read with.
void GravaLayoutEtiqueta(db::Database& db, const LayoutEtiqueta& l, const QString& codigoAnterior)
{
    db::Transaction t(db);
    if (!codigoAnterior.isEmpty())
        db.exec(QStringLiteral("DELETE FROM Rirod_Etiqueta WHERE Tabela = :t AND Codigo = :c"),
                {{QStringLiteral("t"), textoEtiquetaNaoNulo(l.tabela)}, {QStringLiteral("c"), codigoAnterior}});
    // A null QString would be bound as SQL NULL, hence the conversion on the text columns.
    // layout_etiqueta goes the other way: an empty layout is written as a typed NULL.
    db.exec(QStringLiteral("INSERT INTO Rirod_Etiqueta (Codigo, Tabela, Descricao, colunas, Campos, AltM, LarM, TopM, BotM, LeftM, "
                           "RightM, layout_etiqueta) VALUES (:c, :t, :d, :n, :campos, :alt, :lar, :top, :bot, :esq, :dir, :lay)"),
            {{QStringLiteral("c"), textoEtiquetaNaoNulo(l.codigo)},
             {QStringLiteral("t"), textoEtiquetaNaoNulo(l.tabela)},
             {QStringLiteral("d"), textoEtiquetaNaoNulo(l.descricao)},
             {QStringLiteral("n"), l.colunas},
             {QStringLiteral("campos"), textoEtiquetaNaoNulo(l.campos)},
             {QStringLiteral("alt"), l.altura},
             {QStringLiteral("lar"), l.largura},
             {QStringLiteral("top"), l.superior},
             {QStringLiteral("bot"), l.inferior},
             {QStringLiteral("esq"), l.esquerda},
             {QStringLiteral("dir"), l.direita},
             {QStringLiteral("lay"), l.layout.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(l.layout)}});
    // Commit comes after both statements, so the old row is not given up before its replacement is
    // in.
    t.commit();
}

void ApagaLayoutEtiqueta(db::Database& db, const QString& tabela, const QString& codigo)
{
    // A single statement, so no explicit transaction is opened. A pair that matches no row deletes
    // nothing, and the caller is not told.
    db.exec(QStringLiteral("DELETE FROM Rirod_Etiqueta WHERE Tabela = :t AND Codigo = :c"),
            {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), codigo}});
}

} // namespace lavrix::reports
