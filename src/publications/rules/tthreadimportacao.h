#pragma once
// The import worker: the chosen work-table rows become movements "999" of
// their folders. Each row runs in its own transaction on the worker's own
// connection (rolled back on any error, retried on a busy or deadlocked
// database), marks the stored publication or the robot history as imported
// and takes the publication off the ignore and discard lists. The screen
// reads the rows from its work table, hands them over and writes the
// results back into its work table.
#include "platform/db/database.h"
#include "publications/data/importacaostore.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace lavrix::publications {

struct ContextoImportacao {
    QString usuario;           // the session's user code
    QString advogadoSessao;    // the session's lawyer code
    bool insMovAdvUsu = false; // PublicadoresInsMovAdvUsu
    bool usaDataDisponibilizacao = false;
    bool marvik = false;       // installation profile Marvik: D_Codigo of the current instance
    QString observacao;        // the observation text
    int esperaRetentativaMs = 100;
    // Tests: called inside the row's transaction after the movement's insert.
    std::function<void(const LinhaImportacao&)> aposInsercao;
    // Tests: called before each retry (attempt from 1).
    std::function<void(int tentativa)> antesDaRetentativa;
};

struct ResultadoLinhaImportacao {
    int sequencial = 0;
    qint64 identMov = 0;     // the movement made (or found)
    bool inserida = false;   // a new movement was written
    bool importada = false;  // the row is now imported
    QString erro;            // the failure's message, empty on success
};

// The observation text of the movements.
QString ObservacaoImportacao(const QString& usuario, const QString& descricaoLayout);
// One row: guard, movement, audit row and marks in one transaction.
ResultadoLinhaImportacao InsereMovimentacao(db::Database& db, const LinhaImportacao& linha, const ContextoImportacao& ctx);
// Every row in turn; progresso(position from 1, row) before each.
QList<ResultadoLinhaImportacao> InsereMovimentacoes(db::Database& db, const QList<LinhaImportacao>& linhas,
                                                    const ContextoImportacao& ctx,
                                                    const std::function<void(int, const LinhaImportacao&)>& progresso = {});
// The results into the work table of this connection.
void GravaResultadosTrabalho(db::Database& db, const QList<ResultadoLinhaImportacao>& resultados);

// Where and as whom a connection logged in, to open the worker's own.
struct AcessoBanco {
    db::ConnectionTarget alvo;
    QString usuario, senha;
    static AcessoBanco de(const db::Database& db);
};

// Runs InsereMovimentacoes on a thread of its own with its own connection;
// the calling (screen) thread waits in a local event loop, receiving the
// progress. An error opening the connection comes back as erroConexao.
class TThreadImportacao : public QObject {
    Q_OBJECT
public:
    TThreadImportacao(const AcessoBanco& acesso, QList<LinhaImportacao> linhas, ContextoImportacao ctx,
                      QObject* parent = nullptr);
    QList<ResultadoLinhaImportacao> Execute();
    const QString& erroConexao() const { return m_erroConexao; }

signals:
    void progresso(int posicao, int total, const QString& numProcesso);

private:
    AcessoBanco m_acesso;
    QList<LinhaImportacao> m_linhas;
    ContextoImportacao m_ctx;
    QString m_erroConexao;
};

// --- Data Venia ------------------------------------------------------------------
// The movements of the Data Venia table of this connection, in one
// transaction; returns the movements written.
int InsereMovimentacoesDataVenia(db::Database& db, const QString& usuario, const QString& descricaoLayout,
                                 const QString& observacao, bool marvik);

} // namespace lavrix::publications
