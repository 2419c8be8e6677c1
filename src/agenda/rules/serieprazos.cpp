/*
 * Computes the dates of a repeated deadline and saves the run of entries. Each date is stepped
 * from the previous result, not from the original, so adjustments carry forward. The entries pass
 * through the same check and save one by one, sharing the options that hold the copy key and
 * series markers.
 */
#include "agenda/rules/serieprazos.h"

#include "agenda/rules/copiasprazo.h"

namespace lavrix::agenda {

QDateTime ProximaDataSerie(int tipoSoma, const QDateTime& u, int n, const core::Feriados& feriados)
{
    const QTime hora = u.time();
    QDate d = u.date();
    switch (tipoSoma) {
    case DiasUteis:
        d = core::ProximoDiaUtil(core::SomaDiasProrrogados(n, d, feriados), feriados);
        break;
    case Meses:
        // A missing day falls back to the month's last: the 31st of January plus one month is the
        // end of February, and the next step starts from there.
        d = d.addMonths(n);
        break;
    case Anos:
        d = d.addYears(n);
        break;
    case DiasMistos:
        // Only the first day added and the final date avoid days off. From a Friday, 3 steps give
        // Monday, Tuesday, Wednesday.
        for (int i = 0; i < n; ++i) {
            d = d.addDays(1);
            if (i == 0) d = core::ProximoDiaUtil(d, feriados);
        }
        if (n > 0) d = core::ProximoDiaUtil(d, feriados);
        break;
    default:
        d = d.addDays(n);
        break;
    }
    return QDateTime(d, hora);
}

ResultadoSerie DuplicaAgendamento(db::Database& db, const RegistroPrazo& r, const UsuarioPrazo& usuario,
                                  OpcoesGravacao& opcoes, const PedidoSerie& pedido, const core::Feriados& feriados,
                                  const std::function<QString(const QDateTime&)>& agoraChave)
{
    ResultadoSerie res;
    const bool novo = r.inserindo;
    QDateTime u = r.valores.dataPrazo;
    // The destructor clears the markers on every way out, exceptions included, and keeps only the
    // choice of copies per entry.
    const struct Fim {
        OpcoesGravacao& o;
        ~Fim() { o.serie = EstadoSerie{false, false, false, o.serie.copiasACadaPrazo}; }
    } fim{opcoes};
    opcoes.serie.repetir = true;
    for (int i = 0; i < pedido.quantidade; ++i) {
        // When an existing entry is changed, the first new one is the second of the run, and it
        // gets a fresh copy key below.
        opcoes.serie.primeiro = novo ? i == 0 : i == 1;
        opcoes.serie.ultimo = i + 1 == pedido.quantidade;
        const QDateTime v = ProximaDataSerie(pedido.tipoSoma, u, pedido.passo, feriados);
        u = v;
        RegistroPrazo atual = r;
        if (i > 0) {
            // A new entry with the kept values.
            atual.inserindo = true;
            atual.ident = 0;
            atual.comoLido.reset();
            // The run keeps its copy key unless copies are chosen per entry.
            if (opcoes.serie.copiasACadaPrazo || opcoes.chaveCopia.isEmpty() || opcoes.serie.primeiro) {
                const QDateTime agora = QDateTime::currentDateTime();
                opcoes.chaveCopia = agoraChave ? agoraChave(agora) : NovaChaveCopia(usuario.login, agora);
            }
        }
        atual.define(&Prazo::dataPrazo, v);
        if (std::optional<FalhaGravacao> f = VerificaGravacaoPrazo(db, atual, usuario, opcoes)) {
            res.falha = f;
            return res;
        }
        const ResultadoGravacao g = GravaPrazo(db, atual, usuario, opcoes);
        opcoes.chaveCopia = g.chaveCopia;
        res.idents << g.ident;
    }
    res.completa = true;
    return res;
}

} // namespace lavrix::agenda
