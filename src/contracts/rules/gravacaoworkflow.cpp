/*
 * Decides whether an edited workflow row may be saved and builds the texts its screens show.
 * recusaWorkflow runs the save checks from first to last and stops at the first refusal, reading
 * the recipient's security group through the callback it is given. normalizaWorkflow then drops
 * values that the chosen owner kind or the non-fatal setting makes meaningless.
 * guardaRegraWorkflow is separate: the caller asks it before changing a row that may belong to a
 * rule group. Nothing here touches the database or keeps state.
 */
#include "contracts/rules/gravacaoworkflow.h"

#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

bool grupoEscolhido(const std::optional<int>& g) { return g && *g != -1; }

std::optional<QString> recusaWorkflow(const WorkflowContrato& w, bool contratoSalvo, const LeGrupoSeguranca& grupo)
{
    // Tested before the saved-contract check, so this message appears even while the contract is
    // unsaved.
    if (w.dispararPrazo && w.resultante.trimmed().isEmpty())
        return s("É necessário selecionar um \"Prazo Resultante\" quando a opção \"Disparar Prazo\" está marcada.");
    // An engaged optional holding an empty text still means refusal; a caller must test for
    // nullopt, not for an empty message, before saving.
    if (!contratoSalvo) return QString();
    if (!w.prazo) return s("O prazo é obrigatório. Favor verificar.");
    if (!w.tratamentoDependencia) return s("O tratamento da dependência é obrigatório. Favor verificar.");

    const bool comGrupo = grupoEscolhido(w.grupoUsuario);
    // The callback runs only when the recipient holds a group; otherwise a default group stands
    // in. The owner's group is never read, so its state is not checked here.
    const GrupoSegurancaWorkflow destino = comGrupo ? grupo(*w.grupoUsuario) : GrupoSegurancaWorkflow{};
    const bool donoGrupo = w.donoPrazo == DonoGrupo && grupoEscolhido(w.grupoDono);
    // The roulette checks need both flags. With the roulette on but no deadline fired, control
    // falls through to the inactive-group check at the end.
    if (w.usaRoleta && w.dispararPrazo) {
        // An active roulette group must be the sole recipient: one lawyer, sector or folder option
        // beside it is enough to refuse.
        if (comGrupo && destino.participaRoleta && !destino.inativo) {
            const bool outro = !w.advogado.trimmed().isEmpty() || !w.grupoAdv.trimmed().isEmpty() ||
                               !w.setorDisparo.trimmed().isEmpty() || w.prazoSocioPasta || w.prazoCorrespondentePasta ||
                               w.prazoRespPasta || w.prazoCriadorMov;
            if (outro)
                return s("O grupo de segurança selecionado utiliza a Roleta.\n"
                         "Assim sendo, os Destinatários \"Usuário\", \"Grupo de Advogados\" ou \"Setor de Custo\", não podem ser "
                         "selecionados \n"
                         "como também não podem estar marcados os campos \"Prazo p/ Advogado Sócio\", \"Prazo p/ "
                         "Correspondente\",\n"
                         "\"Prazo p/ Responsável da pasta\" ou \"Prazo p/ Resp. pela inclusão (da movimentação)\"\n"
                         "Favor verificar!");
        }
        // An owner group lifts these two demands on the recipient's group. With recipient group 7
        // outside the roulette and owner group 3, this passes; with no owner group it refuses.
        if (comGrupo && !donoGrupo) {
            if (!destino.participaRoleta)
                return s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o grupo de segurança do Destinatário não "
                         "participa da roleta. Favor verificar.");
            if (destino.inativo)
                return s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o grupo de segurança do Destinatário está "
                         "inativo. Favor verificar.");
        }
        if (!comGrupo && !donoGrupo)
            return s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado grupo de segurança no "
                     "Destinatário ou Dono do Prazo. Favor verificar.");
        // Reached when a valid recipient group satisfied the checks above but the owner kind is a
        // group and none was picked (none or -1).
        if (w.donoPrazo == DonoGrupo && !grupoEscolhido(w.grupoDono))
            return s("Não foi selecionado um grupo de segurança no Dono do Prazo. Favor verificar.");
    }
    if (!w.usaRoleta && w.donoPrazo == DonoGrupo)
        return s("A opção de utilizar roleta de prazos não foi marcada, portanto, não é permitido selecionar Grupo de "
                 "Segurança no Dono do Prazo. Favor verificar.");
    // Catches the inactive groups the roulette branch let through: roulette off, no deadline
    // fired, or an owner group present.
    if (comGrupo && destino.inativo) return s("O grupo de segurança do Destinatário está inativo. Favor verificar.");
    return std::nullopt;
}

void normalizaWorkflow(WorkflowContrato& w)
{
    // recusaWorkflow looks at the owner group only under this same owner kind, so clearing it here
    // cannot change that verdict.
    if (w.donoPrazo != DonoGrupo) w.grupoDono.reset();
    if (!w.prazoFatal) w.prazoFatalDias = 0;
}

GuardaRegraWorkflow guardaRegraWorkflow(int regra)
{
    if (regra == MembroDeRegra)
        return {GuardaRegraWorkflow::Recusa, s("Este Workflow está associado a uma regra, favor alterar a regra PADRÃO ou "
                                               "exclui-lo da regra antes de continuar !")};
    if (regra == RegraPrincipal)
        return {GuardaRegraWorkflow::Pergunta, s("Este WorkFlow é o principal de uma regra, todas as regras associadas serão "
                                                 "também alteradas !\nDeseja continuar ?")};
    return {};
}

QString perguntaExclusaoWorkflows(const QList<LinhaPrincipal>& principais)
{
    if (principais.isEmpty()) return s("Confirma a exclusão dos registros selecionados?");
    QStringList linhas{s("Alguns registros selecionados são regra principal.")};
    for (const LinhaPrincipal& p : principais) linhas << QString::number(p.id) + s(" - ") + p.descricaoDisparo;
    linhas << QString() << s("Todos os workflows associados a eles serão desassociados !") << s("Deseja continuar?");
    return linhas.join(QLatin1Char('\n'));
}

bool avisarAntesValido(int dias) { return dias >= 0 && dias <= 250; }

QString textoPrazoWorkflow(const std::optional<int>& prazo, int tipo)
{
    // The range test protects the array lookups below, which use tipo - 1; a new kind needs an
    // entry in both arrays and a higher limit here. Deadline 5 of kind 2 gives "5 dias corridos",
    // deadline 1 gives "1 dia corrido".
    if (!prazo || tipo < 1 || tipo > 5) return {};
    static const char* const um[] = {"1 dia útil", "1 dia corrido", "1 mês", "1 ano", "1 dia misto"};
    static const char* const varios[] = {" dias úteis", " dias corridos", " meses", " anos", " dias mistos"};
    if (*prazo == 1) return s(um[tipo - 1]);
    return QString::number(*prazo) + s(varios[tipo - 1]);
}

QString textoRegraWorkflow(int regra)
{
    return regra == RegraPrincipal ? s("Sim - Principal") : regra == MembroDeRegra ? s("Sim") : s("Não");
}

} // namespace lavrix::contracts
