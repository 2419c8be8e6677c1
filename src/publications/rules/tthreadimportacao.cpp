#include "publications/rules/tthreadimportacao.h"

#include "core/audit/audit.h"
#include "core/routines/texto.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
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

const int kMaximoExecucoes = 10;

bool ehPublicacaoArmazenada(const LinhaImportacao& l) { return l.origemPub.startsWith(QLatin1String("Pub-")) && l.codPub > 0; }
bool ehKurier(const LinhaImportacao& l) { return l.origemPub == QLatin1String("kurier"); }

QDateTime dataMovimentoImportacao(const LinhaImportacao& l, const ContextoImportacao& ctx)
{
    return ctx.usaDataDisponibilizacao && l.dataDisponibilizacao.isValid() ? l.dataDisponibilizacao : l.dtPublicacao;
}

// The movement of this publication in the folder on that date (largest Ident).
qint64 movimentoExistente(db::Database& db, const LinhaImportacao& l, const QDateTime& data)
{
    return db
        .scalar(QStringLiteral("SELECT MAX(Ident) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND integracao_id = :cod AND "
                               "integracao_ident = :orig AND %1 = %2")
                    .arg(db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":d"))),
                {{"p", l.pasta}, {"cod", l.codPub}, {"orig", l.origemPub}, {"d", data.date()}})
        .toLongLong();
}

// The store's row of the publication: imported into the folder.
void marcaArmazenada(db::Database& db, const LinhaImportacao& l, const ContextoImportacao& ctx, bool soNaoImportada)
{
    if (soNaoImportada
        && db.scalar(s("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE id = :id AND status <> 1"), {{"id", l.codPub}}).toInt() == 0)
        return;
    AlteraTratamentoPublicacoes(db, {l.codPub}, {.status = 1, .acao = s("IMPORT_PASTA_") + l.pasta, .usuario = ctx.usuario, .data = {}});
    db.exec(s("UPDATE Rirod_Publicacoes SET codigo_comp = :p WHERE id = :id"), {{"p", l.pasta}, {"id", l.codPub}});
}

void auditoriaClones(db::Database& db, const QString& usuario, const QString& operacao, qint64 pai, const QString& ids)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, par5, valor) "
                           "VALUES (:u, %1, 'ImportPub', :op, 'Clones', :p2, :p5, 0)")
                .arg(db.dialect().now()),
            {{"u", usuario.left(30)}, {"op", operacao}, {"p2", s("Pai:") + QString::number(pai)}, {"p5", ids}});
}

// Family members of a given status become untreated again.
void reabreFamilia(db::Database& db, const QString& ids, int status, const ContextoImportacao& ctx, const QString& operacao,
                   qint64 pai)
{
    QList<qint64> membros;
    for (qint64 id : ListaIds(ids))
        if (db.scalar(s("SELECT status FROM Rirod_Publicacoes WHERE id = :id"), {{"id", id}}).toInt() == status) membros << id;
    if (membros.isEmpty()) return;
    AlteraTratamentoPublicacoes(db, membros, {.status = 0, .acao = s("TRATAMENTO_INI"), .usuario = ctx.usuario, .data = {}});
    auditoriaClones(db, ctx.usuario, operacao, pai, ids);
}

// Takes the publication off the ignore and discard lists (errors swallowed:
// the movement stays).
void limpaListas(db::Database& db, const LinhaImportacao& l, const ContextoImportacao& ctx)
{
    const QString familia = ehKurier(l) || l.codPub <= 0 ? QString() : IdsClonesRelacionados(db, l.codPub);
    try {
        db::Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE %1 IN (%2, %3) AND chave_md5 = :chave AND "
                               "cod_publicador IN ('rododuArquivo', 'Pub-Arquivo')")
                    .arg(db.dialect().dateOf(s("data_publicacao")), db.dialect().dateOf(s(":p")), db.dialect().dateOf(s(":d"))),
                {{"p", l.dtPublicacao.date()},
                 {"d", (l.dataDisponibilizacao.isValid() ? l.dataDisponibilizacao : l.dtPublicacao).date()},
                 {"chave", ChaveIgnorada(l.texto.left(7500).trimmed())}});
        if (!familia.isEmpty()) reabreFamilia(db, familia, 2, ctx, s("InsMov:TiraIgnorada"), l.codPub);
        t.commit();
    } catch (const std::exception&) {
    }
    try {
        db::Transaction t(db);
        db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :chave AND "
                  "(cod_publicador = 'rododuArquivo' OR cod_publicador LIKE 'Pub-%')"),
                {{"chave", ChaveDesprezada(l.numProcesso)}});
        if (!familia.isEmpty()) reabreFamilia(db, familia, 3, ctx, s("InsMov:TiraDesprez"), l.codPub);
        t.commit();
    } catch (const std::exception&) {
    }
}

// The row's work in one transaction; false when the guard found the
// movement already there.
bool executaLinha(db::Database& db, const LinhaImportacao& l, const ContextoImportacao& ctx, qint64& ident)
{
    db::Transaction t(db);
    const QDateTime data = dataMovimentoImportacao(l, ctx);
    bool inserida = false;
    const bool guardada =
        l.codPub != -1
        && db.scalar(s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE integracao_id <> -1 AND integracao_id = :cod AND Codigo_Comp = :p"),
                     {{"cod", l.codPub}, {"p", l.pasta}})
                   .toInt()
               > 0;
    if (!guardada) {
        QString descricao = l.texto;
        descricao.remove(QString(QChar(8)) + QChar(13));
        const QString advogado = ctx.insMovAdvUsu && !ctx.advogadoSessao.isEmpty() ? ctx.advogadoSessao : QString();
        const db::Params pasta{{"p", l.pasta}};
        const QString atual = s("FROM Rirod_Distribuicao d WHERE d.Codigo_Comp = :p AND d.D_Atual = 1 ORDER BY d.D_Codigo LIMIT 1");
        const QString tribunal = db.scalar(s("SELECT d.D_Tribunal ") + atual, pasta).toString();
        QVariantMap colunas{{s("Codigo_Comp"), l.pasta},
                            {s("id_pasta"), db.scalar(s("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), pasta)},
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
            const QVariant codigo = db.scalar(s("SELECT d.D_Codigo ") + atual, pasta);
            colunas.insert(s("D_Codigo"), codigo.isValid() ? codigo : QVariant(QMetaType(QMetaType::Int)));
        }
        ident = folders::InsereMovimentacao(db, colunas, core::OrigemMovimentacao::Tela, ctx.usuario);
        // A movement rule dropped it silently: nothing stored, the row stays as it was.
        if (ident == 0) return false;
        inserida = true;
        core::GravaSegNaConexao(db, ctx.usuario, s("TProcMov"), s("Inserir"), l.pasta, QString(), QString());
        if (ctx.aposInsercao) ctx.aposInsercao(l);
        if (ehKurier(l)) {
            db.exec(QStringLiteral("UPDATE Rirod_PluvoHistorico SET importado = 1, dt_importado = %1 WHERE id = :cod AND chave LIKE :k")
                        .arg(db.dialect().now()),
                    {{"cod", l.codPub}, {"k", s("%") + core::ApenasNumeros(l.numProcesso)}});
        } else if (ehPublicacaoArmazenada(l)) {
            marcaArmazenada(db, l, ctx, false);
        }
    } else {
        ident = movimentoExistente(db, l, data);
        if (ident > 0 && ehPublicacaoArmazenada(l)) marcaArmazenada(db, l, ctx, true);
    }
    t.commit();
    return inserida;
}

} // namespace

QString ObservacaoImportacao(const QString& usuario, const QString& descricaoLayout)
{
    QString r = s("publicação importada pelo usuário: ") + usuario + QLatin1Char('\r');
    if (descricaoLayout == QLatin1String("RodOdu-WS-Aba")) r += s("Importação na aba pendentes Rododu");
    return r;
}

QList<LinhaImportacao> LinhasEscolhidas(db::Database& db, const QList<int>& sequenciais)
{
    QList<LinhaImportacao> r;
    if (sequenciais.isEmpty()) return r;
    QVariantList valores;
    for (int s : sequenciais) valores << s;
    const db::SqlCondition escolhidos = db::SqlCondition::in(QStringLiteral("Sequencial"), valores);
    db::Query q = db.select(QStringLiteral("SELECT Sequencial, Codigo_Comp, Atualiza, Dt_Publicacao, NumProcesso, OrigemPub, "
                                           "DataDisponibilizacao, MCliente, CodPub, Decisao, Md5 FROM RovOzuz WHERE %1 "
                                           "AND COALESCE(Codigo_Comp, '') <> '' AND COALESCE(Importado, 0) = 0 ORDER BY Sequencial")
                                .arg(escolhidos.text()),
                            escolhidos.params());
    while (q.next()) {
        LinhaImportacao l;
        l.sequencial = q.value(0).toInt();
        l.pasta = q.value(1).toString();
        l.atualiza = q.value(2).toInt() != 0;
        l.dtPublicacao = q.value(3).toDateTime();
        l.numProcesso = q.value(4).toString();
        l.origemPub = q.value(5).toString();
        l.dataDisponibilizacao = q.value(6).toDateTime();
        l.mCliente = q.value(7).toInt() != 0;
        l.codPub = q.value(8).toLongLong();
        l.texto = q.value(9).toString();
        l.md5 = q.value(10).toString();
        r << l;
    }
    return r;
}

ResultadoLinhaImportacao InsereMovimentacao(db::Database& db, const LinhaImportacao& linha, const ContextoImportacao& ctx)
{
    ResultadoLinhaImportacao r;
    r.sequencial = linha.sequencial;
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
        r << InsereMovimentacao(db, linhas.at(i), ctx);
    }
    return r;
}

void GravaResultadosTrabalho(db::Database& db, const QList<ResultadoLinhaImportacao>& resultados)
{
    for (const ResultadoLinhaImportacao& r : resultados) {
        if (!r.importada) continue;
        db.exec(s("UPDATE RovOzuz SET Desprezada = 0, Ignorado = 0, Importado = 1, Duplicada = 0, IdentMov = :i, Atualiza = 1 "
                  "WHERE Sequencial = :s"),
                {{"i", r.identMov}, {"s", r.sequencial}});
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
    QThread* thread = QThread::create([&] {
        try {
            db::Database db = db::Database::open(m_acesso.alvo, m_acesso.usuario, m_acesso.senha);
            resultados = InsereMovimentacoes(db, m_linhas, m_ctx, [&](int pos, const LinhaImportacao& l) {
                const QString numero = l.numProcesso;
                QMetaObject::invokeMethod(
                    this, [eu, pos, total, numero] { if (eu) emit eu->progresso(pos, total, numero); }, Qt::QueuedConnection);
            });
        } catch (const db::DbError& e) {
            m_erroConexao = e.text();
        }
    });
    QEventLoop laco;
    connect(thread, &QThread::finished, &laco, &QEventLoop::quit);
    thread->start();
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    delete thread;
    return resultados;
}

int InsereMovimentacoesDataVenia(db::Database& db, const QString& usuario, const QString& descricaoLayout,
                                 const QString& observacao, bool marvik)
{
    db::Transaction t(db);
    // One movement per row through the folders' movement writer.
    db::Query q = db.select(QStringLiteral("SELECT p.Codigo_Comp, p.id_pasta, v.DT_mov, p.Advogado, v.Atualiza, v.teto_mov, "
                                           "p.Tribunal, (SELECT d.D_Codigo FROM Rirod_Distribuicao d WHERE d.Codigo_Comp = "
                                           "p.Codigo_Comp AND d.D_Atual = 1 ORDER BY d.D_Codigo LIMIT 1) FROM Datav_insert v "
                                           "JOIN Rirod_Pastas p ON fold(p.Codigo_Comp) = fold(v.Codigo_comp)"));
    QList<QVariantMap> movimentos;
    while (q.next()) {
        QVariantMap m{{s("Codigo_Comp"), q.value(0)}, {s("id_pasta"), q.value(1)}, {s("Data"), q.value(2)},
                      {s("Advogado"), q.value(3)},    {s("CodMov"), s("999")},    {s("MCliente"), q.value(4)},
                      {s("Descricao"), q.value(5)},   {s("Tribunal"), q.value(6)}, {s("integracao"), 1},
                      {s("integracao_ident"), descricaoLayout}, {s("Obs_expl"), observacao}};
        if (marvik) m.insert(s("D_Codigo"), q.value(7));
        movimentos << m;
    }
    int n = 0;
    for (const QVariantMap& m : movimentos)
        if (folders::InsereMovimentacao(db, m, core::OrigemMovimentacao::Tela, usuario) > 0) ++n;
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, valor) SELECT :u, %1, 'TProcMov', "
                           "'Inserir', Codigo_comp, 0 FROM Datav_insert")
                .arg(db.dialect().now()),
            {{"u", usuario.left(30)}});
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET Dt_UltCheck = %1 WHERE Codigo_Comp IN (SELECT DISTINCT Codigo_comp FROM Datav_insert)")
                .arg(db.dialect().now()));
    t.commit();
    return n;
}

} // namespace lavrix::publications
