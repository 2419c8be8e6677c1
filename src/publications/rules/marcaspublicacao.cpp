#include "publications/rules/marcaspublicacao.h"

#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/tratapublicacoes.h"
#include "publications/data/u_publicador.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

struct Linha {
    int sequencial = 0;
    QString pasta;
    QDateTime publicacao;
    QDateTime disponibilizacao;
    QString numero;
    QString origem;
    qint64 codPub = 0;
    QString texto;
    bool doArmazem() const { return origem.startsWith(QLatin1String("Pub-")) && codPub > 0; }
    QString texto7500() const { return texto.left(7500); }
    QString digitos() const { return core::ApenasNumeros(numero); }
};

QList<Linha> leLinhas(db::Database& db, const QList<int>& sequenciais)
{
    QList<Linha> r;
    if (sequenciais.isEmpty()) return r;
    QVariantList valores;
    for (int v : sequenciais) valores << v;
    const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Sequencial"), valores);
    db::Query q = db.select(QStringLiteral("SELECT Sequencial, Codigo_Comp, Dt_Publicacao, DataDisponibilizacao, NumProcesso, "
                                           "OrigemPub, CodPub, Decisao FROM %1 WHERE %2 ORDER BY Sequencial")
                                .arg(TabelaTrabalho, c.text()),
                            c.params());
    while (q.next()) {
        Linha l;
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

QDateTime agora(const ContextoMarcas& ctx) { return ctx.agora.isValid() ? ctx.agora : QDateTime::currentDateTime(); }

// The movement made from the row: same folder, date, text and code 999.
QString movimentoDaLinha(db::Database& db, const QString& pasta)
{
    return QStringLiteral("%1 AND %2 = %3 AND substr(Descricao, 1, 7500) = :texto AND CodMov = '999'")
        .arg(pasta, db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":data")));
}

QDate dataMovimento(const Linha& l, const ContextoMarcas& ctx)
{
    return (ctx.usaDataDisponibilizacao && l.disponibilizacao.isValid() ? l.disponibilizacao : l.publicacao).date();
}

db::SqlCondition idsEm(const QString& coluna, const QString& ids)
{
    QVariantList valores;
    for (qint64 id : ListaIds(ids)) valores << id;
    return db::SqlCondition::in(coluna, valores);
}

// Publications of the lawsuit: digits with or without leading zeros.
QList<qint64> publicacoesDoProcesso(db::Database& db, const QString& digitos)
{
    QList<qint64> r;
    if (digitos.isEmpty()) return r;
    db::Query q = db.select(s("SELECT id FROM Rirod_Publicacoes WHERE COALESCE(numero_processo, '') <> '' AND "
                              "(numero_processo = :d OR RetiraZeroEsquerda(numero_processo) = :z)"),
                            {{"d", digitos}, {"z", core::RetiraZerosEsquerda(digitos)}});
    while (q.next()) r << q.value(0).toLongLong();
    return r;
}

void alteraArmazem(db::Database& db, QList<qint64> ids, int status, const QString& acao, const ContextoMarcas& ctx)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (!ids.isEmpty()) AlteraTratamentoPublicacoes(db, ids, {.status = status, .acao = acao, .usuario = ctx.usuario, .data = {}});
}

void marcaLinhasDaFamilia(db::Database& db, const QString& familia, const QString& atribuicoes)
{
    const db::SqlCondition c = idsEm(s("CodPub"), familia);
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(TabelaTrabalho, atribuicoes, c.text()), c.params());
}

} // namespace

QString OrigemAuditoria(const QString& origemPub)
{
    QString r = origemPub;
    r.remove(s("Pub-"));
    if (r.contains(s("rododu"))) r = s("importPubWJ");
    return r;
}

QString PrefixoMovimento(bool ignorada, const QString& usuario, const QDateTime& quando)
{
    return (ignorada ? s("/**/ publicação ignorada pelo usuário : ") : s("/**/ publicação definida como não tratada pelo usuário : "))
           + usuario + s(" no dia ") + quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + s(" /**/");
}

ResultadoMarcas IgnoraPublicacoes(db::Database& db, const QList<int>& sequenciais, const ContextoMarcas& ctx)
{
    ResultadoMarcas r;
    const QString prefixo = PrefixoMovimento(true, ctx.usuario, agora(ctx)) + s("\r\r");
    for (const Linha& l : leLinhas(db, sequenciais)) {
        if (!l.publicacao.isValid() || l.texto.trimmed().isEmpty()) continue;
        // The lawsuit leaves the discard list first, on its own.
        const QString chaveProcesso = ChaveDesprezada(l.numero);
        if (!chaveProcesso.isEmpty())
            db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :c"), {{"c", chaveProcesso}});

        db::Transaction t(db);
        db.exec(s("INSERT INTO Rirod_Publicacoes_Ignoradas (cod_publicador, data_publicacao, descricao, chave_md5) "
                  "VALUES (:o, :d, :t, :k)"),
                {{"o", l.origem.contains(s("Pub-")) ? s("Pub-Arquivo") : s("rododuArquivo")},
                 {"d", l.publicacao},
                 {"t", l.texto7500()},
                 {"k", ChaveIgnorada(l.texto7500().trimmed())}});
        AuditoriaPublicacao(db, OrigemAuditoria(l.origem), s("Ignorado"), l.pasta, QString::number(l.codPub), l.numero, ctx.usuario);
        const QString familia = l.doArmazem() ? IdsClonesRelacionados(db, l.codPub) : QString();
        const db::Params movimento{{"data", dataMovimento(l, ctx)}, {"texto", l.texto7500()}, {"prefixo", prefixo}};
        if (!l.pasta.trimmed().isEmpty()) {
            db::Params p = movimento;
            p.insert(s("pasta"), l.pasta);
            p.insert(s("cod"), l.codPub);
            db.exec(s("UPDATE Rirod_ProcMov SET Descricao = :prefixo || Descricao WHERE ")
                        + movimentoDaLinha(db, s("Codigo_Comp = :pasta")) + s(" AND COALESCE(integracao_id, 0) = :cod"),
                    p);
            if (!familia.isEmpty()) {
                const db::SqlCondition c = idsEm(s("integracao_id"), familia);
                db::Params pf = movimento;
                pf.insert(c.params());
                db.exec(s("UPDATE Rirod_ProcMov SET Descricao = :prefixo || Descricao WHERE ") + movimentoDaLinha(db, c.text()), pf);
                AuditoriaPublicacao(db, s("ImportPub"), s("Ignorar - TrataMov"), s("Clones"), s("Pai:") + QString::number(l.codPub),
                                    familia, ctx.usuario);
            }
        }
        if (l.doArmazem()) {
            QList<qint64> ids{l.codPub};
            ids << ListaIds(familia);
            alteraArmazem(db, ids, 2, s("IGNORADA"), ctx);
            if (!familia.isEmpty()) marcaLinhasDaFamilia(db, familia, s("Ignorado = 1, Importado = 0, Desprezada = 0"));
        }
        db.exec(QStringLiteral("UPDATE %1 SET Ignorado = 1, Importado = 0, Desprezada = 0 WHERE Sequencial = :s").arg(TabelaTrabalho),
                {{"s", l.sequencial}});
        if (!familia.isEmpty()) {
            AuditoriaPublicacao(db, s("ImportPub"), s("Ignorar"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                                ctx.usuario);
            r.familias = true;
        }
        t.commit();
        ++r.linhas;
    }
    return r;
}

ResultadoMarcas RetiraIgnorado(db::Database& db, int sequencial, const ContextoMarcas& ctx)
{
    ResultadoMarcas r;
    const QList<Linha> linhas = leLinhas(db, {sequencial});
    if (linhas.isEmpty()) return r;
    const Linha& l = linhas.first();
    db::Transaction t(db);
    // Entries of the text, compared by its key: a text holding "[", "]", a
    // quote or "%" goes, and no other text with it.
    db.exec(s("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE chave_md5 = :k"), {{"k", ChaveIgnorada(l.texto7500().trimmed())}});
    db.exec(QStringLiteral("UPDATE %1 SET Ignorado = 0, Atualiza = 0 WHERE Sequencial = :s").arg(TabelaTrabalho), {{"s", l.sequencial}});
    AuditoriaPublicacao(db, QString::number(l.codPub), s("RemoveIgnorar"), l.pasta, s("Pub"), l.numero, ctx.usuario);
    if (l.doArmazem()) {
        const QString familia = IdsClonesRelacionados(db, l.codPub);
        QList<qint64> ids{l.codPub};
        ids << ListaIds(familia);
        alteraArmazem(db, ids, 0, s("RET_IGNORADA"), ctx);
        if (!familia.isEmpty()) {
            marcaLinhasDaFamilia(db, familia + s(",") + QString::number(l.codPub), s("Ignorado = 0, Importado = 0, Desprezada = 0"));
            AuditoriaPublicacao(db, s("ImportPub"), s("Retirar Ignorado"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                                ctx.usuario);
            r.familias = true;
        }
    }
    t.commit();
    r.linhas = 1;
    return r;
}

ResultadoMarcas DesprezaProcessos(db::Database& db, const QList<int>& sequenciais, const ContextoMarcas& ctx)
{
    ResultadoMarcas r;
    for (const Linha& l : leLinhas(db, sequenciais)) {
        if (!l.publicacao.isValid() || l.texto.trimmed().isEmpty() || l.numero.trimmed().isEmpty()) continue;
        const QString digitos = l.digitos();
        db::Transaction t(db);
        db.exec(s("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE chave_md5 = :k"), {{"k", ChaveIgnorada(l.texto7500().trimmed())}});
        db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :c"), {{"c", ChaveDesprezada(l.numero)}});
        db.exec(s("INSERT INTO Rirod_Publicacoes_Desprezadas (cod_publicador, data_publicacao, descricao, chave_processo) "
                  "VALUES ('Pub-Arquivo', :d, :n, :c)"),
                {{"d", l.publicacao}, {"n", l.numero}, {"c", ChaveDesprezada(l.numero)}});
        AuditoriaPublicacao(db, OrigemAuditoria(l.origem), s("Desprezado"), l.pasta, QString::number(l.codPub), l.numero, ctx.usuario);
        const QString familia = l.doArmazem() ? IdsClonesRelacionados(db, l.codPub) : QString();
        if (!l.pasta.trimmed().isEmpty()) {
            const db::Params movimento{{"data", dataMovimento(l, ctx)}, {"texto", l.texto7500()}};
            db::Params p = movimento;
            p.insert(s("pasta"), l.pasta);
            db.exec(s("DELETE FROM Rirod_ProcMov WHERE ") + movimentoDaLinha(db, s("Codigo_Comp = :pasta")), p);
            AuditoriaPublicacao(db, s("ImportPub"), s("Desprezar"), s("Delete Mov"), s("Pub:") + QString::number(l.codPub), l.pasta,
                                ctx.usuario, digitos);
            if (!familia.isEmpty()) {
                const db::SqlCondition membros = idsEm(s("id"), familia);
                db::Query q = db.select(QStringLiteral("SELECT codigo_comp FROM Rirod_Publicacoes WHERE %1").arg(membros.text()),
                                        membros.params());
                QVariantList valores;
                while (q.next())
                    if (!q.value(0).toString().isEmpty()) valores << q.value(0);
                if (!valores.isEmpty()) {
                    const db::SqlCondition c = db::SqlCondition::in(s("Codigo_Comp"), valores);
                    db::Params pf = movimento;
                    pf.insert(c.params());
                    db.exec(s("DELETE FROM Rirod_ProcMov WHERE ") + movimentoDaLinha(db, c.text()), pf);
                }
                AuditoriaPublicacao(db, s("ImportPub"), s("Desprezar"), s("Delete Mov Clones"), s("Pai:") + QString::number(l.codPub),
                                    PastasDosIds(db, familia), ctx.usuario, digitos);
            }
        }
        QList<qint64> ids = publicacoesDoProcesso(db, digitos);
        if (l.doArmazem()) ids << l.codPub << ListaIds(familia);
        alteraArmazem(db, ids, 3, s("DESPREZADA"), ctx);
        if (!familia.isEmpty()) {
            AuditoriaPublicacao(db, s("ImportPub"), s("Desprezar"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                                ctx.usuario, digitos);
            marcaLinhasDaFamilia(db, familia, s("Desprezada = 1, Ignorado = 0, Importado = 0, Atualiza = 0"));
            r.familias = true;
        }
        db.exec(QStringLiteral("UPDATE %1 SET Desprezada = 1, Ignorado = 0, Importado = 0, Atualiza = 0 WHERE SoNumeros(NumProcesso) = :d")
                    .arg(TabelaTrabalho),
                {{"d", digitos}});
        t.commit();
        ++r.linhas;
    }
    return r;
}

ResultadoMarcas RetiraDesprezado(db::Database& db, int sequencial, const ContextoMarcas& ctx)
{
    ResultadoMarcas r;
    const QList<Linha> linhas = leLinhas(db, {sequencial});
    if (linhas.isEmpty()) return r;
    const Linha& l = linhas.first();
    const QString digitos = l.digitos();
    db::Transaction t(db);
    db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :c"), {{"c", ChaveDesprezada(l.numero)}});
    AuditoriaPublicacao(db, QString::number(l.codPub), s("RemoveDesprezar"), l.pasta, s("Pub"), l.numero, ctx.usuario);
    QList<qint64> ids = publicacoesDoProcesso(db, digitos);
    const QString familia = l.doArmazem() ? IdsClonesRelacionados(db, l.codPub) : QString();
    if (l.doArmazem()) ids << l.codPub << ListaIds(familia);
    alteraArmazem(db, ids, 0, s("RET_DESPREZADA"), ctx);
    db.exec(QStringLiteral("UPDATE %1 SET Desprezada = 0, Ignorado = 0, Importado = 0, Atualiza = 0 WHERE SoNumeros(NumProcesso) = :d")
                .arg(TabelaTrabalho),
            {{"d", digitos}});
    if (!familia.isEmpty()) {
        marcaLinhasDaFamilia(db, familia, s("Desprezada = 0, Ignorado = 0, Importado = 0, Atualiza = 0"));
        AuditoriaPublicacao(db, s("ImportPub"), s("Remover Desprezar"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                            ctx.usuario, digitos);
        r.familias = true;
    }
    t.commit();
    r.linhas = 1;
    return r;
}

int DefineNaoTratadas(db::Database& db, const QList<qint64>& ids, const ContextoMarcas& ctx)
{
    if (ids.isEmpty()) return 0;
    struct Pub {
        qint64 id;
        QString numero;
        QDateTime data;
        QString texto;
        QString publicador;
    };
    QList<Pub> pubs;
    QVariantList valores;
    for (qint64 id : ids) valores << id;
    const db::SqlCondition c = db::SqlCondition::in(s("id"), valores);
    db::Query q = db.select(QStringLiteral("SELECT id, numero_processo, data_publicacao, texto, publicador FROM Rirod_Publicacoes "
                                           "WHERE %1 ORDER BY id").arg(c.text()),
                            c.params());
    while (q.next())
        pubs << Pub{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDateTime(), q.value(3).toString(), q.value(4).toString()};
    if (pubs.isEmpty()) return 0;

    QList<qint64> encontrados;
    for (const Pub& p : pubs) encontrados << p.id;
    try {
        db::Transaction t(db);
        for (const Pub& p : pubs)
            if (!ChaveDesprezada(p.numero).isEmpty())
                db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :c"), {{"c", ChaveDesprezada(p.numero)}});
        AlteraTratamentoPublicacoes(db, encontrados, {.status = 0, .acao = s("DEF_NAO_TRATADA"), .usuario = ctx.usuario, .data = {}});
        t.commit();
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao definir publicações como não tratadas: ") + QString::fromUtf8(e.what()));
    }
    try {
        db::Transaction t(db);
        for (const Pub& p : pubs)
            db.exec(QStringLiteral("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE chave_md5 = :k AND %1 = %2")
                        .arg(db.dialect().dateOf(s("data_publicacao")), db.dialect().dateOf(s(":d"))),
                    {{"k", ChaveIgnorada(p.texto.left(7500).trimmed())}, {"d", p.data}});
        t.commit();
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao retirar publicações da lista de ignoradas: ") + QString::fromUtf8(e.what()));
    }
    const QString prefixo = PrefixoMovimento(false, ctx.usuario, agora(ctx)) + s("\r\r");
    for (const Pub& p : pubs)
        db.exec(QStringLiteral("UPDATE Rirod_ProcMov SET Descricao = :prefixo || Descricao WHERE %1 = %2 AND "
                               "substr(Descricao, 1, 7500) = :texto AND (COALESCE(integracao_ident, '') <> '' OR "
                               "(COALESCE(integracao_id, 0) = :id AND integracao_ident = :publicador))")
                    .arg(db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":data"))),
                {{"prefixo", prefixo}, {"data", p.data}, {"texto", p.texto.left(7500)}, {"id", p.id}, {"publicador", p.publicador}});
    return int(encontrados.size());
}

} // namespace lavrix::publications
