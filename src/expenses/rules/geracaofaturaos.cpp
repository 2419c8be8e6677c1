/*
 * Searches a correspondent's billable orders, previews their sector totals and turns them into
 * payables under one invoice number. The search, preview and checks write nothing themselves;
 * GeraFaturaOS hands the request to a one-use GeracaoFaturaOS, whose corpo runs inside a single
 * transaction. Inside it the order is fixed: number, claim of the orders, payables, then expense
 * and link order by order, because the later steps read the number and the sector-to-payable list
 * the earlier ones leave in the members. A step reports trouble by throwing FalhaFaturaOS, and
 * executa rolls back before falhou tells and records it.
 */
#include "expenses/rules/geracaofaturaos.h"

#include "billing/data/receitafatura.h"
#include "billing/rules/regrasgeracaofatura.h"
#include "core/audit/audit.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "expenses/rules/geracaofaturadeb.h"
#include "expenses/rules/gravadebiteos.h"
#include "payables/data/gravacaocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <exception>

namespace lavrix::expenses {

using ::lavrix::text::s;

// The checks run in a fixed order and the first that fails ends the search with its message, so
// one problem is told at a time. `ok` stays false until the list is loaded; the refusal for
// inactive clients sets no control to focus.
ResultadoPesquisaOS PesquisaFaturaOS(db::Database& db, const FiltroFaturaOS& f, const DatasPesquisaOS& datas)
{
    ResultadoPesquisaOS r;
    if (f.usarDatas && !datas.inicioLegivel) {
        r.mensagem = s("Favor preencher o filtro de datas.");
        r.foco = FocoPesquisaOS::Inicio;
        return r;
    }
    const QStringList inativos = ClientesInativosOS(db, f);
    if (!inativos.isEmpty()) {
        r.mensagem = s("Os clientes listados abaixo não estão ativos.\r\rAtive-os antes de prosseguir.\r\r");
        for (const QString& nome : inativos) r.mensagem += nome + s("\r");
        return r;
    }
    if (f.correspondente.isEmpty()) {
        r.mensagem = s("Favor preencher o Correspondente/Advogado.");
        r.foco = FocoPesquisaOS::Correspondente;
        return r;
    }
    if (f.usarDatas && !datas.fimLegivel) {
        r.mensagem = s("Favor preencher os filtros de data.");
        r.foco = FocoPesquisaOS::Inicio;
        return r;
    }
    r.ordens = ListaOrdensOS(db, f);
    r.ok = true;
    return r;
}

QDate VencimentoPadraoOS(const QDate& vencimento, const QDate& hoje)
{
    // The day is fixed and not moved past hoje: with an empty date, a hoje of 25 March gives 10
    // March.
    return vencimento.isValid() ? vencimento : QDate(hoje.year(), hoje.month(), 10);
}

PreviaFaturaOS CalculaPreviaOS(const std::vector<TotalSetorOS>& setores, const Currency& desconto)
{
    PreviaFaturaOS p;
    p.setores = setores;
    p.desconto = desconto;
    // Without sectors the total and net stay zero and generation stays disabled; the discount is
    // still handed back as given.
    if (setores.empty()) return p;
    for (const TotalSetorOS& t : setores) p.total += t.total;
    p.liquido = p.total - desconto;
    p.habilitaGeracao = true;
    return p;
}

Currency PercentualDescontoOS(const Currency& desconto, const Currency& total)
{
    // The ratio to six decimals times 100 is the percentage to four.
    if (desconto <= Currency()) return {};
    // With a discount of 100 over 300 the ratio is 0.333333, so the percentage is 33.3333.
    return PercentualDescontoDeb(desconto, total);
}

QString HistoricoFaturaOS(const QDateTime& agora, const QString& usuario, const Currency& desconto, const Currency& total)
{
    QString h = billing::LinhaFaturamento(s("R$"), agora, usuario);
    if (desconto > Currency())
        h += s("\r\n") + s("Desconto concedido de ") + PercentualDescontoOS(desconto, total).toBr(4) + s(" %");
    return h;
}

Currency ValorFaturadoOS(const Currency& valor, const Currency& desconto, const Currency& total)
{
    // Without a discount there is nothing to share out, and a zero total would be the divisor
    // below; both cases give just the value in cents.
    if (desconto <= Currency() || total.isZero()) return valor.rounded(2);
    // valor × (1 − desconto ÷ total), in one exact division before the rounding.
    const __int128 num = __int128(valor.raw()) * (__int128(total.raw()) - desconto.raw());
    // One cent in raw units times the total, so the division yields a whole number of cents. For a
    // value of 100 with a discount of 10 over 300: 100 × 290 ÷ 300 = 96.666…, which is 9667 cents,
    // or 96.67. The 128-bit type holds products of two raw amounts that could overflow 64 bits.
    const __int128 centesimo = __int128(Currency::Scale / 100) * total.raw();
    return Currency::fromRaw(std::int64_t(detail::divideRounded(num, centesimo, Rounding::HalfAwayFromZero) *
                                          (Currency::Scale / 100)));
}

// Stops at the first failed check and asks for confirmation last, when nothing else can refuse.
// The two dates are assigned before they are tested, so after a false they may already hold new or
// invalid values and must not be used.
bool ChecaGeracaoFaturaOS(const ChecagemFaturaOS& c, QDate& vencimento, QDate& competencia, QString& unidade)
{
    // Text that is not a real date, such as 31/02/2024, gives an invalid QDate, which the callers
    // test with isValid.
    const auto data = [](const QString& t) { return QDate::fromString(t.trimmed(), s("dd/MM/yyyy")); };
    vencimento = data(c.vencimento);
    if (!vencimento.isValid()) {
        ui::error(s("Data de Vencimento Incorreta."));
        return false;
    }
    // An unset verificaData skips this check. When it answers false no message is added here.
    if (c.verificaData && !c.verificaData(s("Vencimento"), vencimento)) return false;
    competencia = data(c.competencia);
    if (!competencia.isValid()) {
        ui::error(s("Data de Competência Incorreta."));
        return false;
    }
    if (c.verificaData && !c.verificaData(s("Competência"), competencia)) return false;
    if (c.obrigaUnidade) {
        // A missing picker counts as an empty answer, so it is refused like a unit left unpicked;
        // `unidade` is written just with a non-empty one.
        const QString u = c.escolheUnidade ? c.escolheUnidade() : QString();
        if (u.isEmpty()) {
            ui::error(s("Unidade não preenchida! Operação Cancelada! "));
            return false;
        }
        unidade = u;
    }
    if (c.lanDiligencia.trimmed().isEmpty()) {
        ui::error(s("O tipo de lançamento de pagamento de serviços não está preenchido nos parâmetros! Operação Cancelada! "));
        return false;
    }
    return ui::confirm(s("Confirma o Lançamento no Contas a pagar e Faturamento das Providências/OS?"));
}

namespace {

// A step's failure: the message's first sentence, the reason, the audit
// row written after the rollback and the expense's own outcome.
struct FalhaFaturaOS {
    // Opens the message; falhou appends "Nada foi gravado. Erro: " and the motivo to it.
    QString inicio;
    QString motivo;
    // An empty operacao means that no audit row is written for the failure.
    QString arquivo, operacao;
    bool auditaNumeroNoPar2 = false;
    QString antes;                  // a message shown before the run's own
    // Carried out of the transaction so that a failed expense write can still be registered after
    // the rollback.
    std::optional<ResultadoDebiteOS> debite;
};

// Rethrows the stored exception just to find its type. The text is read as UTF-8; something not
// derived from std::exception gets the generic reason.
QString motivoDaExcecaoOS(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
    }
    return s("erro inesperado.");
}

// Runs a step: an error other than the run's own failure becomes `falha`
// with the error's text as the reason.
template <class F>
auto etapaFaturaOS(FalhaFaturaOS falha, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const FalhaFaturaOS&) {
        // A failure thrown inside the step already has its own message and audit data, so it
        // passes unchanged. It is not a std::exception, and without this clause the last one would
        // replace it with the step's generic failure.
        throw;
    } catch (const ui::Abort&) {
        // An abort is not an error to explain: executa ends the run on it without a message.
        throw;
    } catch (...) {
        falha.motivo = motivoDaExcecaoOS(std::current_exception());
        throw falha;
    }
}

// Holds the state of one run: the number, the payables made so far and the sector list. It is
// built for a single call of executa, since nothing resets these members.
class GeracaoFaturaOS {
public:
    GeracaoFaturaOS(db::Database& db, const PedidoFaturaOS& p) : m_db(db), m_p(p) {}

    ResultadoFaturaOS executa()
    {
        // Set before corpo because the retentions, the Desconto column and the per-sector discount
        // read it.
        m_percentual = PercentualDescontoOS(m_p.desconto, m_p.total);
        bool abortada = false;
        db::Transaction t(m_db);
        try {
            corpo();
            // The commit is inside the try, so an error it throws is rolled back and told as well,
            // through the last clause. `gerada` is set after this point, never for a run that was
            // undone.
            t.commit();
        } catch (const FalhaFaturaOS& f) {
            t.rollback();
            // Called after the rollback on purpose: audit rows written earlier would vanish with
            // the transaction. m_r still holds the number for those rows, while the caller
            // receives an empty result.
            falhou(f);
            return {};
        } catch (const ui::Abort&) {
            t.rollback();
            abortada = true;
        } catch (...) {
            t.rollback();
            // Catches errors raised outside a step, such as those from taking the number or
            // calculating retentions. With no operacao set, the failure is told but not audited.
            FalhaFaturaOS f{s("Houve um erro ao gerar a Contas a pagar. Operação cancelada. "), {}, {}, {}};
            f.motivo = motivoDaExcecaoOS(std::current_exception());
            falhou(f);
            return {};
        }
        if (abortada) return {};
        m_r.gerada = true;
        return m_r;
    }

private:
    // Uses the run's own connection, so a row written from corpo belongs to the transaction and
    // goes away with it on a rollback.
    void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                const QString& cliente, Currency valor = {})
    {
        core::GravaSegNaConexao(m_db, m_p.usuario, arquivo, operacao, par1, par2, cliente, valor);
    }

    void falhou(const FalhaFaturaOS& f)
    {
        if (!f.antes.isEmpty()) ui::error(f.antes);
        ui::error(f.inicio + s("Nada foi gravado. Erro: ") + f.motivo);
        try {
            if (!f.operacao.isEmpty()) {
                // The steps that make payables put the invoice number in the second parameter, the
                // order steps in the first.
                if (f.auditaNumeroNoPar2)
                    audita(f.arquivo, f.operacao, {}, m_r.numero, m_p.correspondente);
                else
                    audita(f.arquivo, f.operacao, m_r.numero, {}, m_p.correspondente);
            }
            if (f.debite && f.debite->falhaGravacao) RegistraFalhaDebiteOS(m_r.numero, *f.debite);
        } catch (...) {
            // The failure is told even when its audit row cannot be written.
        }
    }

    void corpo()
    {
        // The number comes first because the claims, the payables and the expenses all carry it.
        m_r.numero = QString::number(core::ProximoNumero(m_db, s("CPR")));
        audita(s("FaturaOS"), s("inicio"), m_r.numero, {}, m_p.correspondente);
        reivindica();
        // The due date moved to a working day; retencoes and colunas both read it, so it must be
        // set before either way of making payables.
        m_programada = core::ProximoDiaUtil(m_p.vencimento);
        if (m_p.comRateio)
            comRateio();
        else
            porSetor();
        // Runs after the payables exist: debite and vincula look up an order's payable by its
        // sector in m_setores.
        for (const OrdemListadaOS& o : m_p.ordens) {
            if (!m_p.tipoDebite.isEmpty()) debite(o);
            vincula(o);
        }
    }

    FalhaFaturaOS falhaOrdem() const
    {
        return {s("Impossível atualizar status OS. "), {}, s("FaturaOS"), s("ERRGravaDEB")};
    }

    // The orders claimed before anything is computed: all or none.
    void reivindica()
    {
        QList<int> tomadas;
        etapaFaturaOS(falhaOrdem(), [&] {
            for (const OrdemListadaOS& o : m_p.ordens) {
                if (o.ident <= 0) continue;
                // A refused claim does not end the loop, so the message can name every order that
                // was taken, not just the first. Claims already made in this run are undone by the
                // rollback that the throw below leads to.
                if (!MarcaOrdemFaturadaOS(m_db, o.ident, m_r.numero, ValorFaturadoOS(o.valor, m_p.desconto, m_p.total)))
                    tomadas << o.ident;
            }
        });
        if (tomadas.isEmpty()) return;
        QStringList partes;
        for (const auto& [ident, fatura] : FaturasDasOrdensOS(m_db, tomadas))
            partes << (fatura.isEmpty() ? s("OS %1").arg(ident) : s("OS %1 (fatura %2)").arg(ident).arg(fatura));
        FalhaFaturaOS f = falhaOrdem();
        f.motivo = s("outro usuário faturou estas OS enquanto a fatura era gerada: ") + partes.join(s(", ")) +
                   s(". Refaça a pesquisa e gere a fatura novamente.");
        throw f;
    }

    Currency arredonda(int decimais, const Currency& v) const { return core::ArredondaImposto(decimais, v, m_p.arredondamento); }

    Currency retencoes(const Currency& valor, const QString& unidade) const
    {
        // Retentions switched off count as zero, so the net is just the discounted value.
        if (!m_p.retencao) return {};
        core::PedidoRetencao r;
        r.valor = valor;
        // The value goes in gross and the discount travels beside it as a percentage, so callers
        // must not subtract the discount beforehand.
        r.desconto = m_percentual;
        r.parte = m_p.correspondente;
        r.tipo = s("P");
        // The write-off setting wins over the due-date setting when both are on; with neither, the
        // accrual date is used.
        r.data = m_p.usaDtBaixaRetencao ? m_programada : m_p.retemCPDtVencim ? m_p.vencimento : m_p.competencia;
        r.dataAceite = m_p.competencia;
        r.dataProgr = m_programada;
        r.dataVencim = m_p.vencimento;
        r.unidade = unidade;
        return m_p.calculaRetencao(r).impostos.total();
    }

    // Valor receives the net after discount and retentions, Valor_Or the gross before both. An
    // order sector left empty falls back to the settings' Centro.
    db::Params colunas(const QString& setor, const Currency& valor, const Currency& valorOr, bool rateada) const
    {
        const QVariant nulo;
        const QString vazio = QStringLiteral("");
        // An empty text column stores '' (a null QString would bind NULL).
        const auto texto = [&vazio](const QString& v) { return v.isNull() ? vazio : v; };
        return {{s("Tipodoc"), s("FAT")},
                {s("Numdoc"), m_r.numero},
                {s("Cliente"), texto(m_p.correspondente)},
                {s("Tipo"), s("P")},
                {s("TipodocOr"), vazio},
                {s("NumDocOr"), vazio},
                {s("Moeda"), s("R$")},
                {s("Valor"), valor.toVariant()},
                {s("Dt_aceite"), m_p.competencia},
                {s("Dt_Vencim"), m_p.vencimento},
                {s("Dt_Progr"), m_programada},
                {s("Valor_pg"), 0},
                {s("Multa"), 0},
                {s("Juros"), 0},
                {s("Centro"), texto(setor.isEmpty() ? m_p.centroPadrao : setor)},
                {s("Tipolan"), texto(m_p.lanDiligencia)},
                {s("Desconto"), m_percentual.toVariant()},
                {s("Baixado"), 0},
                {s("Dt_baixa"), nulo},
                {s("Obs"), nulo},
                {s("Status"), 2},
                {s("Historico"), HistoricoFaturaOS(m_p.agora, m_p.usuario, m_p.desconto, m_p.total)},
                {s("Dt_envio"), nulo},
                {s("NumNf"), nulo},
                {s("Valor_Or"), arredonda(2, valorOr).toVariant()},
                {s("Bordero"), vazio},
                {s("Repr"), nulo},
                {s("Portador"), vazio},
                {s("Dt_Digit"), m_p.agora.date()},
                {s("Unidade"), texto(m_p.unidadePagavel)},
                {s("PRConta"), texto(m_p.conta)},
                {s("Contrato"), vazio},
                {s("nossonumero"), vazio},
                {s("Ident_Rate"), rateada ? 1 : 0},
                {s("DCSLL"), vazio}, {s("CCSLL"), vazio}, {s("DCOFINS"), vazio}, {s("CCOFINS"), vazio},
                {s("DPIS"), vazio}, {s("CPIS"), vazio}, {s("DISS"), vazio}, {s("CISS"), vazio},
                {s("DINSS"), vazio}, {s("CINSS"), vazio}, {s("DIR"), vazio}, {s("CIR"), vazio}};
    }

    // Writes one payable, audits it and adds it to the result. `auditado` is the value after the
    // discount but before retentions, so it can differ from the Valor column. The message and the
    // audit's file name differ in letter case between the two ways of billing.
    int insere(const db::Params& c, const Currency& auditado, bool rateada)
    {
        FalhaFaturaOS falha{rateada ? s("Houve um erro ao gerar a Contas a pagar. Operação cancelada. ")
                                    : s("Houve um erro ao gerar a Contas a Pagar. Operação cancelada. "),
                            {}, rateada ? s("FaturaOS") : s("FaturaOs"), s("ERRGravaCPR")};
        falha.auditaNumeroNoPar2 = true;
        const int id = etapaFaturaOS(falha, [&] { return payables::InsereCPR(m_db, c); });
        audita(s("TCpr"), s("Inserir"), s("FAT"), m_r.numero, m_p.correspondente, auditado);
        PagavelFaturaOS pg;
        pg.cpr = id;
        pg.valor = Currency::fromVariant(c.value(s("Valor")));
        pg.valorOr = Currency::fromVariant(c.value(s("Valor_Or")));
        pg.desconto = m_percentual;
        m_r.pagaveis.push_back(pg);
        return id;
    }

    // Makes one payable for the whole invoice, under the first sector, and splits it by sector in
    // the apportionment rows. With a total of 1000, a discount of 100 and retentions of 50, Valor
    // is 850, the audited value 900 and Valor_Or 1000.
    void comRateio()
    {
        const QString setor = m_p.setores.empty() ? QString() : m_p.setores.front().setor;
        const Currency base = m_p.total - m_p.desconto;
        const Currency valor = arredonda(2, base - retencoes(m_p.total, m_p.unidadePagavel));
        const int id = insere(colunas(setor, valor, m_p.total, true), arredonda(2, base), true);
        QList<QPair<QString, Currency>> linhas;
        for (const TotalSetorOS& t : m_p.setores) {
            // A zero sector gets neither a row nor an entry in m_setores, so its orders reach the
            // fallback in vincula.
            if (t.total.isZero()) continue;
            // The sector's share of the discount, before retentions: 600 of a total of 1000 with a
            // discount of 100 gives 540. Sector totals can cancel out to zero, and then the
            // division is skipped.
            const Currency parte = m_p.total.isZero() ? t.total : t.total - t.total * m_p.desconto / m_p.total;
            linhas << qMakePair(t.setor, arredonda(2, parte));
            // All the sectors point to the same payable here, unlike in porSetor.
            m_setores.push_back({id, t.setor});
        }
        etapaFaturaOS({s("Houve um erro ao gerar a Contas a pagar. Operação cancelada. "), {}, s("FaturaOS"), s("ERRGravaCPR"), true},
                      [&] { billing::GravaRateioFatura(m_db, id, linhas); });
        m_ultimo = id;
        m_ultimoValor = valor;
    }

    // Makes one payable per sector, zero ones included. The discount is applied as the
    // four-decimal percentage: 150 at 33.3333 leaves 100.00005, stored as 100.00. Retentions use
    // the search's unit, while the Unidade column keeps the payable's.
    void porSetor()
    {
        for (const TotalSetorOS& t : m_p.setores) {
            const Currency base = t.total - t.total * m_percentual / Currency(100);
            const Currency valor = arredonda(2, base - retencoes(t.total, m_p.unidadeFiltro));
            const int id = insere(colunas(t.setor, valor, t.total, false), arredonda(2, base), false);
            m_setores.push_back({id, t.setor});
            // Overwritten on each turn, so after the loop it names the last sector's payable, the
            // one vincula may fall back on.
            m_ultimo = id;
            m_ultimoValor = valor;
        }
    }

    void debite(const OrdemListadaOS& o)
    {
        RunDebiteOS run;
        run.tipoDebite = m_p.tipoDebite;
        run.fatura = m_r.numero;
        run.competencia = m_p.competencia;
        run.vencimento = m_p.vencimento;
        run.advogadoUnico = m_p.advogadoUnico;
        run.gravaTipoOS = m_p.gravaTipoOS;
        run.gravaDescricaoInicial = m_p.gravaDescricaoInicial;
        run.forcaContrato = m_p.forcaContrato;
        run.setores = m_setores;
        run.usuario = m_p.usuario;
        run.agora = m_p.agora;
        OrdemDebiteOS d;
        d.ident = QString::number(o.ident);
        d.pasta = o.pasta;
        d.advogado = o.advogado;
        d.unidade = o.unidade;
        d.setor = o.setor;
        d.codMov = o.codMov;
        d.valor = o.valor;
        d.dataCumprimento = o.dataCumprimento;
        const ResultadoDebiteOS r = etapaFaturaOS(falhaOrdem(), [&] { return GravaDebiteOS(m_db, d, run); });
        // GravaDebiteOS reports a refusal in its result and not by throwing, so it is turned into
        // a failure here; one unsaved expense undoes the whole invoice.
        if (r.gravado) return;
        FalhaFaturaOS f = falhaOrdem();
        f.antes = r.mensagem;
        f.motivo = s("a despesa da OS %1 não foi gravada.").arg(o.ident);
        f.debite = r;
        throw f;
    }

    // The order's link: the payable of its sector; else the run's last
    // payable while it has no link and its value is 0; else none.
    void vincula(const OrdemListadaOS& o)
    {
        etapaFaturaOS(falhaOrdem(), [&] {
            if (const auto cpr = LocalizaCprDoSetor(m_setores, o.setor)) {
                InsereVinculoFaturaOS(m_db, *cpr, o.ident, m_p.usuario, m_p.agora);
                return;
            }
            // At most one order takes this fallback: once its link is written, CprTemVinculoOS
            // finds it and the following orders get none.
            if (m_ultimo > 0 && m_ultimoValor.isZero() && !CprTemVinculoOS(m_db, m_ultimo))
                InsereVinculoFaturaOS(m_db, m_ultimo, o.ident, m_p.usuario, m_p.agora);
        });
    }

    db::Database& m_db;
    // A reference, not a copy: the request must outlive the run, which it does because
    // GeraFaturaOS keeps the object for its own call alone.
    const PedidoFaturaOS& m_p;
    ResultadoFaturaOS m_r;
    Currency m_percentual;
    QDate m_programada;
    std::vector<CprSetorOS> m_setores;
    // Zero means that no payable has been made yet.
    int m_ultimo = 0;
    Currency m_ultimoValor;
};

} // namespace

ResultadoFaturaOS GeraFaturaOS(db::Database& db, const PedidoFaturaOS& p) { return GeracaoFaturaOS(db, p).executa(); }

} // namespace lavrix::expenses
