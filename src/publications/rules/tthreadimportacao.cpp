/*
 * Turns import rows into folder movements. InsereMovimentacoes walks the rows and gives each to
 * InsereMovimentacao, which repeats executaLinha while the database is busy and, once a movement
 * exists, lets limpaListas clean the lists in transactions of their own.
 * TThreadImportacao::Execute runs that same path on a worker thread with a second connection and
 * returns the results, which the caller hands to GravaResultadosTrabalho on the connection that
 * holds the work table. An error raised while writing a row is kept in its result, so the rows
 * after it still run. InsereMovimentacoesDataVenia is a separate path that writes its whole batch
 * in one transaction.
 */
#include "publications/rules/tthreadimportacao.h"

#include "core/audit/audit.h"
#include "core/routines/texto.h"
#include "folders/movements/inseremovimentacao.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/data/u_publicador.h"
#include "platform/text/texthelpers.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// Counts attempts, not retries: a row that stays busy is tried 10 times with 9 waits between, so
// 900 ms of waiting at the default 100 ms.
const int kMaximoExecucoes = 10;

// Both tests must hold before executaLinha touches the store's row: an origin "Pub-3" with codPub
// 0 does not qualify.
bool ehPublicacaoArmazenada(const LinhaImportacao& l) { return l.origemPub.startsWith(QLatin1String("Pub-")) && l.codPub > 0; }
bool ehKurier(const LinhaImportacao& l) { return l.origemPub == QLatin1String("kurier"); }

// With the setting on, a row published on the 5th and made available on the 4th is dated the 4th;
// without a valid availability date it falls back to the 5th.
QDateTime dataMovimentoImportacao(const LinhaImportacao& l, const ContextoImportacao& ctx)
{
    return ctx.usaDataDisponibilizacao && l.dataDisponibilizacao.isValid() ? l.dataDisponibilizacao : l.dtPublicacao;
}

// The store's row of the publication: imported into the folder.
void marcaArmazenada(db::Database& db, const LinhaImportacao& l, const ContextoImportacao& ctx, bool soNaoImportada)
{
    // Used when the movement already existed: a publication imported earlier keeps the user and
    // folder recorded then.
    if (soNaoImportada && !PublicacaoNaoImportada(db, l.codPub)) return;
    AlteraTratamentoPublicacoes(db, {l.codPub}, {.status = 1, .acao = s("IMPORT_PASTA_") + l.pasta, .usuario = ctx.usuario, .data = {}});
    PoePublicacaoNaPasta(db, l.codPub, l.pasta);
}

// Family members of a given status become untreated again.
void reabreFamilia(db::Database& db, const QString& ids, int status, const ContextoImportacao& ctx, const QString& operacao,
                   qint64 pai)
{
    QList<qint64> membros;
    // Only members in the given status are collected, so a relative that was already imported
    // (status 1) is not reopened.
    for (qint64 id : ListaIds(ids))
        if (StatusDaPublicacao(db, id) == status) membros << id;
    if (membros.isEmpty()) return;
    AlteraTratamentoPublicacoes(db, membros, {.status = 0, .acao = s("TRATAMENTO_INI"), .usuario = ctx.usuario, .data = {}});
    AuditaClones(db, ctx.usuario, operacao, pai, ids);
}

// Takes the publication off the ignore and discard lists (errors swallowed:
// the movement stays).
void limpaListas(db::Database& db, const LinhaImportacao& l, const ContextoImportacao& ctx)
{
    // An empty family switches off both reabreFamilia calls below. Rows of the robot are left out
    // because their codPub is used as a history key (see executaLinha), not as a stored
    // publication.
    const QString familia = ehKurier(l) || l.codPub <= 0 ? QString() : IdsClonesRelacionados(db, l.codPub);
    try {
        db::Transaction t(db);
        // The text is cut to 7500 characters first and trimmed afterwards, so the key can be
        // shorter than 7500. Both dates are passed whatever usaDataDisponibilizacao says, the
        // publication date standing in for an invalid availability date.
        RetiraIgnoradaImportada(db, l.dtPublicacao.date(), (l.dataDisponibilizacao.isValid() ? l.dataDisponibilizacao : l.dtPublicacao).date(),
                                ChaveIgnorada(l.texto.left(7500).trimmed()));
        if (!familia.isEmpty()) reabreFamilia(db, familia, 2, ctx, s("InsMov:TiraIgnorada"), l.codPub);
        t.commit();
    } catch (const std::exception&) {
    }
    // A transaction apart from the first: a failure on the ignore list neither stops nor undoes
    // the work on the discard list.
    try {
        db::Transaction t(db);
        RetiraDesprezadaImportada(db, ChaveDesprezada(l.numProcesso));
        if (!familia.isEmpty()) reabreFamilia(db, familia, 3, ctx, s("InsMov:TiraDesprez"), l.codPub);
        t.commit();
    } catch (const std::exception&) {
    }
}

// The row's work in one transaction; false when the guard found the
// movement already there.
bool executaLinha(db::Database& db, const LinhaImportacao& l, const ContextoImportacao& ctx, qint64& ident)
{
    // Covers the movement, its audit row and the import marks together; leaving before the commit,
    // by the early return or by an exception, keeps none of them.
    db::Transaction t(db);
    const QDateTime data = dataMovimentoImportacao(l, ctx);
    bool inserida = false;
    // A codPub of -1 skips the guard, so such a row goes straight to the insert.
    const bool guardada = l.codPub != -1 && PublicacaoTemMovimento(db, l.codPub, l.pasta);
    if (!guardada) {
        QString descricao = l.texto;
        // Removes the pair backspace plus carriage return; either character on its own stays in
        // the text.
        descricao.remove(QString(QChar(8)) + QChar(13));
        const QString advogado = ctx.insMovAdvUsu && !ctx.advogadoSessao.isEmpty() ? ctx.advogadoSessao : QString();
        const InstanciaAtual instancia = InstanciaAtualDaPasta(db, l.pasta, ctx.marvik);
        const QString& tribunal = instancia.tribunal;
        // An empty court or lawyer is stored as a typed null, not as an empty string.
        QVariantMap colunas{{s("Codigo_Comp"), l.pasta},
                            {s("id_pasta"), instancia.idPasta},
                            {s("Data"), data},
                            {s("CodMov"), s("999")},
                            {s("MCliente"), l.mCliente ? 1 : 0},
                            {s("Descricao"), descricao},
                            {s("Tribunal"), tribunal.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tribunal)},
                            {s("integracao"), 1},
                            {s("integracao_ident"), l.origemPub},
                            {s("Obs_expl"), ctx.observacao + QLatin1Char('\r') + s("Publicador : ") + l.origemPub},
                            {s("integracao_id"), l.codPub},
                            {s("Advogado"), advogado.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(advogado)},
                            {s("Md5Pub"), l.md5}};
        if (ctx.marvik) {
            const QVariant& codigo = instancia.codigo;
            colunas.insert(s("D_Codigo"), codigo.isValid() ? codigo : QVariant(QMetaType(QMetaType::Int)));
        }
        ident = folders::InsereMovimentacao(db, colunas, core::OrigemMovimentacao::Tela, ctx.usuario);
        // A movement rule dropped it silently: nothing stored, the row stays as it was.
        if (ident == 0) return false;
        inserida = true;
        core::GravaSegNaConexao(db, ctx.usuario, s("TProcMov"), s("Inserir"), l.pasta, QString(), QString());
        if (ctx.aposInsercao) ctx.aposInsercao(l);
        if (ehKurier(l)) {
            MarcaHistoricoImportado(db, l.codPub, core::ApenasNumeros(l.numProcesso));
        } else if (ehPublicacaoArmazenada(l)) {
            marcaArmazenada(db, l, ctx, false);
        }
    } else {
        // The existing movement's id is returned through ident while the result stays false, so
        // the caller sees the row as imported but not inserted. If no id is found, ident is not
        // positive and nothing is marked.
        ident = MovimentoDaPublicacao(db, l.pasta, l.codPub, l.origemPub, data.date());
        if (ident > 0 && ehPublicacaoArmazenada(l)) marcaArmazenada(db, l, ctx, true);
    }
    t.commit();
    return inserida;
}

} // namespace

// The first line ends in a carriage return and executaLinha adds another before the publisher, so
// user ANA and origin Pub-1 give "...ANA", an empty line, then "Publicador : Pub-1".
QString ObservacaoImportacao(const QString& usuario, const QString& descricaoLayout)
{
    QString r = s("publicação importada pelo usuário: ") + usuario + QLatin1Char('\r');
    if (descricaoLayout == QLatin1String("RodOdu-WS-Aba")) r += s("Importação na aba pendentes Rododu");
    return r;
}

ResultadoLinhaImportacao InsereMovimentacao(db::Database& db, const LinhaImportacao& linha, const ContextoImportacao& ctx)
{
    ResultadoLinhaImportacao r;
    r.sequencial = linha.sequencial;
    // Rows flagged atualiza come back with importada false and no error, so
    // GravaResultadosTrabalho passes over them.
    if (linha.atualiza) return r;
    for (int execucao = 1;; ++execucao) {
        try {
            qint64 ident = 0;
            r.inserida = executaLinha(db, linha, ctx, ident);
            r.identMov = ident;
            r.importada = ident > 0;
            r.erro.clear();
            break;
        } catch (const db::DbError& e) {
            r.erro = e.text();
            // Only a busy database is worth another attempt; any other error ends the row at once
            // with its message in r.erro. The clear() after a good attempt drops the message left
            // by an earlier busy one.
            if (e.kind() != db::ErrorKind::Busy || execucao >= kMaximoExecucoes) return r;
            if (ctx.antesDaRetentativa) ctx.antesDaRetentativa(execucao);
            if (ctx.esperaRetentativaMs > 0) QThread::msleep(ulong(ctx.esperaRetentativaMs));
        } catch (const core::MovimentacaoRecusada& e) {
            r.erro = e.mensagem();
            return r;
        } catch (const std::exception& e) {
            r.erro = QString::fromUtf8(e.what());
            return r;
        }
    }
    // Runs after the row's commit, so trouble with the lists cannot undo the movement.
    if (r.importada) limpaListas(db, linha, ctx);
    return r;
}

QList<ResultadoLinhaImportacao> InsereMovimentacoes(db::Database& db, const QList<LinhaImportacao>& linhas,
                                                    const ContextoImportacao& ctx,
                                                    const std::function<void(int, const LinhaImportacao&)>& progresso)
{
    QList<ResultadoLinhaImportacao> r;
    for (int i = 0; i < linhas.size(); ++i) {
        if (progresso) progresso(i + 1, linhas.at(i));
        // Appends exactly one result per row in the same order; the screen pairs results and rows
        // by index.
        r << InsereMovimentacao(db, linhas.at(i), ctx);
    }
    return r;
}

void GravaResultadosTrabalho(db::Database& db, const QList<ResultadoLinhaImportacao>& resultados)
{
    for (const ResultadoLinhaImportacao& r : resultados) {
        if (!r.importada) continue;
        MarcaLinhaImportada(db, r.sequencial, r.identMov);
    }
}

AcessoBanco AcessoBanco::de(const db::Database& db)
{
    return {db.target(), db.userName(), db.qt().password()};
}

TThreadImportacao::TThreadImportacao(const AcessoBanco& acesso, QList<LinhaImportacao> linhas, ContextoImportacao ctx,
                                     QObject* parent)
    : QObject(parent), m_acesso(acesso), m_linhas(std::move(linhas)), m_ctx(std::move(ctx))
{
}

QList<ResultadoLinhaImportacao> TThreadImportacao::Execute()
{
    QList<ResultadoLinhaImportacao> resultados;
    QPointer<TThreadImportacao> eu(this);
    const int total = int(m_linhas.size());
    // The lambda captures locals by reference, which holds only because Execute does not return
    // before the thread has ended. The connection is opened inside the thread that uses it.
    QThread* thread = QThread::create([&] {
        try {
            db::Database db = db::Database::open(m_acesso.alvo, m_acesso.usuario, m_acesso.senha);
            resultados = InsereMovimentacoes(db, m_linhas, m_ctx, [&](int pos, const LinhaImportacao& l) {
                const QString numero = l.numProcesso;
                // Queued, so the signal is emitted in the thread that owns this object and its
                // slots may touch widgets. The values are copied because the lambda runs later.
                QMetaObject::invokeMethod(
                    this, [eu, pos, total, numero] { if (eu) emit eu->progresso(pos, total, numero); }, Qt::QueuedConnection);
            });
        } catch (const db::DbError& e) {
            m_erroConexao = e.text();
        }
    });
    QEventLoop laco;
    // Connected before start(), otherwise a very short run could finish unnoticed and the loop
    // would never quit.
    connect(thread, &QThread::finished, &laco, &QEventLoop::quit);
    thread->start();
    // Keeps repaints and progress flowing while holding back mouse and keyboard input, so the user
    // cannot start another action in the middle of the import.
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    delete thread;
    return resultados;
}

int InsereMovimentacoesDataVenia(db::Database& db, const QString& usuario, const QString& descricaoLayout,
                                 const QString& observacao, bool marvik)
{
    // All or nothing: an exception on any row also takes back the movements written before it. A
    // row whose writer returns 0 is merely left out of the count.
    db::Transaction t(db);
    // One movement per row through the folders' movement writer.
    const QList<QVariantMap> movimentos = MovimentosDataVenia(db, descricaoLayout, observacao, marvik);
    int n = 0;
    for (const QVariantMap& m : movimentos)
        if (folders::InsereMovimentacao(db, m, core::OrigemMovimentacao::Tela, usuario) > 0) ++n;
    ConcluiDataVenia(db, usuario);
    t.commit();
    return n;
}

} // namespace lavrix::publications
