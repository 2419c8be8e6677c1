/*
 * Runs the key dialog's operations as a chain of checks, a question where data will change, and
 * then calls to the store and the audit. The context c identifies the instance, while f carries
 * what the fields hold. Return values steer the window, so a cancelled or incomplete step is told
 * apart from a refused one, and the shown password is the one result that leaves without a
 * question.
 */
#include "monitoring/rules/chavevigilo.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/routines/crypt.h"
#include "monitoring/data/regravigilostore.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "publications/rules/numeroprocessocnj.h"
#include "core/access/access.h"
#include "core/session.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

bool GravaChaveVigilo(db::Database& db, const ContextoChaveVigilo& c, const CamposChaveVigilo& f, const QString& usuario)
{
    // The number must pass its CNJ check digits before anything is read or written, since the
    // tribunal saved further down is decoded from it.
    if (f.numero.trimmed().isEmpty() || !publications::cnj::ConfereDigitoCNJ(f.numero)) {
        ui::warning(s("Número do processo inválido !"));
        return false;
    }
    const std::optional<LoginInstancia> gravado = LeLoginInstancia(db, c.dCodigo);
    // A password counts as present when one is typed or a non-empty one is stored. With nothing
    // typed, true therefore implies that gravado holds a row, which the dereference below relies
    // on.
    const bool temSenha = !f.senhaDigitada.isEmpty() || (gravado && !gravado->senhaArmazenada.isEmpty());
    // An incomplete login is not an error: nothing is saved, no message appears and the window may
    // close.
    if (f.chave.trimmed().isEmpty() || f.usuarioTribunal.trimmed().isEmpty() || !temSenha) return true;
    if (!ui::confirm(s("Deseja realmente salvar o registro atual ?\nEsta alteração pode gerar erros no Vigilo caso seja "
                       "feita incorreta."),
                     s("** ATENÇÃO **"), ui::PromptKind::Warning))
        return true;
    // The stored password is already encrypted and goes back unchanged; only newly typed text
    // passes through CryptAvancada. Encrypting the stored one again would make it unreadable.
    const QString senha =
        f.senhaDigitada.isEmpty() ? gravado->senhaArmazenada : core::CryptAvancada(s("C"), f.senhaDigitada);
    GravaChaveInstancia(db, c, f.chave, f.sigla, publications::cnj::DecodificaTribunalCNJ(f.numero).tribunal,
                        f.usuarioTribunal, senha, usuario);
    return true;
}

ResultadoAdicaoVigilo AdicionaProcessoVigilo(db::Database& db, const ContextoChaveVigilo& c, const CamposChaveVigilo& f,
                                             const QString& usuario)
{
    if (f.regra <= 0) {
        ui::warning(s("Não existe regra do Vigilo informada."));
        return ResultadoAdicaoVigilo::SemRegra;
    }
    if (!ui::confirm(s("Deseja adicionar esse processo nº %1 e instância %2 no Vigilo para realizar o monitoramento dos "
                       "andamentos no Tribunal?")
                         .arg(f.numero, c.instancia),
                     s("Vigilo"), ui::PromptKind::Warning))
        return ResultadoAdicaoVigilo::NaoConfirmada;
    // The pending check and the new row use this same form of the number, so both compare alike.
    const QString digitos = publications::cnj::DigitosProcesso(f.numero);
    // Opened after the question, so no transaction waits for the user. The pending check, the new
    // row and its audit row share it, and the success message follows the commit.
    db::Transaction t(db);
    if (MembroNaoIntegrado(db, c.pasta, c.instancia, digitos)) return ResultadoAdicaoVigilo::JaPendente;
    ProcessoRegra p;
    p.regra = f.regra;
    p.pasta = c.pasta;
    p.instancia = c.instancia;
    p.usuario = usuario;
    p.numero = digitos;
    GravaProcessoRegra(db, p);
    core::GravaSegNaConexao(db, usuario, s("TVigilo"), s("Inclusão Processo"), f.numero, c.instancia, f.sigla);
    t.commit();
    ui::information(s("Registro adicionado com sucesso!"));
    return ResultadoAdicaoVigilo::Adicionada;
}

bool ExcluiChaveVigilo(db::Database& db, const ContextoChaveVigilo& c, const CamposChaveVigilo& f, const QString& usuario)
{
    if (ProcessoEmExclusao(db, publications::cnj::DigitosProcesso(c.numero))) {
        ui::information(s("Processo já programado para ser excluído pelo Vigilo!"));
        return false;
    }
    if (!ui::confirm(s("Deseja realmente excluir esse processo do Vigilo?"), s("Excluir"), ui::PromptKind::Warning))
        return false;
    core::GravaSegNaConexao(db, usuario, s("TVigilo"), s("Exclusão Processo"), f.numero, f.chave, f.sigla);
    try {
        ExcluiProcessoVigilo(db, c, f.numero, usuario);
    } catch (const db::DbError& e) {
        // A lost connection goes on to the caller, while other database errors are shown here and
        // return false, which keeps the window open.
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        ui::error(s("Erro ao excluir regra do Vigilo: ") + e.text());
        return false;
    }
    ui::information(s("Processo excluído com sucesso !"));
    return true;
}

std::optional<QString> MostraSenhaInstancia(db::Database& db, const ContextoChaveVigilo& c)
{
    const std::optional<LoginInstancia> l = LeLoginInstancia(db, c.dCodigo);
    if (!l || l->senhaArmazenada.isEmpty()) return std::nullopt;
    // The right is checked before the password is decrypted. The audit row is written once
    // decryption has succeeded, before the text is returned, and it names the login but not the
    // password.
    if (!core::acessoPermitido(QLatin1String(core::access::CredencialTribunalSenha))) return std::nullopt;
    QString senha;
    if (!core::crypt::tryRestore(l->senhaArmazenada, senha)) return std::nullopt;
    core::GravaSegNaConexao(db, core::session().userCode, s("TTribunalSenha"), s("Mostrar Senha"),
                            QString::number(c.dCodigo), c.sigla, l->usuario);
    return senha;
}

} // namespace lavrix::monitoring
