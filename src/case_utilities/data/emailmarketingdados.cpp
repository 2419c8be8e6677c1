/*
 * Keeps the marketing list in Rirod_Email_Mark: rows come in from the system view or from mailbox
 * messages, have their status switched, and are deleted by owner. Both ways in build a
 * NovoEmailMkt, let DerivaNomesMkt fill its names and end in InsereEmailMkt, where text lengths
 * are cut. The import and the status switch each run in one transaction, while the harvest opens
 * none and saves address by address.
 */
#include "case_utilities/data/emailmarketingdados.h"

#include "platform/db/query.h"

namespace lavrix::case_utilities {

namespace {

QString textoMkt(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

// The name is cut to 30 characters, as InsereEmailMkt does with the owner, so the result can be
// compared with stored rows, for instance by ApagaEmailsDoDono.
QString DonoEmailMkt(db::Database& db, const QString& codigoAdvogado)
{
    if (codigoAdvogado.trimmed().isEmpty()) return {};
    return textoMkt(db.scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c AND Status = 'Ativo'"),
                              {{QStringLiteral("c"), codigoAdvogado}}))
        .left(30);
}

bool EmailMktExiste(db::Database& db, const QString& email)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Email_Mark WHERE EMR_Email = :e"),
                     {{QStringLiteral("e"), email}})
               .toInt() > 0;
}

void InsereEmailMkt(db::Database& db, const NovoEmailMkt& e)
{
    // A new row starts with status 0, which is active. Longer texts are cut without notice, so a
    // caller that compares them later must expect the shortened form.
    db.exec(QStringLiteral("INSERT INTO Rirod_Email_Mark (EMR_Email, EMR_Nome, EMR_Descricao, EMR_PNome, EMR_UNome, "
                           "EMR_Status, EMR_Tipo, EMR_SubTipo, EMR_Owner, EMR_EmailSufix) "
                           "VALUES (:e, :n, :d, :p, :u, 0, :t, :s, :o, :x)"),
            {{QStringLiteral("e"), e.email.left(255)},
             {QStringLiteral("n"), e.nome.left(150)},
             {QStringLiteral("d"), e.descricao.left(250)},
             {QStringLiteral("p"), e.nomes.primeiro.left(100)},
             {QStringLiteral("u"), e.nomes.ultimo.left(100)},
             {QStringLiteral("t"), e.tipo.left(30)},
             {QStringLiteral("s"), e.subTipo.left(30)},
             {QStringLiteral("o"), e.dono.left(30)},
             {QStringLiteral("x"), e.nomes.dominio.left(200)}});
}

int ImportaEmailsSistema(db::Database& db)
{
    db::Transaction t(db);
    QList<NovoEmailMkt> novos;
    {
        // Each MAX works on its own, so one address may mix values of several rows: (Ana, type B)
        // and (Rui, type A) give Rui with type B. The block ends the query before the first insert
        // starts.
        db::Query q = db.select(QStringLiteral(
            "SELECT E_mail, MAX(Nome), MAX(descricao), MAX(Tipo), MAX(Subtipo), MAX(Owner) "
            "FROM VW_rirod_Pega_emailMkt GROUP BY E_mail ORDER BY E_mail"));
        while (q.next()) {
            NovoEmailMkt e;
            e.email = textoMkt(q.value(0)).trimmed();
            e.nome = textoMkt(q.value(1));
            e.descricao = textoMkt(q.value(2));
            e.tipo = textoMkt(q.value(3));
            e.subTipo = textoMkt(q.value(4));
            e.dono = textoMkt(q.value(5));
            e.nomes = DerivaNomesMkt(e.nome, e.email);
            // The import's own rule: no blank, no first name.
            if (!e.nome.contains(QLatin1Char(' '))) e.nomes.primeiro.clear();
            novos << e;
        }
    }
    for (const NovoEmailMkt& e : novos) InsereEmailMkt(db, e);
    t.commit();
    return int(novos.size());
}

void AlternaStatusEmailMkt(db::Database& db, const QList<StatusEmailMkt>& linhas)
{
    db::Transaction t(db);
    // The new status follows from the flag in the given row, not from what the table holds at that
    // moment.
    for (const StatusEmailMkt& l : linhas)
        db.exec(QStringLiteral("UPDATE Rirod_Email_Mark SET EMR_Status = :s WHERE EMR_ID = :id"),
                {{QStringLiteral("s"), l.desativado ? 0 : 1}, {QStringLiteral("id"), l.id}});
    t.commit();
}

int ApagaEmailsDoDono(db::Database& db, const QString& dono)
{
    return db.exec(QStringLiteral("DELETE FROM Rirod_Email_Mark WHERE EMR_Owner = :o"), {{QStringLiteral("o"), dono}});
}

ResultadoColheitaMkt ColheEmailsMkt(db::Database& db, const QList<mail::CabecalhoCorreio>& mensagens, ModoColheita modo,
                                    bool incluiDe, const QString& dono, const std::function<void(int)>& progresso)
{
    ResultadoColheitaMkt r;
    for (const mail::CabecalhoCorreio& m : mensagens) {
        for (const mail::EnderecoCorreio& oferta : OfertasDaMensagem(m, modo, incluiDe)) {
            // The cheap format test runs first and spares a query. As each address is inserted at
            // once, a repeat finds it stored: three messages offering one new address give
            // processados 3 and novos 1.
            if (!EnderecoMktValido(oferta.endereco) || EmailMktExiste(db, oferta.endereco)) continue;
            NovoEmailMkt e;
            e.email = oferta.endereco;
            e.nome = oferta.nome;
            e.tipo = QStringLiteral("ContatosP");
            e.dono = dono;
            e.nomes = DerivaNomesMkt(oferta.nome, oferta.endereco);
            InsereEmailMkt(db, e);
            ++r.novos;
        }
        ++r.processados;
        // An empty std::function throws when called, and the default argument is empty.
        if (progresso) progresso(r.processados);
    }
    return r;
}

} // namespace lavrix::case_utilities
