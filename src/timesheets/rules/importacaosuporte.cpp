/*
 * Turns support entries into time sheets and saves them one by one through GravaFicha, in the
 * order given. One mark, made from the run's time, goes into every sheet, the log and the result.
 * The log and progress callbacks are optional.
 */
#include "timesheets/rules/importacaosuporte.h"

#include "core/routines/datas.h"
#include "timesheets/data/revisaofichas.h"
#include "timesheets/rules/revisaoficha.h"

#include <algorithm>
#include <limits>

namespace lavrix::timesheets {

namespace {

// Calling an empty std::function throws, hence the test.
void registraSuporte(const ContextoSuporte& c, const QString& texto)
{
    if (c.registra) c.registra(texto);
}

} // namespace

QString MarcaSuporte(const QDateTime& agora) { return QStringLiteral("SUP") + core::DataHoraCompacta(agora); }

// Builds the sheet in memory only; nothing is stored here. The time is the span in whole minutes,
// with leftover seconds dropped: 08:00:00 to 09:30:45 is 5445 seconds, so 90 minutes. An invalid
// date or an end before the start gives zero.
FichaTempo FichaDoSuporte(const LinhaSuporte& l, const QString& marca, const ContextoSuporte& c)
{
    FichaTempo f;
    f.advogado = l.advogado;
    f.cliente = l.cliente;
    f.data = l.dataInicio.date();
    f.horaInicio = HoraDoDia(l.dataInicio);
    f.horaFim = HoraDoDia(l.dataFim);
    // An entry without a service type gets the type "12".
    f.tipo = l.tipoServico.isEmpty() ? QStringLiteral("12") : l.tipoServico;
    f.pasta = l.projeto;
    f.status = OkParaCobranca;
    f.tipoF = 0;
    f.revisado = false;
    f.obs = MomentoRevisao(l.dataInicio) + QStringLiteral(" - ") + MomentoRevisao(l.dataFim) + QStringLiteral(" RAT:")
            + QString::number(l.codigo) + QLatin1Char(' ') + l.descricao;
    // Every minute between start and end, whole days included.
    const qint64 minutos = l.dataInicio.isValid() && l.dataFim.isValid() ? std::max<qint64>(0, l.dataInicio.secsTo(l.dataFim) / 60) : 0;
    // A span beyond a minute count stays its largest value (which no time column takes).
    f.tempo = TextoHoras(int(std::min<qint64>(minutos, std::numeric_limits<int>::max())));
    f.tempoSimplificado = f.tempo;
    f.solicitante = l.solicitante;
    f.hist = QStringLiteral("Ficha importada na  em ") + MomentoRevisao(c.agora) + QStringLiteral(" por  ") + c.usuario.login
             + QStringLiteral(" na  importacao ") + marca + QStringLiteral(" Pedido:") + QString::number(l.codPedido)
             + QStringLiteral(" Numero Sup:") + QString::number(l.codigo);
    f.setor = l.setor.isEmpty() ? c.setorPadrao : l.setor;
    f.usuario = c.usuario.login;
    // Ties the sheet to its run, as ResultadoSuporte returns the same mark.
    f.fatura = marca;
    return f;
}

ResultadoSuporte ImportaSuporte(db::Database& db, const std::vector<LinhaSuporte>& linhas, const ContextoSuporte& c)
{
    ResultadoSuporte r;
    r.marca = MarcaSuporte(c.agora);
    registraSuporte(c, QStringLiteral(" importacao ") + r.marca + QStringLiteral(" Criada."));
    registraSuporte(c, QStringLiteral(" importando ") + QString::number(linhas.size()) + QStringLiteral(" Fichas."));
    for (const LinhaSuporte& l : linhas) {
        if (l.cliente.isEmpty() || l.advogado.isEmpty()) {
            registraSuporte(c, QStringLiteral(" movimentacao do Pedido:") + QString::number(l.codPedido) + QStringLiteral(" Numero Sup:")
                                   + QString::number(l.codigo) + QStringLiteral(" falhou por falta de cliente ou advogado."));
            // A skipped row counts as progress too.
            if (c.avanca) c.avanca();
            continue;
        }
        // The request keeps its default verifica, so the before-save steps run and may refuse or
        // adjust the sheet.
        PedidoGravacao p;
        p.ficha = FichaDoSuporte(l, r.marca, c);
        p.suprimePerguntas = true;
        p.recalculo.revisao = true;
        const ResultadoGravacaoFicha g = GravaFicha(db, p, c.usuario);
        if (!g.gravada()) {
            // The message may be empty when a step has already told the user, so this flag is the
            // sure sign of a stopped run.
            r.interrompida = true;
            r.recusa = g.mensagem;
            break;
        }
        // Both lists grow together: the sheet at one position came from the support entry at the
        // same position.
        r.numeros << g.numero;
        r.migraveis << l.codigo;
        if (c.avanca) c.avanca();
    }
    registraSuporte(c, QStringLiteral(" importacao ") + r.marca + QStringLiteral(" terminada."));
    return r;
}

} // namespace lavrix::timesheets
