#pragma once
// The time-sheet record (one row of Rirod_FichaT) and every statement that
// reads or writes one entry. Writers go through the save service
// (rules/gravacaoficha.h), never through these functions directly.
#include "core/routines/tamanhocolunas.h"
#include "platform/db/bulkupdate.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace lavrix::timesheets {

// Status codes of an entry.
enum StatusFicha : int { OkParaCobranca = 0, EmCobranca = 1, Bloqueado = 2, Cancelado = 3 };

struct FichaTempo {
    int numero = 0; // 0: not stored yet
    QString advogado;
    QString cliente;
    QDate data;
    QString tipo; // service type (Rirod_Codigo)
    QString tempoSimplificado = QStringLiteral("00:00"); // worked time "hh:mm"
    QString tempo = QStringLiteral("00:00");             // billable time "hh:mm"
    Currency quant;
    int tipoF = 0; // 0 time sheet, 1 task
    Currency valor;
    Currency valorT;
    Currency valorTSeFaturavel;
    int status = OkParaCobranca;
    QString fatura;
    QString hist;
    QString obs;
    QString setor;
    QString unidade;
    QString prConta;
    QString pasta;
    QString codigoComp;
    int mov = 0;
    QString usuario;
    bool revisado = false;
    bool possuiObs = false;
    QString solicitante;
    QString contrato;
    QDateTime horaInicio;
    QDateTime horaFim;
    QString moeda = QStringLiteral("R$");
    QString instancia;
    bool ftTornel = false;
    int idCont = 0;
    int ftExterno = 0;   // read only here
    int cprIdentFixa = 0; // read only here

    bool naoCobrar() const { return status == Bloqueado; }
};

// The key an update or delete is made with: the values as they were read.
struct ChaveFicha {
    int numero = 0;
    QString advogado;
    QString cliente;
    QDate data;
    static ChaveFicha de(const FichaTempo& f) { return {f.numero, f.advogado, f.cliente, f.data}; }
};

std::optional<FichaTempo> LeFicha(db::Database& db, int numero);
// The entries among these numbers as stored now, by number (one statement a
// thousand at a time), with only the fields a save compares with the entry
// as it was read (CamposAlteradosPorOutro): the checks of many entries at once.
QHash<int, FichaTempo> LeFichasParaConferencia(db::Database& db, const QList<int>& numeros);
// The entry on the current row of a query that selects every column of
// Rirod_FichaT by its own name (the review's list).
FichaTempo FichaDaConsulta(const db::Query& q);
// The positions of those columns in a query's rows, found by name once for
// all its rows (throws DbError when one is missing).
struct ColunasFicha {
    explicit ColunasFicha(const db::Query& q);
    int numero, advogado, cliente, data, tipo, tempoSimplificado, tempo, quant, tipoF, valor, valorT, valorTSeFaturavel,
        status, fatura, hist, obs, setor, unidade, prConta, pasta, codigoComp, mov, usuario, revisado, possuiObs,
        solicitante, contrato, horaInicio, horaFim, moeda, instancia, ftTornel, idCont, ftExterno, cprIdentFixa;
};
FichaTempo FichaDaConsulta(const db::Query& q, const ColunasFicha& c);
// Inserts the entry and answers the number the insert gave it.
int InsereFicha(db::Database& db, const FichaTempo& f);
// Inserts the entries as InsereFicha each, in the caller's transaction, and
// answers their numbers in the same order (one prepared statement on SQLite,
// a few statements for the whole list on PostgreSQL).
QList<int> InsereFichasEmLote(db::Database& db, const QList<FichaTempo>& fichas);
// The refusal of the first text or amount that does not fit its column of
// Rirod_FichaT (naming the column), checked before a save; nullopt when all fit.
std::optional<QString> ValorLongoFicha(db::Database& db, const FichaTempo& f);
// The same with the limits of Rirod_FichaT read once for a run.
std::optional<QString> ValorLongoFicha(const core::LimitesColunas& limites, const FichaTempo& f);
// Updates every stored column but Id_Cont of the row with the key of the
// entry as it was read; answers the rows changed (0: the row changed or
// vanished meanwhile). The indexed columns this save leaves as they were are
// not written again.
int AlteraFicha(db::Database& db, const FichaTempo& f, const FichaTempo& lida);

// The updates of AlteraFicha held back and sent together in the caller's
// transaction: one statement for many rows on PostgreSQL (a round trip per
// row fewer), each row still found by the key of the entry as it was read
// and told when it matched no row. While it lives, it is the connection's
// held sheets (core::defineFichasPendentes): a read of the sheets or another
// write of them sends it first. A run that keeps its clients' sheets follows
// each update as it is added.
class AlteracoesFichaEmLote {
public:
    explicit AlteracoesFichaEmLote(db::Database& db);
    ~AlteracoesFichaEmLote();
    AlteracoesFichaEmLote(const AlteracoesFichaEmLote&) = delete;
    AlteracoesFichaEmLote& operator=(const AlteracoesFichaEmLote&) = delete;

    // An entry already held is sent first, so it changes in the order added.
    void adiciona(const FichaTempo& f, const FichaTempo& lida);
    // Sends what is held. Throws DbError.
    void envia();
    // The number of the first entry, in the order added, whose row was not
    // found when sent (changed or deleted meanwhile); 0 when none was.
    int primeiraNaoEncontrada() const;
    // Forgets what is held and what was not found (the caller rolled back).
    void descarta();

private:
    struct Forma {
        std::unique_ptr<db::BulkUpdate> lote;
        QList<std::pair<int, int>> linhas; // order added and number, per row added to the statement
        qsizetype vistas = 0;              // of the statement's unmatched rows, those taken
    };
    db::Database m_db;
    std::map<quint32, Forma> m_formas; // by the indexed columns the row writes
    QSet<int> m_retidas;
    QList<std::pair<int, int>> m_naoEncontradas;
    int m_ordem = 0;
    bool m_enviando = false;
};
int ApagaFicha(db::Database& db, const ChaveFicha& chave);
// Appends one line to the entry's history.
void AcrescentaHistorico(db::Database& db, int numero, const QString& linha);

// "hh:mm" ⇄ minutes; an unreadable text counts as zero.
int MinutosDe(const QString& hhmm);
QString TextoHoras(int minutos);

} // namespace lavrix::timesheets
