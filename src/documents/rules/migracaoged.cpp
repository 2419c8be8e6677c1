/*
 * Brings older documents into the store by building one entry per file and handing it to the store
 * function the caller supplies. There are two routes. The Migra Arquivos functions return a log of
 * paths and outcomes, while MigraRegistrosGed works through a prepared record list, which
 * RegistrosBancoMigracaoGed can supply, and returns dated result lines. Both check for a cancel
 * before each item and carry on after a file the store could not take. Progress is reported as
 * complete at the end even when the run was cancelled.
 */
#include "documents/rules/migracaoged.h"

#include "documents/data/migracaoged.h"
#include "documents/rules/insercaoged.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace lavrix::documents {

namespace {

// Both conditions are needed: no failed step and a real document id. A result without an id counts
// as a failure even if no step was named.
bool guardouMigracao(const ResultadoArmazemGed& r)
{
    return r.passo == PassoFalhoGed::Nenhum && r.idDoc > 0;
}

// Turns an exception into an ordinary failed result, so one bad file costs one "Falha" line and
// the loop goes on. Exceptions not derived from std::exception still pass through.
ResultadoArmazemGed guardaProtegidoMigracao(const GuardaMigracaoGed& guarda, const EntradaArmazemGed& e)
{
    try {
        return guarda(e);
    } catch (const std::exception& ex) {
        ResultadoArmazemGed r;
        r.passo = PassoFalhoGed::Insercao;
        r.erro = QString::fromUtf8(ex.what());
        return r;
    }
}

// The contract, folder and movement paths: owner code + " :: " + path, then
// "Migrado" or "Falha"; a path naming no file is passed over silently.
QStringList migraAntigosGed(const QList<DocumentoAntigo>& docs, const QString& tabela, const QString& descricaoFixa,
                            const GuardaMigracaoGed& guarda, const core::Andamento& andamento)
{
    QStringList log;
    qint64 feitos = 0;
    for (const DocumentoAntigo& d : docs) {
        if (andamento.cancelou()) break;
        // Reports the number of items finished before this one, so the first report is 0. Skipped
        // items count as well, which keeps the total in step with the list.
        andamento.informa(feitos++, docs.size());
        if (d.caminho.isEmpty() || !QFileInfo(d.caminho).isFile()) continue;
        EntradaArmazemGed e;
        e.caminho = d.caminho;
        e.nome = NomeArquivoDoCaminhoGed(d.caminho);
        e.tabela = tabela;
        e.chave = d.codigo;
        // A fixed description, when given, replaces the one stored with the older document.
        e.descricao = descricaoFixa.isEmpty() ? d.descricao : descricaoFixa;
        // The movement's id goes along with the entry, so a document filed under a folder still
        // points to its movement.
        e.idOr = d.idMov;
        log << d.codigo + QStringLiteral(" :: ") + d.caminho;
        log << (guardouMigracao(guardaProtegidoMigracao(guarda, e)) ? QStringLiteral("Migrado") : QStringLiteral("Falha"));
    }
    andamento.informa(docs.size(), docs.size());
    return log;
}

} // namespace

// Each file's name leads to an index row, and that row leads to the owning folder. The path is
// logged before any lookup, so a path with no outcome line after it was left alone, either for
// lack of an index row or because no folder was found.
QStringList MigraArquivosDisys(db::Database& db, const QString& diretorio, const GuardaMigracaoGed& guarda, const core::Andamento& andamento)
{
    QStringList log;
    // Without a directory there is nothing to list (the working folder is not taken for it).
    if (diretorio.trimmed().isEmpty()) return log;
    const QDir pasta(diretorio);
    const QFileInfoList arquivos = pasta.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    qint64 feitos = 0;
    for (const QFileInfo& arquivo : arquivos) {
        if (andamento.cancelou()) break;
        andamento.informa(feitos++, arquivos.size());
        const QString nome = arquivo.fileName();
        const QString caminho = pasta.filePath(nome);
        log << caminho;
        // The index's code is the name without its last four characters (a
        // three-letter extension with its point).
        const QString codigo = nome.left(qMax(0, nome.size() - 4));
        const std::optional<IndiceDisys> indice = IndiceDisysPendente(db, codigo);
        if (!indice) continue;
        QString dono;
        int idMov = 0;
        bool inteiro = false;
        // A chave1 that is not a whole number leaves inteiro false, and the movement lookup is
        // skipped.
        const int mov = indice->chave1.trimmed().toInt(&inteiro);
        if (inteiro) {
            if (const std::optional<QString> p = PastaDaMovimentacaoMigracao(db, mov)) {
                dono = *p;
                idMov = mov;
            }
        }
        // The movement's folder takes precedence. chave5 is tried as a folder code only when no
        // movement gave one, and it must name an existing folder.
        if (dono.isEmpty() && PastaExisteMigracao(db, indice->chave5)) dono = indice->chave5;
        if (dono.isEmpty()) continue;
        EntradaArmazemGed e;
        e.caminho = caminho;
        e.nome = nome;
        e.tabela = QStringLiteral("Pastas");
        e.chave = dono;
        e.descricao = nome;
        e.idOr = idMov;
        // The document and the index's mark in one transaction: a row is
        // marked only for a file the store took.
        db::Transaction t(db);
        // The wrapper matters here: a throwing store comes back as a failed result, so the
        // explicit rollback and the "Falha" line are still reached.
        if (!guardouMigracao(guardaProtegidoMigracao(guarda, e))) {
            t.rollback();
            log << QStringLiteral("Falha");
            continue;
        }
        // Marked after the store succeeded and before the commit, so a failed file leaves its
        // index row unmarked.
        MarcaDisysMigrado(db, codigo);
        t.commit();
        log << QStringLiteral("Migrado");
    }
    andamento.informa(arquivos.size(), arquivos.size());
    return log;
}

// The empty fixed text lets each contract document keep its own description.
QStringList MigraArquivosContratos(db::Database& db, const GuardaMigracaoGed& guarda, const core::Andamento& andamento)
{
    return migraAntigosGed(DocumentosContratosAntigos(db), QStringLiteral("Contrato"), QString(), guarda, andamento);
}

QStringList MigraArquivosPastas(db::Database& db, const GuardaMigracaoGed& guarda, const core::Andamento& andamento)
{
    return migraAntigosGed(DocumentosPastasAntigos(db), QStringLiteral("Pastas"), QStringLiteral("*** Documento migrado ***"), guarda,
                           andamento);
}

// Movement documents are filed under the folder kind, with the movement carried in the entry's id.
// The flag passed to the query is true here and false in RegistrosBancoMigracaoGed, so the two
// lists should not be assumed equal.
QStringList MigraArquivosMovimentacoes(db::Database& db, const GuardaMigracaoGed& guarda, const core::Andamento& andamento)
{
    return migraAntigosGed(DocumentosMovimentacoesAntigos(db, true), QStringLiteral("Pastas"), QString(), guarda, andamento);
}

QString TextoDesfechoMigracaoGed(DesfechoMigracaoGed d)
{
    switch (d) {
    case DesfechoMigracaoGed::Importado: return QStringLiteral("  ------ Importado com sucesso.");
    case DesfechoMigracaoGed::ErroGravar: return QStringLiteral("  XXXXXX ERRO ao Gravar ou mover.");
    case DesfechoMigracaoGed::ErroInserir: return QStringLiteral("  XXXXXX ERRO ao inserir arquivo no GED.");
    case DesfechoMigracaoGed::DocumentoExiste: return QStringLiteral("  XXXXXX ERRO Documento ja existe no sistema.");
    case DesfechoMigracaoGed::PastaNaoEncontrada: return QStringLiteral("  XXXXXX ERRO Pasta nao encontrada no sistema.");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new outcome lacks its text.
    return {};
}

// The outcome texts bring their own leading blanks, so nothing is put between path and text. In
// the format, MM is the month and mm the minutes.
QString LinhaResultadoMigracaoGed(const QString& caminho, DesfechoMigracaoGed d, const QDateTime& quando)
{
    return caminho + TextoDesfechoMigracaoGed(d) + QStringLiteral(" @ ") + quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

bool PastaExisteGED(db::Database& db, const QString& tabela, const QString& codigo)
{
    if (tabela != QLatin1String("Pastas")) return true;
    return PastaExisteMigracao(db, codigo);
}

// Without the skip option the answer is false and no query runs, so a document of the same name is
// stored again.
bool DocumentoExisteGED(db::Database& db, const QString& tabela, const QString& codigo, const QString& nome, bool ignorarExistente)
{
    if (!ignorarExistente || tabela != QLatin1String("Pastas")) return false;
    return DocumentoNomeExisteMigracao(db, tabela, codigo, nome);
}

// The values are given by position and must follow the field order of TMigra, with the movement id
// last. Nothing is filtered here: empty paths stay in the list, and a path found in two sources
// appears twice.
QList<core::TMigra> RegistrosBancoMigracaoGed(db::Database& db)
{
    QList<core::TMigra> l;
    for (const DocumentoAntigo& d : DocumentosContratosAntigos(db))
        l.append({QStringLiteral("Contrato"), d.codigo, d.descricao, d.caminho, 0, 0});
    for (const DocumentoAntigo& d : DocumentosPastasAntigos(db))
        l.append({QStringLiteral("Pastas"), d.codigo, QStringLiteral("*** Documento migrado ***"), d.caminho, 0, 0});
    for (const DocumentoAntigo& d : DocumentosMovimentacoesAntigos(db, false))
        l.append({QStringLiteral("Pastas"), d.codigo, d.descricao, d.caminho, 0, d.idMov});
    return l;
}

// Checks run from owner to duplicate to store, and the first that fails decides the outcome. The
// file's presence on disk is not tested here, so a missing file is left to the store's result.
QStringList MigraRegistrosGed(db::Database& db, const QList<core::TMigra>& registros, const OpcoesMigracaoGed& opcoes,
                              const GuardaMigracaoGed& guarda, const core::Andamento& andamento)
{
    QStringList linhas;
    qint64 feitos = 0;
    for (const core::TMigra& r : registros) {
        if (andamento.cancelou()) break;
        andamento.informa(feitos++, registros.size());
        if (r.caminho.isEmpty()) continue;
        // Starts as a failure, so an outcome is set whichever way the block below ends.
        DesfechoMigracaoGed d = DesfechoMigracaoGed::ErroInserir;
        try {
            const QString nome = NomeArquivoDoCaminhoGed(r.caminho);
            if (!PastaExisteGED(db, r.tabelaOr, r.codigoOr)) {
                d = DesfechoMigracaoGed::PastaNaoEncontrada;
            } else if (DocumentoExisteGED(db, r.tabelaOr, r.codigoOr, nome, opcoes.ignorarExistente)) {
                d = DesfechoMigracaoGed::DocumentoExiste;
            } else {
                EntradaArmazemGed e;
                e.caminho = r.caminho;
                e.nome = nome;
                e.tabela = r.tabelaOr;
                e.chave = r.codigoOr;
                e.descricao = r.descricao;
                e.idOr = r.idOr;
                e.mover = opcoes.mover;
                // Called without the protecting wrapper because the surrounding try also covers
                // the two database checks.
                const ResultadoArmazemGed g = guarda(e);
                if (guardouMigracao(g)) d = DesfechoMigracaoGed::Importado;
                else if (g.passo == PassoFalhoGed::Copia) d = DesfechoMigracaoGed::ErroGravar;
                else d = DesfechoMigracaoGed::ErroInserir;
            }
        } catch (const std::exception&) {
            d = DesfechoMigracaoGed::ErroInserir;
        }
        // Written outside the try, so a record that threw still gets its line.
        linhas << LinhaResultadoMigracaoGed(r.caminho, d, QDateTime::currentDateTime());
    }
    andamento.informa(registros.size(), registros.size());
    return linhas;
}

} // namespace lavrix::documents
