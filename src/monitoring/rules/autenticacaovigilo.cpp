/*
 * Obtains a user and password through the prompt service and has the server judge the pair. A
 * positive answer stays in m_validado, so later calls return before any prompt until limpa clears
 * it.
 */
#include "monitoring/rules/autenticacaovigilo.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

bool AutenticacaoVigilo::Autenticar(const ServicoVigilo& servico)
{
    if (m_validado) return true;
    const std::optional<QString> usuario = ui::prompts().input(s("Autenticação"), s("Informe o usuário"), {}, false);
    if (!usuario || usuario->isEmpty()) {
        m_validado = false;
        throw ui::Abort();
    }
    const std::optional<QString> senha = ui::prompts().input(s("Autenticação"), s("Informe sua senha"), {}, true);
    if (!senha || senha->isEmpty()) throw ui::Abort();
    const RespostaVigilo r = servico.validaUsuarioSenha(*usuario, *senha);
    // An answered call passes only on the exact text "true"; another value returns false with no
    // message shown here, while an HTTP error or a refusal warns first.
    switch (r.tipo) {
    case RespostaVigilo::Tipo::Respondida:
        m_validado = r.valor == QLatin1String("true");
        return m_validado;
    case RespostaVigilo::Tipo::ErroHttp:
        ui::warning(s("Não foi possível validar o usuário e senha no servidor Tessar."));
        return false;
    case RespostaVigilo::Tipo::Recusada:
        ui::warning(r.recusa);
        return false;
    }
    return false;
}

} // namespace lavrix::monitoring
