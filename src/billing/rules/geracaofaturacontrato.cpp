/*
 * Turns the selected worksheet lines into one receivable, either by adding to an open one with the
 * same key or by inserting a new one. Three checks run first and refuse without touching the
 * database; everything else happens in one transaction that any exception rolls back. Inside it
 * the order is fixed: notes and movements, the receivable, the guaranteed-minimum months, the
 * apportionment by sector, the audit entry and the central billing. The steps share the result,
 * the parsed dates and the discount through the fields of one single-use object.
 */
#include "billing/rules/geracaofaturacontrato.h"

#include "billing/data/faturacontratodados.h"
#include "billing/data/receitafatura.h"
#include "billing/rules/ajustefaturamento.h"
#include "billing/rules/rateiosetorfatcont.h"
#include "core/audit/audit.h"
#include "core/money/comissoes.h"
#include "core/money/faturamento.h"
#include "core/money/valormoeda.h"
#include "core/routines/datas.h"
#include "core/serviceregistry.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <algorithm>
#include <set>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

const QChar kCrFaturaContrato = QChar(13);
// Shown for any exception other than FalhaFaturaContrato, whatever its cause.
const char* const kErroFaturaContrato =
    "Houve um erro ao inserir a conta. Verifique se existe uma conta com mesmo numero de documento.";

// A step's failure with its own message; the generation rolls back.
struct FalhaFaturaContrato {
    QString mensagem;
};

// Text that is not a full dd/MM/yyyy date gives an invalid QDate, which ChecaCamposFaturaContrato
// turns into a refusal.
QDate dataFaturaContrato(const QString& texto) { return QDate::fromString(texto.trimmed(), s("dd/MM/yyyy")); }

// When true, the client comes from the panel and not from the lines: lines of several clients may
// be billed together, folder notes are written, the cost centre is the notes' sector and no
// currency conversion is done.
bool clienteDoPainelFatCont(const PedidoFaturaContrato& p)
{
    return TemAjusteFaturamento(p.perfil, DiferencaFaturamento::ClienteDoPainel);
}

// Only for messages: the id stands in for an empty code, and 0 when the line has neither.
QString codigoPastaLinha(const LinhaPlanilha& l)
{
    return !l.codigoPasta.isEmpty() ? l.codigoPasta : QString::number(l.idPasta.value_or(0));
}

// Folder "A10" of kind 13 without a movement gives "A10@13$NULL". insereNova takes the text apart
// again at '@' and '$', so both places must change together.
QString entradaPastaFaturada(const QString& pasta, const LinhaPlanilha& l)
{
    return pasta + s("@") + QString::number(l.tipoFat) + s("$") +
           (l.identProcMov ? QString::number(*l.identProcMov) : s("NULL"));
}

// The billed folders, sorted and without repeats: "folder@kind$movement".
QStringList pastasFaturadas(db::Database& db, const PedidoFaturaContrato& p)
{
    QStringList out;
    for (const LinhaPlanilha& l : p.selecionadas) {
        // Guaranteed-minimum lines are identified by folder id, so the code is read from the
        // database; a line without an id adds nothing.
        if (p.fatMinimo) {
            if (l.idPasta) out << entradaPastaFaturada(dados::CodigoPastaPorId(db, *l.idPasta), l);
        } else if (p.umPorProcesso) {
            out << entradaPastaFaturada(l.codigoPasta, l);
        } else {
            // A grouped line stands for several folders. They are found again in copiaPastas by
            // the seven values compared here; two absent movements count as equal.
            for (const LinhaPlanilha& c : p.copiaPastas)
                if (c.cliente == l.cliente && c.setor == l.setor && c.contrato == l.contrato && c.tipo == l.tipo &&
                    c.tipoFat == l.tipoFat && c.prConta == l.prConta && c.identProcMov == l.identProcMov)
                    out << entradaPastaFaturada(c.codigoPasta, c);
        }
    }
    // A line without its folder has nothing to link.
    out.erase(std::remove_if(out.begin(), out.end(), [](const QString& e) { return e.startsWith(QLatin1Char('@')); }),
              out.end());
    out.sort();
    // Two selected lines with the same seven values collect the same folders; without this each
    // folder would be linked twice.
    out.removeDuplicates();
    return out;
}

// Good for one run: the fields are filled step by step and not reset. It keeps references to the
// database and the request, so both must outlive it.
class GeracaoFaturaContrato {
public:
    GeracaoFaturaContrato(db::Database& db, const PedidoFaturaContrato& p) : m_db(db), m_p(p) {}

    ResultadoFaturaContrato executa()
    {
        // The first refusal wins, so the user sees one message at a time. The order also matters
        // to the code below, which relies on valid dates, a parsed discount and at least one
        // selected line.
        for (auto checa : {&ChecaCamposFaturaContrato, &ChecaDescontoFaturaContrato, &ChecaSelecaoFaturaContrato}) {
            if (auto recusa = checa(m_p)) {
                m_r.recusa = recusa;
                return m_r;
            }
        }
        // The dereference relies on ChecaDescontoFaturaContrato having parsed this same text.
        m_desconto = *Currency::parseBr(m_p.desconto.trimmed());
        m_vencimento = dataFaturaContrato(m_p.vencimento);
        m_competencia = dataFaturaContrato(m_p.competencia);
        // The starting value; notasEMovimentos may replace it with the sector PreparaHistorico
        // answers.
        m_r.setorHistorico = m_p.setorHistorico;
        db::Transaction t(m_db);
        try {
            gera();
            t.commit();
        } catch (const FalhaFaturaContrato& f) {
            t.rollback();
            return falhou(f.mensagem);
        } catch (...) {
            t.rollback();
            return falhou(s(kErroFaturaContrato));
        }
        m_r.gerada = true;
        m_r.mensagem = m_p.selecionadas.size() == 1 ? s("Conta criada com sucesso.") : s("Contas criadas com sucesso.");
        return m_r;
    }

private:
    ResultadoFaturaContrato falhou(const QString& mensagem)
    {
        // A fresh result, so that an ident or net amount set before the rollback does not reach
        // the caller.
        ResultadoFaturaContrato r;
        r.erro = mensagem;
        r.setorHistorico = m_p.setorHistorico;
        return r;
    }

    // The last selected line supplies client, contract and sector for the whole receivable. It
    // needs a non-empty selection, which ChecaSelecaoFaturaContrato ensures.
    const LinhaPlanilha& atual() const { return m_p.selecionadas.back(); }

    // Reads m_programada, m_vencimento and m_competencia, so it may only be called after gera has
    // set the programmed date. The amount goes in before the discount, which is passed beside it;
    // a new receivable has no ident yet and sends 0.
    core::ResultadoRetencao retem(const Currency& valor, const QString& unidade, bool existente, int ident) const
    {
        core::PedidoRetencao r;
        r.valor = valor;
        r.desconto = m_desconto;
        r.parte = atual().cliente;
        r.forca = s("Não");
        r.tipo = s("R");
        r.data = m_p.retemDataEmissao ? m_p.agora.date() : m_competencia;
        r.acumula = m_p.somaMensal ? 1 : 0;
        r.editando = existente ? 1 : 0;
        r.cprIdent = existente ? ident : 0;
        r.dataAceite = m_competencia;
        r.unidade = unidade;
        r.dataProgr = m_programada;
        r.dataVencim = m_vencimento;
        return m_p.calculaRetencao(r);
    }

    void gera()
    {
        Currency total;
        // A line without a value counts as zero.
        for (const LinhaPlanilha& l : m_p.selecionadas) total += l.valor.value_or(Currency());
        const QString obs = ObservacaoFaturaContrato(m_p);
        const QStringList pastas = m_p.vinculaPastas ? pastasFaturadas(m_db, m_p) : QStringList();
        const dados::ContratoFaturaContrato contrato = dados::LeContratoFaturaContrato(m_db, atual().contrato);
        // Type, due date, client, sector and document number must all match for the amount to be
        // added to an existing receivable; otherwise a new one is inserted.
        const std::optional<dados::ReceitaAberta> aberta = dados::LeReceitaAberta(
            m_db, {m_p.tipolan, m_vencimento, atual().cliente, atual().setor, m_p.numdoc});
        // Must come before insereNova, which may use the sector set here as the cost centre. A
        // movement someone else has billed also stops the run before any receivable is written.
        notasEMovimentos();
        m_programada = core::ProximoDiaUtil(m_vencimento);

        Currency valorFinal;
        QString centro;
        if (aberta) {
            m_r.cprIdent = aberta->ident;
            m_r.existente = true;
            centro = aberta->centro;
            // The contract's ceiling applies to the accumulated amount, not to the addition: 900
            // already open plus 300 now, with a maximum of 1000, gives 1000.
            Currency valorOr = aberta->valorOr + total;
            if (contrato.tetoVale() && valorOr > contrato.maximo) valorOr = contrato.maximo;
            // Retentions are computed again on the whole accumulated amount and replace the net
            // value; they are not added to the earlier ones.
            const core::ResultadoRetencao ret = retem(valorOr, aberta->unidade, true, aberta->ident);
            CrescimentoReceita c;
            c.valorOr = valorOr;
            c.valor = ret.liquido;
            // The earlier notes are kept and the new ones go below them.
            c.obs = aberta->obs + kCrFaturaContrato + obs;
            c.retencoes = ret.impostos;
            AtualizaReceitaFaturaAberta(m_db, aberta->ident, atual().cliente, c);
            m_r.liquido = ret.liquido;
            valorFinal = c.valor;
        } else {
            centro = insereNova(total, obs, contrato, pastas);
            valorFinal = m_valorNova;
        }
        // Needs m_r.cprIdent, so it runs after both branches.
        mesesFatMinimo();
        if (m_p.rateioSetor) {
            // Only the increase is apportioned when the receivable already existed: from 850 to
            // 1000, the sectors share 150. A new one is shared out in full.
            const Currency base = aberta ? valorFinal - aberta->valor : valorFinal;
            GravarRateio(m_db, m_r.cprIdent, CalculaVlLiquidoSetor(TotalizaSetorCPR(m_p.selecionadas), base, centro));
        }
        const LinhaPlanilha& primeira = m_p.selecionadas.front();
        // Written through m_db before the commit, as part of the same transaction.
        core::GravaSegNaConexao(m_db, m_p.usuario, s("TCPR"), s("Inserir"), s("PREV"), m_p.numdoc, primeira.cliente,
                                primeira.valor.value_or(Currency()));
        // The last argument is true while the worksheet has lines that were not selected, for
        // instance 5 lines with 3 billed.
        if (m_p.modoCentral)
            core::AtualizaCentralFat(m_p.contratoCentral, m_p.clienteCentral, m_p.dataCentral, s("P"), m_p.numdoc, {},
                                     m_p.linhasPlanilha > int(m_p.selecionadas.size()));
    }

    // The folder notes of the installation that writes them, and the
    // billed movements, each marked once and only while not yet billed.
    void notasEMovimentos()
    {
        // A set, because several lines may carry the same movement; marking it a second time would
        // fail and cancel the whole generation.
        std::set<int> movimentos;
        const bool notas = clienteDoPainelFatCont(m_p);
        for (const LinhaPlanilha& l : m_p.selecionadas) {
            const bool comNota = notas && ((l.tipo >= 1 && l.tipo <= 4) || l.tipo == 6);
            // With several noted lines, the sector answered for the last one stays.
            if (comNota) m_r.setorHistorico = PreparaHistorico(m_db, l, m_p.filtro, {m_p.usuario, m_p.agora, m_p.numdoc});
            if (l.tipo == 6 && l.identProcMov && (comNota || m_p.marcaMovimentos)) movimentos.insert(*l.identProcMov);
        }
        // A false answer means the movement is already billed. The throw undoes the notes and the
        // marks made so far.
        for (int mov : movimentos)
            if (!dados::MarcaMovimentoFaturado(m_db, mov, m_p.numdoc))
                throw FalhaFaturaContrato{s("A movimentação ") + QString::number(mov) +
                                          s(" já foi faturada por outro usuário. Refaça a pesquisa e gere a conta "
                                            "novamente.")};
    }

    Currency converte(const QString& de, const QString& para, const Currency& v) const
    {
        // The same currency returns the amount untouched, without rounding; a converted amount is
        // rounded to two decimals.
        if (de == para) return v;
        const std::optional<Currency> c =
            core::dbfunctions::ConverteValorMoeda(m_db, de, para, v, m_p.dataCambio, Currency(), Currency());
        // No rate on the exchange date cancels the generation, so an unconverted amount is never
        // billed.
        if (!c) throw FalhaFaturaContrato{s("Não há cotação de ") + de + s(" ou ") + para + s(" para a data de câmbio.")};
        return c->rounded(2);
    }

    QString insereNova(Currency total, const QString& obs, const dados::ContratoFaturaContrato& contrato,
                       const QStringList& pastas)
    {
        const bool painel = clienteDoPainelFatCont(m_p);
        // The unit chosen for billing comes first, then the user's, then the filter's, which may
        // itself be empty.
        const QString unidade = !m_p.unidadeFaturar.isEmpty() ? m_p.unidadeFaturar
                                : !m_p.unidadeUsuario.isEmpty() ? m_p.unidadeUsuario
                                                                : m_p.unidadeFiltro;
        // n is the amount to bill, held to the contract's ceiling, while total keeps the full sum:
        // lines of 1200 with a maximum of 1000 give n 1000 and total 1200.
        Currency n = total;
        if (contrato.tetoVale() && n > contrato.maximo) n = contrato.maximo;
        QString moeda = s("R$");
        if (m_p.multiplasMoedas && !painel) {
            // Converted first, so the retentions are those of the amount billed.
            moeda = m_p.moedaFaturar.isEmpty() ? s("R$") : m_p.moedaFaturar;
            // A contract without a currency counts as "R$", as does an empty billing currency.
            const QString origem = contrato.moeda.isEmpty() ? s("R$") : contrato.moeda;
            total = converte(origem, moeda, total);
            n = converte(origem, moeda, n);
        }
        core::ValoresRetencao impostos;
        // Retentions are computed only for amounts in "R$"; in another currency impostos keeps its
        // default values.
        if (moeda == s("R$")) impostos = retem(n, unidade, false, 0).impostos;
        m_r.liquido = n - impostos.total();

        ReceitaFatura r;
        r.numdoc = m_p.numdoc;
        r.cliente = painel ? m_p.clientePainel : atual().cliente;
        // Outside the panel mode, the sector typed in the request wins over the last line's.
        // ChecaCamposFaturaContrato has made sure that one of the two is filled.
        r.centro = painel ? m_r.setorHistorico : (m_p.setor.trimmed().isEmpty() ? atual().setor : m_p.setor.trimmed());
        // The discount is a percentage of n, and the retentions come off afterwards: n 1000,
        // discount 10 and retentions of 50 give 900, then 850.
        r.valor = (n - mulDiv(n, m_desconto, Currency(100))).rounded(2) - impostos.total();
        r.valorOr = painel ? atual().valor.value_or(Currency()) : total;
        r.aceite = m_competencia;
        r.vencimento = m_vencimento;
        r.programada = m_programada;
        r.tipolan = m_p.tipolan;
        r.historico = s("Conta Inserida por ") + m_p.usuario + s(" em ") + m_p.agora.toString(s("dd/MM/yyyy HH:mm:ss"));
        r.obs = obs;
        r.digitado = m_p.agora.date();
        r.unidade = unidade;
        r.moeda = moeda;
        r.retencoes = impostos;
        r.contrato = atual().contrato;
        r.numDocOr = atual().contrato;
        r.desconto = m_desconto;
        r.conta = m_p.filtro.prConta;
        // Apportioned by its own rows: the default formula stays out.
        r.identRate = m_p.rateioSetor && r.valor > Currency() ? 1 : 0;
        m_r.cprIdent = InsereReceitaFatura(m_db, r);
        // Handed to gera, which uses it as the base of the apportionment.
        m_valorNova = r.valor;

        const bool minimo = m_p.fatMinimo;
        // For guaranteed minimum the linked period is the whole billing month: "02/2024" gives
        // 01/02/2024 to 29/02/2024. Other billings use the filter's period.
        const QDate mes = QDate::fromString(s("01/") + m_p.mesAno, s("dd/MM/yyyy"));
        for (const QString& e : pastas) {
            dados::VinculoPastaFatura v;
            v.cprIdent = m_r.cprIdent;
            v.codigoComp = e.section(QLatin1Char('@'), 0, 0);
            const QString resto = e.section(QLatin1Char('@'), 1);
            // The link stores the kind's description and not its number, so changing a text in
            // DescricaoTipoFatContrato changes what new links hold.
            v.tipoFat = DescricaoTipoFatContrato(resto.section(QLatin1Char('$'), 0, 0).toInt());
            const QString mov = resto.section(QLatin1Char('$'), 1);
            // "NULL" is the mark entradaPastaFaturada writes for no movement; the field then stays
            // empty.
            if (mov != s("NULL")) v.identProcMov = mov.toInt();
            v.inicio = minimo ? mes : m_p.filtro.inicio;
            v.fim = minimo ? mes.addMonths(1).addDays(-1) : m_p.filtro.fim;
            v.usuario = m_p.usuario;
            v.agora = m_p.agora;
            dados::InsereVinculoPastaFatura(m_db, v);
        }

        // The commission service is optional. Without it the receivable is still created and the
        // result carries a flag for the caller.
        if (core::GeradorComissoesFatura* gerador = core::service<core::GeradorComissoesFatura>()) {
            core::PedidoComissoesFatura c;
            c.tipodoc = s("FAT");
            c.numdoc = m_p.numdoc;
            c.cprIdent = m_r.cprIdent;
            c.contrato = m_p.contratoFiltro;
            c.setor = r.centro;
            c.tipolan = m_p.tipolan;
            c.unidade = unidade;
            c.cliente = atual().cliente;
            gerador->Gera_Comissoes_Fatura(c);
        } else {
            m_r.semGeradorComissoes = true;
        }
        // gera passes the centre on to the apportionment by sector.
        return r.centro;
    }

    // One row per guaranteed-minimum line; a month billed meanwhile refuses.
    void mesesFatMinimo()
    {
        if (!m_p.fatMinimo) return;
        for (const LinhaPlanilha& l : m_p.selecionadas) {
            if (!l.idPasta || !l.idFatMinimo) continue;
            // Asked again inside the transaction, because the month may have been billed after the
            // worksheet was put together. The throw also undoes the receivable just written.
            if (dados::MesFatMinimoFaturado(m_db, *l.idPasta, *l.idFatMinimo, m_p.mesAno))
                throw FalhaFaturaContrato{s("O mês ") + m_p.mesAno + s(" da pasta ") + codigoPastaLinha(l) +
                                          s(" já foi faturado por outro usuário. Refaça a pesquisa e gere a conta "
                                            "novamente.")};
            dados::MesFatMinimo m;
            m.cprIdent = m_r.cprIdent;
            m.idPasta = *l.idPasta;
            m.mesAno = m_p.mesAno;
            m.fatSaldo = l.fatSaldo;
            m.idFatMinimo = *l.idFatMinimo;
            m.valor = l.valor.value_or(Currency());
            // A line without a value before discount repeats its billed value.
            m.valorOr = l.valorOr.value_or(m.valor);
            dados::InsereMesFatMinimo(m_db, m);
        }
    }

    db::Database& m_db;
    const PedidoFaturaContrato& m_p;
    ResultadoFaturaContrato m_r;
    // A percentage from 0 to 100, not an amount.
    Currency m_desconto;
    QDate m_vencimento, m_competencia, m_programada;
    // Set only by insereNova; it means nothing when an open receivable was increased.
    Currency m_valorNova;
};

} // namespace

// Answers the first problem found, with the message and the name of the screen field it concerns.
std::optional<RecusaFaturaContrato> ChecaCamposFaturaContrato(const PedidoFaturaContrato& p)
{
    if (p.utilizaRodapeUnidade && p.unidadeFaturar.isEmpty())
        return RecusaFaturaContrato{s("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está "
                                      "ativado.") +
                                        kCrFaturaContrato +
                                        s("Nesse caso, é obrigatória a seleção de uma unidade para prosseguir."),
                                    s("dblUnidadeAFaturar")};
    if (!dataFaturaContrato(p.vencimento).isValid())
        return RecusaFaturaContrato{s("Data de Vencimento Incorreta."), s("MaskEdit3")};
    if (!dataFaturaContrato(p.competencia).isValid())
        return RecusaFaturaContrato{s("Data de Competência Incorreta."), s("MaskEdit4")};
    if (clienteDoPainelFatCont(p) && p.clientePainel.trimmed().isEmpty())
        return RecusaFaturaContrato{s("Cliente precisa ser preenchido."), s("Edit5")};
    if (p.numdoc.trimmed().isEmpty()) return RecusaFaturaContrato{s("Documento precisa ser Preenchido."), s("Edit26")};
    if (p.tipolan.trimmed().isEmpty())
        return RecusaFaturaContrato{s("Tipo de lançamento precisa ser Preenchido."), s("Edit30")};
    // The last line's sector is tested because insereNova falls back on it. An empty selection
    // passes here and gets its own message from ChecaSelecaoFaturaContrato.
    const QString setorLinha = p.selecionadas.empty() ? QString() : p.selecionadas.back().setor;
    if (p.setor.trimmed().isEmpty() && setorLinha.trimmed().isEmpty() && !p.selecionadas.empty())
        return RecusaFaturaContrato{s("Será necessário informar um setor de custo."), s("edtSetor")};
    return std::nullopt;
}

std::optional<RecusaFaturaContrato> ChecaDescontoFaturaContrato(const PedidoFaturaContrato& p)
{
    const std::optional<Currency> d = Currency::parseBr(p.desconto.trimmed());
    // Both ends are allowed: 0 and 100 pass, while text that does not parse is refused.
    if (!d || *d < Currency() || *d > Currency(100))
        return RecusaFaturaContrato{s("Desconto inválido."), s("edtDesconto"), true};
    return std::nullopt;
}

std::optional<RecusaFaturaContrato> ChecaSelecaoFaturaContrato(const PedidoFaturaContrato& p)
{
    if (p.selecionadas.empty())
        return RecusaFaturaContrato{s("Necessário marcar pelo menos um lançamento para gerar o Contas a receber")};
    // The receivable takes the client of the last line, so lines of another client would be
    // charged to the wrong one. With the client taken from the panel, mixing is allowed.
    if (!clienteDoPainelFatCont(p)) {
        for (const LinhaPlanilha& l : p.selecionadas)
            if (l.cliente != p.selecionadas.front().cliente)
                return RecusaFaturaContrato{s("As linhas selecionadas são de clientes diferentes. Selecione as linhas "
                                              "de um só cliente para gerar a conta.")};
    }
    if (p.fatMinimo) {
        // Keyed by folder and rule: folder 7 twice under rule 2 is refused, but under rules 2 and
        // 3 it passes. Without this check the second line would fail in mesesFatMinimo with a
        // message blaming another user.
        std::set<std::pair<int, int>> vistos;
        for (const LinhaPlanilha& l : p.selecionadas) {
            if (!l.idPasta || !l.idFatMinimo) continue;
            if (!vistos.insert({*l.idPasta, *l.idFatMinimo}).second)
                return RecusaFaturaContrato{s("A pasta ") + codigoPastaLinha(l) +
                                            s(" aparece em mais de uma linha selecionada do faturamento mínimo de ") +
                                            p.mesAno + s(". Selecione uma só linha por pasta.")};
        }
    }
    return std::nullopt;
}

// Two layouts: a running text with a part for each line, or, for the installation with
// ObservacaoHonorarios, fee blocks with signatures.
QString ObservacaoFaturaContrato(const PedidoFaturaContrato& p)
{
    const QChar cr = kCrFaturaContrato;
    QString texto;
    if (!TemAjusteFaturamento(p.perfil, DiferencaFaturamento::ObservacaoHonorarios)) {
        for (const LinhaPlanilha& l : p.selecionadas) {
            // Types 1 to 4 print the process extract only when descritivo is on; other lines join
            // their three descriptions after " / ", the first line included.
            if (l.tipo >= 1 && l.tipo <= 4 && p.descritivo)
                texto += l.extProcesso + cr + cr;
            else
                texto += s(" / ") + l.descricao1 + l.descricao2 + l.descricao3;
        }
        return texto;
    }
    // value() gives an empty text when the list has fewer than two signatures.
    const QString a1 = p.assinaturas.value(0);
    const QString a2 = p.assinaturas.value(1);
    auto bloco = [&](const LinhaPlanilha& l) {
        return s("Honorários Advocatícios") + cr + p.descricaoTipoLan + cr + l.descricao1 + cr + l.descricao2 + cr +
               l.descricao3 + cr + cr + a1;
    };
    // Grouped billing prints one block, from the first selected line, however many were selected.
    if (!p.umPorProcesso)
        return p.selecionadas.empty() ? QString() : bloco(p.selecionadas.front()) + cr + cr + a2;
    for (const LinhaPlanilha& l : p.selecionadas)
        texto = texto.isEmpty() ? bloco(l) + cr + a2 : texto + cr + bloco(l) + cr + cr + a2;
    return texto;
}

QString DescricaoTipoFatContrato(int tipoFat)
{
    static const char* const descricoes[] = {
        "Processos Ativos",
        "Processos Encerrados",
        "Processos Novos",
        "Condição (Franquia sem faixa de processos)",
        "Condição (Com faixa de processos e valor por faixa)",
        "Condição (Franquia com faixa de processos)",
        "Condição (Franquia com faixa de processos desconsiderando o agrupamento por setor de custo)",
        "Litisconsórcio",
        "Condição (Por movimentação processual)",
        "Condição (Faixas de percentuais de valores, de acordo com o valor e data da movimentação)",
        "Condição (Processos na fase)",
        "Faturamento mensal de processo ativo no mês",
        "Faturamento mínimo garantido",
    };
    // Kinds count from 1 and the array from 0, so 13 reads the last entry, while 0 and 14 get the
    // fallback text. A new kind needs both an entry and a higher limit here.
    if (tipoFat < 1 || tipoFat > 13) return s("Tipo de faturamento não identificado");
    return QString::fromUtf8(descricoes[tipoFat - 1]);
}

ResultadoFaturaContrato GeraFaturaContrato(db::Database& db, const PedidoFaturaContrato& p)
{
    // The temporary object lives until the call ends, so its references to db and p stay valid
    // throughout.
    return GeracaoFaturaContrato(db, p).executa();
}

} // namespace lavrix::billing
