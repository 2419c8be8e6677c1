/*
 * Holds the rules behind the Pirel configuration: it builds the texts that name missing inputs,
 * chooses the operation name a picker opens, and saves the rows. The checks answer with an empty
 * string when nothing is missing, and the choices work from the state passed in as arguments. The
 * saves do not run those checks, so a caller has to call the matching one first. A database error
 * leaves a save as a return value, not as an exception.
 */
#include "integrations/rules/configuracaopirel.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/crypt.h"
#include "platform/db/dberror.h"

namespace lavrix::integrations {

namespace {
QString rp(const char* t) { return QString::fromUtf8(t); }

// Runs f and turns a db::DbError into false, putting its text in erro when the caller gave a
// pointer. On success erro is left untouched, so its content means something only after a false.
// Exceptions of other types pass through to the caller.
template <class F>
bool salvaPirel(F&& f, QString* erro)
{
    try {
        f();
        return true;
    } catch (const db::DbError& e) {
        if (erro) *erro = e.text();
        return false;
    }
}
} // namespace

const QStringList& ListaMediacaoErroPirel()
{
    static const QStringList l{QString(),
                               rp("01 - Notification Delay"),
                               rp("02 - Mediation not possible by the law"),
                               rp("03 - Customer avoid communication"),
                               rp("04 - Customer contact not available"),
                               rp("05 - Customer excessive request"),
                               rp("06 - Customer request for the hearing")};
    return l;
}

const QStringList& ListaStatusPirel()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. EntradaStatusPirel matches on the first two characters, so a new entry must begin
    // with its own two-character code.
    static const QStringList l{QString(),
                               rp("10 - Under Negotiation"),
                               rp("15 - Waiting for Hearing"),
                               rp("18 - Waiting for Court Decision"),
                               rp("20 - In Progress"),
                               rp("25 - Fulfillment Completed"),
                               rp("30 - Completed")};
    return l;
}

const QStringList& ListaStatusPastaPirel()
{
    // Unlike the two lists above, this one starts with a real entry: index 0 is "Ativa", not a
    // blank choice.
    static const QStringList l{rp("Ativa"),     rp("Inativa"),        rp("Desaparecida"), rp("Emprestada"),
                               rp("Especial"),  rp("Devolvida Cli."), rp("Documentos")};
    return l;
}

QString ValidaConfiguracao(const ConfigPirel& c)
{
    // Collects every missing field before answering, so the user sees them together; the heading
    // is added only when at least one line was collected.
    QString linhas;
    if (c.cliente.isEmpty()) linhas += rp("  - Cliente\n");
    if (c.setor.isEmpty()) linhas += rp("  - Setor\n");
    if (c.responsavel.isEmpty()) linhas += rp("  - Responsável\n");
    if (linhas.isEmpty()) return {};
    return rp("Campos obrigatórios não preenchidos:\n\n") + linhas;
}

QString FaltasMovimentoPirel(const QString& cod, const QString& descricao, const QString& codMov, bool mediacaoEscolhida)
{
    QString l;
    if (cod.isEmpty()) l += rp("  - Cód. Pirel \n");
    if (descricao.isEmpty()) l += rp("  - Descrição \n");
    if (codMov.isEmpty()) l += rp("  - Cód. Mov. \n");
    if (!mediacaoEscolhida) l += rp("  - Cód. mediação erro. \n");
    return l;
}

QString FaltasAdicionalPirel(const QString& cod, const QString& historico, const QString& ged)
{
    // Stops at the first problem, unlike the other two list checks. Of historico and ged one is
    // enough: the second message appears only when both are empty.
    if (cod.isEmpty()) return rp("  - Cód. Pirel");
    if (historico.isEmpty() && ged.isEmpty())
        return rp("  - \"Enviar histórico de alteração\" ou \n    \"Enviar arquivo GED\" devem estar preenchidos\" \n");
    return {};
}

QString FaltasWorkflowPirel(const QString& status, const QString& descricao, const QString& statusWorkflow)
{
    QString l;
    if (status.isEmpty()) l += rp("  - Cód. Pirel Workflow (Lawsuit Status)\n");
    if (descricao.isEmpty()) l += rp("  - Descrição\n");
    if (statusWorkflow.isEmpty()) l += rp("  - Status do workflow\n");
    return l;
}

QString EntradaStatusPirel(const QString& codigo)
{
    // Only the first two characters count: "20xyz" gives "20 - In Progress". A single "2" matches
    // nothing, because it is compared with the whole "20".
    const QString dois = codigo.left(2).toUpper();
    if (dois.isEmpty()) return {};
    // The blank first entry is skipped, so it is never the answer to a stored code.
    for (const QString& e : ListaStatusPirel())
        if (!e.isEmpty() && e.left(2) == dois) return e;
    return {};
}

QString OperacaoClientePirel(const SituacaoPirel& s, bool jaInserindo)
{
    // The operation for active clients needs both conditions: an insert under way and a profile
    // outside the listed ones. Otherwise the general search opens.
    if (jaInserindo && !core::PerfilAbrange(rp("Ulmo-BH|Ulmo-BSB|Ulmo-ES|Ulmo-RIO|Ulmo-SP"), s.perfil))
        return rp("IniciaCliAtivosPesquisa");
    return rp("PesquisaCliente");
}

QString OperacaoSetorPirel(const SituacaoPirel& s, bool inserindo, bool editando)
{
    // With a listed profile or setorCustoInativo set, inserting and editing both open the
    // active-sector search. For the rest only inserting has an operation of its own, and editing
    // uses the same one as plain viewing.
    if (core::PerfilAbrange(rp("QuillonRJ|QuillonSP|QuillonBH"), s.perfil) || s.setorCustoInativo)
        return inserindo || editando ? rp("IniciaSetAtivosPesquisa") : rp("IniciaSetPesquisa");
    return inserindo ? rp("IniciaSetMerrowPesquisa") : rp("IniciaSetPesquisa");
}

QString OperacaoContaPirel(const SituacaoPirel& s, bool inserindo)
{
    return s.apenasContasAtivas && inserindo ? rp("IniciaConAtiva") : rp("IniciaCon");
}

QString OperacaoContratoPirel(const SituacaoPirel& s)
{
    return s.iniciaContrato ? rp("IniciaContratoAtivo") : rp("IniciaContrato");
}

QString MensagemSenhaPirelRecusada()
{
    return rp("A senha contém caracteres que não podem ser guardados. Use letras, números e símbolos comuns.");
}

ResultadoGravacaoPirel GravaConfiguracao(db::Database& db, ConfigPirel c, const QString& senhaDigitada)
{
    // Checked before the database is read, so a refused password changes nothing. The length limit
    // comes first: 20 characters are refused without trying the scrambling.
    if (!senhaDigitada.isEmpty() && (senhaDigitada.size() > kSenhaPirelMaxima || !core::crypt::restoresExactly(senhaDigitada)))
        return ResultadoGravacaoPirel::SenhaRecusada;
    try {
        const std::optional<ConfigPirel> gravada = LeConfigPirel(db);
        // c is a copy, so these assignments do not reach the caller's object. Whatever the caller
        // put in these two codes and in senhaWs is replaced by the stored values, or by empty ones
        // when no row exists yet; only a typed password brings in a new value.
        c.codLitisConsumidor = gravada ? gravada->codLitisConsumidor : QString();
        c.codLitisRevenda = gravada ? gravada->codLitisRevenda : QString();
        c.senhaWs = senhaDigitada.isEmpty() ? (gravada ? gravada->senhaWs : QString())
                                            : core::CryptAvancada(rp("C"), senhaDigitada);
        GravaConfigPirelLinha(db, c);
    } catch (const db::DbError&) {
        return ResultadoGravacaoPirel::Falhou;
    }
    return ResultadoGravacaoPirel::Gravada;
}

bool GravaMovimentacao(db::Database& db, const QList<MovimentoPirel>& linhas, QString* erro)
{
    return salvaPirel([&] { GravaMovimentosPirel(db, linhas); }, erro);
}

bool GravaConfigAdicional(db::Database& db, const QList<AdicionalPirel>& linhas, QString* erro)
{
    return salvaPirel([&] { GravaAdicionaisPirel(db, linhas); }, erro);
}

bool GravaWorkflow(db::Database& db, const QList<WorkflowPirel>& linhas, QString* erro)
{
    return salvaPirel([&] { GravaWorkflowsPirel(db, linhas); }, erro);
}

} // namespace lavrix::integrations
