/*
 * Checks, stores and compares loans of physical folders, and keeps the case folder's lent flag in
 * step with them. GravaEmprestimo opens a transaction, reads the stored loan again through
 * LeEmprestimo, compares it with the copy the caller read earlier, writes, optionally repeats the
 * change for the other physical folders, and calls RecalculaEmprestada before it commits.
 * VerificaEmprestimo is not called from the store, so a caller runs it beforehand.
 */
#include "folders/tabs/pastasfisicas.h"

#include "folders/data/dadospasta.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// An invalid date becomes a null value, which is how an open loan is stored and what the
// data_devolucao IS NULL conditions look for.
QVariant data(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

bool mesmoTexto(const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); }

// Two missing dates are equal, and a missing one never equals a given one. Milliseconds are
// dropped by the integer division: 10:15:30.250 and 10:15:30.900 both give second 36930 of the day
// and compare equal.
bool mesmaData(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    return a.date() == b.date() && a.time().msecsSinceStartOfDay() / 1000 == b.time().msecsSinceStartOfDay() / 1000;
}

bool mesmoInteiro(const QVariant& a, const QVariant& b)
{
    // Null is handled first because toLongLong turns it into 0, which would make a count not given
    // equal to a count of 0.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.toLongLong() == b.toLongLong();
}

// Covers every stored column except the key, so a change to any of them by someone else is
// noticed.
bool mesmoEmprestimo(const Emprestimo& a, const Emprestimo& b)
{
    return mesmoTexto(a.pasta, b.pasta) && mesmoTexto(a.codigo, b.codigo) && mesmoTexto(a.volume, b.volume) &&
           mesmoTexto(a.pessoal, b.pessoal) && mesmoInteiro(a.qtdVolumes, b.qtdVolumes) &&
           mesmaData(a.retirada, b.retirada) && mesmaData(a.devolucao, b.devolucao);
}

// One set of named values shared by the insert and the updates; the updates add the id themselves.
db::Params valores(const Emprestimo& e)
{
    return {{s("pasta"), e.pasta},     {s("codigo"), e.codigo},         {s("volume"), e.volume},
            {s("pessoal"), e.pessoal}, {s("retirada"), data(e.retirada)}, {s("devolucao"), data(e.devolucao)},
            {s("qtd"), e.qtdVolumes.isNull() ? QVariant() : QVariant(e.qtdVolumes.toInt())}};
}

// RETURNING hands back the generated key in the same statement, so no second query is needed to
// find the new row.
QVariant insere(db::Database& db, const Emprestimo& e)
{
    return db.scalar(s("INSERT INTO Rirod_pasta_fisica_emp (codigo_comp, codigo, volume, pessoal, data_retirada, "
                       "data_devolucao, qtd_volumes) VALUES (:pasta, :codigo, :volume, :pessoal, :retirada, "
                       ":devolucao, :qtd) RETURNING ident_PFEmp"),
                     valores(e));
}

// The borrower's values (not the physical folder) over one loan.
void altera(db::Database& db, const QVariant& id, const Emprestimo& e)
{
    db::Params p = valores(e);
    p.insert(s("id"), id);
    db.exec(s("UPDATE Rirod_pasta_fisica_emp SET pessoal = :pessoal, data_retirada = :retirada, "
              "data_devolucao = :devolucao, qtd_volumes = :qtd WHERE ident_PFEmp = :id"),
            p);
}

} // namespace

RecusaEmprestimo VerificaEmprestimo(const Emprestimo& e)
{
    if (e.pessoal.trimmed().isEmpty()) return {s("pessoal"), s("O campo \"Pessoa\" não pode ficar em branco")};
    if (e.qtdVolumes.isNull() || e.qtdVolumes.toString().trimmed().isEmpty())
        return {s("qtd_volumes"), s("O campo \"Volume\" não pode ficar em branco")};
    if (!e.retirada.isValid())
        return {s("data_retirada"), s("O campo \"Data de Retirada\" não pode ficar em branco")};
    // Only the calendar days are compared: taken on the 10th at 14:00 and returned on the 10th at
    // 09:00 passes, returned on the 9th is refused.
    if (e.devolucao.isValid() && e.devolucao.date() < e.retirada.date())
        return {s("data_devolucao"), s("A data de devolução não pode ser inferior à data de retirada.")};
    return {};
}

EmprestimoAlterado::EmprestimoAlterado() : std::runtime_error(texto().toStdString()) {}

QString EmprestimoAlterado::texto()
{
    return s("Este empréstimo já foi alterado ou excluído por outro usuário e a sua alteração não será gravada. "
             "Clique no botão cancelar para recarregar os empréstimos.");
}

Emprestimo LeEmprestimo(db::Database& db, const QVariant& id)
{
    Emprestimo e;
    QString sql = s("SELECT ident_PFEmp, codigo_comp, codigo, volume, pessoal, data_retirada, data_devolucao, qtd_volumes "
                    "FROM Rirod_pasta_fisica_emp WHERE ident_PFEmp = :id");
    // Held until the caller's transaction ends (SQLite has one writer).
    if (db.engine() == db::Engine::PostgreSQL && db.transactionDepth() > 0) sql += s(" FOR UPDATE");
    db::Query q = db.select(sql, {{s("id"), id}});
    // The id is assigned only after a row was found, so a null id tells the caller that the loan
    // does not exist.
    if (!q.next()) return e;
    e.id = q.value(s("ident_PFEmp"));
    e.pasta = q.text(s("codigo_comp"));
    e.codigo = q.text(s("codigo"));
    e.volume = q.text(s("volume"));
    e.pessoal = q.text(s("pessoal"));
    e.retirada = q.isNull(s("data_retirada")) ? QDateTime() : q.dateTime(s("data_retirada"));
    e.devolucao = q.isNull(s("data_devolucao")) ? QDateTime() : q.dateTime(s("data_devolucao"));
    e.qtdVolumes = q.isNull(s("qtd_volumes")) ? QVariant() : QVariant(q.value(s("qtd_volumes")).toInt());
    return e;
}

QVariant GravaEmprestimo(db::Database& db, const Emprestimo& e, const Emprestimo* lido, bool todasPastas)
{
    db::Transaction t(db);
    QVariant id;
    // A lido with a null id is treated like no lido at all, and the loan is inserted as new.
    if (lido && !lido->id.isNull()) {
        // Read inside the transaction opened above, so on PostgreSQL the row stays locked between
        // this comparison and the update.
        const Emprestimo atual = LeEmprestimo(db, lido->id);
        // Thrown before the first write. A deleted row shows up as a null id, a changed one as a
        // difference from lido.
        if (atual.id.isNull() || !mesmoEmprestimo(atual, *lido)) throw EmprestimoAlterado();
        id = lido->id;
        db::Params p = valores(e);
        p.insert(s("id"), id);
        db.exec(s("UPDATE Rirod_pasta_fisica_emp SET codigo_comp = :pasta, codigo = :codigo, volume = :volume, "
                  "pessoal = :pessoal, data_retirada = :retirada, data_devolucao = :devolucao, qtd_volumes = :qtd "
                  "WHERE ident_PFEmp = :id"),
                p);
    } else {
        id = insere(db, e);
    }
    if (todasPastas) {
        // Every other physical folder of the case folder, in the list's order.
        QList<QPair<QString, QString>> outras;
        db::Query q = db.select(s("SELECT codigo, volume FROM rirod_pasta_fisica WHERE codigo_comp = :p "
                                  "ORDER BY texto, ident"),
                                {{s("p"), e.pasta}});
        while (q.next()) {
            const QString codigo = q.text(s("codigo")), volume = q.text(s("volume"));
            // The loan's own physical folder was already written above; without this check it
            // would get a second loan. The comparison ignores surrounding spaces.
            if (mesmoTexto(codigo, e.codigo) && mesmoTexto(volume, e.volume)) continue;
            outras.append({codigo, volume});
        }
        for (const auto& [codigo, volume] : outras) {
            // The copy keeps the borrower, dates and volume count of e; only the physical folder
            // differs.
            Emprestimo outro = e;
            outro.codigo = codigo;
            outro.volume = volume;
            if (!lido || lido->id.isNull()) {
                insere(db, outro);
                continue;
            }
            // Only the open loans of the same borrower follow the edited one.
            QVariantList ids;
            // The search uses the borrower as read, not the new one. If the edit changes the
            // borrower from "12" to "15", the open loans of "12" are found here and altera then
            // writes "15" to them.
            db::Query l = db.select(s("SELECT ident_PFEmp FROM Rirod_pasta_fisica_emp WHERE codigo_comp = :p AND "
                                      "codigo = :c AND volume = :v AND pessoal = :pessoa AND data_devolucao IS NULL"),
                                    {{s("p"), e.pasta}, {s("c"), codigo}, {s("v"), volume}, {s("pessoa"), lido->pessoal}});
            while (l.next()) ids << l.value(0);
            for (const QVariant& outroId : ids) altera(db, outroId, outro);
        }
    }
    // Runs after all loan writes, because it counts the open loans as they now stand, and before
    // commit, so that loans and flag are stored together.
    RecalculaEmprestada(db, e.pasta);
    t.commit();
    return id;
}

bool RecalculaEmprestada(db::Database& db, const QString& pasta)
{
    db::Transaction t(db);
    const bool aberto =
        db.scalar(s("SELECT COUNT(*) FROM Rirod_pasta_fisica_emp WHERE codigo_comp = :p AND data_devolucao IS NULL"),
                  {{s("p"), pasta}})
            .toLongLong() > 0;
    const std::optional<Pasta> registro = dados::lePasta(db, pasta);
    // Without a folder record there is no flag to write, and only the computed answer is returned.
    if (!registro) return aberto;
    // Writing only on a difference keeps repeated calls from adding audit rows for a flag that did
    // not change.
    if (registro->emprestada != aberto) {
        dados::gravaPastaEmprestada(db, pasta, aberto);
        core::GravaSegNaConexao(db, core::session().userCode, s("TPastas"), s("Gravar"), pasta, s("Emprestada"),
                                registro->cliente);
    }
    t.commit();
    return aberto;
}

bool ExistePastaFisica(db::Database& db, const QString& pasta, const QString& codigo, const QString& volume,
                       const QVariant& excetoIdent)
{
    QString sql = s("SELECT COUNT(*) FROM rirod_pasta_fisica WHERE codigo_comp = :p AND codigo = :c AND volume = :v");
    db::Params p{{s("p"), pasta}, {s("c"), codigo}, {s("v"), volume}};
    // When an existing physical folder is edited, its own ident is passed so that the row does not
    // count as its own duplicate.
    if (!excetoIdent.isNull()) {
        sql += s(" AND ident <> :i");
        p.insert(s("i"), excetoIdent);
    }
    return db.scalar(sql, p).toLongLong() > 0;
}

} // namespace lavrix::folders
