/*
 * Fills combo boxes from lists chosen by configuration rows. ConfigurarAbaTrabalhistaConsulta
 * reads the rows, reduces each codigo to its bare column name, matches that name against the
 * caller's combos and asks ListaLookupTrabalhista for the items. Nothing is kept between calls, so
 * every call queries the configuration and the lists again.
 */
#include "folders/tabs/lookupstrabalhistas.h"

#include "platform/db/query.h"

#include <QComboBox>

namespace lavrix::folders {

QString ConfigLookupTrabalhista::coluna() const
{
    // The last dot decides: for "T.vara" it is at index 1 and mid(2) gives "vara", while a name
    // without a dot is taken whole.
    const int ponto = codigo.lastIndexOf(QLatin1Char('.'));
    return (ponto < 0 ? codigo : codigo.mid(ponto + 1)).trimmed();
}

QList<ConfigLookupTrabalhista> LeConfigLookupsTrabalhistas(db::Database& db, const QString& codigo)
{
    QString sql = QStringLiteral("SELECT id, codigo, codigo_categoria, tipo FROM Rirod_Trabalhista_Config");
    db::Params p;
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" WHERE codigo = :codigo");
        p.insert(QStringLiteral("codigo"), codigo);
    }
    sql += QStringLiteral(" ORDER BY id");
    db::Query q = db.select(sql, p);
    QList<ConfigLookupTrabalhista> lista;
    while (q.next()) {
        ConfigLookupTrabalhista c;
        c.id = q.toInt(QStringLiteral("id"));
        c.codigo = q.text(QStringLiteral("codigo")).trimmed();
        c.categoria = q.text(QStringLiteral("codigo_categoria")).trimmed();
        // A null tipo becomes -1 to stay distinct from 0, which selects a list; rows with -1 are
        // skipped when combos are bound.
        c.tipo = q.isNull(QStringLiteral("tipo")) ? -1 : q.toInt(QStringLiteral("tipo"));
        lista << c;
    }
    return lista;
}

QList<ItemLookupTrabalhista> ListaLookupTrabalhista(db::Database& db, const ConfigLookupTrabalhista& config)
{
    QString sql;
    if (config.tipo == 0)
        sql = QStringLiteral("SELECT id AS chave, descricao AS texto FROM Rirod_Trabalhista_Cadastro "
                             "WHERE codigo_categoria = :categoria ORDER BY descricao");
    else if (config.tipo == 1)
        sql = QStringLiteral("SELECT I_Cod AS chave, Descricao AS texto FROM Rirod_Outra_Parte "
                             "WHERE TipoOutraParte = :categoria ORDER BY Descricao");
    else
        return {};
    // Both keys are integer columns: a category that is not a number matches nothing.
    bool numero = false;
    // The text "12" binds the integer 12, whereas "A1" or an empty category returns before any
    // query is run.
    const int categoria = config.categoria.toInt(&numero);
    if (!numero) return {};
    db::Query q = db.select(sql, {{QStringLiteral("categoria"), categoria}});
    QList<ItemLookupTrabalhista> itens;
    while (q.next()) itens.append({q.value(QStringLiteral("chave")), q.text(QStringLiteral("texto"))});
    return itens;
}

int ConfigurarAbaTrabalhistaConsulta(db::Database& db, const QMap<QString, QComboBox*>& combos, const QString& codigo)
{
    int ligados = 0;
    for (const ConfigLookupTrabalhista& c : LeConfigLookupsTrabalhistas(db, codigo)) {
        // Skipped before any combo is touched, so an unsupported tipo does not empty a combo.
        if (c.tipo != 0 && c.tipo != 1) continue;
        const QString coluna = c.coluna();
        for (auto it = combos.begin(); it != combos.end(); ++it) {
            QComboBox* combo = it.value();
            if (!combo || it.key().compare(coluna, Qt::CaseInsensitive) != 0) continue;
            // The chosen key has to be read before clear, which removes the items together with
            // their data.
            const QVariant escolhido = combo->currentData();
            combo->clear();
            combo->addItem(QString());
            for (const ItemLookupTrabalhista& item : ListaLookupTrabalhista(db, c)) combo->addItem(item.descricao, item.id);
            // Index 0 is the empty item, the fallback when nothing was chosen or the old key is no
            // longer listed.
            int indice = 0;
            if (escolhido.isValid() && !escolhido.isNull()) {
                // Starts at 1 to pass over the empty item. Keys are compared as text, so an
                // integer 7 and a string "7" count as the same choice.
                for (int i = 1; i < combo->count(); ++i)
                    if (combo->itemData(i).toString() == escolhido.toString()) indice = i;
            }
            combo->setCurrentIndex(indice);
            ++ligados;
        }
    }
    return ligados;
}

} // namespace lavrix::folders
