/*
 * Issues one invoice for a list of expenses in a single transaction: it takes a number, works out
 * the dates, inserts the receivables, links the expenses and marks them as invoiced. GeraFaturaDeb
 * creates a short-lived GeracaoFaturaDeb whose executa drives the steps. They share the growing
 * result m_r, so numbering has to come first and marking last. Either comRateio books one
 * receivable split by sector or porGrupo books one per group, both through receita and insere. A
 * failing step raises FalhaFaturaDeb, which falhou turns into messages and audit rows.
 */
#include "expenses/rules/geracaofaturadeb.h"

#include "billing/data/receitafatura.h"
#include "billing/rules/regrasgeracaofatura.h"
#include "core/audit/audit.h"
#include "core/money/faturamento.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "expenses/data/geracaofaturadebdados.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QPair>

namespace lavrix::expenses {

using ::lavrix::text::s;

Currency PercentualDescontoDeb(const Currency& desconto, const Currency& bruto)
{
    // A zero gross would divide by zero below, so it yields zero percent.
    if (bruto.isZero() || desconto.isZero()) return {};
    // Works on the scaled integers to avoid floating point; the 128-bit product leaves room for
    // the two extra factors. A discount of 50.00 on 400.00 gives 12.5.
    return Currency::fromRaw(std::int64_t(detail::divideRounded(__int128(desconto.raw()) * 100 * Currency::Scale, bruto.raw(),
                                                                Rounding::HalfAwayFromZero)));
}

QDate ProgramadaFaturaDeb(const QDate& vencimento, bool prorrogaPorDiaSemana)
{
    QDate d = vencimento;
    // An invalid date has dayOfWeek 0 and is left alone.
    if (prorrogaPorDiaSemana && d.isValid()) {
        // Monday to Thursday move one day, Friday moves three to Monday, Saturday three and Sunday
        // two, both to Tuesday. Slot 0 is a filler that lets the weekday index the table directly.
        static constexpr int kDiasPorSemana[] = {0, 1, 1, 1, 1, 3, 3, 2}; // by dayOfWeek, Monday = 1
        d = d.addDays(kDiasPorSemana[d.dayOfWeek()]);
    }
    // Applied after the weekday shift, and also when the shift is off, so the final date goes
    // through the business-day rule in both cases.
    return core::ProximoDiaUtil(d);
}

QString HistoricoFaturaDeb(const PedidoFaturaDeb& p, bool rateada, const QString& clienteGrupo)
{
    QString h = billing::LinhaFaturamento(p.moeda, p.agora, p.usuario);
    if (p.valorDesconto > Currency())
        h += s("\r\n") + s("Desconto concedido de ") + PercentualDescontoDeb(p.valorDesconto, p.totalBruto).toBr(4) + s(" %");
    // Needs both the option and a real difference: an invoice to the expenses' own client gets no
    // such line.
    if (p.outroCliente && p.clienteDebite != clienteGrupo)
        h += s("\r\n") + (rateada ? s("Debites originais pertencem ao cliente ") : s("Debites  originais pertencem ao cliente ")) +
             p.clienteDebite + s(" - ") + p.nomeClienteDebite;
    return h;
}

namespace {

// A step's failure: its message and the audit operations written after the rollback.
struct FalhaFaturaDeb {
    QString mensagem;
    QString auditoria;
    bool doGrupo = false; // the audit row names the group's client and the number as par2
};

// Passes on the step's own return value, so callers can use the number, id or row count directly,
// while the failure to report is stated next to the step.
template <class F>
auto etapaFaturaDeb(const FalhaFaturaDeb& falha, F&& f) -> decltype(f())
{
    return billing::EtapaGeracao(falha, std::forward<F>(f));
}

// Serves one invoice: m_r and the other members are filled as the steps run and are not reset, so
// a second executa on the same object would start from old values.
class GeracaoFaturaDeb {
public:
    GeracaoFaturaDeb(db::Database& db, const PedidoFaturaDeb& p) : m_db(db), m_p(p) {}

    ResultadoFaturaDeb executa()
    {
        // Must precede the steps, since receita copies this percentage into each receivable.
        m_percentual = PercentualDescontoDeb(m_p.valorDesconto, m_p.totalBruto);
        const bool gravada = billing::TransacaoGeracao<FalhaFaturaDeb>(m_db, [&] {
            numera();
            audita(s("FaturaDeb"), s("inicio"), m_r.numero, {}, m_p.clienteDebite);
            const QString primeiro = m_p.grupos.empty() ? QString() : m_p.grupos.front().cliente;
            if (m_p.outroCliente && m_p.clienteDebite != primeiro)
                audita(s("FaturaDeb"), s("FAtpara"), m_r.numero, {}, primeiro);
            // The dates and the type are set before either branch because receita reads them from
            // the members.
            m_r.vencimento = billing::VencimentoDiaFaturamento(m_p.diaFaturamento, m_p.vencimento, m_p.agora.date());
            m_programada = ProgramadaFaturaDeb(m_r.vencimento, m_p.prorrogaPorDiaSemana);
            m_tipo = TipoDoLancamentoDeb(m_db, m_p.tipolan);
            if (m_p.comRateio)
                comRateio();
            else
                porGrupo();
            // Last, because it needs m_r.cliente, which the branch above has just set.
            marcaDebites();
        }, [&](const FalhaFaturaDeb& f) { falhou(f); });
        // Returns a fresh result instead of m_r, which may already hold a number and receivable
        // ids that were rolled back.
        if (!gravada) return {};
        m_r.gerada = true;
        ui::information(s("Fatura Numero ") + m_r.numero + s(" gerada com sucesso"));
        auditaSemFalha(s("Faturadeb"), s("Sucesso"), m_r.numero, {}, m_r.cliente);
        return m_r;
    }

private:
    // Lets a failed write throw; the steps inside the transaction use this form, while outcome
    // rows go through auditaSemFalha.
    void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                const QString& cliente, Currency valor = {})
    {
        core::GravaSegNaConexao(m_db, m_p.usuario, arquivo, operacao, par1, par2, cliente, valor);
    }
    void auditaSemFalha(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                        const QString& cliente)
    {
        try {
            audita(arquivo, operacao, par1, par2, cliente);
        } catch (...) {
            // The outcome is told even when its audit row cannot be written.
        }
    }

    // Tells the specific reason, writes the step's row and the "Rollback" row, then gives the
    // general message. When numbering itself failed, m_r.numero is still empty in these rows.
    void falhou(const FalhaFaturaDeb& f)
    {
        if (!f.mensagem.isEmpty()) ui::error(f.mensagem);
        if (!f.auditoria.isEmpty()) {
            if (f.doGrupo)
                auditaSemFalha(s("FaturaDeb"), f.auditoria, {}, m_r.numero, m_clienteGrupo);
            else
                auditaSemFalha(s("FaturaDeb"), f.auditoria, m_r.numero, {}, m_p.clienteDebite);
        }
        auditaSemFalha(s("FaturaDeb"), s("Rollback"), m_r.numero, {}, m_p.clienteDebite);
        ui::error(s("Erro no faturamento. Fatura não foi gerada!"));
    }

    void numera()
    {
        m_r.numero = etapaFaturaDeb({s("Impossível gravar numeração de fatura. Operação cancelada"), s("ERRGravanumero")}, [&] {
            // A reserved number is used as it is and the counter is not advanced; zero or less
            // draws the next one.
            if (m_p.numeroReservado > 0) return QString::number(m_p.numeroReservado);
            return QString::number(core::ProximoNumero(m_db, m_p.contador));
        });
    }

    // Without a conversion function the amounts stay in their own currency.
    Currency converte(const Currency& v) const { return m_p.converte ? m_p.converte(v) : v; }

    // Fills what both modes have in common; the callers must still set valor and valorOr before
    // passing it to insere.
    ReceitaFaturaDeb receita(const QString& cliente, const QString& setor, bool rateada) const
    {
        ReceitaFaturaDeb r;
        r.tipoDoc = m_p.tipoDoc;
        r.numdoc = m_r.numero;
        // The override changes the receivable's client alone: the history text and the contract
        // lookup below still use the group's client.
        r.cliente = m_p.clienteReceita.isEmpty() ? cliente : m_p.clienteReceita;
        r.tipo = m_tipo;
        r.numDocOr = m_p.numDocOr;
        r.moeda = m_p.moeda;
        r.aceite = m_p.competencia;
        r.vencimento = m_r.vencimento;
        r.programada = m_programada;
        r.centro = setor.isEmpty() ? m_p.centroPadrao : setor;
        r.tipolan = m_p.tipolan;
        r.desconto = m_percentual;
        r.historico = HistoricoFaturaDeb(m_p, rateada, cliente);
        r.numNf = m_p.numNfDaFatura ? m_r.numero : QString();
        r.portador = m_p.portador;
        r.digitado = m_p.agora.date();
        r.unidade = m_p.unidade;
        r.conta = m_p.conta;
        r.contrato = m_p.contrato ? m_p.contrato(cliente) : QString();
        r.nossoNumero = m_p.nossoNumero;
        r.identRate = rateada ? 1 : 0;
        return r;
    }

    int insere(const ReceitaFaturaDeb& r)
    {
        // Recorded before the insert so that falhou can name the right client if this very insert
        // fails.
        m_clienteGrupo = r.cliente;
        const int id = etapaFaturaDeb(
            {s("Houve um erro ao gerar Contas a Receber. Operação cancelada."), s("ERRGravaCPR"), true},
            [&] { return InsereReceitaFaturaDeb(m_db, r); });
        // An id of zero or less counts as a failure even without an exception, and is reported
        // exactly like one.
        if (id <= 0) throw FalhaFaturaDeb{s("Houve um erro ao gerar Contas a Receber. Operação cancelada."), s("ERRGravaCPR"), true};
        m_r.receitas << id;
        m_r.centro = r.centro;
        audita(s("TCpr"), s("Inserir"), m_p.tipoDoc, m_r.numero, r.cliente, r.valor);
        return id;
    }

    void vincula(int id, const QList<int>& debites)
    {
        // Leaves before the next line too, so a receivable without expenses keeps the portador
        // that receita gave it.
        if (debites.isEmpty()) return;
        if (!m_p.portadorVinculada.isEmpty()) DefinePortadorReceitaDeb(m_db, id, m_p.portadorVinculada);
        etapaFaturaDeb({s("Erro ao vincular Debite com a Fatura gerada."), s("ERRAssoc"), true},
                       [&] { VinculaDebitesFatura(m_db, id, debites, m_p.usuario); });
    }

    void marcaCentral()
    {
        if (m_p.modoCentral)
            core::AtualizaCentralFat(m_p.contratoCentral, m_p.clienteCentral, m_p.dataCentral, s("D"), m_r.numero,
                                     m_p.contaSaldo, false);
    }

    void textos(int id)
    {
        // The discount and net are those of the whole invoice; in porGrupo each receivable
        // therefore gets the same figures, not its group's share.
        GravaTextosFaturaDeb(m_db, {id, m_p.textoRecibo, m_p.textoFatura, m_p.textoDesconto, converte(m_p.valorDesconto),
                                    converte(m_p.valorLiquido), m_p.moedaTextos});
    }

    // The invoice's net in the receivables' currency, to the cent by the tax
    // rounding mode.
    Currency liquidoFatura() const
    {
        // Subtracts first, then converts and rounds once. Both modes aim at this figure, which is
        // why their totals match.
        return core::ArredondaImposto(2, converte(m_p.totalBruto - m_p.valorDesconto), m_p.arredondamento);
    }

    // One receivable for the whole invoice, apportioned by the groups' sectors.
    void comRateio()
    {
        // With no groups, a blank one stands in: the client is empty and the sector falls back to
        // centroPadrao.
        const GrupoGeracaoDeb primeiro = m_p.grupos.empty() ? GrupoGeracaoDeb{} : m_p.grupos.front();
        ReceitaFaturaDeb r = receita(primeiro.cliente, primeiro.setor, true);
        r.valor = liquidoFatura();
        r.valorOr = converte(m_p.totalBruto).rounded(2);
        const int id = insere(r);
        m_r.cliente = primeiro.cliente;
        vincula(id, m_p.debites);
        marcaCentral();
        textos(id);
        // Each sector's amount less its share of the discount; the rows add
        // up to the receivable.
        QList<Currency> valores;
        QStringList setores;
        for (const GrupoGeracaoDeb& g : m_p.grupos) {
            // Skipped for both lists at once, so setores[i] still belongs to partes[i] further
            // down.
            if (g.total.isZero()) continue;
            valores << converte(g.total);
            setores << (g.setor.isEmpty() ? m_p.centroPadrao : g.setor);
        }
        const billing::TotaisFatura t{converte(m_p.totalBruto), converte(m_p.valorDesconto), Currency(), m_p.arredondamento};
        // Splits towards r.valor, the amount already stored on the receivable, so the
        // apportionment follows its rounding.
        const QList<Currency> partes = billing::RateioSetores(valores, t, r.valor);
        QList<QPair<QString, Currency>> linhas;
        for (qsizetype i = 0; i < partes.size(); ++i) linhas << qMakePair(setores[i], partes[i]);
        billing::GravaRateioFatura(m_db, id, linhas);
        m_r.totalLiquido += r.valor;
    }

    // One receivable per invoice group, linked to exactly its expenses: the
    // group's amount less its share of the discount in cents; the last group
    // takes what is left, so the receivables add up to the invoice's net.
    void porGrupo()
    {
        QList<Currency> totais, descontos, liquidos;
        for (const GrupoGeracaoDeb& g : m_p.grupos) {
            totais << g.total;
            // For a discount of 10.00 over three groups of 100.00, each share is 3.33. A gross of
            // zero or less gets no discount shares, which also avoids the division.
            descontos << (m_p.totalBruto > Currency() ? mulDiv(m_p.valorDesconto, g.total, m_p.totalBruto).rounded(2)
                                                      : Currency());
        }
        // Brings the shares back to the full discount: 3.33, 3.33 and 3.34 in that example.
        if (m_p.totalBruto > Currency()) descontos = billing::PartesComResto(descontos, totais, m_p.valorDesconto);
        for (qsizetype i = 0; i < totais.size(); ++i)
            liquidos << core::ArredondaImposto(2, converte(totais[i] - descontos[i]), m_p.arredondamento);
        // Needed a second time because each net was converted and rounded separately. The example
        // gives 96.67, 96.67 and 96.66, which make 290.00; with a gross of zero or less the
        // rounded values stand as they are.
        if (m_p.totalBruto > Currency()) liquidos = billing::PartesComResto(liquidos, totais, liquidoFatura());
        for (qsizetype i = 0; i < totais.size(); ++i) {
            const GrupoGeracaoDeb& g = m_p.grupos[std::size_t(i)];
            ReceitaFaturaDeb r = receita(g.cliente, g.setor, false);
            r.valor = liquidos[i];
            r.valorOr = converte(g.total).rounded(2);
            const int id = insere(r);
            // Overwritten on each turn, so the last group's client ends up in the result and in
            // marcaDebites; comRateio keeps the first group's.
            m_r.cliente = g.cliente;
            marcaCentral();
            textos(id);
            vincula(id, g.debites);
            m_r.totalLiquido += r.valor;
        }
    }

    void marcaDebites()
    {
        const FalhaFaturaDeb falha{s("Impossivel atualizar status dos Debites. Processo cancelado."), s("ERRGravaDEB")};
        const int marcados = etapaFaturaDeb(falha, [&] {
            // Marks the full list in one go with a single client, even when porGrupo issued
            // receivables to several.
            return MarcaDebitesFaturados(m_db, m_p.debites, m_r.numero, m_p.agora, m_p.usuario, m_r.cliente,
                                         NomeClienteDeb(m_db, m_r.cliente));
        });
        // Fewer rows than expenses, say four of five, means one was no longer open. Throwing here,
        // still inside the transaction, takes the receivables back as well.
        if (marcados < m_p.debites.size())
            throw FalhaFaturaDeb{s("Outro usuário faturou debites desta lista enquanto a fatura era gerada. "
                                   "Refaça a pesquisa e gere a fatura novamente."),
                                 s("ERRGravaDEB")};
    }

    db::Database& m_db;
    // Held by reference, so the request must outlive the object; GeraFaturaDeb ensures this by
    // building and running it in one expression.
    const PedidoFaturaDeb& m_p;
    ResultadoFaturaDeb m_r;
    Currency m_percentual;
    QDate m_programada;
    QString m_tipo;
    // Client of the receivable last attempted, read by falhou when the failure concerns a group.
    QString m_clienteGrupo;
};

} // namespace

ResultadoFaturaDeb GeraFaturaDeb(db::Database& db, const PedidoFaturaDeb& p) { return GeracaoFaturaDeb(db, p).executa(); }

} // namespace lavrix::expenses
