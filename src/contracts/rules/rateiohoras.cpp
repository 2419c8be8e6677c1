/*
 * Turns worked time into sector weights, splits amounts by them and links time sheets to
 * receivables. rateiaPorHoras drives a whole run: it loads receivables and sheets once, works
 * through them in blocks, and for each receivable calls setoresPorHoras and gravaRateioConta
 * before choosing the sheets to link. The sheets in memory are shared by the whole run, and their
 * taken flag must follow what the database really holds. A failed block is undone and repeated one
 * receivable at a time; cancelling undoes the entire run.
 */
#include "contracts/rules/rateiohoras.h"

#include "core/audit/audit.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <tuple>

namespace lavrix::contracts {

using ::lavrix::text::s;

int minutosTempo(const QString& tempo)
{
    // Reads hours from the first two characters and minutes from the two after the separator:
    // "02:30" gives 150. A part that is not a number counts as zero.
    bool okH = false, okM = false;
    const int h = tempo.left(2).toInt(&okH);
    const int m = tempo.mid(3, 2).toInt(&okM);
    return (okH ? h * 60 : 0) + (okM ? m : 0);
}

QList<SetorRateio> setoresPorHoras(const QList<FichaHoras>& fichas)
{
    // (contract, sector, lawyer, rate) → minutes; the map orders them.
    QMap<std::tuple<QString, QString, QString, std::int64_t>, qint64> grupos;
    // The rate enters the key as its raw integer, so minutes are added up only among sheets with
    // an identical rate.
    for (const FichaHoras& f : fichas) grupos[{f.contrato, f.setor, f.advogado, f.hora.raw()}] += minutosTempo(f.tempo);
    QList<SetorRateio> l;
    QString atual;
    bool visto = false;
    Currency peso;
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        const QString& setor = std::get<1>(it.key());
        // A row closes when the sector changes. Contracts sort first, so one sector under two
        // contracts gives two rows. Until a named sector has been seen nothing closes, and the
        // weight of blank sectors at the start passes to the first named one.
        if (visto && setor != atual) {
            l << SetorRateio{atual, peso};
            peso = Currency{};
        }
        atual = setor;
        if (!setor.isEmpty()) visto = true;
        // The weight is rate times minutes, not divided by 60, since only proportions matter: 90
        // minutes at 100 weigh 9000.
        peso += Currency::fromRaw(std::get<3>(it.key())) * std::int64_t(it.value());
    }
    // The loop closes a sector on meeting the next, so the last one is added here.
    if (!grupos.isEmpty()) l << SetorRateio{atual, peso};
    return l;
}

QList<Currency> distribuiValor(Currency base, const QList<SetorRateio>& setores)
{
    Currency total;
    for (const SetorRateio& r : setores) total += r.peso;
    QList<Currency> l;
    // Without a positive total there is nothing to divide by. One zero per sector is still
    // returned, because callers index the amounts by the sectors' positions.
    if (total <= Currency{}) {
        for (int i = 0; i < setores.size(); ++i) l << Currency{};
        return l;
    }
    Currency soma;
    for (int i = 0; i < setores.size(); ++i) {
        // The last sector takes the remainder, so the amounts add up to the base exactly: 100.00
        // over three equal weights gives 33.33, 33.33 and 33.34.
        const Currency v = i + 1 < setores.size() ? mulDiv(base, setores[i].peso, total).rounded(2) : base - soma;
        soma += v;
        l << v;
    }
    return l;
}

Currency percentualSetor(Currency peso, Currency total)
{
    if (total <= Currency{}) return {};
    return mulDiv(peso, Currency(100), total).rounded(2);
}

int tamanhoLote(int candidatos, int contas)
{
    // Rounds the quotient to the nearest whole, ties to the even number, and never below 1: 5
    // sheets over 2 receivables give 2, 7 over 2 give 4, 1 over 4 gives 1.
    if (contas <= 0) return std::max(1, candidatos);
    int q = candidatos / contas;
    const int r2 = 2 * (candidatos % contas);
    if (r2 > contas || (r2 == contas && q % 2 == 1)) ++q;
    return std::max(1, q);
}

bool instalacaoRateiaComFatura(const QString& instalacao) { return instalacao == s("Rilk8"); }

namespace {

QString notaRateio(const OpcoesGravacaoRateio& o, bool baixa)
{
    const QString modo = o.porValores ? s("Valores Trabalhados") : s("Horas Trabalhadas");
    return (baixa ? s("- Baixa Rateada por ") : s("- Rateada por ")) + modo + s(" nos Setores de Custo em ")
           + o.agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + o.usuario;
}

void auditaNotaConta(db::Database& db, const ContaRateio& conta, const OpcoesGravacaoRateio& o)
{
    core::GravaSegNaConexao(db, o.usuario, s("Rirod_ContaPr"), s("Alterar"), QString::number(conta.id), s("Historico"),
                            QString(), Currency{});
}

void anotaConta(db::Database& db, const ContaRateio& conta, const OpcoesGravacaoRateio& o, bool baixa)
{
    acrescentaHistoricoConta(db, conta.id, notaRateio(o, baixa));
    auditaNotaConta(db, conta, o);
}

// The sector rows with their amounts, in the sectors' order.
QList<QPair<QString, Currency>> linhasSetores(const QList<SetorRateio>& setores, const QList<Currency>& valores)
{
    // Pairs by position; both lists must have the same length, as distribuiValor guarantees.
    QList<QPair<QString, Currency>> linhas;
    for (int i = 0; i < setores.size(); ++i) linhas << qMakePair(setores[i].setor, valores[i]);
    return linhas;
}

// The receivable's own rows and marks: the rows in one statement, the mark
// and the note in another.
bool gravaNaConta(db::Database& db, const ContaRateio& conta, const QList<SetorRateio>& setores,
                  const OpcoesGravacaoRateio& o)
{
    if (setores.isEmpty()) return false;
    const QList<Currency> valores = distribuiValor(conta.valor, setores);
    // With a list supplied, the rows and the note are gathered for the caller to write with the
    // rest of its block. The audit rows are still issued here, receivable by receivable.
    if (o.adiados) {
        o.adiados->append(RateioContaDoBloco{conta.id, linhasSetores(setores, valores), notaRateio(o, false)});
    } else {
        insereRateiosConta(db, conta.id, linhasSetores(setores, valores));
    }
    for (int i = 0; i < setores.size(); ++i)
        core::GravaSegNaConexao(db, o.usuario, s("Rirod_Rateio_CPR_Setor"), s("Inserir"), QString::number(conta.id),
                                setores[i].setor, QString(), valores[i]);
    // In the gathered case the note already travels with the rows, so nothing is marked here.
    if (!o.adiados) marcaContaRateadaComNota(db, conta.id, 1, notaRateio(o, false));
    auditaNotaConta(db, conta, o);
    return true;
}

} // namespace

bool gravaRateioConta(db::Database& db, const ContaRateio& conta, const QList<SetorRateio>& setores,
                      const OpcoesGravacaoRateio& o)
{
    // Payments are read once, before any deletion, so their marks below describe the state left by
    // the previous apportionment.
    const QList<PagamentoConta> pagamentos = conta.baixado ? pagamentosConta(db, conta.id) : QList<PagamentoConta>{};
    if (o.apagaAnteriores) {
        // A settled receivable loses its own rows only when ratearBaixada will have them written
        // again at the end; otherwise they stay.
        const bool contaRateada = conta.identRate == 1 && (!conta.baixado || o.ratearBaixada);
        if (conta.baixado) {
            for (const PagamentoConta& p : pagamentos) {
                if (p.identRate != 1) continue;
                if (o.cancelaHistorico) cancelaHistoricoConta(db, conta.id, o.usuario);
                apagaRateioPagamento(db, p.id);
            }
        }
        if (contaRateada) {
            if (o.cancelaHistorico) cancelaHistoricoConta(db, conta.id, o.usuario);
            apagaRateioConta(db, conta.id);
        }
    }
    // An open receivable is split by its own value. A settled one is split payment by payment, and
    // on its own value too if ratearBaixada asks for it.
    if (!conta.baixado) return gravaNaConta(db, conta, setores, o);
    bool alterou = false;
    for (const PagamentoConta& p : pagamentos) {
        if (setores.isEmpty()) continue;
        const QList<Currency> valores = distribuiValor(p.valor, setores);
        insereRateiosPagamento(db, p.id, linhasSetores(setores, valores));
        for (int i = 0; i < setores.size(); ++i)
            core::GravaSegNaConexao(db, o.usuario, s("Rirod_Rateio_CB_Setor"), s("Inserir"), QString::number(p.id),
                                    setores[i].setor, QString(), valores[i]);
        alterou = true;
        marcaPagamentosRateados(db, conta.id);
        core::GravaSegNaConexao(db, o.usuario, s("Rirod_ContPrBx"), s("Alterar"), QString::number(conta.id),
                                s("Ident_Rate"), QString(), Currency(1));
        anotaConta(db, conta, o, true);
    }
    // The call stands on the left of the || on purpose: the other way round, a payment already
    // written would skip it.
    if (o.ratearBaixada) alterou = gravaNaConta(db, conta, setores, o) || alterou;
    return alterou;
}

ResultadoRateioHoras rateiaPorHoras(db::Database& db, const PedidoRateioHoras& pedido)
{
    ResultadoRateioHoras r;
    const int total = int(pedido.contas.size());
    // The run in one transaction (each block of receivables a savepoint of
    // its own); the receivables and their clients' sheets read once, up front.
    db::Transaction execucao(db);
    // The run's audit rows kept in memory and written in order before the
    // commit; a block or receivable that fails drops its own.
    core::AuditoriaDaExecucao auditoria(db);
    const QHash<int, ContaRateio> contas = contasRateioPorId(db, pedido.contas);
    QStringList clientes;
    for (const ContaRateio& c : contas)
        if (!clientes.contains(c.cliente)) clientes << c.cliente;
    // Pointers into these lists are kept across a whole block, so the lists must not grow, shrink
    // or be copied while the run lasts.
    QHash<QString, QList<FichaDaExecucaoRateio>> fichas =
        fichasRateioDosClientes(db, clientes, pedido.inicioFichas, pedido.fimFichas);
    int lote = 0;
    // One receivable's work: its rows written, or gathered in the block's
    // lists when given; the sheets it links are marked taken at once, so the
    // next receivables of the block find them so.
    const auto trataConta = [&](int i, QList<RateioContaDoBloco>* rateios, QList<VinculoFichasDoBloco>* vinculos,
                                QList<FichaDaExecucaoRateio*>& vinculadasAgora) {
        const int id = pedido.contas[i];
        const bool ultima = i + 1 == total;
        const auto conta = contas.constFind(id);
        // A receivable that was not found is passed over and is not counted as a failure.
        if (conta == contas.cend()) return;
        SelecaoFichasConta sel{conta->cliente, conta->contrato, conta->conta, pedido.porConta, pedido.inicioFichas,
                               pedido.fimFichas};
        QList<FichaHoras> horas;
        QList<FichaDaExecucaoRateio*> livres;
        for (FichaDaExecucaoRateio& f : fichas[conta->cliente]) {
            if (!fichaNaSelecao(f, sel)) continue;
            // Weights come from sheets with a lawyer, whether linked or not. Linking has its own
            // test: the sheet must be free and, unless the request allows it, without an invoice;
            // a lawyer is not required.
            if (f.comAdvogado) horas << f.horas;
            if (!f.vinculada && (pedido.vinculaComFatura || !f.comFatura)) livres << &f;
        }
        const QList<SetorRateio> setores = setoresPorHoras(horas);
        bool alterou = false;
        if (!setores.isEmpty()) {
            OpcoesGravacaoRateio o;
            o.ratearBaixada = pedido.ratearBaixada;
            o.apagaAnteriores = pedido.regerar;
            o.usuario = pedido.usuario;
            o.agora = pedido.agora;
            o.adiados = rateios;
            alterou = gravaRateioConta(db, *conta, setores, o);
        }
        if (!livres.isEmpty()) {
            // The share is fixed once, by the first receivable that finds free sheets, and the
            // last one listed takes all that remain. Ten sheets common to four receivables go 2,
            // 2, 2 and 4.
            if (lote == 0) lote = tamanhoLote(int(livres.size()), total);
            if (!ultima) livres = livres.mid(0, lote);
            const QString nota = s("Valor dessa FT rateado na fatura ") + conta->numDoc + s(" por ") + pedido.usuario
                                 + s(" em ") + pedido.agora.toString(s("dd/MM/yyyy hh:mm:ss"));
            QList<int> numeros;
            for (FichaDaExecucaoRateio* f : livres) {
                numeros << f->horas.numero;
                vinculadasAgora << f;
                // Inside a block the links are not in the database yet, so the flag alone keeps
                // the next receivable from taking the same sheet. A receivable on its own sets the
                // flag after its commit.
                if (vinculos) f->vinculada = true;
            }
            if (vinculos)
                vinculos->append(VinculoFichasDoBloco{id, numeros, conta->numDoc, nota});
            else
                vinculaFichasDaConta(db, numeros, id, conta->numDoc, nota, pedido.usuario);
            alterou = true;
        }
        r.alterou = r.alterou || alterou;
    };
    // One receivable under its own savepoint: a failure leaves it as it was.
    const auto umaConta = [&](int i) {
        QList<FichaDaExecucaoRateio*> vinculadasAgora;
        try {
            core::AuditoriaDaExecucao::Trecho auditoriaConta(db);
            db::Transaction t(db);
            trataConta(i, nullptr, nullptr, vinculadasAgora);
            t.commit();
            auditoriaConta.confirma();
            // Linked now: the next receivables find them taken.
            for (FichaDaExecucaoRateio* f : vinculadasAgora) f->vinculada = true;
        } catch (const std::exception&) {
            // The run goes on; the failed receivable is reported by id.
            r.falhas << pedido.contas[i];
        }
    };
    // At least one, or the loop would never move forward.
    const int porBloco = std::max(1, pedido.contasPorBloco);
    for (int inicio = 0; inicio < total;) {
        // The block: up to porBloco distinct receivables.
        int fim = inicio;
        // A repeated receivable ends the block, because the rows of its first turn are still only
        // gathered. With blocks of 3, the list 7, 8, 7, 9 is handled as 7, 8 and then 7, 9.
        QSet<int> doBloco;
        while (fim < total && fim - inicio < porBloco && !doBloco.contains(pedido.contas[fim])) doBloco << pedido.contas[fim++];
        if (fim - inicio == 1 || porBloco == 1) {
            umaConta(inicio);
        } else {
            // Kept because trataConta changes both as it goes, and undoing the database does not
            // restore them.
            const int loteAntes = lote;
            const bool alterouAntes = r.alterou;
            QList<FichaDaExecucaoRateio*> vinculadasAgora;
            bool gravado = false;
            try {
                core::AuditoriaDaExecucao::Trecho auditoriaBloco(db);
                db::Transaction t(db);
                QList<RateioContaDoBloco> rateios;
                QList<VinculoFichasDoBloco> vinculos;
                for (int i = inicio; i < fim; ++i) trataConta(i, &rateios, &vinculos, vinculadasAgora);
                // Written inside the block's savepoint, so an error here also sends the block to
                // the one-by-one retry.
                gravaRateiosDasContas(db, rateios);
                vinculaFichasDasContas(db, vinculos, pedido.usuario);
                t.commit();
                auditoriaBloco.confirma();
                // Set last, so an exception at any earlier step, the commit included, counts as a
                // failed block.
                gravado = true;
            } catch (const std::exception&) {
            }
            if (!gravado) {
                // As it was before the block; then each receivable on its own.
                for (FichaDaExecucaoRateio* f : vinculadasAgora) f->vinculada = false;
                lote = loteAntes;
                r.alterou = alterouAntes;
                ++r.blocosRefeitos;
                for (int i = inicio; i < fim; ++i) umaConta(i);
            }
        }
        // Progress is reported after the block is written, once per receivable, so a cancel takes
        // effect between blocks and not in the middle of one.
        for (int i = inicio; i < fim; ++i) {
            if (pedido.avanca && !pedido.avanca(i + 1, total)) {
                execucao.rollback();
                // A fresh result is returned, since the changes and failures collected so far no
                // longer describe anything that was kept.
                ResultadoRateioHoras cancelado;
                cancelado.cancelado = true;
                return cancelado;
            }
        }
        inicio = fim;
    }
    // The audit rows go out before the commit, so they are kept or lost together with the changes
    // they describe.
    auditoria.grava();
    execucao.commit();
    return r;
}

} // namespace lavrix::contracts
