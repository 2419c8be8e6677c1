/*
 * Saves one payment from the grid as an insert or an update, depending on whether it already has a
 * key. The audit rows, the payment row and the separate bearer update share one transaction, and
 * the commit comes last. Empty texts and invalid dates pass through small helpers that turn them
 * into Null.
 */
#include "payables/data/baixagradecpr.h"

#include "core/audit/audit.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QVariant dataBaixaGrade(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant textoBaixaGrade(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

void auditaBaixaGrade(db::Database& db, const BaixaGrade& b, const QString& usuario, const QString& operacao)
{
    core::GravaSegNaConexao(db, usuario, s("Tbaixa"), operacao, b.tipodoc, b.numdoc, b.cliente, b.valor);
}

} // namespace

int GravaBaixaGradeCPR(db::Database& db, const BaixaGrade& b, const GravacaoBaixaGrade& g)
{
    // These columns are written for new and edited payments alike. The map keys serve as both
    // column names and placeholder names.
    db::Params c{{s("Tipodoc"), b.tipodoc},
                 {s("Numdoc"), b.numdoc},
                 {s("Dt_baixa"), dataBaixaGrade(b.dtBaixa)},
                 {s("DT_Concil"), dataBaixaGrade(b.dtConcil)},
                 {s("moeda"), b.moeda},
                 {s("Valor"), b.valor.toVariant()},
                 {s("Juros"), b.juros.toVariant()}};
    db::Transaction t(db);
    if (g.valorInconsistente) auditaBaixaGrade(db, b, g.usuario, s("InconsValor"));
    // With bIdent 0 the insert supplies the key that is returned; with bIdent 57 row 57 is updated
    // and 57 comes back.
    int chave = b.bIdent;
    if (!chave) {
        c.insert(s("Ident_Cpr"), b.identCpr);
        c.insert(s("Cliente"), textoBaixaGrade(b.cliente));
        c.insert(s("Obs"), textoBaixaGrade(b.obs));
        c.insert(s("Portador"), b.portador);
        c.insert(s("Tipo"), b.tipo);
        c.insert(s("Tipolan"), b.tipolan);
        c.insert(s("Centro"), b.centro);
        c.insert(s("Unidade"), textoBaixaGrade(b.unidade));
        c.insert(s("TipodocOr"), b.tipodocOr);
        c.insert(s("NumDocOr"), b.numDocOr);
        chave = InsereBaixa(db, c);
    } else {
        // The SET list is built before the two keys join the map; otherwise chave_baixa and
        // cpr_baixa would be written as columns. The row must match both the payment key and its
        // record.
        QStringList sets;
        for (auto it = c.cbegin(); it != c.cend(); ++it) sets << it.key() + s(" = :") + it.key();
        c.insert(s("chave_baixa"), chave);
        c.insert(s("cpr_baixa"), b.identCpr);
        db.exec(s("UPDATE Rirod_ContPrBx SET ") + sets.join(s(", ")) +
                    s(" WHERE B_Ident = :chave_baixa AND Ident_Cpr = :cpr_baixa"),
                c);
        // Needed for an edit alone, since the insert above already carries Portador.
        if (g.portadorAlterado)
            db.exec(s("UPDATE Rirod_ContPrBx SET Portador = :p WHERE B_Ident = :k"),
                    {{s("p"), b.portador}, {s("k"), chave}});
    }
    auditaBaixaGrade(db, b, g.usuario, b.bIdent ? s("Gravar") : s("Inserir"));
    t.commit();
    return chave;
}

} // namespace lavrix::payables
