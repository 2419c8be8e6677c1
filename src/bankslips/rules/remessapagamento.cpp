/*
 * Turns the checked payables into one bank payment file and keeps the database in step with it.
 * GeraRemessaPagamento first runs the checks that need no writing, then opens a transaction,
 * creates the remittance row and has the layout build the records from it. The bytes go to a
 * QSaveFile, after which each payable is linked to the row and marked through MarcaCPREnviada.
 * Every exit between opening the transaction and its commit rolls back first. The database commits
 * before the file does, so that order decides what a late disk failure leaves behind.
 */
#include "bankslips/rules/remessapagamento.h"

#include "payables/data/gravacaocpr.h"
#include "payables/rules/historicocpr.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace lavrix::bankslips {

namespace {

// Builds the outcomes that produce no file: caminho stays empty and enviadas stays 0.
ResultadoRemessa resultadoRemessa(SituacaoRemessa s, const QString& mensagem)
{
    ResultadoRemessa r;
    r.situacao = s;
    r.mensagem = mensagem;
    return r;
}

} // namespace

QString LinhaEnvioRemessa(const QDateTime& momento, const QString& usuario)
{
    return payables::linhaHistorico(QStringLiteral("- Enviado em remessa bancária Pagamento Fornecedor em "), momento,
                                    usuario);
}

// Passes the mark and its history line in a single update, and any outcome other than Gravado
// counts as false. It opens no transaction of its own, so undoing earlier marks is left to the
// caller.
bool MarcaCPREnviada(db::Database& db, const CPRRemessa& cpr, int marca, const QDateTime& momento,
                     const QString& usuario)
{
    // Only while it is still released and unsent as read: another user's
    // change meanwhile stops the file.
    const db::Params lidos{{QStringLiteral("Status"), cpr.status},
                           {QStringLiteral("status_envio_pagfor"), cpr.statusEnvio}};
    return payables::AtualizaCPR(db, cpr.cprIdent, lidos, {{QStringLiteral("status_envio_pagfor"), marca}},
                                 LinhaEnvioRemessa(momento, usuario)) == payables::ResultadoAtualizacao::Gravado;
}

ResultadoRemessa GeraRemessaPagamento(db::Database& db, const LeiautePagamento& leiaute,
                                      const PedidoRemessaPagamento& pedido,
                                      const std::function<bool(const QString& caminho)>& substitui,
                                      const core::Clock& relogio)
{
    if (pedido.chaves.isEmpty())
        return resultadoRemessa(SituacaoRemessa::NadaSelecionado, QString::fromUtf8(MensagemSelecioneCPRs));
    // From here on the work follows this list, not pedido.chaves, so enviadas counts what was read
    // rather than what was checked.
    const QList<CPRRemessa> cprs = LeCPRsParaRemessa(db, pedido.chaves);
    if (cprs.isEmpty()) return resultadoRemessa(SituacaoRemessa::NadaAEnviar, QString::fromUtf8(MensagemCPRsJaEnviadas));
    const QString recusa = leiaute.confere(cprs);
    if (!recusa.isEmpty()) return resultadoRemessa(SituacaoRemessa::Recusada, recusa);
    if (pedido.pasta.trimmed().isEmpty() || !QFileInfo(pedido.pasta).isDir())
        return resultadoRemessa(SituacaoRemessa::Recusada,
                                QStringLiteral("A pasta \"%1\" não existe.").arg(pedido.pasta.trimmed()));

    // The question first, for the name the file will take.
    const QDateTime inicio = relogio.now();
    const int previsto = PreveNumeroDia(db, leiaute.numeroBanco(), inicio.date());
    const QString caminho = QDir(pedido.pasta).filePath(leiaute.nomeArquivo(previsto));
    // substitui runs only when the file exists, and must then hold a callable, since an empty
    // std::function throws when called.
    if (QFileInfo::exists(caminho) && !substitui(caminho)) return resultadoRemessa(SituacaoRemessa::Desistiu, {});

    db::Transaction t(db);
    RemessaEmCurso emCurso{NovaRemessa(db, leiaute.numeroBanco(), pedido.usuario, relogio.now()), relogio.now()};
    // The name and the question were settled with the predicted number. If 3 was predicted but the
    // new row got 4, the file would be named for 3 while its remittance is number 4, so the run
    // stops.
    if (emCurso.remessa.numeroDia != previsto) {
        t.rollback();
        return resultadoRemessa(SituacaoRemessa::Recusada,
                                QStringLiteral("Outra remessa do banco %1 foi gerada neste momento. Nada foi gravado; "
                                               "gere o arquivo novamente.")
                                    .arg(leiaute.numeroBanco()));
    }
    const Resultado<QStringList> registros = leiaute.registros(emCurso, cprs);
    if (!registros) {
        t.rollback();
        return resultadoRemessa(SituacaoRemessa::Recusada, registros.erro());
    }
    QByteArray conteudo;
    for (const QString& r : *registros) {
        // toLatin1 gives one byte per QString unit, so the length checked here is also the length
        // in bytes. With a record size of 240, each record takes 242 bytes including its line end.
        if (r.size() != leiaute.tamanhoRegistro()) {
            t.rollback();
            return resultadoRemessa(SituacaoRemessa::Recusada,
                                    QStringLiteral("Arquivo não gerado: um registro tem %1 posições em vez de %2.")
                                        .arg(r.size())
                                        .arg(leiaute.tamanhoRegistro()));
        }
        conteudo += r.toLatin1() + "\r\n";
    }
    // The file under a temporary name beside its final one, until the commit.
    QSaveFile arquivo(caminho);
    // Callable only while the transaction is open. The uncommitted QSaveFile discards its
    // temporary file when it goes out of scope, leaving any existing file at caminho as it was.
    const auto falhaDisco = [&](const QString& motivo) {
        t.rollback();
        return resultadoRemessa(SituacaoRemessa::Recusada,
                                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, motivo));
    };
    if (!arquivo.open(QIODevice::WriteOnly)) return falhaDisco(arquivo.errorString());
    if (arquivo.write(conteudo) != conteudo.size()) return falhaDisco(arquivo.errorString());

    for (const CPRRemessa& c : cprs) {
        GravaRemessaCPR(db, emCurso.remessa.codigo, c.cprIdent);
        // One moment serves all payables, so their history lines agree. If the third payable
        // fails, the rollback also undoes the links and marks of the first two.
        if (!MarcaCPREnviada(db, c, 1, emCurso.momento, pedido.usuario)) {
            t.rollback();
            return resultadoRemessa(SituacaoRemessa::Recusada,
                                    QStringLiteral("A CPR %1 foi alterada por outro usuário durante a geração. "
                                                   "Nada foi gravado; gere o arquivo novamente.")
                                        .arg(c.cprIdent));
        }
    }
    t.commit();
    // Buffered data may reach the disk only now, so an error can still appear after the writes
    // above succeeded. The marks are already permanent by then, which is why this message differs
    // from falhaDisco's.
    if (!arquivo.commit())
        return resultadoRemessa(SituacaoRemessa::Recusada,
                                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2. As CPRs foram marcadas "
                                               "como enviadas; desbloqueie-as antes de gerar outro arquivo.")
                                    .arg(caminho, arquivo.errorString()));
    ResultadoRemessa r;
    r.situacao = SituacaoRemessa::Gerada;
    r.caminho = QDir::toNativeSeparators(caminho);
    r.mensagem = QStringLiteral("Arquivo de Remessa gerado com sucesso em ") + r.caminho + QStringLiteral(".");
    r.enviadas = int(cprs.size());
    return r;
}

} // namespace lavrix::bankslips
