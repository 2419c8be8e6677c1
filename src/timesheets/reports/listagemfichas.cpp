/*
 * Lays out the landscape listing of time sheets and the two-copy receipt of one entry as banded
 * reports, and hands them to the caller. ListagemFichas moves the rows into a shared
 * DadosListagem, adds up the totals of the groups and of the whole list, and then lets the monta
 * functions fill the bands. The detail and group bands hold expressions that look up their row in
 * that shared data, while the summary reads the totals as it is being built, so the totals must be
 * complete before it. Caption and value share one set of column constants, which keeps them
 * aligned. ReciboFicha stands apart: it writes fixed labels from a single row and keeps no shared
 * data.
 */
#include "timesheets/reports/listagemfichas.h"

#include "platform/report/datasource.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

#include "core/routines/personalizatela.h"

#include <QHash>

#include <algorithm>

namespace lavrix::timesheets {

namespace {

using ::lavrix::text::s;
using report::Band;
using report::Context;

const QString kMascaraValor = s("#,##0.00");

QFont fonteListagem(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

QString valorListagem(Currency v) { return report::formatValue(QVariant::fromValue(v), kMascaraValor); }

// The rows and the totals of each group, shared by the bands' expressions.
struct DadosListagem {
    std::vector<LinhaListagem> linhas;
    QHash<QString, TotaisListagem> porGrupo;
    TotaisListagem geral;
    // c.row must be a valid index into linhas. This holds because ListagemFichas gives the report
    // one table row for each entry, in the same order; sorting or filtering one without the other
    // would print the wrong entry.
    const LinhaListagem& linha(const Context& c) const { return linhas[size_t(c.row)]; }
};

// The account replaces the client's name only when the option is on and the entry has an account;
// an entry without one falls back to the name, so the column is not left blank for it.
QString textoCliente(const LinhaListagem& l, const OpcoesListagem& o)
{
    if (!o.contaIdentificadora || l.conta.isEmpty()) return l.clienteNome;
    return o.contaComCodigo ? l.conta : l.contaDescricao;
}

// Captions of the first line, at their columns (x, width).
struct ColunaListagem {
    qreal x, w;
};
// The columns up to cTempoNC belong to the first line of an entry, those from cStatus on to the
// second, which is why both sets start at x 0. The cRotulo columns hold the word that goes with
// the figure beside them: cRotuloTempo ends at 134 + 12 = 146, exactly where cTempo begins.
const ColunaListagem cNumero{0, 14}, cCliente{15, 58}, cAdvogado{74, 40}, cData{115, 18}, cRotuloTempo{134, 12}, cTempo{146, 14},
    cRotuloValor{161, 18}, cValor{179, 20}, cTotal{200, 24}, cTempoNC{226, 18}, cStatus{0, 30}, cTipoServico{31, 42},
    cDescricao{74, 150}, cTipo{226, 40};

QRectF emColuna(const ColunaListagem& c, qreal y, qreal h = 4) { return {c.x, y, c.w, h}; }

// The printed items an installation may reword or hide, by name.
const QString iTitulo = s("qrlTitulo"), iRotuloNumero = s("QRLabel1"), iNumero = s("QRDBText4"), iRotuloCliente = s("QRLabel2"),
              iCliente = s("QRDBText2"), iRotuloTipo = s("QRLabel5"), iTipo = s("QRDBText29"), iRotuloAdvogado = s("QRLabel57"),
              iApontadoGrupo = s("QRLabel63"), iApontadoTotal = s("QRLabel64"), iClienteRecibo = s("QRLabel30");

// Without the number column the client's column starts at the left.
ColunaListagem colunaCliente(const LegendasImpressao& leg)
{
    // The widened column runs from 0 to 15 + 58 = 73, so its right edge stays where it was and the
    // lawyer's column at 74 is not touched. Header and detail both ask this function, which keeps
    // caption and value together.
    return leg.oculto(iRotuloNumero) ? ColunaListagem{0, cCliente.x + cCliente.w} : cCliente;
}

// The description in lines of the column's width (words kept whole; the
// last line takes the rest).
constexpr int kLinhasDescricao = 12;
QStringList linhasDescricao(const LinhaListagem& l, bool atividades)
{
    // simplified() turns line breaks and runs of blanks into single spaces, so the entry's own
    // line breaks are lost and only the wrapping below decides the lines.
    const QString texto = (atividades ? l.tipoServicoDescricao + s(" - ") + l.obs : l.obs).simplified();
    QStringList linhas;
    QString atual;
    for (const QString& palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: 100 characters plus a word of 9 make 110 and stay, a
        // word of 10 makes 111 and starts a new line. A single word longer than 110 is not cut.
        // Once 11 lines are stored the test fails for good, so the twelfth line grows with
        // whatever is left.
        if (!atual.isEmpty() && atual.size() + 1 + palavra.size() > 110 && linhas.size() < kLinhasDescricao - 1) {
            linhas << atual;
            atual.clear();
        }
        atual += (atual.isEmpty() ? QString() : s(" ")) + palavra;
    }
    if (!atual.isEmpty()) linhas << atual;
    return linhas;
}

// Counts the lines that montaDetalhe places between the two fixed lines and the rest of the
// description. The conditions here must stay the same as the ones there, because the band's height
// is computed from this count; a line added only there would push the last description lines out
// of the band.
int linhasOpcionais(const OpcoesListagem& o)
{
    int n = 0;
    if (o.descPasta) n += 1;
    if (o.processoOutraParte && !o.quorvel) n += 1;
    if (o.horaInicioFim) n += 1;
    return n;
}

// The captions stand at 28 and 32, repeating the two-line pattern (0 and 4) of the detail band,
// with the closing rule at 35.5 inside the height of 36. Moving a caption to another line means
// moving its value in montaDetalhe too.
void montaCabecalho(report::BandedReport& r, const OpcoesListagem& o, const CabecalhoImpressao& c, qreal largura,
                    const LegendasImpressao& leg)
{
    const bool editavel = o.modelo == ModeloListagem::Editavel;
    const bool atividades = o.modelo == ModeloListagem::Atividades;
    Band& h = r.pageHeader();
    h.height = 36;
    if (c.usoLogo != 0 && !c.logo.isNull()) h.image(QRectF(0, 0, 30, 12), c.logo);
    if (c.usoLogo != 2) h.label(QRectF(0, 0, largura, 6), c.empresa, fonteListagem(12, true), Qt::AlignCenter);
    h.label(QRectF(0, 6, largura, 4), c.cnpj.isEmpty() ? QString() : s("CNPJ: ") + c.cnpj, fonteListagem(8), Qt::AlignCenter);
    const QString titulo = atividades ? s("Relatório de Atividades") : s("Listagem de Fichas Tempo/Tarefas");
    h.label(QRectF(0, 11, largura, 7), leg.texto(iTitulo, titulo), fonteListagem(14, true), Qt::AlignCenter);
    h.label(QRectF(0, 19, 120, 4), (editavel || atividades ? s("Ordenado por: ") : s(" Ordenado por : ")) + o.ordem, fonteListagem(8));
    if ((editavel || atividades) && !o.clienteNome.isEmpty())
        h.label(QRectF(120, 19, largura - 120, 4), s("Cliente: ") + o.clienteNome, fonteListagem(8));
    // The currency is named only when amounts are printed; without value columns it would refer to
    // nothing.
    if (!o.moeda.isEmpty() && o.valores) h.label(QRectF(largura - 40, 23, 40, 4), s("Moeda: ") + o.moeda, fonteListagem(8));
    const QFont f = fonteListagem(7, true);
    const qreal y = 28;
    if (!leg.oculto(iRotuloNumero)) h.label(emColuna(cNumero, y), leg.texto(iRotuloNumero, s("Numero")), f);
    h.label(emColuna(colunaCliente(leg), y), leg.texto(iRotuloCliente, s("Cliente")), f);
    if (!o.semAdvogado) {
        // Later cases override earlier ones: Quorvel's caption wins over the activity report's,
        // which wins over the service firm's. The installation's own wording, if there is one,
        // replaces the result of all three.
        QString advogado = c.prestadora ? s("Prestador") : s("Advogado");
        if (atividades) advogado = s("Advogado/Estagiário");
        if (o.quorvel) advogado = s("Técnico");
        h.label(emColuna(cAdvogado, y), leg.texto(iRotuloAdvogado, advogado), f);
    }
    h.label(emColuna(cData, y), s("Data"), f);
    h.label(emColuna(cTempo, y), o.tobrin ? s("H. Autor.") : s("Tem/Qtd"), f);
    if (o.valores) {
        // The caption sits over the word column, not over the amount in cValor, since the word and
        // the amount beside it are read together in the rows.
        h.label(emColuna(cRotuloValor, y), editavel ? s("Vr. Hora/Unit.") : s("Valor Hor/Unt"), f);
        h.label(emColuna(cTotal, y), s("Total"), f, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!o.semTempoApontado) h.label(emColuna(cTempoNC, y), o.tobrin ? s("H. Apont.") : s("Tempo N/C"), f);
    h.label(emColuna(cStatus, y + 4), o.tobrin ? s("Caso") : s("Status"), f);
    h.label(emColuna(cTipoServico, y + 4), s("Tipo de Serviço"), f);
    h.label(emColuna(cDescricao, y + 4), s("Descrição"), f);
    if (!o.tobrin && !leg.oculto(iRotuloTipo))
        h.label(emColuna(cTipo, y + 4), leg.texto(iRotuloTipo, o.quorvel ? s("Solicitação") : s("Tipo")), f);
    h.line(0, 35.5, largura, 35.5, 0.3);

    Band& p = r.pageFooter();
    p.height = 9;
    p.line(0, 1, largura, 1, 0.3);
    p.label(QRectF(0, 3, 40, 4), s("Pag. [PAGE] de [PAGES]"), fonteListagem(7));
    p.label(QRectF(40, 3, largura - 80, 4), c.rodape, fonteListagem(7), Qt::AlignCenter);
    p.label(QRectF(largura - 40, 3, 40, 4), s("[DATETIME]"), fonteListagem(7), Qt::AlignRight | Qt::AlignVCenter);
}

void montaDetalhe(report::BandedReport& r, const std::shared_ptr<DadosListagem>& d, const OpcoesListagem& o, const LegendasImpressao& leg)
{
    const bool editavel = o.modelo == ModeloListagem::Editavel;
    const bool atividades = o.modelo == ModeloListagem::Atividades;
    Band& b = r.detail();
    const int extras = linhasOpcionais(o);
    const bool atividadesObs = atividades;
    b.heightOf = [d, extras, atividadesObs](const Context& c) {
        // An entry without a description gives no lines at all; the minimum of 1 keeps room for
        // the second fixed line, which still carries status and service type.
        const int linhasObs = std::max(1, int(linhasDescricao(d->linha(c), atividadesObs).size()));
        // 9 is the two fixed lines of 4 plus 1 of spacing. With a description of 3 lines and one
        // optional line the height is 9 + 8 + 4 = 21: the description prints at 4, 12 and 16, the
        // optional line at 8, and the last line ends at 20.
        return 9.0 + 4.0 * (linhasObs - 1) + 4.0 * extras;
    };
    const QFont f = fonteListagem(7);
    const auto campo = [&](const ColunaListagem& col, qreal y, std::function<QString(const LinhaListagem&)> texto,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) -> report::Element& {
        // The expression copies d and texto because it stays in the report after this function has
        // returned, when the references held by campo itself are no longer valid. The shared
        // pointer also keeps the rows alive as long as the report.
        report::Element& e = b.computed(emColuna(col, y), [d, texto](const Context& c) { return QVariant(texto(d->linha(c))); }, {}, a);
        e.font = f;
        return e;
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    if (!leg.oculto(iNumero)) campo(cNumero, 0, [](const LinhaListagem& l) { return QString::number(l.numero); });
    // The options are captured by value for the same reason: the caller's object may be gone by
    // the time the report is produced.
    if (!leg.oculto(iCliente)) campo(colunaCliente(leg), 0, [o](const LinhaListagem& l) { return textoCliente(l, o); });
    if (!o.semAdvogado) campo(cAdvogado, 0, [](const LinhaListagem& l) { return l.advogadoNome; });
    campo(cData, 0, [](const LinhaListagem& l) { return l.data.toString(s("dd/MM/yyyy")); });
    campo(cRotuloTempo, 0, [atividades](const LinhaListagem& l) {
        if (atividades) return ehTarefa(l) ? s("Tarefa") : s("Tempo");
        return ehTarefa(l) ? s("Quant.") : s("Tempo");
    });
    // One column serves both kinds of entry: a task prints its quantity with two decimals, a time
    // entry its duration, and the word in cRotuloTempo tells them apart.
    campo(cTempo, 0, [](const LinhaListagem& l) { return ehTarefa(l) ? l.quant.toBr(2) : l.tempo; }, direita);
    if (o.valores) {
        campo(cRotuloValor, 0, [editavel, atividades](const LinhaListagem& l) {
            if (editavel) return ehTarefa(l) ? s("Vr. Unit.") : s("Vr. Hora");
            if (atividades) return ehTarefa(l) ? s("Valor Tarefa") : s("Valor Hora");
            return ehTarefa(l) ? s("Valor Un.") : s("Valor Hora");
        });
        campo(cValor, 0, [](const LinhaListagem& l) { return valorListagem(l.valor); }, direita);
        // The same option is handed to acumula in ListagemFichas; rows and totals have to follow
        // the same choice, or the column would not add up to the printed sums.
        const bool seFaturavel = o.valorSeFaturavel;
        campo(cTotal, 0, [seFaturavel](const LinhaListagem& l) { return valorListagem(seFaturavel ? l.valorTSeFaturavel : l.valorT); },
              direita);
    }
    if (!o.semTempoApontado)
        campo(cTempoNC, 0, [](const LinhaListagem& l) { return ehTarefa(l) ? QString() : l.tempoSimplificado; }, direita);
    const bool tobrin = o.tobrin;
    campo(cStatus, 4, [tobrin](const LinhaListagem& l) { return tobrin ? l.contaDescricao : l.status; });
    campo(cTipoServico, 4, [](const LinhaListagem& l) { return l.tipoServicoDescricao; });
    // Only the first description line goes beside the status. value(0) gives an empty string when
    // there is no description, so no check is needed.
    campo(cDescricao, 4, [atividades](const LinhaListagem& l) { return linhasDescricao(l, atividades).value(0); });
    if (tobrin) campo(cTipo, 4, [](const LinhaListagem& l) { return l.moedaCliente; });
    else if (!leg.oculto(iTipo)) campo(cTipo, 4, [](const LinhaListagem& l) { return ehTarefa(l) ? s("Tarefa") : s("Tempo"); });
    // Optional lines below the description: their tops follow its lines.
    qreal y = 8;
    // Places a line at the current y and does not advance it, so several calls can share one line;
    // the caller adds 4 once the line is complete. Each block that adds 4 has its counterpart in
    // linhasOpcionais.
    const auto abaixo = [&](qreal x, qreal w, std::function<QString(const LinhaListagem&)> texto) {
        const qreal topo = y;
        report::Element& e = b.computed(QRectF(x, topo, w, 4), [d, texto](const Context& c) { return QVariant(texto(d->linha(c))); });
        e.font = f;
    };
    if (o.descPasta) {
        const bool quorvel = o.quorvel;
        abaixo(0, 60, [](const LinhaListagem& l) { return s("Pasta: ") + l.pasta; });
        abaixo(61, 140, [quorvel](const LinhaListagem& l) {
            return quorvel ? s("Solicitante: ") + l.solicitante : s("Descrição Pasta: ") + l.descPasta;
        });
        if (!o.quorvel) abaixo(202, 60, [](const LinhaListagem& l) { return s("Solicitante: ") + l.solicitante; });
        y += 4;
    }
    if (o.processoOutraParte && !o.quorvel) {
        abaixo(0, 100, [](const LinhaListagem& l) { return s("Processo: ") + l.numProcesso; });
        abaixo(101, 160, [](const LinhaListagem& l) { return s("Outra Parte: ") + l.outraParte; });
        y += 4;
    }
    if (o.horaInicioFim) {
        abaixo(0, 120, [](const LinhaListagem& l) {
            return s("Hora Inicio/Fim: ") + l.horaInicio.time().toString(s("HH:mm")) + s(" / ") + l.horaFim.time().toString(s("HH:mm"));
        });
        y += 4;
    }
    // The rest of a long description, below the optional lines.
    for (int k = 1; k < kLinhasDescricao; ++k) {
        abaixo(cDescricao.x, cDescricao.w, [k, atividades](const LinhaListagem& l) { return linhasDescricao(l, atividades).value(k); });
        y += 4;
    }
}

void montaGrupo(report::BandedReport& r, const std::shared_ptr<DadosListagem>& d, const OpcoesListagem& o, const LegendasImpressao& leg)
{
    if (!o.grupo.agrupa) return;
    const QString ordem = o.ordem;
    const RegraGrupo regra = o.grupo;
    // Order and rule must be the ones ListagemFichas used to fill porGrupo. With another key the
    // footer's lookup would find nothing and fall back to empty totals, without any error.
    report::Group& g = r.addGroup(s("grupo"), [d, ordem, regra](const Context& c) { return QVariant(ChaveGrupo(d->linha(c), ordem, regra)); });
    g.header.height = 5;
    report::Element& titulo = g.header.computed(QRectF(0, 0.5, 200, 4), [d, ordem, regra](const Context& c) {
        return QVariant(TituloGrupo(d->linha(c), ordem, regra));
    });
    titulo.font = fonteListagem(8, true);
    const bool atividades = o.modelo == ModeloListagem::Atividades;
    const bool comObs = bool(o.observacaoContrato);
    // The footer grows from 6 to 10 only when observacaoContrato is set, to hold the contract line
    // at 5.5.
    g.footer.height = comObs ? 10 : 6;
    const QFont f = fonteListagem(7, true);
    // Looks up by key rather than adding up as rows are printed, so the figures cover all the rows
    // of that key and do not depend on how far the printing has come.
    const auto totais = [d, ordem, regra](const Context& c) { return d->porGrupo.value(ChaveGrupo(d->linha(c), ordem, regra)); };
    g.footer.line(0, 0.5, r.contentWidth(), 0.5, 0.2);
    g.footer.label(QRectF(cData.x, 1.5, 30, 4), atividades ? QString() : s("Total Parcial"), f);
    g.footer.computed(QRectF(cRotuloTempo.x - 20, 1.5, 34, 4), [totais, atividades](const Context& c) {
        const TotaisListagem t = totais(c);
        // Time comes first and the quantity is a fallback: a group with 90 billable minutes and 3
        // tasks prints the time alone, a group of tasks only prints 3 with two decimals, and one
        // with neither yields an empty value.
        if (t.minutosCobraveis > 0) return QVariant((atividades ? s("Total Tempo ") : QString()) + HorasDoTotal(t.minutosCobraveis));
        if (t.quantidade > Currency()) return QVariant((atividades ? s("Total Tarefa ") : QString()) + t.quantidade.toBr(2));
        return QVariant();
    }, {}, Qt::AlignRight | Qt::AlignVCenter).font = f;
    if (!o.semTempoApontado && !o.tobrin && !leg.oculto(iApontadoGrupo))
        g.footer.computed(emColuna(cTempoNC, 1.5), [totais](const Context& c) {
            const TotaisListagem t = totais(c);
            return t.minutosTrabalhados > 0 ? QVariant(HorasDoTotal(t.minutosTrabalhados)) : QVariant();
        }, {}, Qt::AlignRight | Qt::AlignVCenter).font = f;
    if (comObs) {
        g.footer.label(QRectF(0, 5.5, 35, 4), s("Observação do contrato:"), f);
        // A copy of the function, because the expression below outlives the options it came from.
        // It is asked with the current row, so the text belongs to the group being closed.
        auto obs = o.observacaoContrato;
        g.footer.computed(QRectF(36, 5.5, 200, 4), [d, obs](const Context& c) { return QVariant(obs(d->linha(c))); }).font = fonteListagem(7);
    }
}

// "Imprime Sub-Total por Moeda": one line of each client currency.
qreal subTotaisMoeda(Band& b, const std::shared_ptr<DadosListagem>& d, const OpcoesListagem& o, qreal y)
{
    const QFont f = fonteListagem(8, true);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    for (const auto& [moeda, t] : SubTotaisPorMoeda(d->linhas, o.valorSeFaturavel)) {
        b.label(QRectF(0, y, 60, 4), s("Sub-Total Moeda: ") + (moeda.isEmpty() ? s("(sem moeda)") : moeda), f);
        if (t.minutosCobraveis > 0) b.label(emColuna(cTempo, y), HorasDoTotal(t.minutosCobraveis), f, direita);
        // The quantity moves one column to the right here, because time and tasks of one currency
        // share a single line and cTempo may already hold the hours.
        if (t.quantidade > Currency()) b.label(emColuna(cRotuloValor, y), t.quantidade.toBr(2), f, direita);
        // Time and task amounts are added together, unlike the general totals, which keep them on
        // separate lines.
        if (o.valores) b.label(emColuna(cTotal, y), valorListagem(t.somaTotalTempo + t.somaTotalTarefa), f, direita);
        y += 5;
    }
    return y;
}

// Writes finished labels instead of expressions, so d->geral has to be complete when this is
// called. Each section advances y only if it is printed, and sections without content leave no
// gap.
void montaResumo(report::BandedReport& r, const std::shared_ptr<DadosListagem>& d, const OpcoesListagem& o, qreal largura,
                 const LegendasImpressao& leg)
{
    Band& b = r.summary();
    const QFont f = fonteListagem(8, true);
    const TotaisListagem& t = d->geral;
    const bool editavel = o.modelo == ModeloListagem::Editavel;
    qreal y = 1;
    b.line(0, 0.5, largura, 0.5, 0.3);
    b.label(QRectF(0, y, 30, 4), s("TOTAL"), f);
    y += 5;
    // Worked minutes alone are enough to open this line: a list with no billable time still shows
    // what was worked, with the billable hours left out.
    if (t.minutosCobraveis > 0 || t.minutosTrabalhados > 0) {
        b.label(QRectF(0, y, 40, 4), s("TOTAL TEMPO"), f);
        if (t.minutosCobraveis > 0) b.label(emColuna(cTempo, y), HorasDoTotal(t.minutosCobraveis), f, Qt::AlignRight | Qt::AlignVCenter);
        if (o.valores) {
            // The sum of the hourly values needs both options, the one for tasks below only the
            // first. An installation can therefore drop the sum for time entries and keep it for
            // tasks.
            if (o.somaValoresUnitarios && o.somaValorHoraTempo)
                b.label(emColuna(cValor, y), valorListagem(t.somaValorTempo), f, Qt::AlignRight | Qt::AlignVCenter);
            b.label(emColuna(cTotal, y), valorListagem(t.somaTotalTempo), f, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (!o.semTempoApontado && !o.tobrin && t.minutosTrabalhados > 0 && !leg.oculto(iApontadoTotal))
            b.label(emColuna(cTempoNC, y), HorasDoTotal(t.minutosTrabalhados), f, Qt::AlignRight | Qt::AlignVCenter);
        y += 5;
    }
    if (t.quantidade > Currency()) {
        b.label(QRectF(0, y, 40, 4), s("TOTAL TAREFA"), f);
        b.label(emColuna(cTempo, y), t.quantidade.toBr(2), f, Qt::AlignRight | Qt::AlignVCenter);
        if (o.valores) {
            if (o.somaValoresUnitarios) b.label(emColuna(cValor, y), valorListagem(t.somaValorTarefa), f, Qt::AlignRight | Qt::AlignVCenter);
            b.label(emColuna(cTotal, y), valorListagem(t.somaTotalTarefa), f, Qt::AlignRight | Qt::AlignVCenter);
        }
        y += 5;
    }
    // The new y must be taken back from the call, or the allowance line would be printed over the
    // sub-totals.
    if (o.subTotalPorMoeda) y = subTotaisMoeda(b, d, o, y);
    if (o.franquia) {
        const QFont n = fonteListagem(8);
        b.label(QRectF(0, y, 60, 4), s("Franquia: ") + o.franquia->franquia, n);
        b.label(QRectF(62, y, 70, 4), (editavel ? s("Horas utilizadas: ") : s("Horas Utilizadas: ")) + o.franquia->utilizadas, n);
        b.label(QRectF(134, y, 90, 4), s("Saldo Final do Período: ") + o.franquia->saldo, n);
        y += 5;
    }
    // Set last, since the height depends on which sections were printed. With time and tasks only,
    // y goes 1, 6, 11, 16 and the height is 17; the allowance line makes it 22.
    b.height = y + 1;
}

} // namespace

LegendasImpressao::LegendasImpressao(const QString& tela, const QString& instalacao)
{
    // An item is either hidden or reworded. The text of a hidden item is not kept, so texto()
    // still answers with the designed caption for it, and a caller that must respect the hiding
    // has to ask oculto() first.
    for (const core::AlteracaoTelaInstalacao& a : core::AlteracoesTelaInstalacao(tela, instalacao)) {
        if (a.oculta) m_ocultos.insert(a.componente);
        else m_textos.insert(a.componente, a.texto);
    }
}

std::unique_ptr<report::BandedReport> ListagemFichas(std::vector<LinhaListagem> linhas, const OpcoesListagem& o,
                                                     const CabecalhoImpressao& c)
{
    auto d = std::make_shared<DadosListagem>();
    // The parameter is moved from here, so everything below reads d->linhas.
    d->linhas = std::move(linhas);
    for (const LinhaListagem& l : d->linhas) {
        // The group totals are filled even when the list is not grouped; montaGrupo then returns
        // early and they are simply not read.
        d->porGrupo[ChaveGrupo(l, o.ordem, o.grupo)].acumula(l, o.valorSeFaturavel);
        d->geral.acumula(l, o.valorSeFaturavel);
    }
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Listagem de Fichas Tempo"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    r->setMargins(QMarginsF(8, 8, 8, 8));
    // The table only tells the report how many rows there are. The bands built here take their
    // text from d by row position, not from the Numero column, so this loop must add exactly one
    // row for each entry, in list order.
    auto dados = std::make_shared<report::TableData>(QStringList{s("Numero")});
    for (const LinhaListagem& l : d->linhas) dados->addRow({l.numero});
    r->setData(dados);
    const qreal largura = r->contentWidth();
    // The installation's wording reaches the listing and the activity report
    // of the time-sheet screen; the review's copy and the editable listing
    // are reports of their own.
    const bool daTela = o.modelo == ModeloListagem::Ficha || o.modelo == ModeloListagem::Atividades;
    // An object built without arguments has no changes: nothing is hidden and each caption is
    // printed as designed.
    const LegendasImpressao leg = daTela ? LegendasImpressao(s("TForm_ficha"), o.instalacao) : LegendasImpressao();
    montaCabecalho(*r, o, c, largura, leg);
    montaGrupo(*r, d, o, leg);
    montaDetalhe(*r, d, o, leg);
    montaResumo(*r, d, o, largura, leg);
    return r;
}

std::unique_ptr<report::BandedReport> ReciboFicha(const LinhaListagem& l, const OpcoesRecibo& o, const CabecalhoImpressao& c)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Relatório de Ficha Tempo"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    // Two rows make the report print the detail band twice, which gives the two copies; the values
    // 1 and 2 are not read by the band.
    auto dados = std::make_shared<report::TableData>(QStringList{s("Copia")});
    dados->addRow({1});
    dados->addRow({2});
    r->setData(dados);
    const qreal w = r->contentWidth();
    Band& b = r->detail();
    // An A4 page is 297 high; less the two margins of 10 that leaves 277, and two copies of 135
    // take 270. A band higher than 138 would no longer let both copies fit on one page.
    b.height = 135;
    const QFont normal = fonteListagem(9);
    const QFont negrito = fonteListagem(9, true);
    b.label(QRectF(0, 0, w, 7), c.empresa, fonteListagem(13, true), Qt::AlignCenter);
    b.label(QRectF(0, 8, w, 6), s("Ficha Tempo nº ") + QString::number(l.numero), fonteListagem(11, true), Qt::AlignCenter);
    qreal y = 18;
    // Prints one caption and value and moves y down by 6, so the order of the calls is the order
    // on paper. Six calls take y from 18 to 54, where the description starts.
    const auto linha = [&](const QString& rotulo, const QString& valor) {
        b.label(QRectF(0, y, 40, 5), rotulo, negrito);
        b.label(QRectF(40, y, w - 40, 5), valor, normal);
        y += 6;
    };
    const LegendasImpressao leg(s("TForm_ficha"), o.instalacao);
    // Without an identification for the receipt, the entry's client name is printed instead.
    linha(leg.texto(iClienteRecibo, s("Cliente - Ident.:")), o.identificacaoCliente.isEmpty() ? l.clienteNome : o.identificacaoCliente);
    linha(c.prestadora ? s("Objeto :") : s("Pasta :"), l.pasta + (l.descPasta.isEmpty() ? QString() : s(" - ") + l.descPasta));
    linha(c.prestadora ? s("Prestador :") : s("Advogado :"), l.advogadoNome);
    linha(s("Data :"), l.data.toString(s("dd/MM/yyyy")));
    linha(s("Tipo de Serviço :"), l.tipoServicoDescricao);
    if (ehTarefa(l)) linha(s("Numero de Tarefas"), l.quant.toBr(2));
    else linha(s("Numero de horas"), l.tempo);
    b.label(QRectF(0, y, 40, 5), s("Descrição :"), negrito);
    // The description has a fixed box of 30 and wraps inside it; the band does not grow with the
    // text, because what follows is placed from a fixed step of 32.
    report::Element& obs = b.label(QRectF(40, y, w - 40, 30), l.obs, normal, Qt::AlignLeft | Qt::AlignTop);
    obs.wrap = true;
    y += 32;
    if (c.prestadora) {
        b.label(QRectF(0, y, w, 5), s("Reconheco que os serviços descritos acima foram efetivamente prestados,"), normal);
        b.label(QRectF(0, y + 5, w, 5), o.identificacaoCliente, normal);
        y += 11;
    }
    // Without the declaration y is 86 and the signature line falls at 98; with it y is 97, the
    // line is at 109 and the name below ends at 115. Both stay above the footer at 124, and
    // anything added higher up has to fit in that remaining space.
    b.line(w / 2, y + 12, w, y + 12, 0.2);
    b.label(QRectF(w / 2, y + 13, w / 2, 5), o.identificacaoCliente, normal, Qt::AlignCenter);
    b.label(QRectF(0, 124, w, 4), c.rodape, fonteListagem(7), Qt::AlignCenter);
    // A thin rule near the bottom of the band marks where each copy ends.
    b.line(0, 132, w, 132, 0.1);
    return r;
}

} // namespace lavrix::timesheets
