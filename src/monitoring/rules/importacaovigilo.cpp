/*
 * Picks a movement code for a robot event by keyword and writes the event into its folder as a
 * movement with its mark. The single import and the list import both end in one writer, which
 * works from a small context of values read beforehand; they differ only in how they fill it. The
 * list import wraps the writer in a transaction of its own, so that one event can be undone while
 * those before it are kept.
 */
#include "monitoring/rules/importacaovigilo.h"

#include "folders/movements/inseremovimentacao.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/rules/validacoesmonitoramento.h"
#include "platform/db/sqltext.h"

namespace lavrix::monitoring {

namespace {

// The keyword is compared whole, not by containment: "Todas" with spaces around it is reserved,
// while "Todas as partes" stays an ordinary keyword.
bool palavraReservada(const QString& palavra)
{
    return db::fold(palavra.trimmed()) == db::fold(PalavraProximaAudiencia()) ||
           db::fold(palavra.trimmed()) == db::fold(PalavraTodas());
}

QString codRegraDaPalavra(const QList<RegraMovPalavra>& regras, const QString& palavra)
{
    // The first rule in list order wins here, with no tie-break by id. A rule whose code is blank
    // gives the same empty result as no rule at all.
    for (const RegraMovPalavra& r : regras)
        if (db::fold(r.palavraChave.trimmed()) == db::fold(palavra)) return r.codMovimentacao.trimmed();
    return {};
}

} // namespace

QString RetCodMovPalavra(const QList<RegraMovPalavra>& regras, const QString& texto)
{
    const QString alvo = db::fold(texto);
    const RegraMovPalavra* escolhida = nullptr;
    for (const RegraMovPalavra& r : regras) {
        // Every text contains the empty string, so without this test a rule with no keyword would
        // match any event.
        if (r.palavraChave.isEmpty() || palavraReservada(r.palavraChave)) continue;
        if (!alvo.contains(db::fold(r.palavraChave))) continue;
        const qsizetype tam = r.palavraChave.size();
        // With "prazo" (5) and "prazo recursal" (14) both in the text, the second wins. Of two
        // matches of equal length with ids 9 and 4, id 4 wins, whatever the order of the list.
        if (!escolhida || tam > escolhida->palavraChave.size() ||
            (tam == escolhida->palavraChave.size() && r.id < escolhida->id))
            escolhida = &r;
    }
    return escolhida ? escolhida->codMovimentacao.trimmed() : QString();
}

QString RetCodMovProximaAudiencia(const QList<RegraMovPalavra>& regras)
{
    return codRegraDaPalavra(regras, db::fold(PalavraProximaAudiencia()));
}

QString CodMovEvento(const QList<RegraMovPalavra>& regras, const QString& texto)
{
    const QString cod = RetCodMovPalavra(regras, texto);
    // A winning keyword rule with a blank code also lands on the catch-all; the next longest
    // keyword is not tried.
    return cod.isEmpty() ? codRegraDaPalavra(regras, db::fold(PalavraTodas())) : cod;
}

namespace {

// What one event's import needs, read beforehand.
struct ContextoEventoVigilo {
    // When true, the two values below go unread and may stay empty.
    bool vinculada = false;
    QVariant idPasta;
    QString texto;
};

ResultadoImportacaoEvento importaEventoVigilo(db::Database& db, const EventoVigilo& evento, const QString& codMov,
                                              const ContextoEventoVigilo& ctx)
{
    ResultadoImportacaoEvento r;
    db::Transaction t(db);
    if (ctx.vinculada) {
        r.jaVinculada = true;
    } else {
        r.ident = folders::InsereMovimentacao(db,
                                              {{QStringLiteral("Codigo_Comp"), evento.pasta},
                                               {QStringLiteral("id_pasta"), ctx.idPasta},
                                               {QStringLiteral("Data"), evento.dataMovimento},
                                               {QStringLiteral("Data_Mov"), QDateTime::currentDateTime()},
                                               {QStringLiteral("Descricao"), ctx.texto},
                                               {QStringLiteral("Advogado"), evento.codAdvogado},
                                               {QStringLiteral("CodMov"), codMov},
                                               {QStringLiteral("codigo_hist_Pluvo"), evento.codigo}},
                                              core::OrigemMovimentacao::Monitoramento);
    }
    // Marked in both branches and before the commit, so a failure here also takes back the
    // movement just inserted.
    MarcaEventoImportado(db, evento.codigo);
    t.commit();
    return r;
}

} // namespace

ResultadoImportacaoEvento ImportarMovimentacao(db::Database& db, const EventoVigilo& evento, const QString& codMov)
{
    ContextoEventoVigilo ctx;
    // A linked event needs neither the folder id nor the text, so both reads are skipped for it.
    ctx.vinculada = MovimentacaoJaImportada(db, evento.codigo).has_value();
    if (!ctx.vinculada) {
        ctx.idPasta = db.scalar(QStringLiteral("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                {{QStringLiteral("p"), evento.pasta}});
        ctx.texto = TextoEventoVigilo(db, evento.codigo);
    }
    return importaEventoVigilo(db, evento, codMov, ctx);
}

ResultadoImportacaoEventos ImportarMovimentacoes(db::Database& db, const QList<EventoAImportar>& eventos,
                                                 const std::function<bool(int, int)>& avanca)
{
    ResultadoImportacaoEventos r;
    QList<qlonglong> codigos;
    QStringList pastas;
    for (const EventoAImportar& e : eventos) {
        codigos << e.evento.codigo;
        if (!pastas.contains(e.evento.pasta)) pastas << e.evento.pasta;
    }
    db::Transaction run(db);
    // Read inside the run's transaction, so they are what its writes follow.
    QSet<qlonglong> vinculadas = EventosComMovimentacao(db, codigos);
    const QHash<qlonglong, QString> textos = TextosEventosVigilo(db, codigos);
    const QHash<QString, QVariant> idsPastas = IdsPastasVigilo(db, pastas);
    const int total = int(eventos.size());
    for (const EventoAImportar& e : eventos) {
        ContextoEventoVigilo ctx;
        ctx.vinculada = vinculadas.contains(e.evento.codigo);
        // A folder or text absent from the maps yields a null id or an empty text, not an error.
        ctx.idPasta = idsPastas.value(e.evento.pasta);
        ctx.texto = textos.value(e.evento.codigo);
        try {
            const ResultadoImportacaoEvento feito = importaEventoVigilo(db, e.evento, e.codMov, ctx);
            // The same event listed twice finds the movement just made.
            if (feito.ident > 0) vinculadas.insert(e.evento.codigo);
        } catch (const std::exception& ex) {
            r.erro = QString::fromUtf8(ex.what());
            // Leaves the loop but still reaches the commit below. If the third of five events
            // fails, importados is 2, erro is set and the first two stay written.
            break;
        }
        ++r.importados;
        // Asked after the last event too, so a false at 5 of 5 still undoes all five.
        if (avanca && !avanca(r.importados, total)) {
            run.rollback();
            r.cancelado = true;
            r.importados = 0;
            return r;
        }
    }
    run.commit();
    return r;
}

} // namespace lavrix::monitoring
