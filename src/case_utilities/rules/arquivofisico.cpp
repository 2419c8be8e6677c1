/*
 * Holds the rules for moving folders in and out of the physical archive and applies them when an
 * operation is recorded. One table ties each operation code to its captions and to the status the
 * folder takes, and the lookups below read from it. Checks return a refusal, or nothing when the
 * operation may go on. The installation's profile picks between two sets of transition rules,
 * which compare the folder's stored status with the operation asked for.
 */
#include "case_utilities/rules/arquivofisico.h"

namespace lavrix::case_utilities {

namespace {

// These texts must match the status texts in TiposOperacaoArquivo letter for letter, since the
// transition rules compare them with the folder's status.
const QString kNoArquivo = QStringLiteral("No Arquivo");
const QString kRetirada = QStringLiteral("Retirada");

// The endings begin with a space because they are joined directly to the number: folder 123 gives
// "O número da Pasta 123 ja foi RETIRADO."
RecusaArquivo recusaPastaArquivo(const QString& pasta, const char* fim)
{
    return {QStringLiteral("O número da Pasta ") + pasta + QString::fromUtf8(fim), false,
            QStringLiteral("dbcbOperacao")};
}

RecusaArquivo recusaTextoArquivo(const char* texto)
{
    return {QString::fromUtf8(texto), false, QStringLiteral("dbcbOperacao")};
}

const char* const kNaoRetirado = " ainda não foi RETIRADO.";
const char* const kJaRetirado = " ja foi RETIRADO.";
const char* const kJaCriada = " ja foi CRIADA no arquivo.";
const char* const kNaoCriada = " ainda não foi CRIADA no arquivo.";

// Every profile but the strict one.
std::optional<RecusaArquivo> transicaoPadraoArquivo(const SituacaoPastaArquivo& s, const PedidoTransicaoArquivo& p)
{
    // Only these two statuses restrict anything; a folder with another status, or none, accepts
    // every operation. In the archive, a second inclusion is refused only if one is on record,
    // while for a withdrawn folder it is refused in any case.
    if (s.status == kNoArquivo) {
        if (p.operacao == QLatin1String("Dev")) return recusaPastaArquivo(p.numeroPasta, kNaoRetirado);
        if (p.operacao == QLatin1String("Inc") && s.temInclusao) return recusaPastaArquivo(p.numeroPasta, kJaCriada);
    } else if (s.status == kRetirada) {
        if (p.operacao == QLatin1String("Ret")) return recusaPastaArquivo(p.numeroPasta, kJaRetirado);
        if (p.operacao == QLatin1String("Inc")) return recusaPastaArquivo(p.numeroPasta, kJaCriada);
    }
    return std::nullopt;
}

// The strict profile: a folder's history starts with its inclusion, and a
// changed row may not become a withdrawal.
std::optional<RecusaArquivo> transicaoEstritaArquivo(const SituacaoPastaArquivo& s, const PedidoTransicaoArquivo& p)
{
    const bool inclusao = p.operacao == QLatin1String("Inc");
    if (s.linhas == 0 && !inclusao) return recusaPastaArquivo(p.numeroPasta, kNaoCriada);
    if (s.linhas > 0 && inclusao)
        return recusaTextoArquivo("Não é possível inserir a operação de Inserção, pois já existem operações para a pasta.");
    // For withdrawals, folders sent out or returned to the client count as being in the archive.
    // The return check further down looks at kNoArquivo alone, so a return is accepted for those
    // two.
    const bool comoNoArquivo = s.status == kNoArquivo || s.status == QLatin1String("Enviada") ||
                               s.status == QLatin1String("Devolvida Cli.");
    // Other statuses, such as "Encerrada", have no further rule once the checks on the history
    // have passed.
    if (!comoNoArquivo && s.status != kRetirada) return std::nullopt;
    if (inclusao && s.temInclusao) return recusaPastaArquivo(p.numeroPasta, kJaCriada);
    if (p.operacao == QLatin1String("Ret")) {
        // With status "Enviada", a withdrawal entered as a new row is accepted, while changing an
        // existing row into one is refused.
        if (comoNoArquivo && !p.novaLinha)
            return recusaTextoArquivo("Não é póssivel realizar a alteração do Tipo de Operação para Retirada!");
        // A folder already out can be withdrawn again only when multiple withdrawals are allowed.
        if (s.status == kRetirada && !p.multiplasRetiradas) return recusaPastaArquivo(p.numeroPasta, kJaRetirado);
    }
    if (p.operacao == QLatin1String("Dev") && s.status == kNoArquivo)
        return recusaPastaArquivo(p.numeroPasta, kNaoRetirado);
    return std::nullopt;
}

struct PerfilArquivoInstalacaoRow {
    const char* instalacao;
    PerfilArquivo perfil;
};
// Installations that are not listed here get the standard profile.
constexpr PerfilArquivoInstalacaoRow kPerfisArquivo[] = {
    {"Nolvek", PerfilArquivo::Estrito},
};

} // namespace

// The list is built on the first call and kept, so the reference stays valid. Its order is also
// that of both caption lists. Three operations, Dev, Inc and Ren, lead to the same status, so a
// status cannot be turned back into one operation.
const QList<TipoOperacaoArquivo>& TiposOperacaoArquivo()
{
    static const QList<TipoOperacaoArquivo> tipos = {
        {"Ret", "Retirada", "Retirada", "Ret - Retirada", "Retirada"},
        {"Dev", "Devolucao", "Devolucao", "Dev - Devolucao", "No Arquivo"},
        {"Inc", "Inclusao", "Inclusao", "Inc - Inclusao", "No Arquivo"},
        {"Ren", "Renumeracao", "Renumeracao", "Ren - Renumeracao", "No Arquivo"},
        {"Dec", "Devolvida ao Cliente", "Devolvida Cli.", "Dec - Devolvida ao Cliente", "Devolvida Cli."},
        {"Enc", "Encerrada", "Encerrada", "Enc - Encerrada", "Encerrada"},
        {"Env", "Enviada para", "Enviada para", "Env - Enviada para", "Enviada"},
    };
    return tipos;
}

QStringList ItensOperacaoArquivo()
{
    QStringList l;
    for (const TipoOperacaoArquivo& t : TiposOperacaoArquivo()) l << QString::fromUtf8(t.item);
    return l;
}

QStringList ItensPesquisaArquivo()
{
    QStringList l;
    for (const TipoOperacaoArquivo& t : TiposOperacaoArquivo()) l << QString::fromUtf8(t.itemPesquisa);
    return l;
}

// Accepts a caption from either list, so entry and search can share it. The comparison is exact,
// and an unknown text gives an empty code.
QString CodigoOperacaoArquivo(const QString& item)
{
    for (const TipoOperacaoArquivo& t : TiposOperacaoArquivo())
        if (item == QString::fromUtf8(t.item) || item == QString::fromUtf8(t.itemPesquisa)) return QString::fromUtf8(t.codigo);
    return {};
}

QString TextoOperacaoArquivo(const QString& codigo)
{
    for (const TipoOperacaoArquivo& t : TiposOperacaoArquivo())
        if (codigo == QLatin1String(t.codigo)) return QString::fromUtf8(t.exibido);
    return {};
}

QString ItemOperacaoArquivo(const QString& codigo)
{
    for (const TipoOperacaoArquivo& t : TiposOperacaoArquivo())
        if (codigo == QLatin1String(t.codigo)) return QString::fromUtf8(t.item);
    return {};
}

// An unknown code gives an empty status, which the transition rules treat as unrestricted by
// status.
QString StatusOperacaoArquivo(const QString& codigo)
{
    for (const TipoOperacaoArquivo& t : TiposOperacaoArquivo())
        if (codigo == QLatin1String(t.codigo)) return QString::fromUtf8(t.status);
    return {};
}

// A withdrawal records who receives the folder; the other operations record the remark in that
// place.
SituacaoNovaPasta SituacaoAposOperacao(const QString& codigo, const QString& nomeDestinatario, const QString& obs)
{
    return {StatusOperacaoArquivo(codigo), codigo == QLatin1String("Ret") ? nomeDestinatario : obs};
}

PerfilArquivo PerfilArquivoInstalacao(const QString& instalacao)
{
    for (const PerfilArquivoInstalacaoRow& r : kPerfisArquivo)
        if (instalacao == QLatin1String(r.instalacao)) return r.perfil;
    return PerfilArquivo::Padrao;
}

// Reports the first field that fails, in this order, together with the control it belongs to.
// Blanks alone count as empty for the folder number and the lawyers.
std::optional<RecusaArquivo> VerificaCamposArquivo(const OperacaoArquivo& l)
{
    if (l.numeroPasta.trimmed().isEmpty())
        return RecusaArquivo{QStringLiteral("O campo Número da pasta deve ser preenchido!"), true,
                             QStringLiteral("dbeNumeroPasta")};
    if (l.operacao.isEmpty())
        return RecusaArquivo{QStringLiteral("O campo Tipo da operação deve ser preenchido!"), true,
                             QStringLiteral("dbcbOperacao")};
    // Returning a folder, to the archive or to the client, involves no recipient, so both lawyers
    // may stay empty.
    if (l.operacao != QLatin1String("Dev") && l.operacao != QLatin1String("Dec")) {
        if (l.advDestinatario.trimmed().isEmpty())
            return RecusaArquivo{QStringLiteral("O campo Advogado destinatario deve ser preenchido!"), true,
                                 QStringLiteral("DBLookupComboBox1")};
        if (l.advRetirante.trimmed().isEmpty())
            return RecusaArquivo{QStringLiteral("O campo Advogado retirante deve ser preenchido!"), true,
                                 QStringLiteral("DBLookupComboBox2")};
    }
    return std::nullopt;
}

std::optional<RecusaArquivo> VerificaTransicaoArquivo(PerfilArquivo perfil, const SituacaoPastaArquivo& situacao,
                                                      const PedidoTransicaoArquivo& pedido)
{
    return perfil == PerfilArquivo::Estrito ? transicaoEstritaArquivo(situacao, pedido)
                                            : transicaoPadraoArquivo(situacao, pedido);
}

// Reads the folder's situation, checks the transition and writes inside one transaction, so the
// decision and the new row belong together. The required fields are not checked here; that is the
// separate step VerificaCamposArquivo.
GravacaoArquivo RegistraOperacaoArquivo(db::Database& db, const OperacaoArquivo& linha, PerfilArquivo perfil,
                                        bool multiplasRetiradas, const QString& nomeDestinatario)
{
    GravacaoArquivo g;
    db::Transaction t(db);
    const SituacaoPastaArquivo s = LeSituacaoPastaArquivo(db, linha.numeroPasta);
    // An ident of 0 marks a row not stored yet, which the strict rules need in order to tell a new
    // withdrawal from a changed row.
    g.recusa = VerificaTransicaoArquivo(perfil, s, {linha.numeroPasta, linha.operacao, linha.ident == 0, multiplasRetiradas});
    // Leaves before anything is written and without a commit; the caller recognises this by recusa
    // being set.
    if (g.recusa) return g;
    g.ident = GravaOperacaoArquivo(db, linha, SituacaoAposOperacao(linha.operacao, nomeDestinatario, linha.obs));
    t.commit();
    return g;
}

} // namespace lavrix::case_utilities
