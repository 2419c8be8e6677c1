/*
 * Holds the rules for correspondents' court credentials and for copying their services to another
 * city or state. A credential is checked by RecusaCredencialTribunal, turned into its stored form
 * by SenhaTribunalParaGravar and read back by SenhaTribunalGravada, which MostraSenhaTribunal uses
 * to display it. CopiaProvidencia works in one of two ways, copying a whole source place or
 * inserting a single service, and both go through the same insert. Refusals of a credential are
 * returned as text, while the copy tells the user itself and returns a result code.
 */
#include "registries/rules/correspondente_regras.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/routines/crypt.h"
#include "core/routines/texto.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "platform/text/texthelpers.h"

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;

// Turns an empty text into a null, so optional columns hold NULL and not ''.
QVariant texto(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

} // namespace

QString ConsultaTribunaisIntegracao()
{
    return QStringLiteral("SELECT tribunal FROM Rirod_Tribunal_Integracao WHERE pecas = 1 ORDER BY tribunal");
}

// The tests run in order and the first failure is the one returned; nullopt means the credential
// may be saved.
std::optional<QString> RecusaCredencialTribunal(db::Database& db, const CredencialTribunal& c)
{
    if (c.tribunal.trimmed().isEmpty()) return s("Tribunal inválido !");
    if (c.usuario.trimmed().isEmpty()) return s("Usuário inválido !");
    const bool nova = c.id.isNull() || !c.id.isValid();
    // An existing row may come with no typed password, and then the length and character tests do
    // not apply; a new row must have one.
    if (c.senhaDigitada.isEmpty()) {
        if (nova) return s("Senha inválida !");
    } else {
        if (c.senhaDigitada.size() > TamanhoMaximoSenhaTribunal)
            return s("A senha pode ter no máximo %1 caracteres.").arg(TamanhoMaximoSenhaTribunal);
        // The stored form has to give back exactly what was typed, so a password that would return
        // changed is refused before it is written.
        if (!core::crypt::restoresExactly(c.senhaDigitada))
            return s("A senha contém caracteres que não podem ser guardados. Use letras, números e símbolos comuns.");
    }
    db::Params p{{QStringLiteral("a"), c.advogado}, {QStringLiteral("t"), c.tribunal}};
    // The id is bound only when the statement names :id; leaving out the row's own id keeps an
    // edited credential from counting as its own duplicate.
    if (!nova) p.insert(QStringLiteral("id"), c.id);
    const QVariant outra = db.scalar(QStringLiteral("SELECT id FROM Rirod_Tribunal_Senha WHERE advogado = :a AND tribunal = :t") +
                                         (nova ? QString() : QStringLiteral(" AND id <> :id")),
                                     p);
    if (outra.isValid()) return s("Tribunal já configurado para este advogado !");
    return std::nullopt;
}

QString SenhaTribunalParaGravar(const QString& digitada) { return core::CryptAvancada(QStringLiteral("C"), digitada); }

std::optional<QString> SenhaTribunalGravada(const QString& armazenada)
{
    QString senha;
    // Nothing stored and a stored text that cannot be restored both give nullopt, so the caller
    // cannot tell them apart.
    if (armazenada.isEmpty() || !core::crypt::tryRestore(armazenada, senha)) return std::nullopt;
    return senha;
}

// False means either that the row does not exist or that access was refused; in both cases nothing
// is audited or shown, and senhaMostrada is left untouched.
bool MostraSenhaTribunal(db::Database& db, const QVariant& id, QString* senhaMostrada)
{
    db::Query q = db.query(QStringLiteral("SELECT advogado, tribunal, usuario, senha FROM Rirod_Tribunal_Senha WHERE id = :id"));
    q.bind({{QStringLiteral("id"), id}});
    q.exec();
    if (!q.next()) return false;
    if (!ui_common::acessoPermitido(QLatin1String(core::access::CredencialTribunalSenha))) return false;
    const auto senha = SenhaTribunalGravada(q.value(3).toString());
    // The audit row is written before the password appears and names the lawyer, court and user,
    // not the password.
    core::GravaSeg(QStringLiteral("TTribunalSenha"), QStringLiteral("Mostrar Senha"), q.value(0).toString(),
                   q.value(1).toString(), q.value(2).toString(), Currency());
    // A password that could not be restored is shown as an empty text, and the function still
    // returns true.
    if (senhaMostrada) *senhaMostrada = senha.value_or(QString());
    ui::warning(s(" Sua senha : ") + senha.value_or(QString()));
    return true;
}

QString ConsultaCapitais(bool porUF)
{
    // Without COALESCE a null UF would make the whole Exibe text null. With porUF set, the caller
    // must bind :uf.
    return QStringLiteral("SELECT Cidade || ' - ' || COALESCE(UF, '') AS Exibe, Cidade, UF, Id FROM Rirod_Capitais") +
           (porUF ? QStringLiteral(" WHERE UF = :uf") : QString()) + QStringLiteral(" ORDER BY Cidade, UF");
}

// An empty tipoOrigem copies all services of the source place with their values; otherwise one row
// is inserted from tipoDestino and valorDestino. Both use the destination place and the e-mails of
// the request.
ResultadoCopiaProvidencia CopiaProvidencia(db::Database& db, const PedidoCopiaProvidencia& p, int* inseridos)
{
    int n = 0;
    // Reset before the checks, so a refused request reports 0 rather than an old count.
    if (inseridos) *inseridos = 0;
    const QString uf = p.ufDestino.trimmed().toUpper();
    if (p.comarcaDestino.isEmpty() && uf.isEmpty()) {
        ui::warning(s("Favor selecionar a Comarca ou UF de destino !"));
        return ResultadoCopiaProvidencia::Recusado;
    }
    if (!core::UFValida(uf)) {
        ui::warning(s("Unidade Federativa inválida !"));
        return ResultadoCopiaProvidencia::Recusado;
    }
    const QString inserir = QStringLiteral(
        "INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_Comarca, CS_UF, CS_Valor, CS_Email, "
        "CS_Outros_Emails) VALUES (:a, :t, :c, :u, :v, :e, :o)");
    // Each row has its own transaction, and the count rises only after its commit. If the third of
    // five rows fails, the first two stay and inseridos holds 2.
    auto insere = [&](const QVariant& tipo, const QVariant& valor) {
        db::Transaction t(db);
        db.exec(inserir, {{QStringLiteral("a"), p.advogado},
                          {QStringLiteral("t"), tipo},
                          {QStringLiteral("c"), p.comarcaDestino},
                          {QStringLiteral("u"), uf},
                          {QStringLiteral("v"), valor},
                          {QStringLiteral("e"), texto(p.email)},
                          {QStringLiteral("o"), texto(p.outrosEmails)}});
        t.commit();
        ++n;
        if (inseridos) *inseridos = n;
    };
    if (p.tipoOrigem.isEmpty()) {
        // Every service of the source city and state.
        struct Linha {
            QVariant tipo, valor;
        };
        // The rows are gathered before the first insert, so the copies cannot turn up in the set
        // being read, even when source and destination overlap.
        QList<Linha> linhas;
        // A null city or state in the table is compared as '', so rows without one can be matched
        // by an empty source.
        db::Query q = db.query(QStringLiteral("SELECT CS_TipoServico, CS_Valor FROM Rirod_Corresp_Servico WHERE CS_Advogado = :a "
                                              "AND COALESCE(CS_Comarca, '') = :c AND COALESCE(CS_UF, '') = :u ORDER BY CS_Id"));
        q.bind({{QStringLiteral("a"), p.advogado}, {QStringLiteral("c"), p.comarcaOrigem}, {QStringLiteral("u"), p.ufOrigem}});
        q.exec();
        while (q.next()) {
            const QVariant tipo = q.value(0).toString().isEmpty() ? QVariant() : q.value(0);
            const Currency valor = q.qt().isNull(1) ? Currency() : q.money(1);
            // A value that is null, zero or negative is copied as null.
            linhas.append({tipo, valor > Currency() ? QVariant::fromValue(valor) : QVariant()});
        }
        for (const Linha& l : linhas) {
            // The first failure ends the copy, and the remaining rows are not tried.
            try {
                insere(l.tipo, l.valor);
            } catch (const std::exception& e) {
                ui::error(s("Ocorreu um erro na inclusão do registro.\rFavor verificar se o registro com \"Comarca\\UF\\Tipo de "
                            "Serviço\" já está cadastrado!\r\r") +
                          QString::fromUtf8(e.what()));
                return ResultadoCopiaProvidencia::Falhou;
            }
        }
        // A failed insert has already returned, so zero here means that the source had no rows.
        if (n == 0) {
            // Nothing to copy is not a success.
            ui::information(s("Nenhum registro foi copiado: não há providências cadastradas para a Comarca/UF de origem."));
            return ResultadoCopiaProvidencia::NadaCopiado;
        }
        ui::information(s("Registros inseridos com sucesso!"));
        return ResultadoCopiaProvidencia::Copiado;
    }
    // The Brazilian format is tried first, then the general one, and a text that neither can read
    // counts as zero. Unlike the copy of a whole place, this path stores zero as a value and not
    // as null.
    const Currency valor = Currency::parseBr(p.valorDestino.trimmed())
                               .value_or(Currency::parse(p.valorDestino.trimmed()).value_or(Currency()));
    try {
        insere(texto(p.tipoDestino), QVariant::fromValue(valor));
    } catch (const std::exception& e) {
        ui::error(s("Ocorreu algum erro na inclusão do registro.\rFavor verificar se o registro com \"Comarca\\UF\\Tipo de "
                    "Serviço\" já está cadastrado !\r\r") +
                  QString::fromUtf8(e.what()));
        return ResultadoCopiaProvidencia::Falhou;
    }
    ui::information(s("Registro inserido com sucesso !"));
    return ResultadoCopiaProvidencia::Copiado;
}

} // namespace lavrix::registries
