/*
 * Keeps four ordered lists of named steps that other code plugs in, and runs them around the
 * saving and deleting of a time sheet. A save passes its request by reference through the checks,
 * the column lengths, the transaction's steps, the write, the history and the audit row, so each
 * stage sees what the earlier ones changed. Refusals, duplicates and concurrent changes come back
 * as an outcome with a message; other database errors are thrown on to the caller.
 */
#include "timesheets/rules/gravacaoficha.h"

#include "core/audit/audit.h"
#include "platform/db/dberror.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace lavrix::timesheets {

namespace {

template <class Passo>
struct Registro {
    int ordem;
    QString nome;
    Passo passo;
};

// One list per kind of step; the tag keeps apart kinds of the same signature.
struct TagAntes {};
struct TagTransacao {};
struct TagApagar {};
struct TagSaidaCliente {};

// A function-local static exists from its first use, so steps may register even while other static
// objects are still being built. Before-save and transaction steps have the same function type and
// would share one list without the tag.
template <class Passo, class Tag>
std::vector<Registro<Passo>>& lista()
{
    static std::vector<Registro<Passo>> l;
    return l;
}

// A name is unique within its list: registering it again replaces the old step. The stable sort
// keeps equal orders in registration order, so with A and B both at 10, registering A again leaves
// B before A.
template <class Tag, class Passo>
void registra(int ordem, const QString& nome, Passo passo)
{
    auto& l = lista<Passo, Tag>();
    std::erase_if(l, [&](const Registro<Passo>& r) { return r.nome == nome; });
    l.push_back({ordem, nome, std::move(passo)});
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.ordem < b.ordem; });
}

const QString kMensagemConcorrente =
    QStringLiteral("Esta ficha tempo foi alterada ou apagada por outro usuário. Pesquise-a novamente antes de gravar.");

} // namespace

void RegistraPassoAntesGravar(int ordem, const QString& nome, PassoAntesGravar passo) { registra<TagAntes>(ordem, nome, std::move(passo)); }
void RegistraPassoNaTransacao(int ordem, const QString& nome, PassoNaTransacao passo) { registra<TagTransacao>(ordem, nome, std::move(passo)); }
void RegistraPassoAoApagar(int ordem, const QString& nome, PassoAoApagar passo) { registra<TagApagar>(ordem, nome, std::move(passo)); }

void RegistraPassoSaidaCliente(int ordem, const QString& nome, PassoSaidaCliente passo) { registra<TagSaidaCliente>(ordem, nome, std::move(passo)); }

void ExecutaSaidaCliente(db::Database& db, FichaTempo& f)
{
    // The list is copied, so a step that registers or removes steps does not disturb this loop.
    const auto passos = lista<PassoSaidaCliente, TagSaidaCliente>();
    for (const auto& r : passos) r.passo(db, f);
}

// The name is looked for in all four lists, so steps of different kinds that share it go together.
// An unknown name changes nothing.
void RemovePassoFicha(const QString& nome)
{
    std::erase_if(lista<PassoSaidaCliente, TagSaidaCliente>(), [&](const auto& r) { return r.nome == nome; });
    std::erase_if(lista<PassoAntesGravar, TagAntes>(), [&](const auto& r) { return r.nome == nome; });
    std::erase_if(lista<PassoNaTransacao, TagTransacao>(), [&](const auto& r) { return r.nome == nome; });
    std::erase_if(lista<PassoAoApagar, TagApagar>(), [&](const auto& r) { return r.nome == nome; });
}

QString MensagemFichaConcorrente() { return kMensagemConcorrente; }

QString TextoAlteracaoFicha(const FichaTempo& f)
{
    return f.valor.toBr(2) + QStringLiteral("-TC") + f.tempo + QStringLiteral("-TT") + f.tempoSimplificado;
}

std::optional<QString> ExecutaPassosAntesGravar(db::Database& db, PedidoGravacao& pedido, const UsuarioFicha& usuario)
{
    // Copies: a step may register or remove steps while it runs.
    const auto passos = lista<PassoAntesGravar, TagAntes>();
    for (const auto& r : passos) {
        // An empty message still counts as a refusal, because the optional holds a value. What
        // earlier steps changed in the request stays changed.
        if (auto recusa = r.passo(db, pedido, usuario)) return recusa;
    }
    return std::nullopt;
}

ResultadoGravacaoFicha GravaFicha(db::Database& db, PedidoGravacao& pedido, const UsuarioFicha& usuario)
{
    if (pedido.verifica) {
        if (auto recusa = ExecutaPassosAntesGravar(db, pedido, usuario)) return {DesfechoGravacao::Recusada, 0, *recusa};
    }
    FichaTempo& f = pedido.ficha;
    const bool novo = !pedido.lida.has_value();
    // Checked after the before-save steps, which may have altered the entry, and before a
    // transaction is open, so a refusal here has nothing to undo.
    if (auto longo = pedido.limites ? ValorLongoFicha(*pedido.limites, f) : ValorLongoFicha(db, f))
        return {DesfechoGravacao::Recusada, 0, *longo, {}};
    try {
        // A run's kept audit rows of a rolled-back entry go with it.
        std::optional<core::AuditoriaDaExecucao::Trecho> auditoria;
        std::optional<db::Transaction> t;
        if (!pedido.naUnidadeDoChamador) {
            auditoria.emplace(db);
            t.emplace(db);
        }
        // Does nothing inside the caller's unit, where the caller must roll back.
        const auto desfaz = [&] {
            if (t) t->rollback();
        };
        const auto passos = pedido.semValoracao ? std::vector<Registro<PassoNaTransacao>>() : lista<PassoNaTransacao, TagTransacao>();
        for (const auto& r : passos) {
            if (auto recusa = r.passo(db, pedido, usuario)) {
                desfaz();
                // The request outlives the save, so a new entry that was not stored must not keep
                // a number.
                if (novo) f.numero = 0;
                return {DesfechoGravacao::Recusada, 0, *recusa, {}};
            }
        }
        if (novo) {
            // The number goes into the request's own entry, so the caller can use that entry as
            // the one read for a later change.
            f.numero = InsereFicha(db, f);
        } else if (pedido.lote && pedido.naUnidadeDoChamador && pedido.linhaHistorico.isEmpty()) {
            // An entry with a history line takes the direct update below even when a batch is
            // given.
            pedido.lote->adiciona(f, *pedido.lida);
        } else if (AlteraFicha(db, f, *pedido.lida) == 0) {
            desfaz();
            return {DesfechoGravacao::Concorrente, 0, kMensagemConcorrente};
        }
        if (!pedido.linhaHistorico.isEmpty()) AcrescentaHistorico(db, f.numero, pedido.linhaHistorico);
        const QString operacao = !pedido.operacaoAuditoria.isEmpty() ? pedido.operacaoAuditoria
                                 : novo                              ? QStringLiteral("Inserir")
                                                                     : QStringLiteral("Gravar");
        // Written on the same connection before the commit, so a rolled-back save leaves no audit
        // row.
        core::GravaSegNaConexao(db, usuario.login, pedido.arquivoAuditoria, operacao, QString::number(f.numero),
                                TextoAlteracaoFicha(f), f.cliente, f.valorT);
        if (t) {
            t->commit();
            auditoria->confirma();
        }
    } catch (const db::DbError& e) {
        // Only a broken unique key becomes an outcome.
        if (e.kind() != db::ErrorKind::UniqueViolation) throw;
        if (novo) f.numero = 0;
        return {DesfechoGravacao::Duplicada, 0,
                QStringLiteral("Este registro já existe no banco de dados, não é possível inserir novamente. ")};
    }
    return {DesfechoGravacao::Gravada, f.numero, {}, pedido.avisos};
}

bool ApagaFichaTempo(db::Database& db, const FichaTempo& lida, const UsuarioFicha& usuario)
{
    db::Transaction t(db);
    const auto passos = lista<PassoAoApagar, TagApagar>();
    // The steps and the audit row come before the delete. If the delete then matches no row, the
    // rollback undoes them too.
    for (const auto& r : passos) r.passo(db, lida, usuario);
    core::GravaSegNaConexao(db, usuario.login, QStringLiteral("TFicha"), QStringLiteral("Apagar"), QString::number(lida.numero),
                            TextoAlteracaoFicha(lida), lida.cliente, lida.valorT);
    if (ApagaFicha(db, ChaveFicha::de(lida)) == 0) {
        t.rollback();
        return false;
    }
    t.commit();
    return true;
}

} // namespace lavrix::timesheets
