/*
 * Turns a list of time sheets into an invoice: it takes a number, works out the due date, writes
 * either one receivable with an apportionment or one per sector, then marks the time sheets as
 * invoiced. These steps run inside one TransacaoGeracao call and share m_r, whose number and due
 * date must be set before either path builds a receivable from them. A failed step carries its
 * message and audit operations in a FalhaGeracaoFatura, which falhou reports. The success message
 * and its audit row wait until the transaction has ended well. HistoricoGeracaoFatura stands
 * apart: the generation copies the history text found in the request.
 */
#include "billing/rules/geracaofaturaficha.h"

#include "billing/data/consultasfatcont.h"
#include "billing/data/receitafatura.h"
#include "billing/rules/regrasgeracaofatura.h"
#include "core/audit/audit.h"
#include "core/money/comissoes.h"
#include "core/money/faturamento.h"
#include "core/routines/datas.h"
#include "core/serviceregistry.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QPair>
#include <exception>

namespace lavrix::billing {

using ::lavrix::text::s;

QString HistoricoGeracaoFatura(const EntradaHistoricoFatura& e)
{
    const QString quando = e.agora.toString(s("dd/MM/yyyy HH:mm:ss"));
    QString h;
    // The quotation date is told only when several currencies are in use and a conversion took
    // place; converte without multiplasMoedas falls through to LinhaFaturamento. The converted
    // form names the target currency, the unconverted one the currency in moeda.
    if (e.multiplasMoedas && e.converte)
        h = s("Faturado usando ") + e.moedaDestino + s(" com a cotação da data ") + e.dataCambio.toString(s("dd/MM/yyyy")) +
            s(" em ") + quando + s(" por ") + e.usuario;
    else if (e.multiplasMoedas)
        h = s("Faturado usando ") + e.moeda + s(" em ") + quando + s(" por ") + e.usuario;
    else
        h = LinhaFaturamento(e.moeda, e.agora, e.usuario);
    // Choosing another client that turns out to be the same one adds no line; executa applies the
    // same test before its FAtpara audit row.
    if (e.outroCliente && e.clienteFicha != e.clienteFatura)
        h += s("\r\nFTs originais pertencem ao cliente ") + e.clienteFicha + s(" - ") + e.nomeClienteFicha;
    return h;
}

namespace {

// A step's failure: its message and the audit operations written after the rollback.
struct FalhaGeracaoFatura {
    QString mensagem;
    // May be empty, as for the link steps; falhou then writes just its closing Rollback row.
    QStringList auditorias;
};

// The fixed parameter type lets callers pass a failure as a braced message and list. The trailing
// return type lets one wrapper serve steps that give a value, such as the number, and steps that
// give none.
template <class F>
auto etapaGeracao(const FalhaGeracaoFatura& falha, F&& f) -> decltype(f())
{
    return EtapaGeracao(falha, std::forward<F>(f));
}

struct ReceitaGerada {
    int ident = 0;
    Currency valor;
};

// Serves a single invoice: m_r gathers the number, dates and receivable ids as the steps run, so a
// second run on the same object would append to the first one's ids. It keeps references to the
// database and the request, which must both outlive it.
class GeracaoFaturaFicha {
public:
    GeracaoFaturaFicha(db::Database& db, const PedidoGeracaoFatura& p) : m_db(db), m_p(p) {}

    ResultadoGeracaoFatura executa()
    {
        const bool gravada = TransacaoGeracao<FalhaGeracaoFatura>(m_db, [&] {
            // The number comes first because the audit rows, the receivables and the time sheets'
            // mark all carry it.
            numera();
            audita(s("Faturar"), s("inicio"), m_r.numero, {}, m_p.clienteFicha);
            if (m_p.outroCliente && m_p.clienteFicha != m_p.clienteFatura)
                audita(s("Faturar"), s("FAtpara"), m_r.numero, {}, m_p.clienteFatura);
            // A client with no billing day passes "0" here. The result replaces the typed due date
            // on every receivable and is also returned to the caller.
            m_r.vencimento = VencimentoDiaFaturamento(QString::number(dados::diaFaturamentoCliente(m_db, m_p.clienteFatura).value_or(0)), m_p.vencimento,
                                                      m_p.agora.date());
            m_programada = core::ProximoDiaUtil(m_r.vencimento);
            if (m_p.comRateio)
                caminhoComRateio();
            else
                caminhoPorSetor();
            // Runs after the receivables exist, so a time sheet that could not be marked undoes
            // them together with the number.
            marcaFichas();
        }, [&](const FalhaGeracaoFatura& f) { falhou(f); });
        // m_r may already hold a number and ids that were rolled back, so the caller gets an empty
        // result instead.
        if (!gravada) return {};
        m_r.gerada = true;
        ui::information(s("Fatura Número ") + m_r.numero + s(" gerada com sucesso."));
        audita(s("Faturar"), s("Sucesso"), m_r.numero, {}, m_p.clienteFatura);
        // Without the fee contracts' generator the invoice stands; the user is told now.
        if (m_r.semGeradorComissoes) ui::showMessage(core::notAvailableMessage());
        return m_r;
    }

private:
    void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                const QString& cliente, Currency valor = {})
    {
        core::GravaSegNaConexao(m_db, m_p.usuario, arquivo, operacao, par1, par2, cliente, valor);
    }

    // Reads m_r.numero, which is still empty when the numbering step itself failed; the audit rows
    // then carry no number.
    void falhou(const FalhaGeracaoFatura& f)
    {
        if (!f.mensagem.isEmpty()) ui::error(f.mensagem);
        try {
            for (const QString& op : f.auditorias) {
                // The failed insert is filed under TCpr with the preview's net value; the other
                // operations go under Faturar without an amount.
                if (op == s("FalhaIns"))
                    audita(s("TCpr"), op, s("FAT"), m_r.numero, m_p.clienteFatura, m_p.figura.ValorLiquido);
                else
                    audita(s("Faturar"), op, m_r.numero, {}, m_p.clienteFatura);
            }
            audita(s("Faturar"), s("Rollback"), m_r.numero, {}, m_p.clienteFatura);
        } catch (...) {
            // The failure is told even when its audit row cannot be written.
        }
        ui::showMessage(s("Erro no faturamento. Fatura não foi gerada!"));
    }

    void numera()
    {
        m_r.numero = etapaGeracao({s("Impossível gravar numeração de fatura. Operação cancelada."), {s("ERRGravanumero")}},
                                  [&] { return NumeroNovaFatura(m_db, m_p.numeroReservado); });
    }

    // Fills what both paths have in common. The caller must still set the value, the gross value,
    // the retentions, the sector and identRate, and path B also replaces the observation.
    ReceitaFatura receitaBase() const
    {
        ReceitaFatura r;
        r.numdoc = m_r.numero;
        r.cliente = m_p.clienteFatura;
        r.numDocOr = m_p.numDocOr;
        r.moeda = m_p.moeda;
        r.aceite = m_p.competencia;
        r.vencimento = m_r.vencimento;
        r.programada = m_programada;
        r.tipolan = m_p.tipolan;
        // This is the percentage; the discount amount enters through TotaisFatura when the net is
        // worked out.
        r.desconto = m_p.figura.PercDesconto;
        r.historico = m_p.historico;
        r.obs = m_p.obs;
        r.numNf = m_p.numNfDaFatura ? m_r.numero : QString();
        r.portador = m_p.portador;
        r.digitado = m_p.agora.date();
        r.unidade = m_p.unidade;
        r.conta = m_p.conta;
        r.contrato = m_p.contrato;
        r.nossoNumero = m_p.nossoNumero;
        return r;
    }

    ReceitaGerada insere(const ReceitaFatura& r)
    {
        // A failure here leaves two audit operations, FalhaIns and ERRGravaCPR, written in that
        // order before the Rollback row.
        const int id = etapaGeracao(
            {s("Houve um erro ao gerar o Contas a Receber. Operação cancelada."), {s("FalhaIns"), s("ERRGravaCPR")}},
            [&] { return InsereReceitaFatura(m_db, r); });
        m_r.receitas << id;
        audita(s("TCpr"), s("Inserir"), s("FAT"), m_r.numero, r.cliente, r.valor);
        return {id, r.valor};
    }

    // Called once per receivable, so with several sectors the central row is updated again for
    // each one, with the same invoice number.
    void marcaCentralEComissoes(int ident, const QString& setor)
    {
        if (m_p.modoCentral)
            core::AtualizaCentralFat(m_p.contratoCentral, m_p.clienteCentral, m_p.dataCentral, s("T"), m_r.numero, {}, false);
        // The generator is an optional service. Its absence is only noted in m_r, because a
        // message shown here would appear while the transaction is still open.
        core::GeradorComissoesFatura* gerador = core::service<core::GeradorComissoesFatura>();
        if (!gerador) {
            m_r.semGeradorComissoes = true;
            return;
        }
        core::PedidoComissoesFatura c;
        c.tipodoc = s("FAT");
        c.numdoc = m_r.numero;
        c.cprIdent = ident > 0 ? ident : -1;
        c.contrato = m_p.numDocOr;
        c.setor = setor;
        c.tipolan = m_p.tipolan;
        c.unidade = m_p.unidade;
        c.conta = m_p.conta;
        c.cliente = m_p.clienteFatura;
        gerador->Gera_Comissoes_Fatura(c);
    }

    void vincula(int ident, const QList<int>& fichas, const QString& mensagem)
    {
        etapaGeracao({mensagem, {}}, [&] { VinculaFichasFatura(m_db, ident, fichas, m_p.usuario, m_p.agora); });
    }

    // One receivable for the whole invoice with an apportionment row per sector.
    void caminhoComRateio()
    {
        const FiguraFatura& preview = m_p.figura;
        FiguraFatura f = preview;
        // Only the copy is recomputed; the preview stays as it was because its discount amount is
        // still needed below. Without recalculo the two are equal.
        if (m_p.recalculo) Calcula_retencao(f, *m_p.recalculo, m_p.calculaRetencao);
        const GrupoFatura* maior = nullptr;
        // The receivable takes the sector with the largest total, and the first one wins a tie:
        // totals of 300, 500 and 500 choose the second group.
        for (const GrupoFatura& g : m_p.grupos)
            if (!maior || g.total > maior->total) maior = &g;
        bool todosZero = true;
        for (const GrupoFatura& g : m_p.grupos) todosZero = todosZero && g.total.isZero();
        // When every total is zero the loop above would have kept the first group; the last one is
        // taken instead. With no groups at all the sector stays empty.
        if (todosZero && !m_p.grupos.empty()) maior = &m_p.grupos.back();
        m_r.centro = maior ? maior->setor : QString();

        ReceitaFatura r = receitaBase();
        // The preview's discount amount; the net agrees with the recomputed
        // retentions (so do the apportionment and the slip).
        const TotaisFatura t{f.BaseRetencao, preview.ValorDesconto, f.TotalRetencao, m_p.arredondamento};
        r.valor = t.liquido();
        r.valorOr = f.BaseRetencao;
        r.retencoes = {f.RetIRRF, f.RetCSLL, f.RetPIS, f.RetCOFINS, f.RetISS, f.RetINSS};
        r.centro = m_r.centro;
        r.identRate = 1;
        const ReceitaGerada g = insere(r);
        marcaCentralEComissoes(g.ident, m_r.centro);
        QList<Currency> valores;
        QStringList setores;
        // Groups of zero total get no apportionment row. Both lists skip them together, so that
        // partes[i] still belongs to setores[i].
        for (const GrupoFatura& grupo : m_p.grupos)
            if (!grupo.total.isZero()) {
                valores << grupo.total;
                setores << grupo.setor;
            }
        const QList<Currency> partes = RateioSetores(valores, t, r.valor);
        QList<QPair<QString, Currency>> linhas;
        for (qsizetype i = 0; i < partes.size(); ++i) linhas << qMakePair(setores[i], partes[i]);
        GravaRateioFatura(m_db, g.ident, linhas);
        if (!m_p.fichas.isEmpty())
            vincula(g.ident, m_p.fichas, s("Erro ao vincular Ficha tempo com a Fatura gerada. Processo cancelado."));
        m_r.valorBoleto = r.valor;
    }

    // One receivable per cost sector with its share of the retentions, linked
    // exactly to the listed time sheets of its sector.
    void caminhoPorSetor()
    {
        const FiguraFatura& f = m_p.figura;
        const TotaisFatura t{f.BaseRetencao, f.ValorDesconto, f.TotalRetencao, m_p.arredondamento};
        m_r.valorBoleto = t.liquido();
        QList<Currency> valores;
        // Zero totals are kept here, unlike in the apportionment, because partes is read with the
        // index of m_p.grupos and each group gets its receivable.
        for (const GrupoFatura& grupo : m_p.grupos) valores << grupo.total;
        const QList<ParteSetor> partes =
            PartesPorSetor(valores, t, {f.RetIRRF, f.RetCSLL, f.RetPIS, f.RetCOFINS, f.RetISS, f.RetINSS});
        bool primeira = true;
        for (qsizetype i = 0; i < qsizetype(m_p.grupos.size()); ++i) {
            const GrupoFatura& grupo = m_p.grupos[std::size_t(i)];
            ReceitaFatura r = receitaBase();
            // The contract's text, when given, goes on every receivable; otherwise the memo goes
            // on the first one and the rest have none.
            r.obs = !m_p.obsContrato.isEmpty() ? m_p.obsContrato : primeira ? m_p.obs : QString();
            primeira = false;
            r.valor = partes[i].liquido;
            r.valorOr = partes[i].bruto;
            r.retencoes = partes[i].retencoes;
            r.centro = grupo.setor;
            r.identRate = 0;
            const ReceitaGerada g = insere(r);
            // Overwritten on each pass, so the last group's sector is what remains.
            m_r.centro = grupo.setor;
            // value() gives an empty list when the group has no entry, and the link step is then
            // skipped.
            const QList<int> fichas = m_p.fichasPorGrupo.value(i);
            if (!fichas.isEmpty())
                vincula(g.ident, fichas, s("Erro ao vincular Ficha Tempo com a Fatura gerada. Faturamento cancelado."));
            marcaCentralEComissoes(g.ident, grupo.setor);
        }
    }

    void marcaFichas()
    {
        const FalhaGeracaoFatura falha{s("Impossível atualizar status das Fichas Tempo. Faturamento cancelado."),
                                       {s("ERRGravaFT")}};
        const int marcadas = etapaGeracao(falha, [&] {
            return MarcaFichasFaturadas(m_db, m_p.fichas, m_r.numero, m_p.agora, m_p.usuario, m_p.clienteFatura,
                                        m_p.nomeClienteFatura);
        });
        // Fewer marks than listed time sheets means some were no longer free: with 5 listed and 4
        // marked, the throw cancels the whole invoice instead of billing one of them twice.
        if (marcadas < m_p.fichas.size())
            throw FalhaGeracaoFatura{s("Outro usuário faturou fichas tempo desta lista enquanto a fatura era gerada. "
                                       "Refaça a pesquisa e gere a fatura novamente."),
                                     {s("ERRGravaFT")}};
    }

    db::Database& m_db;
    const PedidoGeracaoFatura& m_p;
    ResultadoGeracaoFatura m_r;
    QDate m_programada;
};

} // namespace

ResultadoGeracaoFatura GeraFaturaFicha(db::Database& db, const PedidoGeracaoFatura& p)
{
    return GeracaoFaturaFicha(db, p).executa();
}

} // namespace lavrix::billing
