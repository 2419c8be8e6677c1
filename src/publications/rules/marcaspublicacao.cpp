/*
 * Puts the user's ignore and discard decisions on publications and takes them back. The row
 * methods read the chosen rows once, by Sequencial, then work in one transaction per row, where
 * the list, the stored publications, the movements, the work table and the audit rows change
 * together. A stored publication carries its clones along: IdsClonesRelacionados gives their ids,
 * and the familias flag tells the caller that clones changed too. DefineNaoTratadas starts from
 * stored ids instead of rows. In the store, status 2 goes with ignored, 3 with discarded and 0
 * with untreated.
 */
#include "publications/rules/marcaspublicacao.h"

#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "publications/data/marcasstore.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/tratapublicacoes.h"
#include "publications/data/u_publicador.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// A marked row and what the marks read of it.
struct Linha : LinhaMarcada {
    // Both tests are needed: the origin says that the row belongs to the store, CodPub says which
    // publication it is. A row failing either has no clones looked up here.
    bool doArmazem() const { return origem.startsWith(QLatin1String("Pub-")) && codPub > 0; }
    // The ignore-list key and the movement text both come from this cut, so adding, removing and
    // matching must keep the same length. A text of 8000 characters is known by its first 7500
    // only.
    QString texto7500() const { return texto.left(7500); }
    QString digitos() const { return core::ApenasNumeros(numero); }
};

QList<Linha> leLinhas(db::Database& db, const QList<int>& sequenciais)
{
    QList<Linha> r;
    for (const LinhaMarcada& l : LinhasMarcadas(db, sequenciais)) r << Linha{l};
    return r;
}

QDateTime agora(const ContextoMarcas& ctx) { return ctx.agora.isValid() ? ctx.agora : QDateTime::currentDateTime(); }

// The movement made from the row: its date and text.
MovimentoDaLinha movimentoDe(const Linha& l, const ContextoMarcas& ctx)
{
    // The availability date counts only when the option is on and the row has a valid one;
    // otherwise the publication date is used. The time of day is dropped.
    return {(ctx.usaDataDisponibilizacao && l.disponibilizacao.isValid() ? l.disponibilizacao : l.publicacao).date(), l.texto7500()};
}

// The ids are taken by value because they are sorted and stripped of repeats here: callers join
// the row, its clones and its lawsuit, which can overlap. For example 12, 9, 12 becomes 9, 12. An
// empty list makes no call.
void alteraArmazem(db::Database& db, QList<qint64> ids, int status, const QString& acao, const ContextoMarcas& ctx)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (!ids.isEmpty()) AlteraTratamentoPublicacoes(db, ids, {.status = status, .acao = acao, .usuario = ctx.usuario, .data = {}});
}

} // namespace

// The word test is case-sensitive and replaces the whole origin: "Pub-Arquivo" gives "Arquivo",
// while "rododuArquivo" gives "importPubWJ".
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
        // A number that yields no key never reaches the removal. This runs before the row's
        // transaction opens, so it does not wait for that commit.
        if (!chaveProcesso.isEmpty()) RetiraDesprezadas(db, chaveProcesso);

        // If a row throws, the loop ends there: the rows before it stay committed and the later
        // ones are not reached.
        db::Transaction t(db);
        // The key is cut first and trimmed afterwards, in the same order as in the removals.
        // Trimming first would give another key for a long text that begins with blanks, and the
        // entry would not be found again.
        InsereIgnorada(db, l.origem.contains(s("Pub-")) ? s("Pub-Arquivo") : s("rododuArquivo"), l.publicacao, l.texto7500(),
                       ChaveIgnorada(l.texto7500().trimmed()));
        AuditoriaPublicacao(db, OrigemAuditoria(l.origem), s("Ignorado"), l.pasta, QString::number(l.codPub), l.numero, ctx.usuario);
        // An empty list, for a row outside the store or without clones, switches off each clone
        // step below.
        const QString familia = l.doArmazem() ? IdsClonesRelacionados(db, l.codPub) : QString();
        if (!l.pasta.trimmed().isEmpty()) {
            PrefixaMovimentosDaPasta(db, movimentoDe(l, ctx), prefixo, l.pasta, l.codPub);
            if (!familia.isEmpty()) {
                // The clones' movements can lie in other folders, so they are reached by
                // publication id and not through the row's folder.
                PrefixaMovimentosDosIds(db, movimentoDe(l, ctx), prefixo, ListaIds(familia));
                AuditoriaPublicacao(db, s("ImportPub"), s("Ignorar - TrataMov"), s("Clones"), s("Pai:") + QString::number(l.codPub),
                                    familia, ctx.usuario);
            }
        }
        if (l.doArmazem()) {
            QList<qint64> ids{l.codPub};
            ids << ListaIds(familia);
            alteraArmazem(db, ids, 2, s("IGNORADA"), ctx);
            // Clone rows need not be among the chosen ones, so they are marked by publication. The
            // chosen row is marked below by Sequencial, which also works for a row outside the
            // store.
            if (!familia.isEmpty()) MarcaLinhasDasPublicacoes(db, ListaIds(familia), "Ignorado = 1, Importado = 0, Desprezada = 0");
        }
        // Importado is cleared as well because LegendaLinha tests it first: a row with both marks
        // would still show "Importado".
        MarcaLinha(db, l.sequencial, "Ignorado = 1, Importado = 0, Desprezada = 0");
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

// Undoes the list entry, the mark and the store status. The movements are not touched here, so a
// prefix written by IgnoraPublicacoes stays in their text.
ResultadoMarcas RetiraIgnorado(db::Database& db, int sequencial, const ContextoMarcas& ctx)
{
    ResultadoMarcas r;
    const QList<Linha> linhas = leLinhas(db, {sequencial});
    if (linhas.isEmpty()) return r;
    const Linha& l = linhas.first();
    db::Transaction t(db);
    // Entries of the text, compared by its key: a text holding "[", "]", a
    // quote or "%" goes, and no other text with it.
    RetiraIgnoradas(db, ChaveIgnorada(l.texto7500().trimmed()));
    MarcaLinha(db, l.sequencial, "Ignorado = 0, Atualiza = 0");
    AuditoriaPublicacao(db, QString::number(l.codPub), s("RemoveIgnorar"), l.pasta, s("Pub"), l.numero, ctx.usuario);
    if (l.doArmazem()) {
        const QString familia = IdsClonesRelacionados(db, l.codPub);
        QList<qint64> ids{l.codPub};
        ids << ListaIds(familia);
        alteraArmazem(db, ids, 0, s("RET_IGNORADA"), ctx);
        if (!familia.isEmpty()) {
            // The row's own publication joins its clones, so that its rows in the work table are
            // cleared too: clones "12,15" and CodPub 9 give "12,15,9".
            MarcaLinhasDasPublicacoes(db, ListaIds(familia + s(",") + QString::number(l.codPub)),
                                      "Ignorado = 0, Importado = 0, Desprezada = 0");
            AuditoriaPublicacao(db, s("ImportPub"), s("Retirar Ignorado"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                                ctx.usuario);
            r.familias = true;
        }
    }
    t.commit();
    r.linhas = 1;
    return r;
}

// The list entry, the statuses and the marks cover the whole lawsuit, found by the digits of its
// number. Movements are deleted only in the folders of the row and of its clones.
ResultadoMarcas DesprezaProcessos(db::Database& db, const QList<int>& sequenciais, const ContextoMarcas& ctx)
{
    ResultadoMarcas r;
    for (const Linha& l : leLinhas(db, sequenciais)) {
        if (!l.publicacao.isValid() || l.texto.trimmed().isEmpty() || l.numero.trimmed().isEmpty()) continue;
        const QString digitos = l.digitos();
        db::Transaction t(db);
        RetiraIgnoradas(db, ChaveIgnorada(l.texto7500().trimmed()));
        // Removing before inserting leaves one entry for the key when the same lawsuit is
        // discarded again, for instance through a second chosen row.
        RetiraDesprezadas(db, ChaveDesprezada(l.numero));
        InsereDesprezada(db, l.publicacao, l.numero, ChaveDesprezada(l.numero));
        AuditoriaPublicacao(db, OrigemAuditoria(l.origem), s("Desprezado"), l.pasta, QString::number(l.codPub), l.numero, ctx.usuario);
        const QString familia = l.doArmazem() ? IdsClonesRelacionados(db, l.codPub) : QString();
        if (!l.pasta.trimmed().isEmpty()) {
            // Movements are deleted here, where ignoring only prefixes their text;
            // RetiraDesprezado does not bring them back.
            ApagaMovimentosDasPastas(db, movimentoDe(l, ctx), {l.pasta});
            AuditoriaPublicacao(db, s("ImportPub"), s("Desprezar"), s("Delete Mov"), s("Pub:") + QString::number(l.codPub), l.pasta,
                                ctx.usuario, digitos);
            if (!familia.isEmpty()) {
                ApagaMovimentosDasPastas(db, movimentoDe(l, ctx), PastasDasPublicacoes(db, ListaIds(familia)));
                AuditoriaPublicacao(db, s("ImportPub"), s("Desprezar"), s("Delete Mov Clones"), s("Pai:") + QString::number(l.codPub),
                                    PastasDosIds(db, familia), ctx.usuario, digitos);
            }
        }
        // The search goes by number, so a row outside the store also changes the stored
        // publications of its lawsuit.
        QList<qint64> ids = PublicacoesDoProcesso(db, digitos);
        if (l.doArmazem()) ids << l.codPub << ListaIds(familia);
        alteraArmazem(db, ids, 3, s("DESPREZADA"), ctx);
        if (!familia.isEmpty()) {
            AuditoriaPublicacao(db, s("ImportPub"), s("Desprezar"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                                ctx.usuario, digitos);
            MarcaLinhasDasPublicacoes(db, ListaIds(familia), "Desprezada = 1, Ignorado = 0, Importado = 0, Atualiza = 0");
            r.familias = true;
        }
        // Other chosen rows of this lawsuit get their mark here already. They still take their own
        // turn, since the rows were read before the loop.
        MarcaLinhasDoProcesso(db, digitos, "Desprezada = 1, Ignorado = 0, Importado = 0, Atualiza = 0");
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
    RetiraDesprezadas(db, ChaveDesprezada(l.numero));
    AuditoriaPublicacao(db, QString::number(l.codPub), s("RemoveDesprezar"), l.pasta, s("Pub"), l.numero, ctx.usuario);
    // As in DesprezaProcessos, the status changes for the whole lawsuit and not only for the row's
    // publication.
    QList<qint64> ids = PublicacoesDoProcesso(db, digitos);
    const QString familia = l.doArmazem() ? IdsClonesRelacionados(db, l.codPub) : QString();
    if (l.doArmazem()) ids << l.codPub << ListaIds(familia);
    alteraArmazem(db, ids, 0, s("RET_DESPREZADA"), ctx);
    MarcaLinhasDoProcesso(db, digitos, "Desprezada = 0, Ignorado = 0, Importado = 0, Atualiza = 0");
    if (!familia.isEmpty()) {
        MarcaLinhasDasPublicacoes(db, ListaIds(familia), "Desprezada = 0, Ignorado = 0, Importado = 0, Atualiza = 0");
        AuditoriaPublicacao(db, s("ImportPub"), s("Remover Desprezar"), s("Clones"), s("Pai:") + QString::number(l.codPub), familia,
                            ctx.usuario, digitos);
        r.familias = true;
    }
    t.commit();
    r.linhas = 1;
    return r;
}

// Works in three parts: discard list with status, ignore list, movement prefixes. An error in
// either of the first two is logged and the next part still runs; one in the last reaches the
// caller.
int DefineNaoTratadas(db::Database& db, const QList<qint64>& ids, const ContextoMarcas& ctx)
{
    if (ids.isEmpty()) return 0;
    const QList<PublicacaoMarcada> pubs = PublicacoesMarcadas(db, ids);
    if (pubs.isEmpty()) return 0;

    QList<qint64> encontrados;
    // Ids without a stored publication drop out here, so they are neither changed nor counted in
    // the result.
    for (const PublicacaoMarcada& p : pubs) encontrados << p.id;
    try {
        db::Transaction t(db);
        for (const PublicacaoMarcada& p : pubs)
            if (!ChaveDesprezada(p.numero).isEmpty()) RetiraDesprezadas(db, ChaveDesprezada(p.numero));
        AlteraTratamentoPublicacoes(db, encontrados, {.status = 0, .acao = s("DEF_NAO_TRATADA"), .usuario = ctx.usuario, .data = {}});
        t.commit();
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao definir publicações como não tratadas: ") + QString::fromUtf8(e.what()));
    }
    try {
        db::Transaction t(db);
        // The date is passed along with the key here, unlike in the row methods; the text is cut
        // and trimmed in the same way as there.
        for (const PublicacaoMarcada& p : pubs)
            RetiraIgnoradas(db, ChaveIgnorada(p.texto.left(7500).trimmed()), p.data);
        t.commit();
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao retirar publicações da lista de ignoradas: ") + QString::fromUtf8(e.what()));
    }
    const QString prefixo = PrefixoMovimento(false, ctx.usuario, agora(ctx)) + s("\r\r");
    for (const PublicacaoMarcada& p : pubs)
        PrefixaMovimentosDaPublicacao(db, p, prefixo);
    return int(encontrados.size());
}

} // namespace lavrix::publications
