/*
 * Reads, writes and deletes the rows of one table that holds both the header and the timed entries
 * of a project, told apart by FTP_RegP. The functions keep no state: each takes the database and
 * either the user and project name, an entry or an entry's id. Both reads go through one column
 * list and one row reader, and the insert and the update share one set of bound values. An entry
 * ends its life in TransportaEntradaProjeto, which turns it into a time sheet and removes it here.
 */
#include "timesheets/projects/projetosft.h"

#include "platform/db/query.h"
#include "timesheets/data/fichatempo.h"

namespace lavrix::timesheets {

namespace projetosft {

// Both SELECTs put this list in through %1 and leComum reads the columns back by name, so a column
// read there must also stand here.
const char* const kColunas = "FTP_id, FTp_user, FTP_form, FTP_Cliente, FTP_setor, FTP_Pasta, FTP_Unidade, FTP_PRConta";

// Takes the base type, so the same code fills a header and the shared part of an entry. It reads
// the row q stands on; moving to the next row is the caller's task.
void leComum(const db::Query& q, ProjetoFT& p)
{
    p.id = q.toInt(QStringLiteral("FTP_id"));
    p.usuario = q.text(QStringLiteral("FTp_user"));
    p.projeto = q.text(QStringLiteral("FTP_form"));
    p.cliente = q.text(QStringLiteral("FTP_Cliente"));
    p.setor = q.text(QStringLiteral("FTP_setor"));
    p.pasta = q.text(QStringLiteral("FTP_Pasta"));
    p.unidade = q.text(QStringLiteral("FTP_Unidade"));
    p.conta = q.text(QStringLiteral("FTP_PRConta"));
}

// An empty text is bound as NULL, so the optional columns hold no empty strings from here.
QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
// An entry that is still running has an invalid fim, which is stored as NULL.
QVariant momentoOuNulo(const QDateTime& t) { return t.isValid() ? QVariant(t) : QVariant(); }

// The keys must match the placeholders of both the INSERT and the UPDATE. usuario, projeto, obs
// and hist are bound as they are; the other texts become NULL when empty. The id is left out
// because the insert gets it from the database and the update adds it itself.
db::Params valoresEntrada(const EntradaProjetoFT& e)
{
    return {{QStringLiteral("usuario"), e.usuario},
            {QStringLiteral("projeto"), e.projeto},
            {QStringLiteral("cliente"), textoOuNulo(e.cliente)},
            {QStringLiteral("setor"), textoOuNulo(e.setor)},
            {QStringLiteral("pasta"), textoOuNulo(e.pasta)},
            {QStringLiteral("unidade"), textoOuNulo(e.unidade)},
            {QStringLiteral("conta"), textoOuNulo(e.conta)},
            {QStringLiteral("inicio"), momentoOuNulo(e.inicio)},
            {QStringLiteral("fim"), momentoOuNulo(e.fim)},
            {QStringLiteral("tipo"), textoOuNulo(e.tipo)},
            {QStringLiteral("solicitante"), textoOuNulo(e.solicitante)},
            {QStringLiteral("obs"), e.obs},
            {QStringLiteral("hist"), e.hist}};
}

// Only the time of day: the time-sheet columns hold no date.
QDateTime soHora(const QDateTime& t) { return QDateTime(QDate(1899, 12, 30), t.time()); }

} // namespace projetosft

std::optional<ProjetoFT> LeCabecalhoProjeto(db::Database& db, const QString& usuario, const QString& projeto)
{
    // Should several header rows exist for the same user and project, the lowest FTP_id wins, as
    // only the first row is read.
    db::Query q = db.select(QStringLiteral("SELECT %1 FROM Rirod_Ftprojetos WHERE FTp_user = :u AND FTP_form = :p "
                                           "AND FTP_RegP = 1 ORDER BY FTP_id")
                                .arg(QLatin1String(projetosft::kColunas)),
                            {{QStringLiteral("u"), usuario}, {QStringLiteral("p"), projeto}});
    if (!q.next()) return std::nullopt;
    ProjetoFT p;
    projetosft::leComum(q, p);
    return p;
}

QList<EntradaProjetoFT> LeEntradasProjeto(db::Database& db, const QString& usuario, const QString& projeto)
{
    // Entries with the same start are ordered by the higher FTP_id first, so the list keeps a
    // fixed order.
    db::Query q = db.select(QStringLiteral("SELECT %1, FTP_inicio, FTP_fim, FTP_Tipo, FTP_Solicitante, FTP_OBS, FTP_hist "
                                           "FROM Rirod_Ftprojetos WHERE FTp_user = :u AND FTP_form = :p AND FTP_RegP = 0 "
                                           "ORDER BY FTP_inicio DESC, FTP_id DESC")
                                .arg(QLatin1String(projetosft::kColunas)),
                            {{QStringLiteral("u"), usuario}, {QStringLiteral("p"), projeto}});
    QList<EntradaProjetoFT> lista;
    while (q.next()) {
        EntradaProjetoFT e;
        projetosft::leComum(q, e);
        e.inicio = q.dateTime(QStringLiteral("FTP_inicio"));
        e.fim = q.dateTime(QStringLiteral("FTP_fim"));
        e.tipo = q.text(QStringLiteral("FTP_Tipo"));
        e.solicitante = q.text(QStringLiteral("FTP_Solicitante"));
        e.obs = q.text(QStringLiteral("FTP_OBS"));
        e.hist = q.text(QStringLiteral("FTP_hist"));
        lista << e;
    }
    return lista;
}

int InsereEntradaProjeto(db::Database& db, const EntradaProjetoFT& e)
{
    // FTP_RegP is a fixed 0, so this can't create a header. e.id is ignored; the key comes back
    // through RETURNING.
    return db
        .scalar(QStringLiteral("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente, FTP_setor, FTP_Pasta, "
                               "FTP_Unidade, FTP_PRConta, FTP_inicio, FTP_fim, FTP_Tipo, FTP_Solicitante, FTP_OBS, FTP_hist) "
                               "VALUES (:usuario, :projeto, 0, :cliente, :setor, :pasta, :unidade, :conta, :inicio, :fim, "
                               ":tipo, :solicitante, :obs, :hist) RETURNING FTP_id"),
                projetosft::valoresEntrada(e))
        .toInt();
}

// Rewrites every value of the row, so e must be completely filled: a text left empty clears its
// column.
void AlteraEntradaProjeto(db::Database& db, const EntradaProjetoFT& e)
{
    db::Params p = projetosft::valoresEntrada(e);
    p.insert(QStringLiteral("id"), e.id);
    db.exec(QStringLiteral("UPDATE Rirod_Ftprojetos SET FTp_user = :usuario, FTP_form = :projeto, FTP_Cliente = :cliente, "
                           "FTP_setor = :setor, FTP_Pasta = :pasta, FTP_Unidade = :unidade, FTP_PRConta = :conta, "
                           "FTP_inicio = :inicio, FTP_fim = :fim, FTP_Tipo = :tipo, FTP_Solicitante = :solicitante, "
                           "FTP_OBS = :obs, FTP_hist = :hist WHERE FTP_id = :id AND FTP_RegP = 0"),
            p);
}

void ApagaEntradaProjeto(db::Database& db, int id)
{
    // The FTP_RegP condition keeps the header in place even when its id is passed.
    db.exec(QStringLiteral("DELETE FROM Rirod_Ftprojetos WHERE FTP_id = :id AND FTP_RegP = 0"), {{QStringLiteral("id"), id}});
}

void ApagaProjetoFT(db::Database& db, const QString& usuario, const QString& projeto)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_Ftprojetos WHERE FTp_user = :u AND FTP_form = :p"),
            {{QStringLiteral("u"), usuario}, {QStringLiteral("p"), projeto}});
}

int TransportaEntradaProjeto(db::Database& db, const EntradaProjetoFT& e, const QString& advogado, int minutos)
{
    FichaTempo f;
    f.advogado = advogado;
    f.cliente = e.cliente;
    // The day is kept here, from the start of the entry, because soHora drops it from both times:
    // a start at 14:35 becomes 1899-12-30 14:35.
    f.data = e.inicio.date();
    f.tipo = e.tipo;
    f.status = OkParaCobranca;
    f.setor = e.setor;
    f.usuario = e.usuario;
    f.pasta = e.pasta;
    f.prConta = e.conta;
    f.obs = e.obs;
    f.tipoF = 0;
    f.unidade = e.unidade;
    f.solicitante = e.solicitante;
    f.horaInicio = projetosft::soHora(e.inicio);
    f.horaFim = projetosft::soHora(e.fim);
    // The duration comes from the caller's minutos, not from the two times above. Recorded and
    // simplified time start out equal.
    f.tempo = TextoHoras(minutos);
    f.tempoSimplificado = f.tempo;
    // Insert and delete share the transaction, so the entry can't stay beside its own time sheet
    // or vanish without one. projeto and hist aren't copied to the sheet and go with the entry.
    db::Transaction t(db);
    const int numero = InsereFicha(db, f);
    ApagaEntradaProjeto(db, e.id);
    t.commit();
    return numero;
}

} // namespace lavrix::timesheets
