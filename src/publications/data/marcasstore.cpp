/*
 * Carries out the reads and writes behind the user's marks: reads turn work-table rows and stored
 * publications into plain structs, and writes change the ignore and discard lists, movement
 * descriptions and work-table flags. Three of the four movement statements share one condition and
 * one parameter builder, which must agree on the names :data and :texto. Id lists become IN
 * conditions whose text and parameters have to be passed on together. No function here opens a
 * transaction, so a caller that needs several of these changes to stand or fall together must open
 * it.
 */
#include "publications/data/marcasstore.h"

#include "core/routines/texto.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"
#include "publications/data/tabelastrabalho.h"

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// Copies the ids into variants, the form SqlCondition::in takes. The result has two halves: text()
// goes into the statement and params() into the bound values.
db::SqlCondition idsMarcados(const QString& coluna, const QList<qint64>& ids)
{
    QVariantList valores;
    for (qint64 id : ids) valores << id;
    return db::SqlCondition::in(coluna, valores);
}

// Code 999 of the date whose description begins with the text, in the folders of the condition.
QString condicaoMovimento(db::Database& db, const QString& pastas)
{
    // Both sides go through dateOf, so the time of day plays no part. The first 7500 characters
    // must equal the whole of :texto: the text "ABC" finds the description "ABC" but not "ABC D",
    // and a text longer than 7500 finds nothing.
    return QStringLiteral("%1 AND %2 = %3 AND substr(Descricao, 1, 7500) = :texto AND CodMov = '999'")
        .arg(pastas, db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":data")));
}

// The text is bound as it comes, so whoever fills MovimentoDaLinha must already have cut it to
// 7500 characters.
db::Params paramsMovimento(const MovimentoDaLinha& m) { return {{s("data"), m.data}, {s("texto"), m.texto}}; }

} // namespace

// Rows come back by Sequencial, not in the order asked for, and a number without a row is simply
// absent, so the result can be shorter than the input.
QList<LinhaMarcada> LinhasMarcadas(db::Database& db, const QList<int>& sequenciais)
{
    QList<LinhaMarcada> r;
    if (sequenciais.isEmpty()) return r;
    QVariantList valores;
    for (int v : sequenciais) valores << v;
    const db::SqlCondition c = db::SqlCondition::in(s("Sequencial"), valores);
    db::Query q = db.select(QStringLiteral("SELECT Sequencial, Codigo_Comp, Dt_Publicacao, DataDisponibilizacao, NumProcesso, "
                                           "OrigemPub, CodPub, Decisao FROM %1 WHERE %2 ORDER BY Sequencial")
                                .arg(TabelaTrabalho, c.text()),
                            c.params());
    while (q.next()) {
        // The positions below follow the SELECT's column list, so a change to one needs the same
        // change in the other.
        LinhaMarcada l;
        l.sequencial = q.value(0).toInt();
        l.pasta = q.value(1).toString();
        l.publicacao = q.value(2).toDateTime();
        l.disponibilizacao = q.value(3).toDateTime();
        l.numero = q.value(4).toString();
        l.origem = q.value(5).toString();
        l.codPub = q.value(6).toLongLong();
        l.texto = q.value(7).toString();
        r << l;
    }
    return r;
}

QList<qint64> PublicacoesDoProcesso(db::Database& db, const QString& digitos)
{
    QList<qint64> r;
    if (digitos.isEmpty()) return r;
    // The number matches either as given or with leading zeros removed on both sides: digits
    // "0012345" also find a stored "12345" or "00012345". Publications without a number are left
    // out first.
    db::Query q = db.select(s("SELECT id FROM Rirod_Publicacoes WHERE COALESCE(numero_processo, '') <> '' AND "
                              "(numero_processo = :d OR RetiraZeroEsquerda(numero_processo) = :z)"),
                            {{s("d"), digitos}, {s("z"), core::RetiraZerosEsquerda(digitos)}});
    while (q.next()) r << q.value(0).toLongLong();
    return r;
}

QList<PublicacaoMarcada> PublicacoesMarcadas(db::Database& db, const QList<qint64>& ids)
{
    QList<PublicacaoMarcada> pubs;
    if (ids.isEmpty()) return pubs;
    const db::SqlCondition c = idsMarcados(s("id"), ids);
    db::Query q = db.select(QStringLiteral("SELECT id, numero_processo, data_publicacao, texto, publicador FROM Rirod_Publicacoes "
                                           "WHERE %1 ORDER BY id").arg(c.text()),
                            c.params());
    while (q.next())
        pubs << PublicacaoMarcada{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDateTime(), q.value(3).toString(),
                                  q.value(4).toString()};
    return pubs;
}

QVariantList PastasDasPublicacoes(db::Database& db, const QList<qint64>& ids)
{
    QVariantList pastas;
    if (ids.isEmpty()) return pastas;
    const db::SqlCondition membros = idsMarcados(s("id"), ids);
    db::Query q = db.select(QStringLiteral("SELECT codigo_comp FROM Rirod_Publicacoes WHERE %1").arg(membros.text()), membros.params());
    // A folder appears once for each publication in it. Repeats do no harm in the IN condition
    // that ApagaMovimentosDasPastas builds from such a list.
    while (q.next())
        if (!q.value(0).toString().isEmpty()) pastas << q.value(0);
    return pastas;
}

void InsereIgnorada(db::Database& db, const QString& publicador, const QDateTime& data, const QString& texto, const QString& chave)
{
    db.exec(s("INSERT INTO Rirod_Publicacoes_Ignoradas (cod_publicador, data_publicacao, descricao, chave_md5) "
              "VALUES (:o, :d, :t, :k)"),
            {{s("o"), publicador}, {s("d"), data}, {s("t"), texto}, {s("k"), chave}});
}

void RetiraIgnoradas(db::Database& db, const QString& chave, const QDateTime& data)
{
    // Without a valid date, which is the default, the key's entries go for every date. With one,
    // only entries of that day go, whatever their time.
    if (!data.isValid()) {
        db.exec(s("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE chave_md5 = :k"), {{s("k"), chave}});
        return;
    }
    db.exec(QStringLiteral("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE chave_md5 = :k AND %1 = %2")
                .arg(db.dialect().dateOf(s("data_publicacao")), db.dialect().dateOf(s(":d"))),
            {{s("k"), chave}, {s("d"), data}});
}

void InsereDesprezada(db::Database& db, const QDateTime& data, const QString& numero, const QString& chave)
{
    // The provider is fixed, and the lawsuit number goes into descricao for reading. Removal looks
    // only at chave_processo, so the key must be built the same way for both calls.
    db.exec(s("INSERT INTO Rirod_Publicacoes_Desprezadas (cod_publicador, data_publicacao, descricao, chave_processo) "
              "VALUES ('Pub-Arquivo', :d, :n, :c)"),
            {{s("d"), data}, {s("n"), numero}, {s("c"), chave}});
}

void RetiraDesprezadas(db::Database& db, const QString& chave)
{
    db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :c"), {{s("c"), chave}});
}

void PrefixaMovimentosDaPasta(db::Database& db, const MovimentoDaLinha& m, const QString& prefixo, const QString& pasta,
                              qint64 codPub)
{
    db::Params p = paramsMovimento(m);
    p.insert(s("prefixo"), prefixo);
    p.insert(s("pasta"), pasta);
    p.insert(s("cod"), codPub);
    // A codPub of 0 does not lift the integration filter: it picks the movements whose
    // integracao_id is null or 0. Once prefixed, a description no longer starts with the text, so
    // a repeated call normally passes it by.
    db.exec(s("UPDATE Rirod_ProcMov SET Descricao = :prefixo || Descricao WHERE ") + condicaoMovimento(db, s("Codigo_Comp = :pasta")) +
                s(" AND COALESCE(integracao_id, 0) = :cod"),
            p);
}

void PrefixaMovimentosDosIds(db::Database& db, const MovimentoDaLinha& m, const QString& prefixo, const QList<qint64>& ids)
{
    const db::SqlCondition c = idsMarcados(s("integracao_id"), ids);
    db::Params p = paramsMovimento(m);
    p.insert(s("prefixo"), prefixo);
    // Merges the list's parameters into the same map, so their generated names must differ from
    // data, texto and prefixo.
    p.insert(c.params());
    db.exec(s("UPDATE Rirod_ProcMov SET Descricao = :prefixo || Descricao WHERE ") + condicaoMovimento(db, c.text()), p);
}

void ApagaMovimentosDasPastas(db::Database& db, const MovimentoDaLinha& m, const QVariantList& pastas)
{
    // With no folders there is nothing to delete, and the statement is not even built.
    if (pastas.isEmpty()) return;
    const db::SqlCondition c = db::SqlCondition::in(s("Codigo_Comp"), pastas);
    db::Params p = paramsMovimento(m);
    p.insert(c.params());
    db.exec(s("DELETE FROM Rirod_ProcMov WHERE ") + condicaoMovimento(db, c.text()), p);
}

void PrefixaMovimentosDaPublicacao(db::Database& db, const PublicacaoMarcada& p, const QString& prefixo)
{
    // Does not use the shared condition, because it has no CodMov test and asks for an integration
    // mark instead: any non-empty integracao_ident is enough. The text is cut to 7500 here to
    // match the substr, so the caller can pass the full stored text.
    db.exec(QStringLiteral("UPDATE Rirod_ProcMov SET Descricao = :prefixo || Descricao WHERE %1 = %2 AND "
                           "substr(Descricao, 1, 7500) = :texto AND (COALESCE(integracao_ident, '') <> '' OR "
                           "(COALESCE(integracao_id, 0) = :id AND integracao_ident = :publicador))")
                .arg(db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":data"))),
            {{s("prefixo"), prefixo}, {s("data"), p.data}, {s("texto"), p.texto.left(7500)}, {s("id"), p.id},
             {s("publicador"), p.publicador}});
}

void MarcaLinha(db::Database& db, int sequencial, const char* atribuicoes)
{
    // The assignments become part of the SQL itself and are not bound, so they must be fixed
    // program text and never carry a value from data or the user.
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE Sequencial = :s").arg(TabelaTrabalho, s(atribuicoes)), {{s("s"), sequencial}});
}

void MarcaLinhasDasPublicacoes(db::Database& db, const QList<qint64>& ids, const char* atribuicoes)
{
    const db::SqlCondition c = idsMarcados(s("CodPub"), ids);
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(TabelaTrabalho, s(atribuicoes), c.text()), c.params());
}

void MarcaLinhasDoProcesso(db::Database& db, const QString& digitos, const char* atribuicoes)
{
    // Punctuation is stripped from the column only, so the caller must pass bare digits. Leading
    // zeros count here, unlike in PublicacoesDoProcesso.
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE SoNumeros(NumProcesso) = :d").arg(TabelaTrabalho, s(atribuicoes)),
            {{s("d"), digitos}});
}

} // namespace lavrix::publications
