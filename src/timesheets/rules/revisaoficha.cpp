/*
 * Carries out the review screen's actions on stored sheets: marking as reviewed, toggling the
 * billing block, adding notes, saving an edit and recalculating whole contracts. Edits and
 * recalculations go through GravaFicha, while the simpler actions call their own data routines
 * with a history or note line. RecalculaContratos groups sheets by contract, checks a group, then
 * saves it in a nested transaction, so a refusal undoes that contract alone and a cancellation
 * undoes the run.
 */
#include "timesheets/rules/revisaoficha.h"

#include "timesheets/data/valoresficha.h"
#include "timesheets/rules/valorficha.h"

#include "core/audit/audit.h"
#include "core/routines/fichasdaexecucao.h"
#include "core/routines/leiturasdaexecucao.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace lavrix::timesheets {

QString MomentoRevisao(const QDateTime& agora) { return agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

int MarcaRevisadas(db::Database& db, const std::vector<FichaTempo>& selecionadas, const UsuarioFicha& u, const QDateTime& agora)
{
    const QString linha = QStringLiteral("Ficha Revisada em %1 por %2").arg(MomentoRevisao(agora), u.login);
    int marcadas = 0;
    db::Transaction t(db);
    for (const FichaTempo& f : selecionadas) {
        // Sheets already reviewed when read are skipped, so they get no second history line and
        // are not counted.
        if (f.revisado) continue;
        MarcaFichaRevisada(db, f.numero, linha);
        ++marcadas;
    }
    t.commit();
    return marcadas;
}

QString MensagemAlteradaPorOutro(int numero)
{
    return QStringLiteral("A ficha tempo %1 foi alterada por outro usuário e a sua alteração não será gravada.").arg(numero);
}

ResultadoCobranca AlternaCobranca(db::Database& db, const std::vector<FichaTempo>& selecionadas, const UsuarioFicha& u,
                                  const QDateTime& agora)
{
    ResultadoCobranca r;
    struct Mudanca {
        int numero;
        int status;
        QString linha;
    };
    // The changes are gathered before the transaction opens, so a selection with nothing to change
    // opens none.
    QList<Mudanca> mudancas;
    const QString quando = MomentoRevisao(agora);
    for (const FichaTempo& f : selecionadas) {
        // A sheet changed by someone else is reported by number and left alone; it does not stop
        // the others.
        if (CamposAlteradosPorOutro(db, f)) {
            r.alteradasPorOutro << f.numero;
            continue;
        }
        // The new status comes from the one read. Sheets in another status, such as in billing,
        // appear neither in the count nor in the list of conflicts.
        if (f.status == OkParaCobranca)
            mudancas << Mudanca{f.numero, Bloqueado, QStringLiteral("Ficha bloqueada em %1 por %2").arg(quando, u.login)};
        else if (f.status == Bloqueado)
            mudancas << Mudanca{f.numero, OkParaCobranca, QStringLiteral("Ficha desbloqueada em %1 por %2").arg(quando, u.login)};
    }
    if (mudancas.isEmpty()) return r;
    db::Transaction t(db);
    for (const Mudanca& m : mudancas) MudaStatusFicha(db, m.numero, m.status, m.linha);
    t.commit();
    r.alteradas = int(mudancas.size());
    return r;
}

void AdicionaObservacao(db::Database& db, int numero, const QString& texto, const UsuarioFicha& u, const QDateTime& agora)
{
    AcrescentaObservacaoFicha(db, numero,
                              texto + QLatin1Char('\n')
                                  + QStringLiteral("Observação incluída em %1 por %2").arg(MomentoRevisao(agora), u.login));
}

// Lists the forms a note may have in the text, the fullest first. For "10" the plain form is
// "Ficha dentro da franquia de 10 horas.", which is also the tail of the prefixed one: tried
// first, it would leave "Revisão de Ficha Tempo: " behind. In the same way, the forms with line
// breaks precede those without. Empty input gives no forms.
QStringList TextosDaRemocao(NotaRemovida nota, const QString& digitado)
{
    if (digitado.isEmpty()) return {};
    const QString q = QStringLiteral("\n");
    switch (nota) {
    case NotaRemovida::DentroDaFranquia: {
        const QString n2 = QStringLiteral("Ficha dentro da franquia de ") + digitado + QStringLiteral(" horas.");
        const QString n1 = QStringLiteral("Revisão de Ficha Tempo: ") + n2;
        return {q + n1 + q, q + n1, n1, q + n2 + q, q + n2, n2};
    }
    case NotaRemovida::ForaDaFranquia: {
        const QString n2 = QStringLiteral("Ficha fora da franquia de ") + digitado + QStringLiteral(" horas.");
        const QString n1 = QStringLiteral("Revisão de Ficha Tempo: ") + n2;
        return {q + n1 + q, n1, q + n2 + q, n2};
    }
    case NotaRemovida::TextoLivre: return {q + digitado + q, digitado};
    }
    return {};
}

QString MensagemClienteDaPasta(bool linhaNova, int numero)
{
    if (linhaNova) return QStringLiteral("Cliente da ficha é diferente do cliente associado na pasta.");
    return QStringLiteral("Cliente da ficha 'Número.:%1', é diferente do cliente associado na pasta.").arg(numero);
}

// Takes the sheet both as edited and as read: the first is what gets saved, the second serves to
// detect the billing state and supplies the initial contract.
ResultadoGravacaoFicha GravaEdicaoRevisao(db::Database& db, const FichaTempo& editada, const FichaTempo& lida,
                                          const EdicaoRevisao& e, const UsuarioFicha& u)
{
    ResultadoGravacaoFicha recusa;
    if (!editada.pasta.isEmpty()) {
        const std::optional<RegrasPasta> pasta = LeRegrasPasta(db, editada.pasta);
        // A client other than the folder's is accepted when it belongs to the folder's joint
        // parties. A folder whose rules are not found skips the test.
        if (pasta && pasta->cliente != editada.cliente && !ClienteNoLitisconsorcio(db, editada.pasta, editada.cliente)) {
            recusa.mensagem = MensagemClienteDaPasta(e.linhaNova, editada.numero);
            return recusa;
        }
    }
    // Both copies are tested, so a sheet can neither be edited out of billing nor be put into it
    // here.
    if (lida.status == EmCobranca || editada.status == EmCobranca) {
        recusa.mensagem = QStringLiteral("Fichas em cobrança não podem ser alteradas");
        return recusa;
    }
    PedidoGravacao p;
    p.ficha = editada;
    p.lida = lida;
    p.operacaoAuditoria = QStringLiteral("Gravar");
    p.suprimePerguntas = e.suprimePerguntas;
    p.recalculo.revisao = true;
    p.recalculo.contratoInicial = lida.contrato;
    if (e.semChecagem) {
        // The value follows the typed hour; the closed month and the block
        // date still hold, with their access exemptions.
        if (!DataLiberadaNoFechamento(AmbienteAtualFicha(), editada.data, false)) return recusa;
        p.verifica = false;
        p.semValoracao = true;
        // Hourly value times minutes over 60, kept to four decimals: 100.00 at "00:50" gives 100 ×
        // 50 / 60 = 83.3333. With semValoracao set, this total goes along with the order.
        p.ficha.valorT = Currency::fromDouble(editada.valor.toDouble() * MinutosDe(editada.tempo) / 60.0).rounded(4);
    }
    return GravaFicha(db, p, u);
}

namespace {

// One step of a contract's walk. Billed sheets stay in the sequence because they use up the
// contract's counters, though they are not rewritten.
struct ItemRecalculo {
    PedidoGravacao pedido;
    bool somenteConta = false; // in billing: counted, not saved
};

// Describes a billed sheet to the contract rules as a review calculation. The contract list is
// passed by pointer, so the counting shares the run's list with the saves.
core::PedidoValorFT valorDaContagem(const FichaTempo& f, QStringList* contratos)
{
    core::PedidoValorFT v;
    v.chaves = {f.pasta, f.cliente, f.prConta, f.setor};
    v.advogado = f.advogado;
    v.tempo = f.tempo;
    v.tipoServico = f.tipo;
    v.data = f.data;
    v.numero = f.numero;
    v.status = f.status;
    v.editando = false;
    v.revisao = true;
    v.recalculaFranquiaDistribuida = true;
    v.contratosDaExecucao = contratos;
    return v;
}

} // namespace

// Recalculates the listed sheets contract by contract. On a refusal the contracts already finished
// are kept and the result names the sheet that stopped the run; on cancellation nothing is kept.
// For example, if the first contract saves 3 sheets and the second is refused at its second sheet,
// gravadas is 3 and interrompido is true.
ResultadoRecalculo RecalculaContratos(db::Database& db, const std::vector<FichaTempo>& listadas, const OpcoesRecalculo& o,
                                      const UsuarioFicha& u, QStringList& contratos)
{
    ResultadoRecalculo r;
    contratos.clear();
    // Settings, holidays, folders, clients, contracts and price lines once per run.
    const core::LeiturasDaExecucao leituras(db);
    // The clients' sheets the limits count, read once and followed through
    // the run's saves (a contract rolled back ends the run, and the memory with it).
    const core::FichasDaExecucao fichasDaExecucao(db);
    // The sheets' audit rows, written together before the run's commit.
    core::AuditoriaDaExecucao auditoria(db);
    // The contract's updates, sent together at its end (or before a read of
    // the sheets), each row still checked against the entry as it was read.
    AlteracoesFichaEmLote lote(db);
    const core::LimitesColunas limites(db, QStringLiteral("Rirod_FichaT"));
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    // By contract (as the contract rules find it), then by date and number.
    std::map<QString, std::vector<const FichaTempo*>> porContrato;
    QHash<QString, QString> contratoDasChaves; // asked once per folder, client and account
    for (const FichaTempo& f : listadas) {
        // Billed sheets matter just for the distributed franchise, where their hours are counted;
        // otherwise they are left out of the total as well.
        if (f.status == EmCobranca && !o.franquiaDistribuida) continue;
        QString contrato = f.contrato;
        // Sheets with tipoF 1, and all of them when no rules service is registered, are grouped by
        // the contract stored in them.
        if (regras && f.tipoF != 1) {
            // The separator keeps different keys apart: without it, "12" and "3" would join into
            // the same text as "1" and "23". The sector is part of the key because it is also
            // passed to the lookup.
            const QString chave = f.pasta + QChar(1) + f.cliente + QChar(1) + f.prConta + QChar(1) + f.setor;
            auto it = contratoDasChaves.find(chave);
            if (it == contratoDasChaves.end())
                it = contratoDasChaves.insert(chave, regras->Get_Contrato_Num(db, {f.pasta, f.cliente, f.prConta, f.setor}));
            contrato = *it;
        }
        // The groups hold pointers into listadas, which must not change during the run. The map
        // walks contracts in text order, with an empty contract first.
        porContrato[contrato].push_back(&f);
    }
    int total = 0, feitas = 0;
    for (const auto& [contrato, fichas] : porContrato) total += int(fichas.size());
    const QStringList contratosAntesDaExecucao = contratos;
    db::Transaction execucao(db);
    // Refusals end here too, which is how the contracts finished before them stay stored. The
    // audit rows are written before the commit so that both are kept or lost together.
    const auto fecha = [&] {
        auditoria.grava();
        execucao.commit();
    };
    // Cancelling also takes back contracts finished earlier in the run, so the totals are reset
    // along with the contract list.
    const auto cancela = [&] {
        lote.descarta();
        execucao.rollback();
        contratos = contratosAntesDaExecucao;
        r = ResultadoRecalculo{};
        r.cancelado = true;
        return r;
    };
    for (auto& [contrato, fichas] : porContrato) {
        // The order decides which sheets use up a limit first. Number 20 of 1 March comes before
        // numbers 7 and 12 of 5 March, and number 7 before 12.
        std::stable_sort(fichas.begin(), fichas.end(), [](const FichaTempo* a, const FichaTempo* b) {
            return a->data != b->data ? a->data < b->data : a->numero < b->numero;
        });
        // The checks first (suppressed questions), against the contract's
        // entries as stored now, read together.
        QList<int> numeros;
        for (const FichaTempo* f : fichas)
            if (f->status != EmCobranca) numeros << f->numero;
        const QHash<int, FichaTempo> atuais = LeFichasParaConferencia(db, numeros);
        std::vector<ItemRecalculo> itens;
        for (const FichaTempo* f : fichas) {
            ItemRecalculo item;
            item.somenteConta = f->status == EmCobranca;
            item.pedido.ficha = *f;
            item.pedido.lida = *f;
            item.pedido.suprimePerguntas = true;
            item.pedido.operacaoAuditoria = QStringLiteral("Gravar");
            item.pedido.recalculo = {true, o.franquiaPorPeriodo, o.franquiaDistribuida, &contratos, f->contrato};
            item.pedido.naUnidadeDoChamador = true; // the contract's savepoint below
            item.pedido.lote = &lote;
            item.pedido.limites = &limites;
            if (!item.somenteConta) {
                const auto atual = atuais.constFind(f->numero);
                // A sheet missing from the fresh read gets a null pointer. The address points into
                // atuais, which stays unmodified while the checks use it.
                item.pedido.atual = atual == atuais.cend() ? nullptr : &*atual;
                // The whole group is checked before its savepoint opens, so a refusal here has no
                // saves of this contract to undo.
                if (auto recusa = ExecutaPassosAntesGravar(db, item.pedido, u)) {
                    r.interrompido = true;
                    r.mensagem = *recusa;
                    r.numeroRecusado = f->numero;
                    fecha();
                    return r;
                }
                // The checks have just run, so the save must not repeat them; the stored copy they
                // used is dropped from the order as well.
                item.pedido.verifica = false;
                item.pedido.atual = nullptr;
            }
            itens.push_back(std::move(item));
        }
        // The contract's counters and its entries, all or nothing (a
        // savepoint of the run's transaction; the entries keep their own,
        // so a step that recovers from its failure, such as a franchise
        // deadline not inserted, still does).
        const QStringList contratosAntes = contratos;
        core::AuditoriaDaExecucao::Trecho auditoriaDoContrato(db);
        db::Transaction t(db);
        int gravadas = 0, contadas = 0;
        QList<int> salvas;
        // The contract rolled back, the walk stops at the entry refused.
        const auto recusa = [&](const QString& mensagem, int numero) {
            // Queued updates are discarded before the rollback, or a later send could write rows
            // of the contract just undone. The audit rows and the contract list then go back to
            // the same point, and fecha commits what came before.
            lote.descarta();
            t.rollback();
            auditoriaDoContrato.desfaz();
            contratos = contratosAntes;
            r.interrompido = true;
            r.mensagem = mensagem;
            r.numeroRecusado = numero;
            fecha();
            return r;
        };
        for (ItemRecalculo& item : itens) {
            if (item.somenteConta) {
                if (regras) regras->Get_Valor_FT(db, valorDaContagem(item.pedido.ficha, &contratos));
                ++contadas;
            } else {
                const ResultadoGravacaoFicha g = GravaFicha(db, item.pedido, u);
                if (!g.gravada()) {
                    // An earlier entry of the batch not found stopped the
                    // walk first (a duplicate left the transaction failed:
                    // nothing more is sent).
                    if (g.desfecho != DesfechoGravacao::Duplicada) {
                        // Updates are queued, so a conflict in an earlier sheet may not have
                        // surfaced yet. Sending the queue now lets that earlier sheet be named
                        // instead of the present one.
                        lote.envia();
                        if (const int n = lote.primeiraNaoEncontrada()) return recusa(MensagemFichaConcorrente(), n);
                    }
                    return recusa(g.mensagem, item.pedido.ficha.numero);
                }
                salvas << g.numero;
                ++gravadas;
            }
            // The callback is optional and is told of billed sheets too, matching total. Returning
            // false drops the queue and this savepoint before cancela rolls back the rest.
            if (o.avanca && !o.avanca(++feitas, total)) {
                lote.descarta();
                t.rollback();
                return cancela();
            }
        }
        lote.envia();
        // Zero means every queued row was found. This has to come before the commit, while the
        // contract can still be undone.
        if (const int n = lote.primeiraNaoEncontrada()) return recusa(MensagemFichaConcorrente(), n);
        // Done within the savepoint and just for the saved numbers; sheets that were merely
        // counted are not accepted.
        if (o.aceitaImportadas) AceitaImportadas(db, salvas);
        t.commit();
        auditoriaDoContrato.confirma();
        // Added after the commit, so a contract rolled back never enters the totals.
        r.gravadas += gravadas;
        r.contadas += contadas;
    }
    fecha();
    return r;
}

} // namespace lavrix::timesheets
