/*
 * Sorts each contract instrument into one class by its status code and dates, then tallies the
 * classes into table rows. contaControle runs the same counting twice over one list, by lawyer and
 * by instrument kind; conta asks classeControle for the class and merges the tallies by code. The
 * day of reference is passed in, so the same list and day give the same tables. The percentage and
 * period functions share no data with the counting.
 */
#include "contracts/rules/controlecontratos.h"

#include "platform/text/texthelpers.h"

#include <map>
#include <tuple>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace controle_contagem {

QString nomeOuCodigo(const QString& nome, const QString& codigo)
{
    if (!nome.isEmpty()) return nome;
    if (!codigo.isEmpty()) return codigo;
    return s(" Não Informado");
}

// One dimension's rows: for each class in order, its counts per key in key
// order, merged into the rows met so far or appended.
void conta(QList<LinhaControle>& linhas, const QList<InstrumentoControle>& instrumentos, const QDate& hoje,
           bool porInstrumento)
{
    using Chave = std::tuple<QString, QString, QString, QString>;
    // The list is read once per class, so a row's place is set by the lowest class it has a count
    // in, then by coordinator and item code. Codes compare as text: kind "10" comes before kind
    // "9".
    for (int c = 0; c < NumClassesControle; ++c) {
        std::map<Chave, int> contagem;
        for (const InstrumentoControle& i : instrumentos) {
            const auto classe = classeControle(i, hoje);
            if (!classe || *classe != c) continue;
            // Kind 0 becomes an empty code, so instruments without a kind share one item per
            // coordinator.
            const QString codItem = porInstrumento ? (i.instrumento ? QString::number(i.instrumento) : QString()) : i.advogado;
            const QString nomeItem = porInstrumento ? nomeOuCodigo(i.descricaoInstrumento, codItem)
                                                    : nomeOuCodigo(i.nomeAdvogado, codItem);
            // The names belong to the key, so one pair of codes written with two names gives two
            // entries here. The merge below compares codes only and brings them back to one row,
            // under the name met first.
            ++contagem[Chave(i.coordenador, codItem, nomeOuCodigo(i.nomeCoordenador, i.coordenador), nomeItem)];
        }
        for (const auto& [chave, n] : contagem) {
            const auto& [codCoord, codItem, coord, item] = chave;
            LinhaControle* achada = nullptr;
            for (LinhaControle& l : linhas)
                if (l.codCoordenador == codCoord && l.codItem == codItem) achada = &l;
            if (!achada) {
                linhas.append(LinhaControle{codCoord, codItem, coord, item, {}});
                // Taken again after the append, which may move the list's storage; the pointer is
                // used before the next append.
                achada = &linhas.last();
            }
            achada->contadores[size_t(c)] += n;
        }
    }
}

} // namespace controle_contagem

std::optional<ClasseControle> classeControle(const InstrumentoControle& i, const QDate& hoje)
{
    const QDate& prev = i.previsao;
    // A missing forecast counts as on time, and so does a forecast of today; lateness starts the
    // day after.
    const bool emDia = prev.isNull() || prev >= hoje;
    const bool passou = !prev.isNull() && prev < hoje;
    switch (i.status) {
    case 5:
        // For status 5 today plays no part: the forecast is compared with the return day. With a
        // forecast of the 10th, a return on the 12th is late and one on the 8th is early. No
        // return day counts as late whatever the forecast.
        if (i.devolucao.isNull()) return ArquivadosAtrasados;
        if (prev.isNull()) return std::nullopt;
        if (prev == i.devolucao) return ArquivadosNoPrazo;
        return prev < i.devolucao ? ArquivadosAtrasados : ArquivadosAdiantados;
    case 4:
        if (passou) return ExecucaoAtrasado;
        return emDia ? std::optional<ClasseControle>(ExecucaoRevisao) : std::nullopt;
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
        if (passou) return ExecucaoAtrasado;
        return emDia ? std::optional<ClasseControle>(ExecucaoFazer) : std::nullopt;
    case 6: return Cancelados;
    default: return std::nullopt;
    }
}

TabelasControle contaControle(const QList<InstrumentoControle>& instrumentos, const QDate& hoje)
{
    TabelasControle t;
    controle_contagem::conta(t.advogados, instrumentos, hoje, false);
    controle_contagem::conta(t.instrumentos, instrumentos, hoje, true);
    return t;
}

QString percentualControle(int parte, int total)
{
    // Keeps the division below from a zero total. For 1 of 8 the text goes "12.50", "12.5", "12,5
    // %".
    if (total == 0) return s("0 %");
    // At most two decimals, none shown when zero, with a decimal comma.
    QString n = QString::number(100.0 * parte / total, 'f', 2);
    while (n.endsWith(QLatin1Char('0'))) n.chop(1);
    // The dot stops the loop above, so "100.00" becomes "100." and the zeros of the whole part
    // stay.
    if (n.endsWith(QLatin1Char('.'))) n.chop(1);
    return n.replace(QLatin1Char('.'), QLatin1Char(',')) + s(" %");
}

QString verificaPeriodoControle(const QDate& de, const QDate& a)
{
    if (!de.isValid()) return s("Favor informar a data inicial corretamente.");
    if (!a.isValid()) return s("Favor informar a data final corretamente.");
    return {};
}

} // namespace lavrix::contracts
