#include "monitoring/rules/importacaovigilo.h"

#include "folders/movements/inseremovimentacao.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/rules/validacoesmonitoramento.h"
#include "platform/db/sqltext.h"

namespace lavrix::monitoring {

namespace {

bool palavraReservada(const QString& palavra)
{
    return db::fold(palavra.trimmed()) == db::fold(PalavraProximaAudiencia()) ||
           db::fold(palavra.trimmed()) == db::fold(PalavraTodas());
}

QString codRegraDaPalavra(const QList<RegraMovPalavra>& regras, const QString& palavra)
{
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
        if (r.palavraChave.isEmpty() || palavraReservada(r.palavraChave)) continue;
        if (!alvo.contains(db::fold(r.palavraChave))) continue;
        const qsizetype tam = r.palavraChave.size();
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
    return cod.isEmpty() ? codRegraDaPalavra(regras, db::fold(PalavraTodas())) : cod;
}

ResultadoImportacaoEvento ImportarMovimentacao(db::Database& db, const EventoVigilo& evento, const QString& codMov)
{
    ResultadoImportacaoEvento r;
    db::Transaction t(db);
    if (MovimentacaoJaImportada(db, evento.codigo)) {
        r.jaVinculada = true;
    } else {
        const QVariant idPasta = db.scalar(QStringLiteral("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                           {{QStringLiteral("p"), evento.pasta}});
        r.ident = folders::InsereMovimentacao(db,
                                              {{QStringLiteral("Codigo_Comp"), evento.pasta},
                                               {QStringLiteral("id_pasta"), idPasta},
                                               {QStringLiteral("Data"), evento.dataMovimento},
                                               {QStringLiteral("Data_Mov"), QDateTime::currentDateTime()},
                                               {QStringLiteral("Descricao"), TextoEventoVigilo(db, evento.codigo)},
                                               {QStringLiteral("Advogado"), evento.codAdvogado},
                                               {QStringLiteral("CodMov"), codMov},
                                               {QStringLiteral("codigo_hist_Pluvo"), evento.codigo}},
                                              core::OrigemMovimentacao::Monitoramento);
    }
    MarcaEventoImportado(db, evento.codigo);
    t.commit();
    return r;
}

} // namespace lavrix::monitoring
