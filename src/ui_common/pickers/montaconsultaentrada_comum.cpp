#include "ui_common/pickers/montaconsultaentrada_comum.h"

#include "core/routines/filtroslista.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"

namespace lavrix::ui_common::consultaentrada {

QString S(const char* s) { return QString::fromUtf8(s); }

SqlCondition igual(const QString& coluna, const QVariant& valor) { return SqlCondition::equals(coluna, valor); }

SqlCondition texto(const char* sql) { return SqlCondition(QString::fromUtf8(sql)); }

SqlCondition trigramas(db::Engine motor, const QString& chave, const char* tabela, const char* colunas,
                       const QString& texto, db::Database* amplo)
{
    if (motor != db::Engine::SQLite) return {};
    const QString t = db::fold(texto);
    if (t.toUcs4().size() < 3 || t.contains(QLatin1Char('%')) || t.contains(QLatin1Char('_'))) return {};
    QString frase = t;
    frase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString busca = QStringLiteral("{%1} : \"%2\"").arg(QLatin1String(colunas), frase);
    if (amplo) {
        db::Query q = amplo->query(QStringLiteral("SELECT count(*) FROM (SELECT rowid FROM %1 WHERE %1 MATCH :busca LIMIT %2)")
                                       .arg(QLatin1String(tabela))
                                       .arg(kTrigramasAmplo),
                                   {{QStringLiteral("busca"), busca}});
        q.exec();
        if (q.next() && q.value(0).toInt() >= kTrigramasAmplo) return {};
    }
    return SqlCondition(QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(chave, QLatin1String(tabela)),
                        {busca});
}

SqlCondition nomeCliente(db::Engine motor, const QString& alias, const QStringList& colunas, const QString& texto,
                         bool inicio, db::Database* amplo)
{
    QList<SqlCondition> ou;
    for (const QString& c : colunas) {
        const QString col = alias.isEmpty() ? c : alias + QLatin1Char('.') + c;
        ou << (inicio ? prefixo(col, texto) : contem(col, texto));
    }
    const QString chave = alias.isEmpty() ? QStringLiteral("id_cliente") : alias + QStringLiteral(".id_cliente");
    return trigramas(motor, chave, "Rirod_CliFor_Nomes", colunas.join(QLatin1Char(' ')).toLatin1().constData(), texto,
                     amplo) &&
           SqlCondition::anyOf(ou);
}

SqlCondition igualNumero(const QString& coluna, const QString& valor)
{
    bool ok = false;
    const qlonglong n = valor.trimmed().toLongLong(&ok);
    return ok ? igual(coluna, n) : texto("1 = 0");
}

SqlCondition semGrupos(const QString& coluna)
{
    return SqlCondition(QStringLiteral("rtrim(%1) NOT LIKE '%.'").arg(coluna));
}

QString colunaListaPor(const CaixasEntrada& c)
{
    for (const char* col : {"Codigo", "Nome", "Razao"})
        if (c.indiceBTexto.compare(QLatin1String(col), Qt::CaseInsensitive) == 0) return QString::fromLatin1(col);
    return {};
}

QString statusVisivel(const CaixasEntrada& c) { return c.statusVisivel ? c.Cbx_Status : QString(); }

SqlCondition filtroLike(const QStringList& colunas, const QString& lista)
{
    QList<SqlCondition> ou;
    for (const QString& col : colunas) ou << core::MontaFiltroLike(col, lista);
    return SqlCondition::anyOf(ou);
}

QString sqlDe(const Montagem& m, const QString& prefixo, db::Params& params)
{
    QString sql;
    if (!m.comentario.isEmpty()) sql += QStringLiteral("-- ") + m.comentario + QLatin1Char('\n');
    sql += m.select + QStringLiteral(" WHERE 1 = 1") + m.onde.andClause(prefixo);
    if (!m.ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + m.ordem;
    if (m.limite > 0) sql += QStringLiteral(" LIMIT ") + QString::number(m.limite);
    params = m.onde.params(prefixo);
    return sql;
}

} // namespace lavrix::ui_common::consultaentrada
