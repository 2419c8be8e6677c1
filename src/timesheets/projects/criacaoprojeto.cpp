#include "timesheets/projects/criacaoprojeto.h"

#include "timesheets/data/valoresficha.h"

#include "core/access/access.h"
#include "core/routines/texto.h"
#include "core/routines/verificacoes.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::timesheets {

using ::lavrix::text::s;

QString LimpaNomeProjeto(const QString& nome)
{
    static const QString removidos = s(" :/\\()|");
    QString limpo;
    for (const QChar c : nome)
        if (!removidos.contains(c)) limpo += c;
    return limpo;
}

bool NomeJanelaProjetoValido(const QString& nome)
{
    if (nome.isEmpty()) return false;
    for (const QChar c : nome) {
        const char16_t u = c.unicode();
        const bool valido = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!valido) return false;
    }
    return true;
}

bool VerificaProjetoFT(db::Database& db, const NovoProjetoFT& p, const ContextoProjetoFT& c)
{
    bool ok = c.pastaValida;
    const auto falha = [&ok](const QString& mensagem) {
        ui::error(mensagem);
        ok = false;
    };
    if (p.cliente.isEmpty()) falha(s("Cliente é obrigatório"));
    else if (core::VerificaClienteInativo(p.cliente)) ok = false;

    if (p.setor.isEmpty()) falha(s("Setor de custo é obrigatório"));
    else if (core::EhGrupo(p.setor)) falha(s("Não é permitido Grupo nos Setores de Custo."));

    const ConfiguracaoValorFicha config = LeConfiguracaoValorFicha(db);
    if (p.pasta.isEmpty() && !config.permiteSemPasta) falha(s("Pasta/Projeto é obrigatório"));

    if (!p.conta.isEmpty()) {
        if (!core::ContaProjetoAtiva(db, p.cliente, p.conta)) falha(s("Conta identificadora inválida ou inativa. Favor ferificar."));
    } else if (!p.cliente.isEmpty() && LeExigenciasCliente(db, p.cliente).conta) {
        falha(c.contaComoCaso ? s("É necessário preencher o caso do cliente.")
                              : s("É necessário preencher a conta/identificador do cliente."));
    }

    if (p.unidade.isEmpty() && (config.obrigaUnidade || c.unidadeObrigatoria)) falha(s("Unidade é obrigatória."));
    if (p.nome.trimmed().isEmpty()) falha(s("Nome do Projeto de FT é obrigatório."));
    if (p.conta.isEmpty() && c.contaObrigatoria) falha(s("Conta Cliente é obrigatório."));
    if (p.pasta.isEmpty() && c.pastaObrigatoria) falha(s("Pasta é obrigatório."));
    return ok;
}

QString PerguntaCriacaoProjeto(const QString& nome)
{
    return s("Confirma a criação do projeto de inserção de ficha tempo ") + nome + s(" ?");
}

} // namespace lavrix::timesheets
